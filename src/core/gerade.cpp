/*
 * Builds lines and answers how points and other lines lie to them. Feet, perpendiculars and mirror
 * images all rest on `lotfusspunkt`, which first asks `punkt_auf_gerade`.
 */
#include "core/gerade.h"

#include "core/lesbar.h"

namespace lumarith {

Gerade gerade_pq(const Vektor& p, const Vektor& q) {
    return {p, lesbare_richtung(p - q)};
}

Vektor ort_gerade(const Gerade& g, double r) {
    return g.p + r * g.a;
}

bool punkt_auf_gerade(const Gerade& g, const Vektor& q) {
    // The cross product vanishes exactly when q - p is parallel to the direction.
    return ist_nullvektor(wert(term_kreuz(als_term(q) - als_term(g.p), als_term(g.a))));
}

Vektor lotfusspunkt(const Gerade& g, const Vektor& q) {
    // A point on the line is its own foot, returned unchanged, so that F - q is exactly null for
    // the callers.
    return punkt_auf_gerade(g, q) ? q : g.p + projektion(q - g.p, g.a);
}

Gerade lot_gerade_gerade_punkt(const Gerade& g, const Vektor& q) {
    const Vektor f = lotfusspunkt(g, q);
    const Vektor n = f - q;
    return {f, ist_nullvektor(n) ? g_normale(g.a) : n};
}

Vektor spiegel_punkt_gerade_punkt(const Gerade& g, const Vektor& q) {
    return spiegel_punkt_pp(q, lotfusspunkt(g, q));
}

GeradenLage lage_zweier_geraden(const Gerade& g, const Gerade& h) {
    if (lin_abh2(g.a, h.a)) {
        return punkt_auf_gerade(g, h.p) ? GeradenLage::identisch : GeradenLage::parallel;
    }
    // The lines meet only if the link between their points lies in the plane of both directions.
    const Term spat = term_produkt(als_term(g.p) - als_term(h.p), term_kreuz(als_term(g.a), als_term(h.a)));
    return spat.ist_null() ? GeradenLage::schneidend : GeradenLage::windschief;
}

Vektor schnittpunkt_zweier_geraden(const Gerade& g, const Gerade& h) {
    // Crossing p + r·a = q + s·b with b removes s; the product with n = a × b leaves one equation in r.
    const Vektor n = normalen_vektor(g.a, h.a);
    // Parallel directions would make n·n zero. The x axis and (2, 0, 1) + s·(0, 1, 0) give r = 2.
    return ort_gerade(g, determinante(h.p - g.p, h.a, n) / skalar_produkt(n, n));
}

GemeinsamesLot gemeinsame_lotgerade(const Gerade& g, const Gerade& h) {
    return {normalen_vektor(g.a, h.a), schnittpunkt_zweier_geraden(g, h), schnittpunkt_zweier_geraden(h, g)};
}

}  // namespace lumarith
