#pragma once

#include "plane/affine/abbildung.h"

namespace lumarith::affin {

enum class Eigenfall {
    kein_wert,
    eine_richtung,  ///< a double eigenvalue with one direction
    zwei_werte,
    jede_richtung,
};

/// What typed numbers decide of the linear part of a map, each once: whether its determinant is 0, or 1
/// where it has no real eigenvalues, and whether each eigenvalue is 1 or -1. All else that is shown follows
/// from these decisions, through the map that `entscheide_eigenwerte` makes of them.
struct Eigenwerte {
    Eigenfall fall = Eigenfall::kein_wert;
    /// k1 > k2, or both the double eigenvalue, each 0, 1 or -1 exactly where that was decided.
    double k1 = 0;
    double k2 = 0;
    /// Each (1, m) or (0, 1). With one direction, v2 is a second axis at right angles to it. Where no
    /// direction stands out, they are the coordinate axes.
    TPunkt2 v1{1, 0};
    TPunkt2 v2{0, 1};
    /// By how much areas grow: the product of the eigenvalues, and without real ones the determinant, which
    /// may have been decided to be 1.
    double flaechenfaktor = 0;
    /// v1 and v2 exactly as they were computed, so that a line along one through a far fixed point lies
    /// where it should, and so that two axes that the doubles cannot tell apart are still two.
    GenauerPunkt genau_v1{TPunkt2{1, 0}};
    GenauerPunkt genau_v2{TPunkt2{0, 1}};

    void setze_achsen(const GenauerPunkt& neu_v1, const GenauerPunkt& neu_v2) {
        v1 = neu_v1.wert();
        v2 = neu_v2.wert();
        genau_v1 = neu_v1;
        genau_v2 = neu_v2;
    }

    /// Is one of the eigenvalues 1? Then the map keeps the direction `achse()` point by point and moves
    /// points along `richtung()`, which is `achse()` itself for a shear.
    bool hat_eins() const { return fall != Eigenfall::kein_wert && (k1 == 1 || k2 == 1); }
    TPunkt2 achse() const { return k1 == 1 ? v1 : v2; }
    TPunkt2 richtung() const { return k2 == 1 ? v1 : v2; }
};

/// The decisions about the eigenvalues of a map, from its typed numbers, and the map whose linear part has
/// them exactly, with the shift of the map. Where nothing was decided otherwise than the numbers say, that
/// is the map itself; else the nearest, so that no entry moves much, and its directions are those shown.
struct EigenEntscheidung {
    Eigenwerte werte;
    Abbildung abb;
};

EigenEntscheidung entscheide_eigenwerte(const Abbildung& abb);

/// The decisions alone.
Eigenwerte eigen_werte_vekt(const Abbildung& abb);

/// The plain roots of the characteristic equation, as the calculator shows them: nothing is decided.
Eigenwerte wurzeln_der_charakteristischen_gleichung(const Abbildung& abb);

/// A second axis for `v1`, at right angles to it.
TPunkt2 bestimme_v2(TPunkt2 v1);
GenauerPunkt bestimme_v2(const GenauerPunkt& v1);

}  // namespace lumarith::affin
