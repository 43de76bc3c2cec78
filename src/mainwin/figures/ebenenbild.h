#pragma once

#include "mainwin/figures/szene.h"

namespace lumarith::figures {

struct Ebenenfarben {
    Farbe ebene;
    Farbe spur = Farbe::dark_yellow;  ///< of the trace lines and the points on the axes
};

/// Those pictures of a plane that the options ask for. The parallelogram lies around `anker`, or else around
/// a point that the normal form gives.
void ebene_nf_zeigen(Szene& szene, const Ebene& e, const std::optional<Vektor>& anker, Ebenenfarben farben);

}  // namespace lumarith::figures
