#include "results/rechenweg/methodentext.h"

#include <algorithm>

#include "core/charset.h"

namespace lumarith::rechenweg {
namespace {

constexpr std::string_view endmarke = "~~~";
constexpr char rotmarke = '^';
/// 'ø' in the code page of the file. It sets off words for the editor and is not shown.
constexpr char wortmarke = '\xF8';

/// Control characters become blanks, which keeps the columns.
std::string lesbar(std::string bytes) {
    const auto ist_steuerzeichen = [](unsigned char c) { return c < ' ' || c == 0x7F; };
    std::replace_if(bytes.begin(), bytes.end(), ist_steuerzeichen, ' ');
    return from_windows_1252(bytes);
}

Lines grwriteln(std::string zeile) {
    if (const std::size_t marke = zeile.find(rotmarke); marke != std::string::npos) {
        return farbig(Farbe::red, lesbar(zeile.erase(marke, 1)));
    }
    std::erase(zeile, wortmarke);
    return lesbar(zeile);
}

}  // namespace

Anweisung anweisung_ausgeben(std::string_view bytes, std::string_view key) {
    const std::vector<std::string_view> zeilen = split_lines(bytes);
    const std::string anfang = to_windows_1252(key);
    auto zeile =
        std::find_if(zeilen.begin(), zeilen.end(), [&](std::string_view z) { return z.starts_with(anfang); });
    if (zeile == zeilen.end()) {
        return {};
    }
    Anweisung anweisung{farbig(Farbe::blue, lesbar(std::string(*zeile))), zeile + 1 != zeilen.end()};
    for (++zeile; zeile != zeilen.end() && !zeile->starts_with(endmarke); ++zeile) {
        anweisung.lines += grwriteln(std::string(*zeile));
    }
    return anweisung;
}

}  // namespace lumarith::rechenweg
