#pragma once

#include <string>
#include <vector>

#include "core/kugel.h"

namespace lumarith {

/// The points of the line that share the x, the y or the z coordinate with `p`.
std::vector<Vektor> moegliche_punkte(const Gerade& g, const Vektor& p);
/// The points of the plane that differ from `p` only in z, in y or in x.
std::vector<Vektor> moegliche_punkte(const Ebene& e, const Vektor& p);
/// Likewise on the sphere, in pairs with the lower coordinate first.
std::vector<Vektor> moegliche_punkte(const Kugel& k, const Vektor& p);

/// "Z1" for the index 0, and so on: the names of such points, and of the corners of a box section.
std::string z_name(std::size_t index);

}  // namespace lumarith
