#pragma once

#include "core/zustand.h"
#include "display/drawing.h"
#include "plane/triangle/daten.h"

namespace lumarith::dreieck {

/// The triangle with the special lines that are switched on.
Drawing zeichnung(const Daten& daten, const Zustand& zustand, int side);

}  // namespace lumarith::dreieck
