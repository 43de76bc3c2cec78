#pragma once

#include "plane/ellipse/gegeben.h"
#include "plane/plot.h"

namespace lumarith::ellipse {

/// Adds the construction with ruler and compass to the figure of a task, and its steps in words.
void konstruktion_zeichnen(Plot& plot, Aufgabe aufgabe, const Gegeben& gegeben);

}  // namespace lumarith::ellipse
