#pragma once

#include "display/drag.h"
#include "plane/affine/aff_zustand.h"

namespace lumarith::affin {

/// Takes hold of every handle under the mouse, or else of the origin.
Drag greife(AffZustand& aff, Ansicht& ansicht, Pixel maus, int side);

}  // namespace lumarith::affin
