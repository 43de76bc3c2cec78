#pragma once

#include "display/drawing.h"
#include "mainwin/figures/schraegbild.h"

namespace lumarith::figures {

/// A drawing of the three positive half-axes with their ticks and names.
Drawing koordinatensystem(const Schraegbild& bild, int side);

}  // namespace lumarith::figures
