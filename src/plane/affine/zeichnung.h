#pragma once

#include "display/drawing.h"
#include "plane/affine/aff_zustand.h"

namespace lumarith::affin {

/// The current map with its objects and their images. Without a map, the coordinate system alone.
Drawing zeichnung(const AffZustand& aff, const Zustand& zustand, int side);

}  // namespace lumarith::affin
