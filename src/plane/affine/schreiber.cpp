/*
 * Formats maps and vectors as text in several lines with aligned components. The equation is built
 * as one block from the columns of the matrix and the translation, then passed to the virtual
 * formel, so the window and the report share its structure.
 */
#include "plane/affine/schreiber.h"

#include <algorithm>

#include "core/zahltext.h"

namespace lumarith::affin {
namespace {

/// A column of an equation: two numbers, right-aligned, with the middle line between them.
TVstr abb_str(TPunkt2 v, const Clickable& first, int stellen) {
    const Text oben = zahl_text(v.x, first, stellen);
    const Text unten = zahl_text(v.y, first + 1, stellen);
    const int length = std::max(oben.length(), unten.length());
    return {right_aligned(oben, length), {}, right_aligned(unten, length)};
}

}  // namespace

void Schreiber::gleichung(const std::string& name, const Abbildung& abb, Farbe farbe, const Clickable& first,
                          int stellen) {
    const TMatrix m = abb.m();
    // The ids run down the columns, two for each, so the translation starts at first + 4.
    const TVstr matrix =
        abb_str({m.a1, m.a2}, first, stellen) + " " + abb_str({m.b1, m.b2}, first + 2, stellen);
    formel(name + in_strichen(matrix) + wort("*x + ", "·x + ") +
               in_strichen(abb_str(abb.t(), first + 4, stellen)),
           farbe);
}

std::array<std::string, 2> spalte2(TPunkt2 v) {
    std::array texte{zstr(v.x), zstr(v.y)};
    for (std::string& text : texte) {
        // A blank in place of the missing minus sign keeps the digits of both components in line.
        text.insert(0, text.starts_with('-') ? "" : " ");
    }
    const std::size_t length = std::max(texte[0].size(), texte[1].size());
    for (std::string& text : texte) {
        const int frei = static_cast<int>(length - text.size());
        // An odd remainder goes to the right: " 1" beside "-12" has one place free, 0 on the left
        // and 1 on the right, which gives "| 1 |" and "|-12|".
        text.insert(0, "|" + linie(frei / 2)).append(linie(frei - frei / 2) + "|");
    }
    return texte;
}

}  // namespace lumarith::affin
