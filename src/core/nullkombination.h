#pragma once

#include <optional>
#include <span>
#include <vector>

#include "core/vektor.h"

namespace lumarith {

/// Coefficients, not all 0, that combine two to four vectors to the null vector. They are reduced, or
/// enlarged where three decimals would not show them. Empty for independent vectors.
std::optional<std::vector<double>> nullkombination(std::span<const Vektor> v);

}  // namespace lumarith
