#pragma once

#include "core/zustand.h"
#include "display/drawing.h"

namespace lumarith {

/// The coordinate system of space with the figures of the active tasks, in a square of `side` pixels.
Drawing figur(const Zustand& zustand, int side);

}  // namespace lumarith
