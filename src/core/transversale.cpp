/*
 * Intersects g2 with the plane through g1 and P, then joins P to that point; each return fills the
 * fields found so far and leaves the rest empty.
 */
#include "core/transversale.h"

namespace lumarith {

Transversale bestimme_transversale(const Vektor& p, const Gerade& g1, const Gerade& g2) {
    using enum Transversale::Fall;
    if (punkt_auf_gerade(g1, p)) {
        return {p_auf_g1};
    }
    // P lies off g1 here, so the two directions are independent and do span a plane.
    const Ebene ebene = Ebene::nf_ebene(g1.p, g1.a, p - g1.p);
    const auto [lage, f2] = schnitt_gerade_ebene(g2, ebene);
    // This must come before `gerade_pq`, which would get the same point twice.
    if (punkt_auf_gerade(g2, p) || (f2 && ist_nullvektor(p - *f2))) {
        return {p_auf_g2, ebene, f2};
    }
    if (!f2) {
        return {lage == GeradeEbeneLage::enthalten ? g2_in_ebene : g2_parallel_zur_ebene, ebene};
    }
    const Gerade gerade = gerade_pq(p, *f2);
    // Asked of the given numbers, since F2 carries the errors of its computation.
    if (lage_zweier_geraden({p, g1.a}, g2) == GeradenLage::schneidend) {
        return {parallel_zu_g1, ebene, f2, gerade};
    }
    return {eindeutig, ebene, f2, gerade, schnittpunkt_zweier_geraden(g1, gerade)};
}

}  // namespace lumarith
