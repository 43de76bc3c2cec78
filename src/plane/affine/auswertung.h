#pragma once

#include "plane/affine/aff_zustand.h"
#include "plane/affine/schreiber.h"

namespace lumarith::affin {

/// All sections of the results: the current map, then each object with its image. Nothing without a map.
void auswertung(Schreiber& aus, const AffZustand& aff);

}  // namespace lumarith::affin
