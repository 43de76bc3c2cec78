/*
 * Turns a view into a linear mapping from space to pixels. The constructor rotates each axis
 * vector and stores its step on the screen, so that later calls need only two scalar products and,
 * for points, the origin.
 */
#include "mainwin/figures/schraegbild.h"

#include "core/winkel.h"
#include "display/drag.h"

namespace lumarith::figures {
namespace {

/// So that a quarter turn maps axes exactly onto axes.
double ohne_rauschen(double sinus) {
    return ist_rauschen(sinus, 1) ? 0 : sinus;
}

/// Turns the axis `von` towards the axis `nach`.
Vektor drehe(const Vektor& p, Achse von, Achse nach, int grad) {
    // A quarter turn from z to y takes (0, 0, 1) to (0, 1, 0). Both new values are computed from
    // the unchanged p.
    const double w = in_bogenmass(im_vollkreis(grad));
    const double c = ohne_rauschen(std::cos(w));
    const double s = ohne_rauschen(std::sin(w));
    Vektor gedreht = p;
    gedreht[nach] = summe(p[nach] * c, p[von] * s);
    gedreht[von] = differenz(p[von] * c, p[nach] * s);
    return gedreht;
}

Vektor drehe(const Vektor& p, const Tripel<int>& winkel) {
    using enum Achse;
    // The innermost turn comes first: about x, then y, then z. Turns do not commute, so another
    // order gives another view.
    return drehe(drehe(drehe(p, z, y, winkel.x), z, x, winkel.y), y, x, winkel.z);
}

}  // namespace

Schraegbild::Schraegbild(const Ansicht& ansicht, int side) : ursprung_(in_pixels(ansicht.ursprung, side)) {
    const auto [x0, y0] = ursprung_;
    const Tripel<int>& einheiten = ansicht.einheiten;
    // With side 600, the origin at (200, 300) and 5 units on each axis, a unit of x moves by (-40,
    // 60), one of y by (80, 0) and one of z by (0, -60).
    const Vektor rechts{-x0 / einheiten.x, (side - x0) / einheiten.y, 0};
    const Vektor unten{(side - y0) / einheiten.x, 0, -y0 / einheiten.z};
    for (const Achse c : achsen) {
        const Vektor gedreht = drehe(achsenvektor(c), ansicht.drehwinkel);
        nach_rechts_[c] = skalar_produkt(rechts, gedreht);
        nach_unten_[c] = skalar_produkt(unten, gedreht);
    }
}

Pixel Schraegbild::transform(const Vektor& p) const {
    return ursprung_ + schritt(p);
}

Pixel Schraegbild::schritt(const Vektor& v) const {
    return {skalar_produkt(nach_rechts_, v), skalar_produkt(nach_unten_, v)};
}

}  // namespace lumarith::figures
