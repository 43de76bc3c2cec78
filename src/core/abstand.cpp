/*
 * Reduces distances to a foot of a perpendicular or to a projection on a normal.
 */
#include "core/abstand.h"

namespace lumarith {

double abstand_pp(const Vektor& p, const Vektor& q) {
    return vektor_betrag(p - q);
}

double abstand_gerade_punkt(const Gerade& g, const Vektor& q) {
    return abstand_pp(q, lotfusspunkt(g, q));
}

double abstand_gerade_gerade(const Gerade& g, const Gerade& h) {
    // Parallel lines come first: their directions have no normal that could be scaled to length 1
    // below.
    if (lin_abh2(g.a, h.a)) {
        return abstand_gerade_punkt(g, h.p);
    }
    if (lage_zweier_geraden(g, h) == GeradenLage::schneidend) {
        return 0;
    }
    return std::abs(skalar_produkt(einheitsvektor(normalen_vektor(g.a, h.a)), h.p - g.p));
}

// Dividing by the length allows a normal of any length except 0.
double abstand_ebene_nf_punkt(const Ebene& e, const Vektor& q) {
    return std::abs(e.eingesetzt(q).wert()) / laenge(e.n());
}

}  // namespace lumarith
