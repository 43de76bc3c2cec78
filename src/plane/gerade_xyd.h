#pragma once

#include "core/punkt2.h"

namespace lumarith {

inline TPunkt2 normale(const TGeradeXyd& g) {
    return {g.x, g.y};
}
/// Given numbers need not make a line. All that follows expects that they do.
inline bool hat_normale(const TGeradeXyd& g) {
    return !ist_nullvektor(normale(g));
}

inline bool ist_senkrecht(const TGeradeXyd& g) {
    return g.y == 0;
}
inline bool ist_waagerecht(const TGeradeXyd& g) {
    return g.x == 0;
}
/// The left side of the equation at `p`, less the right side.
Term eingesetzt(const TGeradeXyd& g, TPunkt2 p);
TPunkt2 lotfusspunkt(const TGeradeXyd& g, TPunkt2 p);
TPunkt2 spiegelpunkt(const TGeradeXyd& g, TPunkt2 p);
/// The point with that x on a line that is not vertical.
TPunkt2 punkt_bei_x(const TGeradeXyd& g, double x);
/// The point with that y on a line that is not horizontal.
TPunkt2 punkt_bei_y(const TGeradeXyd& g, double y);

}  // namespace lumarith
