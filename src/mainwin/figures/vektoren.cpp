/*
 * Draws the figures of vector calculation: products of vectors, triangle, tetrahedron and a set of
 * position vectors. Vectors start at the origin and carry their name at the tip, while corners of
 * triangles and solids get a name and guide lines. The sides go through linie_zeichnen, so they
 * are solid if both ends are in front. Derived points and heights come from the core functions.
 */
#include "mainwin/figures/vektoren.h"

#include "core/inhalt.h"
#include "mainwin/figures/geraden.h"

namespace lumarith::figures {
namespace {

/// A normal shows only its direction, since its true length seldom fits the drawing.
Vektor normale(const Vektor& a, const Vektor& b) {
    return 2 * einheitsvektor(normalen_vektor(a, b));
}

void ortsvektor(Szene& szene, const Vektor& v, const std::string& name, Farbe farbe) {
    szene.linie_zeichnen(ursprung, v, farbe);
    szene.punkt_zeigen(v, name, farbe);
}

void ecke(Szene& szene, const Vektor& p, const std::string& name) {
    szene.punkt_zeigen(p, name, Farbe::ebene1);
    szene.punkt_hilfslinien(p, Farbe::spurgerade1);
}

// The corners P, Q and R look the same in each figure; only the colour of the sides is left to the
// caller.
void dreieck(Szene& szene, const Vektor& p, const Vektor& q, const Vektor& r, Farbe seiten) {
    ecke(szene, p, "P");
    ecke(szene, q, "Q");
    ecke(szene, r, "R");
    szene.linie_zeichnen(p, q, seiten);
    szene.linie_zeichnen(q, r, seiten);
    szene.linie_zeichnen(r, p, seiten);
}

}  // namespace

void zeichne_skalar_produkt(Szene& szene, const Vektor& a, const Vektor& b) {
    // fa is the foot of b on the line of a, and fb that of a on the line of b. For a = (4, 0, 0)
    // and b = (3, 3, 0) they are (3, 0, 0) and (2, 2, 0).
    const Vektor fa = projektion(b, a);
    const Vektor fb = projektion(a, b);
    szene.linie_zeichnen(ursprung, fa, Farbe::spurgerade1);
    szene.linie_zeichnen(ursprung, fb, Farbe::spurgerade2);
    szene.linie_zeichnen(a, fb, Farbe::spurgerade1);
    szene.linie_zeichnen(b, fa, Farbe::spurgerade2);
    // The vectors come after the projections, which lie on the same lines, so that they keep their
    // own colours.
    ortsvektor(szene, a, "a", Farbe::gerade1);
    ortsvektor(szene, b, "b", Farbe::gerade2);
}

void zeichne_vektor_produkt(Szene& szene, const Vektor& a, const Vektor& b) {
    ortsvektor(szene, a, "a", Farbe::gerade1);
    ortsvektor(szene, b, "b", Farbe::gerade2);
    // These two sides complete the parallelogram of a and b, whose area is the length of a × b.
    // The drawn normal does not show that length.
    szene.linie_zeichnen(a, a + b, Farbe::spurgerade1);
    szene.linie_zeichnen(b, a + b, Farbe::spurgerade2);
    const Vektor n = normale(a, b);
    szene.strich(ursprung, n, punktiert(Farbe::spurpunkt));
    szene.punkt_zeigen(n, "n", Farbe::spurpunkt);
}

void zeichne_spat(Szene& szene, const Vektor& a, const Vektor& b, const Vektor& c) {
    // The cyclic pairs give each edge once: three for each pair make nine, and the three vectors
    // from the origin complete the twelve. As u runs through a, b and c, each of them gets its
    // guide lines once.
    for (const auto& [u, v] : {std::pair{a, b}, {b, c}, {c, a}}) {
        szene.linie_zeichnen(u, u + v, Farbe::spurgerade1);
        szene.linie_zeichnen(v, u + v, Farbe::spurgerade1);
        szene.linie_zeichnen(u + v, a + b + c, Farbe::spurgerade1);
        szene.punkt_hilfslinien(u, Farbe::spurgerade1);
    }
    ortsvektor(szene, a, "a", Farbe::gerade1);
    ortsvektor(szene, b, "b", Farbe::gerade1);
    ortsvektor(szene, c, "c", Farbe::gerade1);
}

void zeichne_dreieck(Szene& szene, const Vektor& p, const Vektor& q, const Vektor& r) {
    dreieck(szene, p, q, r, Farbe::ebene1);
    const Vektor s = schwer_punkt(p, q, r);
    szene.punkt_mit_hilfslinien(s, " S", Farbe::spurpunkt);
    // The order of the two sides fixes which way the normal points: exchanging Q and R would turn
    // it round.
    szene.linie_zeichnen(s, s + normale(q - p, r - p), Farbe::lot_gerade);
}

void zeichne_tetraeder(Szene& szene, const Vektor& p, const Vektor& q, const Vektor& r, const Vektor& s) {
    dreieck(szene, p, q, r, Farbe::spurpunkt);
    ecke(szene, s, "S");
    for (const Vektor& unten : {r, q, p}) {
        szene.linie_zeichnen(unten, s, Farbe::ebene1);
    }
    const Tetraeder tetraeder = berechne_tetraeder(p, q, r, s);
    // If the four points lie in one plane, the height is 0 and S is its own foot, so H and the
    // height line are left out.
    if (tetraeder.hoehe > 0) {
        szene.punkt_mit_hilfslinien(tetraeder.hoehenfusspunkt, "H", Farbe::lot_gerade);
        // The height is shown as a whole line through S along the normal of the base, with
        // projections and trace points if the options ask for them.
        gerade_zeigen(szene, {s, tetraeder.grundebene.n()}, Farbe::lot_gerade);
    }
}

void zeichne_vier_vektoren(Szene& szene, const std::array<Vektor, 4>& v, int anz_vekt) {
    constexpr std::array namen{"a", "b", "c", "d"};
    constexpr std::array farben{Farbe::gerade1, Farbe::gerade2, Farbe::lot_gerade, Farbe::spurpunkt};
    // anz_vekt must not exceed 4, the length of the vectors, names and colours. Vectors from that
    // index on are ignored, and 0 draws nothing.
    for (int i = 0; i < anz_vekt; ++i) {
        ortsvektor(szene, v[i], namen[i], farben[i]);
        szene.punkt_hilfslinien(v[i], farben[i]);
    }
}

}  // namespace lumarith::figures
