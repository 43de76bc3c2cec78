/*
 * Computes feet of perpendiculars, mirror images and points of a given x or y straight from the
 * coefficients of a line.
 */
#include "plane/gerade_xyd.h"

namespace lumarith {

Term eingesetzt(const TGeradeXyd& g, TPunkt2 p) {
    return Term(g.x) * p.x + Term(g.y) * p.y - g.d;
}

// Subtracts ((n·p - d) / n·n)·n. For the line (0, 1) with d = 2, the point (3, 5) loses 3·(0, 1)
// and lands on (3, 2).
TPunkt2 lotfusspunkt(const TGeradeXyd& g, TPunkt2 p) {
    const TPunkt2 n = normale(g);
    return p - eingesetzt(g, p).wert() / s_produkt(n, n) * n;
}

TPunkt2 spiegelpunkt(const TGeradeXyd& g, TPunkt2 p) {
    return 2 * lotfusspunkt(g, p) - p;
}

TPunkt2 punkt_bei_x(const TGeradeXyd& g, double x) {
    return {x, differenz(g.d, g.x * x) / g.y};
}

TPunkt2 punkt_bei_y(const TGeradeXyd& g, double y) {
    return {differenz(g.d, g.y * y) / g.x, y};
}

}  // namespace lumarith
