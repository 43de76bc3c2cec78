#pragma once

#include <optional>

#include "core/ebene.h"

namespace lumarith {

/// The search for the line through a point P that meets two lines g1 and g2.
struct Transversale {
    enum class Fall {
        eindeutig,              ///< the line through P and F2 meets g1 in F1
        parallel_zu_g1,         ///< the line through P and F2 never meets g1
        g2_parallel_zur_ebene,  ///< g2 misses the auxiliary plane
        g2_in_ebene,            ///< in this and the next two cases no single line is determined
        p_auf_g1,
        p_auf_g2,
    };

    Fall fall;
    std::optional<Ebene> hilfsebene;  ///< through g1 and P, unless P lies on g1
    std::optional<Vektor> f2;         ///< where g2 pierces that plane
    std::optional<Gerade> gerade;     ///< from P with the direction P - F2, unless that is the null vector
    std::optional<Vektor> f1;         ///< where that line meets g1
};

Transversale bestimme_transversale(const Vektor& p, const Gerade& g1, const Gerade& g2);

}  // namespace lumarith
