/*
 * Computes areas and volumes from cross products and determinants, and a tetrahedron from its base
 * plane, base area and height.
 */
#include "core/inhalt.h"

#include "core/abstand.h"

namespace lumarith {

Vektor dreiecksnormale(const Vektor& p, const Vektor& q, const Vektor& r) {
    return normalen_vektor(q - p, r - p);
}

double dreiecksflaeche(const Vektor& p, const Vektor& q, const Vektor& r) {
    return laenge(dreiecksnormale(p, q, r)) / 2;
}

double spatvolumen(const Vektor& a, const Vektor& b, const Vektor& c) {
    return std::abs(determinante(a, b, c));
}

Tetraeder berechne_tetraeder(const Vektor& p, const Vektor& q, const Vektor& r, const Vektor& s) {
    const Ebene ebene = dreiecksebene(p, q, r);
    const double flaeche = dreiecksflaeche(p, q, r);
    const double hoehe = abstand_ebene_nf_punkt(ebene, s);
    // The volume is a third of base times height: an area of 6 and a height of 4 give 8.
    return {ebene, flaeche, lotfusspunkt(ebene, s), hoehe, flaeche * hoehe / 3};
}

}  // namespace lumarith
