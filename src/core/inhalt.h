#pragma once

#include "core/ebene.h"

namespace lumarith {

// Areas and volumes. They rest on true lengths, so that a thin body with a large base keeps its volume.

/// (q - p) × (r - p), not reduced.
Vektor dreiecksnormale(const Vektor& p, const Vektor& q, const Vektor& r);
double dreiecksflaeche(const Vektor& p, const Vektor& q, const Vektor& r);
/// Never negative.
double spatvolumen(const Vektor& a, const Vektor& b, const Vektor& c);

/// A tetrahedron as a pyramid over the triangle PQR with the apex S.
struct Tetraeder {
    Ebene grundebene;
    double grundflaeche;
    Vektor hoehenfusspunkt;
    double hoehe;
    double volumen;
};

/// For points `p`, `q` and `r` that span a plane.
Tetraeder berechne_tetraeder(const Vektor& p, const Vektor& q, const Vektor& r, const Vektor& s);

}  // namespace lumarith
