#pragma once

#include <array>
#include <optional>

#include "core/vektor.h"

namespace lumarith {

/// ax·by - ay·bx; within 1e-8 of 0 or of 1 it is exactly that.
double determinante2(double ax, double ay, double bx, double by);

/// The solution (x, y, z) of x·a + y·b + z·c = d, if there is exactly one.
std::optional<Vektor> loese_lgs3_2(const Vektor& a, const Vektor& b, const Vektor& c, const Vektor& d);

// Coefficients, not all 0 and not reduced, that combine dependent vectors to the null vector.

std::array<double, 2> loese_lgs2(const Vektor& v1, const Vektor& v2);
std::array<double, 3> loese_lgs3(const Vektor& v1, const Vektor& v2, const Vektor& v3);
std::array<double, 4> loese_lgs4(const Vektor& v1, const Vektor& v2, const Vektor& v3, const Vektor& v4);

}  // namespace lumarith
