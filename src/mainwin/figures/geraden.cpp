/*
 * Draws straight lines, and what can be constructed from a line with a point or a second line,
 * into a Szene. Each drawing shows the given objects first, the lines going through gerade_zeigen,
 * which adds projections and trace points by the options. The core functions then supply the
 * results, such as intersections, feet of perpendiculars or a transversal, and these are added
 * with their names and colours.
 */
#include "mainwin/figures/geraden.h"

#include <algorithm>

#include "core/kandidaten.h"
#include "core/spuren.h"
#include "core/transversale.h"

namespace lumarith::figures {
namespace {

/// A point on an axis is a trace point twice over, and keeps the first of its names in this order.
constexpr std::array rangfolge{Achse::z, Achse::y, Achse::x};

void drei_spur_punkte_zeichnen(Szene& szene, const Gerade& g) {
    std::vector<Vektor> gezeigt;
    for (const Achse null : rangfolge) {
        const auto s = spurpunkt(g, null);
        // A line through (3, 0, 0) with direction (0, 1, 1) meets z = 0 and y = 0 in that same
        // point. It is marked once, with the index for z, because z is tried first.
        if (s && std::none_of(gezeigt.begin(), gezeigt.end(),
                              [&](const Vektor& p) { return ist_nullvektor(p - *s); })) {
            szene.punkt_zeigen(*s, " S" + ebenen_index(null), Farbe::spurpunkt);
            szene.punkt_hilfslinien2(*s, Farbe::spurpunkt);
            gezeigt.push_back(*s);
        }
    }
}

}  // namespace

void gerade_zeigen(Szene& szene, const Gerade& g, Farbe farbe) {
    // The projections come first: a line in a coordinate plane is one of them, and must keep its colour.
    if (szene.optionen().projektionsgeraden_zeigen) {
        for (const Achse null : rangfolge) {
            szene.zeichne_gerade(projektionsgerade(g, null), Farbe::red);
        }
    }
    szene.zeichne_gerade(g, farbe);
    if (szene.optionen().spur_punkte_zeigen) {
        drei_spur_punkte_zeichnen(szene, g);
    }
}

void zeichne_gerade_gerade(Szene& szene, const Gerade& g1, const Gerade& g2) {
    gerade_zeigen(szene, g1, Farbe::gerade1);
    gerade_zeigen(szene, g2, Farbe::gerade2);
    const GeradenLage lage = lage_zweier_geraden(g1, g2);
    // Any position other than these two adds nothing to the two lines.
    if (lage == GeradenLage::schneidend) {
        szene.punkt_zeigen(schnittpunkt_zweier_geraden(g1, g2), "S", Farbe::lot_gerade);
    } else if (lage == GeradenLage::windschief) {
        const auto [n, f1, f2] = gemeinsame_lotgerade(g1, g2);
        szene.zeichne_gerade({f1, n}, Farbe::lot_gerade);
        szene.punkt_zeigen(f1, "F1", Farbe::lot_gerade);
        szene.punkt_zeigen(f2, "F2", Farbe::lot_gerade);
    }
}

void zeichne_gerade_punkt(Szene& szene, const Gerade& g, const Vektor& p) {
    gerade_zeigen(szene, g, Farbe::gerade1);
    szene.punkt_mit_hilfslinien(p, "P", Farbe::gerade2);
    // A point on the line is its own foot and its own mirror image, so F and P` would only land on
    // P.
    if (punkt_auf_gerade(g, p)) {
        return;
    }
    const Gerade lot = lot_gerade_gerade_punkt(g, p);
    szene.zeichne_gerade(lot, Farbe::lot_gerade);
    // The start point of the perpendicular is taken as its foot, so lot_gerade_gerade_punkt must
    // begin its line on g and not at P.
    szene.punkt_mit_hilfslinien(lot.p, "F", Farbe::lot_gerade);
    szene.punkt_mit_hilfslinien(spiegel_punkt_gerade_punkt(g, p), "P`", Farbe::gerade2);
}

void zeichne_punkt_auf_gerade(Szene& szene, const Gerade& g, const Vektor& p) {
    gerade_zeigen(szene, g, Farbe::gerade1);
    szene.punkte_zeigen(moegliche_punkte(g, p), Farbe::gerade2);
}

void zeichne_punkt_gerade_gerade(Szene& szene, const Vektor& p, const Gerade& g1, const Gerade& g2) {
    gerade_zeigen(szene, g1, Farbe::gerade1);
    szene.punkt_zeigen(p, "P", Farbe::lot_gerade);
    gerade_zeigen(szene, g2, Farbe::gerade2);
    const Transversale transversale = bestimme_transversale(p, g1, g2);
    // The parts of the result are tested one by one, so a point that was found is shown even if
    // there is no transversal.
    if (transversale.f2) {
        szene.punkt_zeigen(*transversale.f2, "F2", Farbe::spurpunkt);
    }
    if (transversale.f1) {
        szene.punkt_zeigen(*transversale.f1, " F1", Farbe::spurpunkt);
    }
    if (transversale.gerade) {
        szene.zeichne_gerade(*transversale.gerade, Farbe::lot_gerade);
    }
}

}  // namespace lumarith::figures
