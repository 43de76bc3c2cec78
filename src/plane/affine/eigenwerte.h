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
    /// By how much areas grow: the product of the eigenvalues as they are taken, and without real ones the
    /// determinant, or 1 where typed numbers cannot tell it from 1.
    double flaechenfaktor = 0;
    /// Were eigenvalues taken for 0, 1 or -1 that the numbers only come near? Then they no longer give the
    /// trace and the determinant, and their directions are known only as well as typed numbers tell.
    bool eingerastet = false;

    /// Is one of the eigenvalues taken for 1? Then the map keeps the direction `achse()` point by point and
    /// moves points along `richtung()`, which is `achse()` itself for a shear.
    bool hat_eins() const { return fall != Eigenfall::kein_wert && (k1 == 1 || k2 == 1); }
    TPunkt2 achse() const { return k1 == 1 ? v1 : v2; }
    TPunkt2 richtung() const { return k2 == 1 ? v1 : v2; }
};

/// Decides which eigenvalues are 0, 1 or -1, once for all that is shown of a map.
Eigenwerte eigen_werte_vekt(const Abbildung& abb);

/// The determinant of M - E. It is null where 1 is an eigenvalue, and else there is just one fixed point.
Term fixdeterminante(const Abbildung& abb);
/// A quarter of the discriminant of the characteristic equation.
Term diskriminante(const Abbildung& abb);
/// A second axis for `v1`, at right angles to it.
TPunkt2 bestimme_v2(TPunkt2 v1);

}  // namespace lumarith::affin
