#pragma once

#include "display/drag.h"
#include "plane/ellipse/eingabe.h"

namespace lumarith::ellipse {

/// What a press takes hold of: every handle of the task that lies under the mouse, and the origin.
Drag greife(Aufgabe aufgabe, Eingabe& eingabe, Ansicht& ansicht, Pixel maus, int side);

}  // namespace lumarith::ellipse
