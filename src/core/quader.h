#pragma once

#include <optional>
#include <vector>

#include "core/ebene.h"

namespace lumarith {

/// The section of a plane with an auxiliary box that has one corner at the origin.
struct TQuader {
    Vektor ecke;            ///< the opposite corner
    std::vector<Vektor> z;  ///< three to six corners of the section, in order around it
};

struct Kante {
    Vektor start;  ///< the end where the coordinate `richtung` is 0
    Achse richtung;
};

/// The edges of the box between the origin and `ecke`.
std::array<Kante, 12> quaderkanten(const Vektor& ecke);

/// Tries a box in the first octant that fits the units of the axes, then a smaller one in each other octant.
/// Empty if the plane cuts none of them.
std::optional<TQuader> quader_schnitt(const Ebene& e, const Tripel<int>& einheiten);

}  // namespace lumarith
