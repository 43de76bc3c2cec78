/*
 * Checks input before a task computes with it, by testing whether the vectors, normals or products
 * that the object needs vanish.
 */
#include "core/gueltigkeit.h"

namespace lumarith {
namespace {

TermVektor term_normale(const Vektor& p, const Vektor& q, const Vektor& r) {
    // Null when the three points lie on one line, which includes two equal points.
    return term_kreuz(als_term(q) - als_term(p), als_term(r) - als_term(p));
}

}  // namespace

bool data_valid_gerade(const Gerade& g) {
    return !ist_nullvektor(g.a);
}

bool data_valid_ebene_pf(const Vektor& a, const Vektor& b) {
    return data_valid_2_vektoren(a, b);
}

bool data_valid_nf_ebene(const Vektor& n) {
    return !ist_nullvektor(n);
}

bool data_valid_kugel(double r) {
    return r > 0;
}

bool data_valid_kugel_v(const Vektor& v, double d) {
    // The sum is the squared radius: v = (2, 0, 0) and d = -1 give 1 - 1 = 0, still valid.
    return summe(skalar_produkt(v / 2, v / 2), d) >= 0;
}

bool data_valid_2_punkte(const Vektor& p, const Vektor& q) {
    return !ist_nullvektor(p - q);
}

bool data_valid_p3_ebene(const Vektor& p, const Vektor& q, const Vektor& r) {
    return !ist_nullvektor(wert(term_normale(p, q, r)));
}

bool data_valid_4_punkte(const Vektor& p, const Vektor& q, const Vektor& r, const Vektor& s) {
    // Zero if S lies in the plane PQR, and also if P, Q and R span none.
    return !term_produkt(term_normale(p, q, r), als_term(s) - als_term(p)).ist_null();
}

bool data_valid_skalar_produkt(const Vektor& a, const Vektor& b) {
    return !ist_nullvektor(a) && !ist_nullvektor(b);
}

bool data_valid_2_vektoren(const Vektor& a, const Vektor& b) {
    return !lin_abh2(a, b);
}

}  // namespace lumarith
