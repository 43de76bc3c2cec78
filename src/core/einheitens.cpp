/*
 * Turns the view settings into a byte record of fixed length and back, and holds the range rules
 * for their values. Writing and reading go through the same four blocks in the same order. The
 * readers share one view and cut off the front of it, so position comes only from the order of
 * calls. A block added, dropped or moved must change on both sides, and in the expected file
 * length.
 */
#include "core/einheitens.h"

#include <algorithm>

#include "core/zahltext.h"

namespace lumarith {
namespace {

// The file is one record: three texts of units, six words for the background, three texts of angles and three
// words for the font size. A text ends with a NUL; a word is little-endian and 1 for the choice made.
constexpr std::size_t textlaenge = feldlaenge + 1;
constexpr std::size_t wortlaenge = 2;
constexpr int anzahl_pinsel = 6;

void schreibe_texte(std::string& bytes, const Tripel<int>& zahlen) {
    for (const Achse c : achsen) {
        std::string text = std::to_string(zahlen[c]);
        // Pads with NULs, so that every text fills its field whatever its number of digits.
        text.resize(textlaenge, '\0');
        bytes += text;
    }
}

void schreibe_wahl(std::string& bytes, int anzahl, int wahl) {
    for (int i = 0; i < anzahl; ++i) {
        // A choice outside the range sets no word, and reading then keeps its default.
        bytes += {i == wahl ? '\1' : '\0', '\0'};
    }
}

std::string_view nimm(std::string_view& bytes, std::size_t anzahl) {
    const std::string_view anfang = bytes.substr(0, anzahl);
    // Must not remove more than is left, which the length check in `einstellungen_lesen` ensures.
    bytes.remove_prefix(anzahl);
    return anfang;
}

/// Empty if the NUL is missing.
std::string_view lies_text(std::string_view& bytes) {
    const std::string_view feld = nimm(bytes, textlaenge);
    const std::size_t ende = feld.find('\0');
    return feld.substr(0, ende == std::string_view::npos ? 0 : ende);
}

/// The last word that holds 1 wins.
int lies_wahl(std::string_view& bytes, int anzahl, int wahl) {
    for (int i = 0; i < anzahl; ++i) {
        // The length is given because the literal would otherwise end at its NUL. The loop takes
        // all words even after a match, so that the next block starts at the right byte.
        if (nimm(bytes, wortlaenge) == std::string_view("\1\0", wortlaenge)) {
            wahl = i;
        }
    }
    return wahl;
}

}  // namespace

std::optional<int> str_to_einheiten(std::string_view text) {
    const auto zahl = str_to_wertint(text);
    return zahl && *zahl >= 1 && *zahl <= max_einheiten ? zahl : std::nullopt;
}

int mehr_einheiten(int einheiten, int schritt) {
    return std::clamp(einheiten + schritt, 1, max_einheiten);
}

int im_vollkreis(int grad) {
    // In C++ the remainder keeps the sign: -90 stays -90, becomes 270 with 360 added, and 450
    // gives 90.
    return (grad % 360 + 360) % 360;
}

int schrift_index(int schrift_groesse) {
    // An unknown size gives the length of the array, which is no valid index.
    return static_cast<int>(std::find(schriftgroessen.begin(), schriftgroessen.end(), schrift_groesse) -
                            schriftgroessen.begin());
}

std::string einstellungen_schreiben(const TEinheitens& einheitens) {
    std::string bytes;
    schreibe_texte(bytes, einheitens.einheiten);
    schreibe_wahl(bytes, anzahl_pinsel, static_cast<int>(einheitens.pinsel));
    schreibe_texte(bytes, einheitens.drehwinkel);
    schreibe_wahl(bytes, schriftgroessen.size(), schrift_index(einheitens.schrift_groesse));
    return bytes;
}

TEinheitens einstellungen_lesen(std::string_view bytes) {
    TEinheitens e;
    // The lengths add up to 3·11 + 6·2 + 3·11 + 3·2 = 84. Bytes beyond that are ignored.
    if (bytes.size() < einstellungsdatei_laenge) {
        return e;
    }
    for (const Achse c : achsen) {
        e.einheiten[c] = str_to_einheiten(lies_text(bytes)).value_or(standard_einheiten);
    }
    e.pinsel = static_cast<Pinsel>(lies_wahl(bytes, anzahl_pinsel, static_cast<int>(e.pinsel)));
    for (const Achse c : achsen) {
        e.drehwinkel[c] = im_vollkreis(str_to_wertint(lies_text(bytes)).value_or(0));
    }
    e.schrift_groesse =
        schriftgroessen[lies_wahl(bytes, schriftgroessen.size(), schrift_index(e.schrift_groesse))];
    return e;
}

}  // namespace lumarith
