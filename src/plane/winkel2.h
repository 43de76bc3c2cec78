#pragma once

#include <cmath>
#include <optional>

#include "core/punkt2.h"
#include "core/winkel.h"

namespace lumarith {

/// The angle at `q` between the rays to `p` and `r`, in degrees from 0 to 180. Empty if one of them is `q`.
inline std::optional<double> winkel_drei_punkte(TPunkt2 p, TPunkt2 q, TPunkt2 r) {
    const TPunkt2 u = p - q;
    const TPunkt2 v = r - q;
    if (ist_nullvektor(u) || ist_nullvektor(v)) {
        return std::nullopt;
    }
    // Unlike the arc cosine, this stays exact near 0 and 180 degrees.
    return in_grad(std::atan2(std::abs(kreuz(u, v)), s_produkt(u, v)));
}

}  // namespace lumarith
