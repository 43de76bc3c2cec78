#pragma once

#include "plane/affine/abbildung.h"

namespace lumarith::affin {

enum class Eigenfall {
    kein_wert,
    eine_richtung,  ///< a double eigenvalue with one direction
    zwei_werte,
    jede_richtung,
};

struct Eigenwerte {
    Eigenfall fall = Eigenfall::kein_wert;
    /// k1 > k2, or both the double eigenvalue. One that typed numbers cannot tell from 1 or -1 is exactly
    /// that.
    double k1 = 0;
    double k2 = 0;
    /// Each (1, m) or (0, 1). With one direction, v2 is a second axis at right angles to it. Where no
    /// direction stands out, they are the coordinate axes.
    TPunkt2 v1{1, 0};
    TPunkt2 v2{0, 1};
};

Eigenwerte eigen_werte_vekt(const Abbildung& abb);

/// The determinant of M - E. It is null where 1 is an eigenvalue, and else there is just one fixed point.
Term fixdeterminante(const Abbildung& abb);
/// Is an eigenvalue within `eingabegrenze` of 1, or 1 but for rounding noise? Then M - E is singular. The
/// eigenvalues and the fixed points both ask it.
bool hat_eigenwert_eins(const Abbildung& abb);
/// A quarter of the discriminant of the characteristic equation.
Term diskriminante(const Abbildung& abb);
/// A second axis for `v1`, at right angles to it.
TPunkt2 bestimme_v2(TPunkt2 v1);

}  // namespace lumarith::affin
