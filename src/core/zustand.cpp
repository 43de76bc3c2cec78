/*
 * Answers which tasks are active and carries changes of the view and of mirrored objects into the
 * state. The view is held twice, in `ansicht` for drawing and in `einheitens` for the settings, so
 * the methods that change units or angles write both.
 */
#include "core/zustand.h"

#include <algorithm>

#include "core/lesbar.h"

namespace lumarith {

bool Zustand::aktiv(Aufgabe aufgabe) const {
    return std::find(aufgaben.begin(), aufgaben.end(), aufgabe) != aufgaben.end();
}

bool Zustand::dim_2() const {
    return std::any_of(aufgaben.begin(), aufgaben.end(), ist_ellipse);
}

void Zustand::merke_spiegelbilder() {
    if (aktiv(Aufgabe::gerade_ebene_zeichnen) && optionen.spiegelgerade_zeigen) {
        // Replaces any earlier g2; the direction goes through `lesbare_richtung` first.
        const Gerade bild = bestimme_spiegelgerade(objekte.g1, objekte.e1);
        objekte.g2 = {bild.p, lesbare_richtung(bild.a)};
    }
    if (aktiv(Aufgabe::sym_ebene_punkt_zeichnen) &&
        lage_ebene_punkt(objekte.e1, objekte.p) == EbenePunktLage::ausserhalb) {
        objekte.e2 = symmetrische_ebene(objekte.e1, objekte.p);
    }
}

void Zustand::stelle_ein(const TEinheitens& neu) {
    einheitens = neu;
    // Replaces the whole base part but carries both origins over, since `neu` has none.
    ansicht = {neu, ansicht.ursprung, ansicht.ursprung2};
}

void Zustand::aendere_einheiten(Achse achse, int schritt) {
    // The step starts from the view in force, which may differ from the settings; afterwards both
    // agree on this axis.
    einheitens.einheiten[achse] = ansicht.einheiten[achse] =
        mehr_einheiten(ansicht.einheiten[achse], schritt);
}

void Zustand::setze_drehwinkel(Achse achse, int grad) {
    einheitens.drehwinkel[achse] = ansicht.drehwinkel[achse] = grad;
}

void Zustand::normiere_koord() {
    // Only units and angles are copied from the defaults; whatever else the settings hold stays as
    // it is.
    const TEinheitens standard;
    einheitens.einheiten = ansicht.einheiten = standard.einheiten;
    einheitens.drehwinkel = ansicht.drehwinkel = standard.drehwinkel;
    ansicht.ursprung = standard_ursprung;
    ansicht.ursprung2 = standard_ursprung2;
}

}  // namespace lumarith
