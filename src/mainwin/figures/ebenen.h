/*
 * Declares the figures that show a plane, alone or with a line, a point or a second plane; each
 * adds to the given scene.
 */
#pragma once

#include "mainwin/figures/szene.h"

namespace lumarith::figures {

void zeichne_ebene(Szene& szene, const Ebene& e);
void zeichne_gerade_ebene(Szene& szene, const Gerade& g, const Ebene& e);
void zeichne_ebene_ebene(Szene& szene, const Ebene& e1, const Ebene& e2);
void zeichne_ebene_punkt(Szene& szene, const Ebene& e, const Vektor& p);
void zeichne_sym_ebene_punkt(Szene& szene, const Ebene& e, const Vektor& p);
void zeichne_punkt_auf_ebene(Szene& szene, const Ebene& e, const Vektor& p);

}  // namespace lumarith::figures
