/*
 * Draws how the image of a circle is constructed, choosing the way by the name of the map. Simple
 * maps carry suitable diameters straight to their images, and composed ones go through an
 * intermediate circle or through the linear part with the shift after it. Helpers draw through the
 * Szene they are given, so a construction for a simple map can be reused on the linear Szene of a
 * composed one. Hints for composed maps follow after their drawing.
 */
#include <initializer_list>

#include "plane/affine/konstruktion.h"

namespace lumarith::affin {
namespace {

constexpr Farbe hilfsfarbe = Farbe::konstr;
const Pen gestrichelt{hilfsfarbe, LineStyle::dash};

constexpr const char* und_verschiebung = "                   - Verschiebung";
constexpr const char* siehe_dort = "(für einzelne Konstruktion siehe dort)";

// The list is a reference inside the Szene, so lines can be added although s is const.
void hinweise(const Szene& s, std::initializer_list<const char*> zeilen) {
    for (const char* zeile : zeilen) {
        s.hinweise.push_back({zeile, hilfsfarbe});
    }
}

/// The ends of two diameters.
std::array<TPunkt2, 4> kreispunkte(const TKreis2& kreis, TPunkt2 a, TPunkt2 b) {
    const auto [p1, p2] = durchmesser(kreis, a);
    const auto [p3, p4] = durchmesser(kreis, b);
    return {p1, p2, p3, p4};
}

void markiere_mit_bild(const Szene& s, TPunkt2 p) {
    s.plot.punkt(p, "", urbildfarbe);
    s.plot.punkt(s.abb(p), "", bildfarbe);
}

/// The circle through C and C` with its centre on the axis cuts the axis where both see it at a right angle.
void thaleskreis(const Szene& s, TPunkt2 c) {
    const TPunkt2 bild = s.abb(c);
    const TPunkt2 h = mittelpunkt2(c, bild);
    // Points on the perpendicular bisector of C and C` are equally far from both, so where it
    // meets the axis is the centre of a circle through them. Without such a point nothing is
    // drawn.
    const auto mitte = schnitt_gg(h, senkrechte(c - bild), s.k.f, s.k.achse());
    if (!mitte) {
        return;
    }
    const TKreis2 thales{*mitte, abstand2(*mitte, c)};
    // The centre lies on the axis, so the diameter along the axis ends exactly where the circle
    // cuts it.
    const auto [s1, s2] = durchmesser(thales, s.k.achse());
    s.plot.strecke(c, bild, gestrichelt);
    s.plot.strecke(*mitte, h, gestrichelt);
    s.kreis(thales, hilfsfarbe);
    s.plot.punkt(s1, " S1", hilfsfarbe);
    s.plot.punkt(s2, " S2", hilfsfarbe);
}

/// Finds the two diameters that become the axes of the ellipse. They exist for a centre on the axis too,
/// where there is no Thales circle.
void scher(const Szene& s, const TKreis2& kreis) {
    thaleskreis(s, kreis.m);
    const auto [r1, r2] = invariantes_rechtwinkel_paar(s.abb);
    for (const TPunkt2 r : {r1, r2}) {
        s.plot.gerade(kreis.m, r, Pen(urbildfarbe).thinned());
        // r is a direction and goes through the matrix alone, while the centre needs the whole map
        // with its translation.
        s.plot.gerade(s.abb(kreis.m), s.abb.m() * r, Pen(bildfarbe).thinned());
    }
    for (const TPunkt2 p : kreispunkte(kreis, r1, r2)) {
        s.plot.strecke(p, s.abb(p), gestrichelt);
        markiere_mit_bild(s, p);
    }
}

void parallelstreck(const Szene& s, const TKreis2& kreis) {
    // Diameters along v1 and v2 become the axes of the ellipse only if the two directions are at
    // right angles. Otherwise the right-angled pair has to be found as for a shear.
    if (s_produkt(s.k.v1, s.k.v2) != 0) {
        return scher(s, kreis);
    }
    for (const TPunkt2 p : kreispunkte(kreis, s.k.v1, s.k.v2)) {
        s.linie(p, s.abb(p), hilfsfarbe);
        markiere_mit_bild(s, p);
    }
}

/// For a map that keeps circles: the diameter across the way of the centre goes to a parallel one.
void querdurchmesser(const Szene& s, const TKreis2& kreis, TPunkt2 weg) {
    // A centre that stays in place, such as one at F, gives a null vector without a perpendicular,
    // so the vertical diameter is taken.
    const TPunkt2 quer = ist_nullvektor(weg) ? TPunkt2{0, 1} : senkrechte(weg);
    s.plot.gerade(kreis.m, weg, hilfsfarbe);
    s.plot.gerade(kreis.m, quer, hilfsfarbe);
    // The image diameter can reuse quer, because central stretches, point reflections and
    // translations take a line to a parallel one.
    s.plot.gerade(s.abb(kreis.m), quer, hilfsfarbe);
    for (const TPunkt2 p : durchmesser(kreis, quer)) {
        s.linie(p, s.abb(p), hilfsfarbe);
        markiere_mit_bild(s, p);
    }
}

/// The construction of the linear part, and the shift after it.
void mit_schub(const Szene& s, const TKreis2& kreis, void (*konstruktion)(const Szene&, const TKreis2&)) {
    // Shares the plot and the hints with s but has a classification of its own, so konstruktion
    // works with the axis and directions of the linear part.
    const Szene linear = s.linear();
    s.bild_kreis(kreis, linear.abb, hilfsfarbe);
    s.plot.strecke(kreis.m, linear.abb(kreis.m), hilfsfarbe);
    // The way of the centre is drawn in two pieces, first under the linear part and then along the
    // shift.
    s.plot.strecke(linear.abb(kreis.m), s.abb(kreis.m), hilfsfarbe);
    konstruktion(linear, kreis);
}

/// The first of two steps, for the circle and for the ends of its diameters along `a` and `b`.
void erster_schritt(const Szene& s, const TKreis2& kreis, const Abbildung& schritt, TPunkt2 a, TPunkt2 b) {
    s.bild_kreis(kreis, schritt, hilfsfarbe);
    for (const TPunkt2 p : kreispunkte(kreis, a, b)) {
        s.linie(p, schritt(p), hilfsfarbe);
        s.plot.punkt(schritt(p), "", hilfsfarbe);
        // Marks the end point of the whole map, not of this step, so a caller can still join the
        // two.
        markiere_mit_bild(s, p);
    }
}

// Takes the diameters along v1 and v2, and runs through them a second time to lead the
// intermediate points on to their final images.
void zwei_schritte(const Szene& s, const TKreis2& kreis, const Abbildung& schritt) {
    erster_schritt(s, kreis, schritt, s.k.v1, s.k.v2);
    for (const TPunkt2 p : kreispunkte(kreis, s.k.v1, s.k.v2)) {
        s.linie(schritt(p), s.abb(p), hilfsfarbe);
    }
}

void zwei_parallelstreckungen(const Szene& s, const TKreis2& kreis) {
    // The directions are swapped against Szene::erste_streckung, which takes v1, v2 and k2 for an
    // Euler affinity. Here the stretch by k1 along v1 comes first, so the intermediate points
    // differ from the one in the construction of a point.
    zwei_schritte(s, kreis, parallelstreckung(s.k.f, s.k.v2, s.k.v1, s.k.k1));
}

}  // namespace

void kreis_konstruktion(const Szene& s, const TKreis2& kreis) {
    // A map without a name is treated like the identity: no drawing and no hint.
    switch (s.k.name.value_or(AbbName::identitaet)) {
        case AbbName::scherung: return scher(s, kreis);
        case AbbName::parallelstreckung:
        case AbbName::schraegspiegelung: return parallelstreck(s, kreis);
        case AbbName::zentr_streck:
        // The way runs from the centre to F, since the image of the centre lies on the line
        // through both.
        case AbbName::punktspiegelung: return querdurchmesser(s, kreis, s.k.f - kreis.m);
        case AbbName::verschiebung: return querdurchmesser(s, kreis, s.k.v1);
        case AbbName::schubscherung:
            mit_schub(s, kreis, scher);
            return hinweise(s, {"Verkettung: Scherung-Verschiebung !", "Konstruktion siehe - Scherung,",
                                und_verschiebung});
        case AbbName::schubparallelstreckung:
            mit_schub(s, kreis, parallelstreck);
            return hinweise(s, {"Verkettung: Parallelstreck.-Verschiebung !",
                                "Konstruktion siehe - Paralleltsreck.", und_verschiebung});
        case AbbName::schubspiegelung:
            mit_schub(s, kreis, parallelstreck);
            return hinweise(s, {"Verkettung: Schrägspieglung-Verschiebung !",
                                "Konstruktion siehe - Schrägspiegelung", und_verschiebung});
        case AbbName::euler:
            zwei_parallelstreckungen(s, kreis);
            return hinweise(s, {"Verkettung zweier Parallelstreckungen !", siehe_dort});
        case AbbName::streckspiegelung:
            zwei_parallelstreckungen(s, kreis);
            return hinweise(s, {"Verkettung: Parallelstreckungen mit Schrägspiegelung !", siehe_dort});
        case AbbName::scherstreckung:
            // For this map erste_streckung is the central stretch about F, and the lines from
            // there to the image show the shear.
            zwei_schritte(s, kreis, s.erste_streckung());
            return hinweise(s, {"Verkettung: Zentr. Streckung mit Scherung !", siehe_dort});
        case AbbName::drehung: return hinweise(s, {"Keine Konstruktion implementiert !"});
        case AbbName::drehstreckung:
            // A rotation has no real eigenvectors in general, so the horizontal and the vertical
            // diameter stand in for those along v1 and v2.
            erster_schritt(s, kreis, s.erste_streckung(), {1, 0}, {0, 1});
            // The second step turns the stretched centre about F, so the circle goes through that
            // centre and not through the original one.
            s.drehkreis(s.erste_streckung()(kreis.m), hilfsfarbe);
            return hinweise(s, {"Verkettung: Zentr. Streckung mit Drehung !", siehe_dort});
        case AbbName::identitaet: return;
    }
}

}  // namespace lumarith::affin
