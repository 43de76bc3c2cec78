/*
 * Turns the tasks of the state into one drawing. figur sets up a scene for the state and the side
 * length, lets zeichne add the tasks one after the other and takes the finished drawing out of the
 * scene. zeichne matches a task with the objects it needs and passes them to the figure functions.
 * With no tasks the drawing holds just what the scene provides by itself.
 */
#include "mainwin/figures/figur.h"

#include "mainwin/figures/ebenen.h"
#include "mainwin/figures/geraden.h"
#include "mainwin/figures/kugeln.h"
#include "mainwin/figures/punkte.h"
#include "mainwin/figures/vektoren.h"

namespace lumarith {
namespace {

using namespace figures;

// The form in which an object was typed no longer matters here: a plane given in normal form or in
// parameter form has become e1, and both commands end at the same task.
void zeichne(Szene& szene, Aufgabe aufgabe, const Objekte& objekte) {
    using enum Aufgabe;
    // The names are bound by position, one for each member of Objekte. A new member stops this
    // line from compiling, but two members of the same type that change places would be mixed up
    // silently.
    const auto& [p, q, r, s, g1, g2, e1, e2, k1, k2, v, anz_vekt] = objekte;
    switch (aufgabe) {
        case punkt_zeichnen: return zeichne_punkt(szene, p);
        case strecke_zeichnen: return zeichne_strecke(szene, p, q);
        // A single line goes straight to gerade_zeigen, the helper that other figures use for
        // their lines as well; the sphere below is handled likewise with kugel_zeigen.
        case gerade_zeichnen: return gerade_zeigen(szene, g1, Farbe::gerade1);
        case gerade_gerade_zeichnen: return zeichne_gerade_gerade(szene, g1, g2);
        case gerade_punkt_zeichnen: return zeichne_gerade_punkt(szene, g1, p);
        case punkt_auf_gerade_zeichnen: return zeichne_punkt_auf_gerade(szene, g1, p);
        case punkt_gerade_gerade_zeichnen: return zeichne_punkt_gerade_gerade(szene, p, g1, g2);
        case gerade_ebene_zeichnen: return zeichne_gerade_ebene(szene, g1, e1);
        case gerade_kugel_zeichnen: return zeichne_gerade_kugel(szene, g1, k1);
        case ebene_zeichnen: return zeichne_ebene(szene, e1);
        case ebene_ebene_zeichnen: return zeichne_ebene_ebene(szene, e1, e2);
        // The tangential plane arrives here too: its sphere already has the touching radius, set
        // by beruehrende_kugel.
        case ebene_kugel_zeichnen: return zeichne_ebene_kugel(szene, e1, k1);
        case ebene_punkt_zeichnen: return zeichne_ebene_punkt(szene, e1, p);
        case sym_ebene_punkt_zeichnen: return zeichne_sym_ebene_punkt(szene, e1, p);
        case punkt_auf_ebene_zeichnen: return zeichne_punkt_auf_ebene(szene, e1, p);
        case kugel_zeichnen: return kugel_zeigen(szene, k1, Farbe::kugel1);
        case kugel_punkt_zeichnen: return zeichne_kugel_punkt(szene, k1, p);
        case punkt_auf_kugel_zeichnen: return zeichne_punkt_auf_kugel(szene, k1, p);
        case kugel_kugel_zeichnen: return zeichne_kugel_kugel(szene, k1, k2);
        case kugel_4_punkte_zeichnen: return zeichne_kugel_durch_4_punkte(szene, objekte);
        case skalar_produkt_zeichnen: return zeichne_skalar_produkt(szene, v[0], v[1]);
        case vektorprodukt_zeichnen: return zeichne_vektor_produkt(szene, v[0], v[1]);
        case spat_produkt_zeichnen: return zeichne_spat(szene, v[0], v[1], v[2]);
        case dreiecksflaeche_zeichnen: return zeichne_dreieck(szene, p, q, r);
        case tetraeder_zeichnen: return zeichne_tetraeder(szene, p, q, r, s);
        // anz_vekt is the number chosen in frage_lin_abh. Vectors beyond it can still hold values
        // from an earlier dialog, so the figure needs the number as well as the vectors.
        case lin_abh_zeichnen: return zeichne_vier_vektoren(szene, v, anz_vekt);
        default: return;  // the ellipses are drawn in the plane
    }
}

}  // namespace

Drawing figur(const Zustand& zustand, int side) {
    Szene szene(zustand, side);
    // The tasks share one scene, and their order is that of the table row: two points first give
    // the segment and then the line through them.
    for (const Aufgabe aufgabe : zustand.aufgaben) {
        zeichne(szene, aufgabe, zustand.objekte);
    }
    // The drawing is taken from the scene as an rvalue, so szene must not be used after this.
    return std::move(szene).drawing();
}

}  // namespace lumarith
