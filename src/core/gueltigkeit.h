#pragma once

#include "core/gerade.h"

namespace lumarith {

// Do the given numbers form the object that a task needs?

bool data_valid_gerade(const Gerade& g);
bool data_valid_ebene_pf(const Vektor& a, const Vektor& b);
bool data_valid_nf_ebene(const Vektor& n);
bool data_valid_kugel(double r);
/// Unlike the centre form, the vector form may have the radius 0.
bool data_valid_kugel_v(const Vektor& v, double d);

bool data_valid_2_punkte(const Vektor& p, const Vektor& q);
/// The three points span a plane.
bool data_valid_p3_ebene(const Vektor& p, const Vektor& q, const Vektor& r);
/// The four points span a tetrahedron.
bool data_valid_4_punkte(const Vektor& p, const Vektor& q, const Vektor& r, const Vektor& s);

bool data_valid_skalar_produkt(const Vektor& a, const Vektor& b);
/// The two vectors are independent.
bool data_valid_2_vektoren(const Vektor& a, const Vektor& b);

}  // namespace lumarith
