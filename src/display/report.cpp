/*
 * Collects the lines of a report and joins them either as plain text or in the form for a file.
 */
#include "display/report.h"

#include "core/charset.h"

namespace lumarith {
namespace {

constexpr int rule_length = 50;
constexpr int trailing_blanks = 75;

}  // namespace

void Report::formel(const TVstr& zeilen) {
    text(zeilen.x);
    text(zeilen.y);
    text(zeilen.z);
}

void Report::underline() {
    text(linie(rule_length, '-'));
}

std::string Report::str() const {
    std::string all;
    for (const std::string& line : lines_) {
        all += line + '\n';
    }
    return all;
}

std::string Report::bytes() const {
    std::string all;
    for (const std::string& line : lines_) {
        // Converting first makes the cut count bytes of the single-byte encoding, so it cannot
        // split a character. CR LF comes on top of the limit.
        all += (to_windows_1252(line) + linie(trailing_blanks)).substr(0, max_line_length) + "\r\n";
    }
    return all;
}

}  // namespace lumarith
