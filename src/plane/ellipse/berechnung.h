#pragma once

#include <optional>

#include "plane/ellipse/gegeben.h"

namespace lumarith::ellipse {

using Loesung = std::optional<Ellipse>;

/// The ellipse of a task whose data are `gebunden`, or the first of its two. Empty if the data allow none or
/// only a flat one, or if the second of two is none.
Loesung berechne_ellipse(Aufgabe aufgabe, const Gegeben& gegeben);

}  // namespace lumarith::ellipse
