/*
 * Joins pieces of three-line formulas side by side and sets vectors as columns. Everything rests
 * on the first `operator+`, which pads the lines; plain text is wrapped as a middle line to use it
 * too.
 */
#include "display/spalten.h"

#include <algorithm>

namespace lumarith {

int TVstr::length() const {
    return std::max({x.length(), y.length(), z.length()});
}

TVstr operator+(TVstr left, const TVstr& right) {
    // Measured before anything is added, so the three lines continue at the same column. After "x
    // = " on the middle line, a bar gets four blanks before it at top and bottom.
    const int column = left.length();
    for (const auto line : {&TVstr::x, &TVstr::y, &TVstr::z}) {
        if (!(right.*line).str().empty()) {
            left.*line += linie(column - (left.*line).length()) + right.*line;
        }
    }
    return left;
}

TVstr operator+(TVstr left, const Text& right) {
    return std::move(left) + TVstr{.y = right};
}

TVstr operator+(const Text& left, const TVstr& right) {
    return TVstr{.y = left} + right;
}

TVstr in_strichen(const TVstr& formel) {
    const TVstr strich{"|", "|", "|"};
    return strich + formel + strich;
}

TVstr vekt_str(const Vektor& v, const Clickable& first, int stellen) {
    const TVstr texte{zahl_text(v.x, first, stellen), zahl_text(v.y, first + 1, stellen),
                      zahl_text(v.z, first + 2, stellen)};
    // The common width keeps the closing bars of `in_strichen` in line.
    const int length = texte.length();
    return {right_aligned(texte.x, length), right_aligned(texte.y, length), right_aligned(texte.z, length)};
}

TVstr spalte(const Vektor& v, const Clickable& first, int stellen) {
    return in_strichen(vekt_str(v, first, stellen));
}

}  // namespace lumarith
