#pragma once

#include "core/ebene.h"

namespace lumarith {

/// A distance below 1e-4 comes out as 0.
double abstand_pp(const Vektor& p, const Vektor& q);
double abstand_gerade_punkt(const Gerade& g, const Vektor& q);
/// For lines in any position.
double abstand_gerade_gerade(const Gerade& g, const Gerade& h);
double abstand_ebene_nf_punkt(const Ebene& e, const Vektor& q);

}  // namespace lumarith
