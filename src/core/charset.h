#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumarith {

// Text is UTF-8 inside the program and Windows-1252 in its files.

/// The most characters that a line of a text file has.
inline constexpr std::size_t max_line_length = 255;

/// The number of characters of a UTF-8 text.
int columns(std::string_view text);

/// A character that the code page lacks becomes '?'.
std::string to_windows_1252(std::string_view text);
/// A byte that is no character of the code page becomes U+FFFD.
std::string from_windows_1252(std::string_view bytes);

/// The first line of `bytes`, still in its code page, without its CR LF or LF and cut to `max_line_length`.
std::string_view first_line(std::string_view bytes);
/// The lines of a text file, each as `first_line` gives it. They point into `bytes`. There are at most `most`
/// of them.
std::vector<std::string_view> split_lines(std::string_view bytes, std::size_t most = std::string_view::npos);

}  // namespace lumarith
