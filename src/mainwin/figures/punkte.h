/*
 * Offers the figures for a single point and for a segment.
 */
#pragma once

#include "mainwin/figures/szene.h"

namespace lumarith::figures {

void zeichne_punkt(Szene& szene, const Vektor& p);
void zeichne_strecke(Szene& szene, const Vektor& p, const Vektor& q);

}  // namespace lumarith::figures
