/*
 * Draws a plane alone or together with a line, a point or a second plane. The functions work out
 * the intersection, foot or mirror points, mark them in the scene and leave the plane itself to
 * ebene_nf_zeigen. Such a point also serves as the anchor, so that the parallelogram lies where
 * the objects meet.
 */
#include "mainwin/figures/ebenen.h"

#include "core/kandidaten.h"
#include "mainwin/figures/ebenenbild.h"
#include "mainwin/figures/geraden.h"

namespace lumarith::figures {
namespace {

constexpr Ebenenfarben erste_ebene{Farbe::ebene1, Farbe::dark_yellow};
constexpr Ebenenfarben zweite_ebene{Farbe::ebene2, Farbe::dark_green};

// For a point in the plane, foot and mirror image would coincide with the point. So the normal
// through it is drawn, and the plane is anchored at the point itself.
void zeichne_punkt_in_ebene(Szene& szene, const Ebene& e, const Vektor& p) {
    gerade_zeigen(szene, {p, e.n()}, Farbe::lot_gerade);
    ebene_nf_zeigen(szene, e, p, erste_ebene);
}

}  // namespace

void zeichne_ebene(Szene& szene, const Ebene& e) {
    ebene_nf_zeigen(szene, e, std::nullopt, erste_ebene);
}

void zeichne_gerade_ebene(Szene& szene, const Gerade& g, const Ebene& e) {
    // Empty if the line has no single point in common with the plane. The optional is passed on as
    // the anchor, and the plane then falls back on a point of its own.
    const auto s = schnitt_gerade_ebene(g, e).punkt;
    if (s) {
        szene.punkt_mit_hilfslinien(*s, "S", Farbe::lot_gerade);
    }
    ebene_nf_zeigen(szene, e, s, erste_ebene);
    gerade_zeigen(szene, g, Farbe::gerade2);
    if (szene.optionen().spiegelgerade_zeigen) {
        gerade_zeigen(szene, bestimme_spiegelgerade(g, e), Farbe::lot_gerade);
    }
}

void zeichne_ebene_ebene(Szene& szene, const Ebene& e1, const Ebene& e2) {
    std::optional<Vektor> anker;
    if (const auto g = schnitt_ebene_ebene(e1, e2).gerade) {
        gerade_zeigen(szene, *g, Farbe::lot_gerade);
        // Both planes get the same point of the intersection line as anchor, so that their
        // parallelograms cross there. Without such a line each plane uses its own point.
        anker = g->p;
    }
    ebene_nf_zeigen(szene, e1, anker, erste_ebene);
    ebene_nf_zeigen(szene, e2, anker, zweite_ebene);
}

void zeichne_ebene_punkt(Szene& szene, const Ebene& e, const Vektor& p) {
    szene.punkt_mit_hilfslinien(p, "P", Farbe::ebene2);
    if (lage_ebene_punkt(e, p) == EbenePunktLage::in_ebene) {
        zeichne_punkt_in_ebene(szene, e, p);
        return;
    }
    // For the plane z = 0 and P (1, 2, 5) the foot F is (1, 2, 0) and the mirror image P` is (1,
    // 2, -5).
    const Vektor f = lotfusspunkt(e, p);
    szene.punkt_zeigen(f, "F", Farbe::lot_gerade);
    szene.punkt_hilfslinien(f, Farbe::red);
    szene.punkt_mit_hilfslinien(spiegel_punkt_ebene_punkt(e, p), "P`", Farbe::spurpunkt);
    ebene_nf_zeigen(szene, e, f, erste_ebene);
    szene.zeichne_gerade({p, e.n()}, Farbe::lot_gerade);
}

void zeichne_sym_ebene_punkt(Szene& szene, const Ebene& e, const Vektor& p) {
    szene.punkt_zeigen(p, "P", Farbe::lot_gerade);
    szene.punkt_hilfslinien(p, Farbe::ebene2);
    if (lage_ebene_punkt(e, p) == EbenePunktLage::in_ebene) {
        zeichne_punkt_in_ebene(szene, e, p);
        return;
    }
    const Vektor f = lotfusspunkt(e, p);
    // Here the foot is mirrored in P, not P in the plane. For z = 0 and P (1, 2, 5), F is (1, 2,
    // 0) and F` is (1, 2, 10), which lies in the symmetric plane z = 10 and anchors it.
    const Vektor f_bild = spiegel_punkt_pp(f, p);
    szene.punkt_mit_hilfslinien(f, "F", Farbe::ebene1);
    szene.punkt_mit_hilfslinien(f_bild, "F`", Farbe::ebene2);
    ebene_nf_zeigen(szene, e, f, erste_ebene);
    ebene_nf_zeigen(szene, symmetrische_ebene(e, p), f_bild, zweite_ebene);
    szene.zeichne_gerade({p, e.n()}, Farbe::lot_gerade);
}

void zeichne_punkt_auf_ebene(Szene& szene, const Ebene& e, const Vektor& p) {
    zeichne_ebene(szene, e);
    // The points marked are those that moegliche_punkte returns for p.
    szene.punkte_zeigen(moegliche_punkte(e, p), Farbe::ebene2);
}

}  // namespace lumarith::figures
