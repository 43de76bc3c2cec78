#pragma once

#include "core/vektor.h"

namespace lumarith {

/// The line x = p + r·a. The functions here expect a direction that is not the null vector.
struct Gerade {
    Vektor p;
    Vektor a;

    bool operator==(const Gerade&) const = default;
};

/// The line through two points, with the direction p - q or, to be readable, a multiple of it.
Gerade gerade_pq(const Vektor& p, const Vektor& q);
Vektor ort_gerade(const Gerade& g, double r);

bool punkt_auf_gerade(const Gerade& g, const Vektor& q);
Vektor lotfusspunkt(const Gerade& g, const Vektor& q);
/// The perpendicular from `q`, which starts at its foot F and has the direction F - q. For a point on the
/// line the direction is `g_normale(g.a)`.
Gerade lot_gerade_gerade_punkt(const Gerade& g, const Vektor& q);
Vektor spiegel_punkt_gerade_punkt(const Gerade& g, const Vektor& q);

enum class GeradenLage { schneidend = 1, windschief, parallel, identisch };

GeradenLage lage_zweier_geraden(const Gerade& g, const Gerade& h);

/// For lines that intersect. For skew lines it is the point of `g` nearest to `h`.
Vektor schnittpunkt_zweier_geraden(const Gerade& g, const Gerade& h);

struct GemeinsamesLot {
    Vektor n;   ///< the cross product of the two directions
    Vektor f1;  ///< the foot on the first line
    Vektor f2;  ///< the foot on the second line
};

/// For lines that are not parallel.
GemeinsamesLot gemeinsame_lotgerade(const Gerade& g, const Gerade& h);

}  // namespace lumarith
