/*
 * Checks that each byte of the Windows-1252 code page survives the trip to UTF-8 and back, and
 * that text is split at either kind of line ending, with overlong lines cut.
 */
#include "core/charset.h"

#include <gtest/gtest.h>

namespace lumarith {
namespace {

TEST(Charset, EveryCharacterOfTheCodePageComesBack) {
    EXPECT_EQ(from_windows_1252("\xE4\xDF\x80\x96\x9F\x81"), "äß€–Ÿ\uFFFD");
    EXPECT_EQ(to_windows_1252("α😀\uFFFD"), "???");
    // These bytes have no character in the code page: they decode to U+FFFD, which goes back as a
    // question mark.
    constexpr std::string_view unassigned = "\x81\x8D\x8F\x90\x9D";
    for (int code = 0; code < 256; ++code) {
        const std::string byte(1, static_cast<char>(code));
        EXPECT_EQ(columns(from_windows_1252(byte)), 1);
        EXPECT_EQ(to_windows_1252(from_windows_1252(byte)),
                  unassigned.find(byte) == std::string_view::npos ? byte : "?");
    }
}

TEST(Charset, LinesEndInEitherWayAndAreCut) {
    using Lines = std::vector<std::string_view>;
    EXPECT_EQ(split_lines("a\r\n\nb\nc"), (Lines{"a", "", "b", "c"}));
    EXPECT_EQ(split_lines(std::string(300, 'x') + "\n").at(0).size(), max_line_length);
}

}  // namespace
}  // namespace lumarith
