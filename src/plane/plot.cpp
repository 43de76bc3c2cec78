/*
 * Maps the plane to the pixels of a square and draws in the plane's units. `Massstab` turns points
 * and vectors into pixels and the mouse back into a point. `Plot` builds it first, draws the axes
 * with it in the constructor, and then passes each object through it to the `Drawing`. Points go
 * through `transform2`, directions through `schritt`, which leaves the origin out.
 */
#include "plane/plot.h"

#include <cmath>
#include <vector>

#include "display/drag.h"
#include "plane/gerade_xyd.h"

namespace lumarith {
namespace {

/// Beyond this many units to the edge, only every tenth, hundredth or thousandth gets a tick.
constexpr int max_teilstriche = 64;

/// The places from 0 to `side` that lie whole steps from the origin, which is left out.
std::vector<double> teilung(double origin, int einheiten, int side) {
    // With 100 units to the edge the step grows to 10, as 100 > 64 but not > 640. On a side of 400
    // pixels the ticks are then 200·10/100 = 20 pixels apart.
    int schrittweite = 1;
    while (einheiten > max_teilstriche * schrittweite) {
        schrittweite *= 10;
    }
    // The same rounded-down half side as in `Massstab`, so that ticks and points agree on an odd
    // side too.
    const double abstand = std::floor(side / 2.0) * schrittweite / einheiten;
    std::vector<double> stellen;
    for (int i = -static_cast<int>(origin / abstand); origin + i * abstand <= side; ++i) {
        if (i != 0) {
            stellen.push_back(origin + i * abstand);
        }
    }
    return stellen;
}

double auf_zehntel(double w) {
    return std::round(w * 10) / 10;
}

}  // namespace

// The unit of y is negative, because pixels count downwards and the plane's y upwards.
Massstab::Massstab(const Ansicht& ansicht, int side)
    : ursprung_(in_pixels(ansicht.ursprung2, side)),
      einheit_{std::floor(side / 2.0) / ansicht.einheiten.x, -std::floor(side / 2.0) / ansicht.einheiten.y} {}

Pixel Massstab::transform2(TPunkt2 p) const {
    return ursprung_ + schritt(p);
}

Pixel Massstab::schritt(TPunkt2 v) const {
    return {v.x * einheit_.x, v.y * einheit_.y};
}

bool Massstab::trifft(Pixel maus, TPunkt2 p) const {
    return hits(maus, transform2(p));
}

TPunkt2 Massstab::punkt_verschieben(Pixel maus) const {
    const Pixel weg = maus - ursprung_;
    // At 25 pixels a unit, a mouse 33 pixels right of the origin gives 1.32, and so 1.3. Dividing
    // by the negative y unit turns the direction back.
    return {auf_zehntel(weg.x / einheit_.x), auf_zehntel(weg.y / einheit_.y)};
}

Plot::Plot(const Zustand& zustand, int side, int font_height)
    : massstab_(zustand.ansicht, side), drawing_(side, font_height) {
    koordinatensystem2(zustand.ansicht.einheiten, zustand.optionen.koord_gitter_zeigen);
}

void Plot::koordinatensystem2(const Tripel<int>& einheiten, bool gitter) {
    const Pixel o = massstab_.transform2({});
    const Pixel waagerecht{1, 0};
    const Pixel senkrecht{0, 1};
    drawing_.straight(o, waagerecht, Farbe::koord);
    drawing_.straight(o, senkrecht, Farbe::koord);
    // Without a visible origin the ticks are left out, and the letters go beside the points (-1,
    // 0) and (0, -1).
    if (!drawing_.contains(o)) {
        drawing_.label(massstab_.transform2({-1, 0}) + Pixel{-15, 0}, "x", Farbe::koord);
        drawing_.label(massstab_.transform2({0, -1}) + Pixel{5, 5}, "y", Farbe::koord);
        return;
    }
    const auto teilstrich = [&](Pixel at, Pixel quer) {
        if (gitter) {
            drawing_.straight(at, quer, {Farbe::quader, LineStyle::dot});
        }
        drawing_.line(at - 2 * quer, at + 2 * quer, Farbe::koord);
    };
    // Starts at the origin and moves to the rightmost and the topmost tick, which has the smallest
    // pixel y. Where an axis has no tick on that side, its letter stays by the origin.
    Pixel letzte = o;
    for (const double x : teilung(o.x, einheiten.x, drawing_.side())) {
        teilstrich({x, o.y}, senkrecht);
        letzte.x = std::max(letzte.x, x);
    }
    for (const double y : teilung(o.y, einheiten.y, drawing_.side())) {
        teilstrich({o.x, y}, waagerecht);
        letzte.y = std::min(letzte.y, y);
    }
    drawing_.label({letzte.x - 15, o.y}, "x", Farbe::koord);
    drawing_.label({o.x + 5, letzte.y + 5}, "y", Farbe::koord);
}

void Plot::punkt(TPunkt2 p, const std::string& name, Farbe farbe) {
    drawing_.marker(massstab_.transform2(p), name, farbe);
}

void Plot::strecke(TPunkt2 p, TPunkt2 q, Pen pen) {
    drawing_.line(massstab_.transform2(p), massstab_.transform2(q), pen);
}

void Plot::gerade(TPunkt2 p, TPunkt2 richtung, Pen pen) {
    drawing_.straight(massstab_.transform2(p), massstab_.schritt(richtung), pen);
}

void Plot::gerade(const TGeradeXyd& g, Pen pen) {
    // `lotfusspunkt` divides by the square of the normal, so a null normal must stop here. The
    // foot from the plane's origin serves as a point on the line.
    if (hat_normale(g)) {
        gerade(lotfusspunkt(g, {}), senkrechte(normale(g)), pen);
    }
}

void Plot::kreis(const TKreis2& k, Pen pen) {
    // The two radii are scaled separately, so a circle appears as an ellipse when the axes have
    // different units.
    ellipse(k.m, {k.r, 0}, {0, k.r}, pen);
}

void Plot::ellipse(TPunkt2 m, TPunkt2 u, TPunkt2 v, Pen pen, double von, double bis) {
    drawing_.arc(massstab_.transform2(m), massstab_.schritt(u), massstab_.schritt(v), pen, von, bis);
}

}  // namespace lumarith
