/*
 * Offers the drawing of a sphere alone, for use in other figures, and the complete figures that
 * combine it with a line, a plane, points or a second sphere.
 */
#pragma once

#include "mainwin/figures/szene.h"

namespace lumarith::figures {

/// Three great circles, three radii and the centre.
void kugel_zeigen(Szene& szene, const Kugel& k, Farbe farbe);

void zeichne_gerade_kugel(Szene& szene, const Gerade& g, const Kugel& k);
void zeichne_ebene_kugel(Szene& szene, const Ebene& e, const Kugel& k);
void zeichne_kugel_punkt(Szene& szene, const Kugel& k, const Vektor& p);
void zeichne_punkt_auf_kugel(Szene& szene, const Kugel& k, const Vektor& p);
void zeichne_kugel_kugel(Szene& szene, const Kugel& k1, const Kugel& k2);
void zeichne_kugel_durch_4_punkte(Szene& szene, const Objekte& objekte);

}  // namespace lumarith::figures
