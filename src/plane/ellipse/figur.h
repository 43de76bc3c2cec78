#pragma once

#include "core/zustand.h"
#include "display/drawing.h"
#include "plane/ellipse/gegeben.h"

namespace lumarith::ellipse {

/// The figure of a task in the coordinate system, with its construction if that option is on.
Drawing figur(Aufgabe aufgabe, const Gegeben& gegeben, const Zustand& zustand, int side);

}  // namespace lumarith::ellipse
