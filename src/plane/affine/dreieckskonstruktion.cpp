/*
 * Draws the auxiliary lines that show how a triangle gets to its image, either as a brief preview
 * or as the full construction. Both entry points choose by the kind of map in s.k.name, and a
 * missing name counts as the identity, for which nothing is drawn. The helpers take the images
 * from s.abb and the fixed point, axis and directions from s.k, and draw through the scene without
 * changing it. Compound maps are split into a first step and the rest, with an intermediate
 * triangle between them.
 */
#include "plane/affine/konstruktion.h"

namespace lumarith::affin {
namespace {

const Pen gepunktet{Farbe::konstr, LineStyle::dot};
const Pen gestrichelt{Farbe::quader, LineStyle::dash};

// The fixed point stands in for all three corners of a triangle, so that verbinde, which joins
// corners pairwise, draws from it to each corner.
void zum_fixpunkt(const Szene& s, const Dreieck& ecken, Pen pen) {
    s.verbinde({s.k.f, s.k.f, s.k.f}, ecken, pen);
}

void parallelen(const Szene& s, const Dreieck& ecken, TPunkt2 richtung) {
    for (const TPunkt2 ecke : ecken) {
        s.plot.gerade(ecke, richtung, Farbe::quader);
    }
}

// Pairs the corners by index, so both triangles must list them in the same order.
void linien(const Szene& s, const Dreieck& von, const Dreieck& nach) {
    for (std::size_t i = 0; i < von.size(); ++i) {
        s.linie(von[i], nach[i]);
    }
}

// Draws the triangle after the first step and returns it, so that the caller can attach its lines
// to the same corners.
Dreieck zwischendreieck(const Szene& s, const Dreieck& abc, const Abbildung& erster_schritt) {
    const Dreieck zwischen = bild(erster_schritt, abc);
    s.dreieck(zwischen, "°", Farbe::konstr, Farbe::quader);
    return zwischen;
}

void zwei_schritte(const Szene& s, const Dreieck& abc, const Abbildung& erster_schritt, Pen pen) {
    const Dreieck zwischen = zwischendreieck(s, abc, erster_schritt);
    s.verbinde(abc, zwischen, pen);
    // The target is the image under the whole map and not a second step applied to the
    // intermediate triangle. The second step therefore never has to be known on its own.
    s.verbinde(zwischen, bild(s.abb, abc), pen);
}

void scherung(const Szene& s, const Dreieck& abc) {
    parallelen(s, abc, s.k.v1);
}

/// The shift comes first, as in the preview.
void schubscherung(const Szene& s, const Dreieck& abc) {
    // A shifted corner x + t and its image Mx + t differ by Mx - x, which for a shear runs along
    // its direction. The parallels through the shifted corners therefore lead to the images.
    const Dreieck zwischen = bild(verschiebung(s.abb.t()), abc);
    s.verbinde(abc, zwischen, gestrichelt);
    scherung(s, zwischen);
}

/// AB points along the stretch and so does not lead to B`. Two pairs of parallels do.
void parallelstreck_mit_hilfspunkt(const Szene& s, TPunkt2 a, TPunkt2 b) {
    const TPunkt2 achse = s.k.achse();
    // A point on the axis beside A. With the fixed point (0, 0), the axis (1, 0) and A = (2, 3)
    // the factor is 2 + 1 - 0 = 3, which gives (3, 0). A vertical axis has no x component to move
    // along, so y is used instead.
    const TPunkt2 daneben = s.k.f + (achse.x != 0 ? a.x + 1 - s.k.f.x : a.y + 1 - s.k.f.y) * achse;
    const TPunkt2 h = hilfspunkt(daneben, a, s.k.richtung(), achse);
    s.plot.punkt(h, "F1", Farbe::gerade2);
    s.plot.strecke(a, h, gestrichelt);
    s.plot.strecke(h, b, gestrichelt);
    // F2 is where the parallel to the line from A to F1, drawn through A`, meets the axis. If they
    // do not meet, the second pair is left out.
    if (const auto s2 = schnitt_gg(s.k.f, achse, s.abb(a), a - h)) {
        s.plot.punkt(*s2, "F2", Farbe::gerade2);
        s.plot.strecke(s.abb(a), *s2, gestrichelt);
        s.plot.strecke(*s2, s.abb(b), gestrichelt);
    }
}

void parallelstreck(const Szene& s, const Dreieck& abc) {
    const auto [a, b, c] = abc;
    parallelen(s, abc, s.k.richtung());
    // Must be asked first: for AB = (0, 3) and the direction (0, 1) the product is 0, and the line
    // AB is itself the path of B. Equal points A and B also end up here.
    if (kreuz(b - a, s.k.richtung()) == 0) {
        parallelstreck_mit_hilfspunkt(s, a, b);
    } else if (const auto f = schnitt_gg(a, b - a, s.k.f, s.k.achse())) {
        // F lies on the axis and stays where it is, so the image of the line AB runs through F and
        // A`. Where it crosses the parallel through B lies B`.
        s.linie(a, b);
        s.plot.punkt(*f, "F", Farbe::gerade1);
        s.linie(s.abb(a), s.abb(b));
    } else {
        // AB runs parallel to the axis and never meets it. Such a line keeps its direction, so a
        // parallel to AB leads to B`.
        s.linie(a, b);
        s.plot.gerade(s.abb(b), b - a, Farbe::quader);
    }
    s.plot.punkt(s.abb(b), "Q`", urbildfarbe);
}

void schraegspiegel(const Szene& s, const Dreieck& abc) {
    const auto [a, b, c] = abc;
    linien(s, abc, bild(s.abb, abc));
    s.plot.punkt(a, "P", Farbe::gerade2);
    s.plot.punkt(b, " Q", Farbe::gerade2);
    s.plot.punkt(s.abb(a), "P`", urbildfarbe);
    s.plot.punkt(s.abb(b), " Q`", bildfarbe);
    s.plot.strecke(a, s.abb(a), gestrichelt);
    s.plot.strecke(b, s.abb(b), gestrichelt);
    // A line and its mirror image meet on the axis, so F ties the two together. If AB is parallel
    // to the axis there is no such point and both lines are left out.
    if (const auto f = schnitt_gg(a, b - a, s.k.f, s.k.achse())) {
        s.plot.punkt(*f, " F", Farbe::gerade2);
        s.linie(a, b);
        s.linie(s.abb(a), s.abb(b));
    }
}

void streck(const Szene& s, const Dreieck& abc) {
    const Pen pen{Farbe::konstr, LineStyle::dash};
    const auto [a, b, c] = abc;
    linien(s, {s.k.f, s.k.f, s.k.f}, abc);
    // Zero when A, B and the fixed point lie on one line, as for (1, 1), (2, 2) and (0, 0), or
    // when A and B coincide. Then AB and its image give no parallels to draw, and a point
    // reflection is left with just the rays.
    if (kreuz(b - a, a - s.k.f) != 0) {
        s.plot.strecke(a, b, pen.emboldened());
        s.plot.strecke(s.abb(a), s.abb(b), pen.emboldened());
    } else if (s.k.name == AbbName::zentr_streck) {
        // A and B lie on one ray, so the way to B` leads over a point beside it.
        const TPunkt2 h1 = hilfspunkt({a.x + 1, 0}, s.k.f, a == b ? a - s.k.f : b - a);
        // A central stretch keeps directions, so the way from A` over F2 to B` runs parallel,
        // piece by piece, to the way from A over H1 to B.
        const TPunkt2 f2 = s.abb(h1);
        s.plot.punkt(h1, "H1", Farbe::gerade2);
        s.plot.strecke(a, h1, pen);
        s.plot.strecke(h1, b, pen);
        s.plot.punkt(f2, "F2", Farbe::gerade2);
        s.plot.strecke(s.abb(a), f2, pen);
        s.plot.strecke(f2, s.abb(b), pen);
    }
}

// Lines along v2 start from the original corners and lines along v1 from the images. The triangle
// of the first stretch marks the stage between them.
void euler(const Szene& s, const Dreieck& abc) {
    parallelen(s, abc, s.k.v2);
    parallelen(s, bild(s.abb, abc), s.k.v1);
    s.dreieck(bild(s.erste_streckung(), abc), "°", Farbe::quader, Farbe::quader);
}

void streckspiegel(const Szene& s, const Dreieck& abc) {
    const Dreieck zwischen = bild(s.erste_streckung(), abc);
    linien(s, abc, zwischen);
    linien(s, zwischen, bild(s.abb, abc));
}

/// The construction of the linear part, and the shift after it.
void mit_schub(const Szene& s, const Dreieck& abc, void (*konstruktion)(const Szene&, const Dreieck&)) {
    // With the shift removed, the construction can use an axis that stays fixed. Its labelled
    // images belong to this linear part, and the dashed lines then carry them to the final place:
    // (2, 0) with a shift of (0, 3) ends at (2, 3).
    const Szene linear = s.linear();
    konstruktion(linear, abc);
    s.verbinde(bild(linear.abb, abc), bild(s.abb, abc), gestrichelt);
}

void drehstreck(const Szene& s, const Dreieck& abc) {
    const Dreieck zwischen = zwischendreieck(s, abc, s.erste_streckung());
    s.verbinde(abc, zwischen, gepunktet);
    zum_fixpunkt(s, bild(s.abb, abc), gepunktet);
    zum_fixpunkt(s, abc, gepunktet);
    // A rotation keeps the distance from its centre, so after the stretch each corner only travels
    // along its circle.
    for (const TPunkt2 ecke : zwischen) {
        s.drehkreis(ecke, Farbe::quader);
    }
}

}  // namespace

// Draws just enough to suggest the kind of map. A rotation shows the circle of the first corner
// alone, and for a shear with a shift the shift is the first step, while the other shifted kinds
// begin with their linear part.
void dreiecks_vorschau(const Szene& s, const Dreieck& dreieck) {
    const Dreieck bilder = bild(s.abb, dreieck);
    switch (s.k.name.value_or(AbbName::identitaet)) {
        case AbbName::zentr_streck:
            s.verbinde(dreieck, bilder, Farbe::konstr);
            return zum_fixpunkt(s, dreieck, Farbe::konstr);
        case AbbName::scherung:
        case AbbName::parallelstreckung:
        case AbbName::schraegspiegelung: return s.verbinde(dreieck, bilder, gepunktet);
        case AbbName::schubscherung: return zwei_schritte(s, dreieck, verschiebung(s.abb.t()), gepunktet);
        case AbbName::streckspiegelung:
            zwei_schritte(s, dreieck, s.erste_streckung(), gepunktet);
            return zum_fixpunkt(s, dreieck, gepunktet);
        case AbbName::euler:
            return zwei_schritte(s, dreieck, s.erste_streckung(), {Farbe::quader, LineStyle::dot});
        case AbbName::schubparallelstreckung:
        case AbbName::schubspiegelung: return zwei_schritte(s, dreieck, s.abb.ohne_verschiebung(), gepunktet);
        case AbbName::drehung: return s.drehkreis(dreieck.front(), Farbe::konstr);
        case AbbName::verschiebung: return s.verbinde(dreieck, bilder, Farbe::quader);
        // Listed one by one instead of under a default, so that a compiler can warn when a new
        // kind has no case.
        case AbbName::punktspiegelung:
        case AbbName::scherstreckung:
        case AbbName::drehstreckung:
        case AbbName::identitaet: return;
    }
}

// Expects the same scene as the preview but draws the complete way to the image. Kinds with a
// shift wrap the construction of their linear part, except the shear, which has its own order.
void dreiecks_konstruktion(const Szene& s, const Dreieck& dreieck) {
    switch (s.k.name.value_or(AbbName::identitaet)) {
        case AbbName::scherung: return scherung(s, dreieck);
        case AbbName::parallelstreckung: return parallelstreck(s, dreieck);
        case AbbName::schraegspiegelung: return schraegspiegel(s, dreieck);
        case AbbName::zentr_streck:
        case AbbName::punktspiegelung: return streck(s, dreieck);
        case AbbName::verschiebung: return s.verbinde(dreieck, bild(s.abb, dreieck), gestrichelt);
        case AbbName::euler: return euler(s, dreieck);
        case AbbName::streckspiegelung: return streckspiegel(s, dreieck);
        case AbbName::schubparallelstreckung: return mit_schub(s, dreieck, parallelstreck);
        case AbbName::schubscherung: return schubscherung(s, dreieck);
        case AbbName::schubspiegelung:
            // The axis of the linear part passes through the origin, which a linear map leaves in
            // place. It is drawn here because schraegspiegel uses the axis without drawing it.
            s.plot.gerade({}, s.k.achse(), Farbe::konstr);
            return mit_schub(s, dreieck, schraegspiegel);
        case AbbName::drehung:
            zum_fixpunkt(s, dreieck, gestrichelt);
            return zum_fixpunkt(s, bild(s.abb, dreieck), gestrichelt);
        case AbbName::scherstreckung:
            zum_fixpunkt(s, dreieck, Farbe::quader);
            return zwei_schritte(s, dreieck, s.erste_streckung(), Farbe::quader);
        case AbbName::drehstreckung: return drehstreck(s, dreieck);
        case AbbName::identitaet: return;
    }
}

}  // namespace lumarith::affin
