/*
 * Converts between UTF-8 and Windows-1252 and cuts the bytes of a file into lines. Both directions
 * use the same table for the bytes 0x80 to 0x9F, where the position in the table plus 0x80 is the
 * byte.
 */
#include "core/charset.h"

#include <algorithm>

namespace lumarith {
namespace {

/// The characters of the bytes 0x80 to 0x9F. All other bytes have their Unicode number.
constexpr std::u32string_view specials = U"€\uFFFD‚ƒ„…†‡ˆ‰Š‹Œ\uFFFDŽ\uFFFD\uFFFD‘’“”•–—˜™š›œ\uFFFDžŸ";
constexpr char32_t first_special = 0x80;
// Also fills the places of the table that have no character, which keeps the others at their
// index.
constexpr char32_t replacement = 0xFFFD;

bool is_continuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80;
}

bool is_special(char32_t code) {
    return code >= first_special && code < first_special + specials.size();
}

// The euro sign stands at index 0 and becomes 0x80. The replacement character must be kept from
// the search, which would find it at index 1 and give 0x81.
char encoded(char32_t code) {
    if (code <= 0xFF && !is_special(code)) {
        return static_cast<char>(code);
    }
    const std::size_t index = code == replacement ? std::u32string_view::npos : specials.find(code);
    return index == std::u32string_view::npos ? '?' : static_cast<char>(first_special + index);
}

// Three bytes are enough, as the codes come from a single byte or from the table. The euro sign,
// 0x20AC, becomes E2 82 AC.
void append_utf8(std::string& text, char32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
        return;
    }
    if (code < 0x800) {
        text += static_cast<char>(0xC0U | code >> 6U);
    } else {
        text += static_cast<char>(0xE0U | code >> 12U);
        text += static_cast<char>(0x80U | (code >> 6U & 0x3FU));
    }
    text += static_cast<char>(0x80U | (code & 0x3FU));
}

}  // namespace

int columns(std::string_view text) {
    return static_cast<int>(
        std::count_if(text.begin(), text.end(), [](char c) { return !is_continuation(c); }));
}

std::string to_windows_1252(std::string_view text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size();) {
        char32_t code = static_cast<unsigned char>(text[i++]);
        if (code >= 0xC0) {
            // Strips the length marker from the lead byte. For "ü", C3 BC, 3 is left, and 3 << 6 |
            // 0x3C gives 0xFC.
            code &= code >= 0xF0 ? 0x07U : code >= 0xE0 ? 0x0FU : 0x1FU;
            // The bound stops at the end of the text if the last character is cut off.
            for (; i < text.size() && is_continuation(text[i]); ++i) {
                code = code << 6U | (static_cast<unsigned char>(text[i]) & 0x3FU);
            }
        }
        bytes += encoded(code);
    }
    return bytes;
}

std::string from_windows_1252(std::string_view bytes) {
    std::string text;
    for (const char byte : bytes) {
        const char32_t code = static_cast<unsigned char>(byte);
        append_utf8(text, is_special(code) ? specials[code - first_special] : code);
    }
    return text;
}

std::string_view first_line(std::string_view bytes) {
    std::string_view line = bytes.substr(0, bytes.find('\n'));
    if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    // Counts bytes, which are characters in this code page. The cut must therefore come before the
    // conversion to UTF-8.
    return line.substr(0, max_line_length);
}

std::vector<std::string_view> split_lines(std::string_view bytes, std::size_t most) {
    std::vector<std::string_view> lines;
    while (!bytes.empty() && lines.size() < most) {
        // Searched in the full bytes, not in the shortened line, so the rest of an overlong line
        // is skipped and does not become a line of its own. A final line break adds no empty line:
        // "a\n\nb\n" gives "a", "" and "b".
        const std::size_t end = bytes.find('\n');
        lines.push_back(first_line(bytes));
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    }
    return lines;
}

}  // namespace lumarith
