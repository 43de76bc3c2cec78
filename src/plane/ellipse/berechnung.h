#pragma once

#include <optional>

#include "plane/ellipse/gegeben.h"

namespace lumarith::ellipse {

/// The ellipse of a task whose data are `angepasst`, or the first of its two. Empty if the data allow none or
/// only a flat one, or if the second of two is none.
std::optional<Ellipse> berechne_ellipse(Aufgabe aufgabe, const Gegeben& gegeben);

}  // namespace lumarith::ellipse
