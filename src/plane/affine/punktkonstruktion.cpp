/*
 * Draws how the image of a single point is constructed. The image is computed first, and the
 * helper chosen by the name of the map adds the lines that lead to it. For composed maps an
 * intermediate point P° is marked, and the way runs through it; which step comes first differs
 * from map to map, and the position of the axis depends on that order.
 */
#include "plane/affine/elementar.h"
#include "plane/affine/konstruktion.h"

namespace lumarith::affin {
namespace {

constexpr Farbe hilfsfarbe = Farbe::quader;
/// Leads from the point to a second one, which shows that the map keeps directions.
constexpr TPunkt2 zum_hilfspunkt{1, 1};

/// A line and its image meet on the axis, here in `wunsch` if that lies beside the way of the point.
void ueber_achsenpunkt(const Szene& s, TPunkt2 p, TPunkt2 bild, TPunkt2 wunsch) {
    // The auxiliary point must lie off the line through p and bild, as otherwise all three lines
    // would fall together.
    const TPunkt2 h = hilfspunkt(wunsch, p, bild - p, s.k.achse());
    s.linie(p, bild);
    s.linie(h, p);
    s.linie(h, bild);
}

// Marks the point and hands it back, so that callers can compute and draw it in one expression.
TPunkt2 zwischenpunkt(const Szene& s, TPunkt2 p) {
    s.plot.punkt(p, "P°", hilfsfarbe);
    return p;
}

void zentr_streck(const Szene& s, TPunkt2 p, TPunkt2 bild) {
    const TPunkt2 h = hilfspunkt(p + zum_hilfspunkt, p, bild - p);
    s.linie(p, bild);
    s.linie(h, s.abb(h));
    // A central stretch keeps directions, so the dotted segments are parallel: with factor 2, the
    // way (1, 1) from p becomes (2, 2) from its image.
    s.plot.strecke(p, h, {hilfsfarbe, LineStyle::dot});
    s.plot.strecke(bild, s.abb(h), {hilfsfarbe, LineStyle::dot});
}

void punktspiegel(const Szene& s, TPunkt2 p, TPunkt2 bild) {
    s.linie(p, bild);
    // P and its image are equally far from F, so this circle cuts the line through them in the
    // image.
    s.kreis({s.k.f, abstand2(s.k.f, p)}, hilfsfarbe);
}

void verschieb(const Szene& s, TPunkt2 p, TPunkt2 bild) {
    const TPunkt2 h = hilfspunkt(p + zum_hilfspunkt, p, bild - p);
    s.linie(p, bild);
    s.linie(h, s.abb(h));
    // With the two ways already drawn, these lines complete a parallelogram, because a shift moves
    // both points alike.
    s.linie(h, p);
    s.linie(s.abb(h), bild);
}

void zwei_schritte(const Szene& s, TPunkt2 p, TPunkt2 bild, Hinweis hinweis) {
    const TPunkt2 pz = zwischenpunkt(s, s.erste_streckung()(p));
    s.linie(p, pz);
    s.linie(pz, bild);
    s.hinweise.push_back(std::move(hinweis));
}

/// The shift comes first, so the axis of the second step passes through t.
TPunkt2 schub(const Szene& s, TPunkt2 p) {
    const TPunkt2 pz = zwischenpunkt(s, p + s.abb.t());
    s.plot.strecke(p, pz, hilfsfarbe);
    return pz;
}

void schubspiegel(const Szene& s, TPunkt2 p, TPunkt2 bild) {
    const TPunkt2 pz = zwischenpunkt(s, s.abb.m() * p);
    // Here the linear part comes first and the shift last, the reverse of schub. The axis
    // therefore passes through the origin, which is the wished point.
    ueber_achsenpunkt(s, p, pz, {});
    s.plot.strecke(pz, bild, {hilfsfarbe, LineStyle::dot});
}

void scherstreck(const Szene& s, TPunkt2 p, TPunkt2 bild) {
    const TPunkt2 pz = zwischenpunkt(s, s.erste_streckung()(p));
    s.linie(p, pz);
    s.plot.strecke(pz, bild, hilfsfarbe);
}

void dreh(const Szene& s, TPunkt2 p, TPunkt2 bild) {
    s.drehkreis(p, hilfsfarbe);
    s.linie(s.k.f, p);
    s.linie(s.k.f, bild);
}

}  // namespace

void punkt_konstruktion(const Szene& s, TPunkt2 p) {
    const TPunkt2 bild = s.abb(p);
    switch (s.k.name.value_or(AbbName::identitaet)) {
        case AbbName::scherung:
        case AbbName::schraegspiegelung: return ueber_achsenpunkt(s, p, bild, s.k.f);
        // Another point of the same axis, one axis vector away from F.
        case AbbName::parallelstreckung: return ueber_achsenpunkt(s, p, bild, s.k.f + s.k.achse());
        case AbbName::zentr_streck: return zentr_streck(s, p, bild);
        case AbbName::punktspiegelung: return punktspiegel(s, p, bild);
        case AbbName::verschiebung: return verschieb(s, p, bild);
        case AbbName::euler:
            return zwei_schritte(s, p, bild, {"Verkettung zweier Parallelstreckungen !", Farbe::koord});
        case AbbName::streckspiegelung:
            return zwei_schritte(s, p, bild,
                                 {"Verkettung einer Streckung mit einer Schrägspiegelung !", hilfsfarbe});
        case AbbName::schubparallelstreckung: return s.linie(schub(s, p), bild);
        // The second step takes a point q to m * (q - t) + t. This leaves t in place, so t serves
        // as the wished point on the axis.
        case AbbName::schubscherung: return ueber_achsenpunkt(s, schub(s, p), bild, s.abb.t());
        case AbbName::schubspiegelung: return schubspiegel(s, p, bild);
        case AbbName::scherstreckung: return scherstreck(s, p, bild);
        case AbbName::drehung: return dreh(s, p, bild);
        // A stretch with rotation gets no drawing here, although kreis_konstruktion has one for
        // circles.
        case AbbName::drehstreckung:
        case AbbName::identitaet: return;
    }
}

}  // namespace lumarith::affin
