#pragma once

#include <optional>
#include <string>

#include "core/ebene.h"

namespace lumarith {

// Where lines and planes meet the coordinate planes and axes. A coordinate plane is named by the coordinate
// that is 0 in it.

/// The coordinate planes x1x2, x2x3 and x1x3, in the order in which they are usually listed.
inline constexpr std::array koordinatenebenen{Achse::z, Achse::x, Achse::y};

/// "12", "23" or "13", as in S12, P23 and M13.
std::string ebenen_index(Achse null);

/// Empty for a line parallel to that coordinate plane.
std::optional<Vektor> spurpunkt(const Gerade& g, Achse null);
/// Its direction is the null vector for a line perpendicular to that coordinate plane.
Gerade projektionsgerade(const Gerade& g, Achse null);

/// From the parameter form. Empty for a plane parallel to that coordinate plane.
std::optional<Gerade> spurgerade(const Ebene& e, Achse null);
/// Empty for a plane parallel to the axis.
std::optional<Vektor> achsenpunkt(const Ebene& e, Achse achse);
/// "S1", "S2" or "S3".
std::string achsenpunkt_name(Achse achse);

/// The equations of a line within a coordinate plane, as in "x=0; 4y+3z =10". Empty for any other line.
std::string gerade_koord_form(const Gerade& g);

}  // namespace lumarith
