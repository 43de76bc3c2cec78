#include "mainwin/figures/koordinatensystem.h"

#include <algorithm>
#include <limits>

namespace lumarith::figures {
namespace {

/// Where units lie closer than this many pixels, only every tenth, hundredth and so on gets a tick.
constexpr double engste_teilung = 4;
/// The tangent of the smallest angle between an axis and its ticks.
constexpr double flachste_steigung = 0.7;

struct Halbachse {
    Achse achse;
    const char* name;
    Pixel halber_teilstrich;
    // The middle of the name, in pixels from the end of the axis, so that it turns with the axis.
    double zurueck;
    double seitlich;
};

constexpr std::array<Halbachse, 3> halbachsen{{
    {Achse::x, "x", {0, 3}, 26, -8},
    {Achse::y, "y", {0, 4}, 11, 9},
    {Achse::z, "z", {4, 0}, 27, 14},
}};

/// How many steps lead from a place in the square to its edge.
double schritte_zum_rand(Pixel start, Pixel schritt, int side) {
    const auto schritte = [side](double stelle, double weite) {
        return weite == 0 ? std::numeric_limits<double>::infinity()
                          : (weite < 0 ? -stelle : side - stelle) / weite;
    };
    return std::min(schritte(start.x, schritt.x), schritte(start.y, schritt.y));
}

void teilstriche(Drawing& drawing, Pixel start, Pixel schritt, Pixel halb) {
    while (std::hypot(schritt.x, schritt.y) < engste_teilung) {
        schritt = 10 * schritt;
    }
    // An axis may be turned until it runs along its ticks, which would hide them.
    const double laengs = std::abs(schritt.x * halb.x + schritt.y * halb.y);
    const double quer = std::abs(schritt.x * halb.y - schritt.y * halb.x);
    if (quer < flachste_steigung * laengs) {
        halb = {halb.y, halb.x};
    }
    const double anzahl = schritte_zum_rand(start, schritt, drawing.side());
    for (int i = 1; differenz(i, anzahl) < 0; ++i) {
        const Pixel stelle = start + i * schritt;
        drawing.line(stelle - halb, stelle + halb, Farbe::koord);
    }
}

void beschrifte(Drawing& drawing, const Halbachse& halbachse, Pixel ende, Pixel richtung) {
    const double w = std::atan2(richtung.y, richtung.x);
    const Pixel mitte = ende - halbachse.zurueck * Pixel{std::cos(w), std::sin(w)} +
                        halbachse.seitlich * Pixel{-std::sin(w), std::cos(w)};
    const int hoehe = drawing.font_height();
    drawing.label(mitte - Pixel{char_width(hoehe) / 2.0, hoehe / 2.0}, halbachse.name, Farbe::koord);
}

}  // namespace

Drawing koordinatensystem(const Schraegbild& bild, int side) {
    Drawing drawing(side);
    const Pixel o = bild.transform(ursprung);
    for (const Halbachse& halbachse : halbachsen) {
        const Pixel einheit = bild.schritt(achsenvektor(halbachse.achse));
        drawing.ray(o, einheit, Farbe::koord);
        if (drawing.contains(o) && einheit != Pixel{}) {
            teilstriche(drawing, o, einheit, halbachse.halber_teilstrich);
            beschrifte(drawing, halbachse, o + schritte_zum_rand(o, einheit, side) * einheit, einheit);
        } else {
            beschrifte(drawing, halbachse, o, einheit);
        }
    }
    return drawing;
}

}  // namespace lumarith::figures
