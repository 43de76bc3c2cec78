#pragma once

#include <array>
#include <cmath>
#include <optional>

#include "core/punkt2.h"
#include "core/winkel.h"

namespace lumarith {

/// The vertices A, B and C. They may lie on one line, or even coincide.
using Dreieck = std::array<TPunkt2, 3>;

/// A vertex, as an index into `Dreieck`. It also stands for the side opposite to it.
using Ecke = std::size_t;

constexpr Ecke naechste(Ecke e) {
    return (e + 1) % 3;
}
constexpr Ecke vorige(Ecke e) {
    return (e + 2) % 3;
}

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

inline std::optional<double> innenwinkel(const Dreieck& d, Ecke e) {
    return winkel_drei_punkte(d[naechste(e)], d[e], d[vorige(e)]);
}

}  // namespace lumarith
