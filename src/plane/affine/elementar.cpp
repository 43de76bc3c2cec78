/*
 * Solves small tasks of plane geometry with cross products, which give coordinates, distances and
 * areas without angles or slopes.
 */
#include "plane/affine/elementar.h"

#include <numbers>

namespace lumarith::affin {

std::optional<TPunkt2> schnitt_gg(TPunkt2 f, TPunkt2 a, TPunkt2 p, TPunkt2 b) {
    // With f = (0, 0), a = (1, 0), p = (2, 3), b = (1, 1), r is -1 and the lines meet at (-1, 0).
    // This test must come first, as `koordinaten` divides by the determinant unchecked.
    if (kreuz(a, b) == 0) {
        return std::nullopt;
    }
    return f + koordinaten(p - f, a, b).x * a;
}

TPunkt2 hilfspunkt(TPunkt2 h, TPunkt2 p, TPunkt2 richtung, const std::optional<TPunkt2>& ausweg) {
    constexpr double mindestabstand = 0.1;
    // The distance from the line, multiplied by the length. A null direction thus gives 0 >= 0 and
    // returns `h` before anything is divided by its length.
    if (std::abs(kreuz(richtung, h - p)) >= mindestabstand * laenge(richtung)) {
        return h;
    }
    return h + ausweg.value_or(senkrechte(richtung) / laenge(richtung));
}

TPunkt2 koordinaten(TPunkt2 v, TPunkt2 v1, TPunkt2 v2) {
    // Not `kreuz`, which would take axes that are all but parallel for parallel.
    return TPunkt2{kreuz(v, v2), kreuz(v1, v)} / (v1.x * v2.y - v1.y * v2.x);
}

std::array<TPunkt2, 2> durchmesser(const TKreis2& k, TPunkt2 richtung) {
    const TPunkt2 radius = std::abs(k.r) * (richtung / laenge(richtung));
    return {k.m + radius, k.m - radius};
}

double dreiecks_flaeche(const Dreieck& dreieck) {
    const auto [a, b, c] = dreieck;
    return std::abs(kreuz(b - a, c - a)) / 2;
}

double kreis_flaeche(double r) {
    return r * r * std::numbers::pi;
}

}  // namespace lumarith::affin
