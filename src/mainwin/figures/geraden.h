#pragma once

#include "mainwin/figures/szene.h"

namespace lumarith::figures {

/// The line with its projections and trace points, as far as the user wants them.
void gerade_zeigen(Szene& szene, const Gerade& g, Farbe farbe);

void zeichne_gerade_gerade(Szene& szene, const Gerade& g1, const Gerade& g2);
void zeichne_gerade_punkt(Szene& szene, const Gerade& g, const Vektor& p);
void zeichne_punkt_auf_gerade(Szene& szene, const Gerade& g, const Vektor& p);
void zeichne_punkt_gerade_gerade(Szene& szene, const Vektor& p, const Gerade& g1, const Gerade& g2);

}  // namespace lumarith::figures
