/*
 * Computes angles in degrees from directions and normals, where `winkel` folds the 0 to 180 of
 * `winkel_vektoren` into 0 to 90 for lines and planes, whose directions have no sign.
 */
#include "core/winkel.h"

#include <algorithm>

namespace lumarith {

double winkel_vektoren(const Vektor& a, const Vektor& b) {
    // Unlike the arc cosine, this stays exact near 0 and 180 degrees.
    return in_grad(std::atan2(laenge(normalen_vektor(a, b)), skalar_produkt(a, b)));
}

double winkel(const Vektor& a, const Vektor& b) {
    const double w = winkel_vektoren(a, b);
    // Reversing one vector turns w into 180 - w, so the smaller of the two does not depend on the
    // sign: 150 becomes 30.
    return std::min(w, 180 - w);
}

double winkel_gerade_gerade(const Gerade& g, const Gerade& h) {
    return winkel(g.a, h.a);
}

double winkel_gerade_ebene(const Gerade& g, const Ebene& e) {
    // Measured against the normal, so the complement is needed: a line along the normal gives 90 -
    // 0 = 90.
    return 90 - winkel(e.n(), g.a);
}

double winkel_ebene_ebene(const Ebene& e1, const Ebene& e2) {
    return winkel(e1.n(), e2.n());
}

}  // namespace lumarith
