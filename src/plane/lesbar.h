#pragma once

#include <algorithm>
#include <cmath>

#include "core/punkt2.h"

namespace lumarith {

/// What the equation of a line is divided by before it is shown: 1, unless both coefficients would be too
/// small to read. Then the larger becomes ±1.
inline double teiler_zum_lesen(TPunkt2 koeffizienten) {
    // Three decimals leave a smaller number one digit at most, which no longer tells where the line runs.
    constexpr double kleinster_lesbarer = 0.01;
    const double groesster = std::max(std::abs(koeffizienten.x), std::abs(koeffizienten.y));
    return differenz(groesster, kleinster_lesbarer) < 0 ? groesster : 1;
}

}  // namespace lumarith
