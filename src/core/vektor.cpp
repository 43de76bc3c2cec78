/*
 * Provides the vector operations of space on top of `Term`. Products are formed as terms that
 * carry their size and become plain numbers at the end, where noise turns into an exact 0. That is
 * why the dependence tests can compare with 0 directly.
 */
#include "core/vektor.h"

namespace lumarith {
namespace {

constexpr double kleinstes_laengenquadrat = 1e-8;

}  // namespace

double skalar_produkt(const Vektor& a, const Vektor& b) {
    return term_produkt(als_term(a), als_term(b)).wert();
}

Vektor normalen_vektor(const Vektor& a, const Vektor& b) {
    return wert(term_kreuz(als_term(a), als_term(b)));
}

double determinante(const Vektor& a, const Vektor& b, const Vektor& c) {
    // The cross product stays a `TermVektor`, so the noise test sees the sizes of all factors;
    // going through `normalen_vektor` would lose them.
    return term_produkt(als_term(a), term_kreuz(als_term(b), als_term(c))).wert();
}

double laenge(const Vektor& v) {
    return std::sqrt(skalar_produkt(v, v));
}

double vektor_betrag(const Vektor& v) {
    // The limit applies to the square, so lengths below 0.0001 count as 0: 0.00005 squared is
    // 2.5e-9.
    return skalar_produkt(v, v) < kleinstes_laengenquadrat ? 0 : laenge(v);
}

Vektor einheitsvektor(const Vektor& v) {
    return ist_nullvektor(v) ? v : v / laenge(v);
}

Vektor projektion(const Vektor& v, const Vektor& richtung) {
    // `richtung` may have any length but must not be null, as its square is the divisor. (3, 4, 0)
    // along (2, 0, 0) gives 6 / 4 = 1.5 and so (3, 0, 0).
    return skalar_produkt(v, richtung) / skalar_produkt(richtung, richtung) * richtung;
}

Vektor g_normale(const Vektor& a) {
    // An axis is perpendicular to `a` where that component of `a` is 0. Otherwise x and y are both
    // nonzero, so the vector below is not null, and its product with `a` is -xy + xy = 0.
    for (const Achse c : achsen) {
        if (a[c] == 0) {
            return achsenvektor(c);
        }
    }
    return {-a.y, a.x, 0};
}

bool lin_abh2(const Vektor& a, const Vektor& b) {
    // The null vector counts as dependent on every vector.
    return ist_nullvektor(normalen_vektor(a, b));
}

bool lin_abh3(const Vektor& a, const Vektor& b, const Vektor& c) {
    return determinante(a, b, c) == 0;
}

Vektor mittelpunkt(const Vektor& p, const Vektor& q) {
    return (p + q) / 2;
}

Vektor schwer_punkt(const Vektor& p, const Vektor& q, const Vektor& r) {
    return (p + q + r) / 3;
}

Vektor spiegel_punkt_pp(const Vektor& p, const Vektor& m) {
    return 2 * m - p;
}

TermVektor als_term(const Vektor& v) {
    return {v.x, v.y, v.z};
}

Vektor wert(const TermVektor& v) {
    return {v.x.wert(), v.y.wert(), v.z.wert()};
}

TermVektor operator-(const TermVektor& a, const TermVektor& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

Term term_produkt(const TermVektor& a, const TermVektor& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

TermVektor term_kreuz(const TermVektor& a, const TermVektor& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Term term_laenge(const TermVektor& v) {
    return wurzel(term_produkt(v, v));
}

}  // namespace lumarith
