#include "mainwin/figures/koordinatensystem.h"

#include <algorithm>
#include <limits>

namespace lumarith::figures {
namespace {

/// Where units lie closer than this many pixels, only every tenth, hundredth and so on gets a tick.
constexpr double engste_teilung = 4;

struct Halbachse {
    Achse achse;
    const char* name;
    Pixel halber_teilstrich;
    Pixel versatz;  ///< of the name, from the end of the axis
};

constexpr std::array<Halbachse, 3> halbachsen{{
    {Achse::x, "x", {0, 3}, {20, -20}},
    {Achse::y, "y", {0, 4}, {-15, 2}},
    {Achse::z, "z", {4, 0}, {10, 20}},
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
    if (std::abs(schritt.x * halb.y - schritt.y * halb.x) <
        std::abs(schritt.x * halb.x + schritt.y * halb.y) / 2) {
        halb = {halb.y, halb.x};
    }
    const double anzahl = schritte_zum_rand(start, schritt, drawing.side());
    for (int i = 1; differenz(i, anzahl) < 0; ++i) {
        const Pixel stelle = start + i * schritt;
        drawing.line(stelle - halb, stelle + halb, Farbe::koord);
    }
}

}  // namespace

Drawing koordinatensystem(const Schraegbild& bild, int side) {
    Drawing drawing(side);
    const Pixel o = bild.transform(ursprung);
    for (const auto& [achse, name, halber_teilstrich, versatz] : halbachsen) {
        const Pixel einheit = bild.schritt(achsenvektor(achse));
        drawing.ray(o, einheit, Farbe::koord);
        if (!drawing.contains(o) || einheit == Pixel{}) {
            drawing.label(o + versatz, name, Farbe::koord);
            continue;
        }
        teilstriche(drawing, o, einheit, halber_teilstrich);
        const Pixel stelle = o + schritte_zum_rand(o, einheit, side) * einheit + versatz;
        drawing.label({std::clamp<double>(stelle.x, 0, side), std::clamp<double>(stelle.y, 0, side)}, name,
                      Farbe::koord);
    }
    return drawing;
}

}  // namespace lumarith::figures
