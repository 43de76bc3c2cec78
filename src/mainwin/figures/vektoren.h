/*
 * Declares free functions that draw into a `Szene` owned by the caller. Each takes the scene by
 * mutable reference and its vectors as const, and returns nothing, so the scene carries the
 * result.
 */
#pragma once

#include "mainwin/figures/szene.h"

namespace lumarith::figures {

void zeichne_skalar_produkt(Szene& szene, const Vektor& a, const Vektor& b);
void zeichne_vektor_produkt(Szene& szene, const Vektor& a, const Vektor& b);
void zeichne_spat(Szene& szene, const Vektor& a, const Vektor& b, const Vektor& c);
void zeichne_dreieck(Szene& szene, const Vektor& p, const Vektor& q, const Vektor& r);
void zeichne_tetraeder(Szene& szene, const Vektor& p, const Vektor& q, const Vektor& r, const Vektor& s);
void zeichne_vier_vektoren(Szene& szene, const std::array<Vektor, 4>& v, int anz_vekt);

}  // namespace lumarith::figures
