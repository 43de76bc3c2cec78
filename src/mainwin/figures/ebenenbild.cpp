/*
 * Draws a plane in up to four ways: its points on the axes, its section with a box, its trace
 * lines and a parallelogram. ebene_nf_zeigen asks the options of the scene about each of them and
 * calls the matching helper, so with all four switched off nothing is drawn. The helpers get their
 * geometry from the core functions and skip whatever does not exist for the given plane.
 */
#include "mainwin/figures/ebenenbild.h"

#include "core/quader.h"
#include "core/spuren.h"

namespace lumarith::figures {
namespace {

// A direction is scaled until it is a few units long.
constexpr double laengste_richtung = 3;
constexpr double kuerzeste_richtung = 1.5;
constexpr double verkuerzung = 0.7;
/// From the middle of the parallelogram to its sides, in directions.
constexpr double halbe_seite = 1.75;

void ebene_koord_punkte_zeichnen(Szene& szene, const Ebene& e, Farbe farbe) {
    for (const Achse achse : achsen) {
        // Empty for an axis that has no single point in common with the plane.
        if (const auto s = achsenpunkt(e, achse)) {
            szene.punkt_mit_hilfslinien(*s, achsenpunkt_name(achse), farbe);
        }
    }
}

void spurgeraden_zeigen(Szene& szene, const Ebene& e, Farbe farbe) {
    for (const Achse null : koordinatenebenen) {
        // A plane parallel to a coordinate plane has no trace line in it, so fewer than three can
        // appear.
        if (const auto g = spurgerade(e, null)) {
            szene.zeichne_gerade(*g, farbe);
        }
    }
}

void zeichne_wuerfel(Szene& szene, const Vektor& ecke) {
    for (const auto& [start, richtung] : quaderkanten(ecke)) {
        // An edge runs from its start until one coordinate reaches that of the corner: with the
        // corner (4, 5, 6), the edge from (4, 0, 0) along y ends at (4, 5, 0).
        szene.strich(start, mit_koordinate(start, richtung, ecke[richtung]), punktiert(Farbe::quader));
    }
}

/// A corner of the section is seen only on the three faces of the box that are turned to the viewer.
bool verdeckt(const Vektor& p, const Vektor& ecke) {
    // With the corner (4, 5, 6), the point (4, 2, 0) lies on a front face and is seen. (2, 3, 0)
    // is below the corner in all coordinates and is hidden, as is (0, 0, 6) on the vertical edge
    // at the back.
    return (p.x < ecke.x && p.y < ecke.y && p.z < ecke.z) || p.x < 0 || p.y < 0 || p.z < 0 ||
           (p.x == 0 && p.y == 0);
}

void zeichne_ebene_quader(Szene& szene, const Ebene& e, Farbe farbe) {
    const auto quader = quader_schnitt(e, szene.einheiten());
    // Without a section the box is left out too.
    if (!quader) {
        return;
    }
    const auto& [ecke, z] = *quader;
    zeichne_wuerfel(szene, ecke);
    for (std::size_t i = 0; i < z.size(); ++i) {
        // The remainder leads from the last corner back to the first and closes the outline. A
        // side is dashed as soon as one of its ends is hidden.
        const Vektor& naechste = z[(i + 1) % z.size()];
        const bool hinten = verdeckt(z[i], ecke) || verdeckt(naechste, ecke);
        szene.strich(z[i], naechste, {farbe, hinten ? LineStyle::dash_dot : LineStyle::solid});
    }
    if (szene.optionen().quader_schnitte_zeigen) {
        szene.punkte_zeigen(z, farbe);
    }
}

// The length 10 shrinks to 7, 4.9, 3.43 and then 2.401, where it stays. A shrunken direction is
// still longer than 2.1, so the doubling affects only those that were short from the start: 1
// becomes 2. It happens once, so 0.5 becomes just 1.
Vektor handlich(Vektor richtung) {
    while (laenge(richtung) > laengste_richtung) {
        richtung = verkuerzung * richtung;
    }
    return laenge(richtung) <= kuerzeste_richtung ? 2 * richtung : richtung;
}

void zeichne_parallelogramm(Szene& szene, const Ebene& e, const std::optional<Vektor>& anker, Farbe farbe) {
    // From the normal form, so that a plane looks the same in whichever form it was given.
    const Ebene form = Ebene::koord_param_ebene(e.n(), e.d());
    const Vektor m = anker.value_or(form.p());
    const Vektor u = handlich(form.a());
    const Vektor v = handlich(form.b());
    szene.strich(m, m + u, farbe);
    szene.strich(m, m + v, farbe);
    // Neighbouring corners differ in one sign only, so joining them in this order gives the sides
    // and not the diagonals. From u + v to v - u is 2 u, which the factor 1.75 turns into a side
    // of 3.5 u around m.
    const std::array ecken{u + v, v - u, -u - v, u - v};
    for (std::size_t i = 0; i < ecken.size(); ++i) {
        szene.linie2_zeichnen(m + halbe_seite * ecken[i], m + halbe_seite * ecken[(i + 1) % ecken.size()],
                              farbe);
    }
}

}  // namespace

// anker matters for the parallelogram alone; the other pictures follow from the plane.
void ebene_nf_zeigen(Szene& szene, const Ebene& e, const std::optional<Vektor>& anker, Ebenenfarben farben) {
    const Optionen& optionen = szene.optionen();
    if (optionen.ebene_koord_punkte_zeigen) {
        ebene_koord_punkte_zeichnen(szene, e, farben.spur);
    }
    if (optionen.quader_darst_zeigen) {
        zeichne_ebene_quader(szene, e, farben.ebene);
    }
    if (optionen.spurgeradendarst_zeigen) {
        spurgeraden_zeigen(szene, e, farben.spur);
    }
    if (optionen.parameterdarst_zeigen) {
        zeichne_parallelogramm(szene, e, anker, farben.ebene);
    }
}

}  // namespace lumarith::figures
