/*
 * Draws a single point or a segment, each with an optional dotted box that shows the coordinates
 * or their differences. The box comes first, then the points, the segment and the guide lines.
 */
#include "mainwin/figures/punkte.h"

namespace lumarith::figures {
namespace {

/// The box with the diagonal PQ, without the three edges that lead from P to Q along x, then y, then z.
void zeichne_strecken_quader(Szene& szene, const Vektor& p, const Vektor& q) {
    // With P in the origin and Q = (2, 3, 4), a is (2, 0, 0) and b is (2, 3, 0), the corners on
    // the omitted path. The others are c = (0, 3, 0), d = (2, 0, 4), e = (0, 0, 4) and f = (0, 3,
    // 4).
    const Vektor a{q.x, p.y, p.z};
    const Vektor b{q.x, q.y, p.z};
    const Vektor c{p.x, q.y, p.z};
    const Vektor d{q.x, p.y, q.z};
    const Vektor e{p.x, p.y, q.z};
    const Vektor f{p.x, q.y, q.z};
    for (const auto& [von, nach] :
         {std::pair{b, c}, {c, p}, {a, d}, {p, e}, {c, f}, {d, q}, {q, f}, {f, e}, {d, e}}) {
        szene.strich(von, nach, punktiert(Farbe::quader));
    }
}

/// The two right triangles that give the length of PQ.
void zeichne_strecken_pythagoras(Szene& szene, const Vektor& p, const Vektor& q, Farbe farbe) {
    const Vektor a{q.x, p.y, p.z};
    const Vektor b{q.x, q.y, p.z};
    zeichne_strecken_quader(szene, p, q);
    szene.strich(p, a, punktiert(farbe));
    szene.strich(a, b, punktiert(farbe));
    // Pb is the hypotenuse of the first triangle and a leg of the second, whose right angle is at
    // b. For P = (0, 0, 0) and Q = (2, 3, 6), Pb² = 4 + 9 = 13 and PQ² = 13 + 36 = 49.
    szene.strich(p, b, Pen(farbe, LineStyle::dash_dot).thinned());
    szene.strich(b, q, Pen(farbe, LineStyle::dash_dot).thinned());
}

}  // namespace

void zeichne_punkt(Szene& szene, const Vektor& p) {
    if (szene.optionen().punkt_quader_zeigen) {
        zeichne_strecken_quader(szene, ursprung, p);
    }
    szene.punkt_zeigen(p, "P", Farbe::spurpunkt);
    szene.punkt_hilfslinien(p, Farbe::gerade2);
    // Testing the ends is exact here, since every point between the origin and p has coordinates
    // of the same signs as p. A segment with two free ends needs linie2_zeichnen.
    szene.linie_zeichnen(ursprung, p, Farbe::spurpunkt);
}

void zeichne_strecke(Szene& szene, const Vektor& p, const Vektor& q) {
    if (szene.optionen().strecken_quader_zeigen) {
        zeichne_strecken_pythagoras(szene, p, q, Farbe::gerade1);
    }
    szene.punkt_zeigen(p, "P", Farbe::gerade1);
    szene.punkt_zeigen(q, "Q", Farbe::gerade1);
    szene.linie2_zeichnen(p, q, Farbe::gerade1);
    szene.punkt_hilfslinien(p, Farbe::spurpunkt);
    szene.punkt_hilfslinien(q, Farbe::spurpunkt);
    szene.punkt_zeigen(mittelpunkt(p, q), "M", Farbe::gerade1);
}

}  // namespace lumarith::figures
