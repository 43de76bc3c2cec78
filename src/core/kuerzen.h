#pragma once

#include <span>

#include "core/vektor.h"

namespace lumarith {

/// The smallest step that a number text shows.
inline constexpr double letzte_dezimale = 0.001;

/// Is `a / t` a whole number, but for rounding noise?
bool gehtauf(double a, double t);

/// Divides the numbers by their common whole factors, trying 100 down to 2 in one pass.
void kuerze(std::span<double> zahlen);

Vektor kuerze3(const Vektor& v);

}  // namespace lumarith
