#pragma once

#include "core/punkt2.h"
#include "core/vektor.h"

namespace lumarith {

// A direction and an equation mean the same at any size, but three decimals turn a small one into another.
// What is computed is therefore enlarged before it is written. What the user typed is not.

/// The one rule: 1, unless `v` is shorter than 0.1 and it or the constant needs more than three decimals.
/// Then the power of ten that makes `v` at least 1 long.
double faktor_zum_lesen(const Vektor& v, double konstante = 0);

/// n·x = d
struct Gleichung {
    Vektor n;
    double d;
};

// In space, what is enlarged by that factor is then reduced by the whole factors of its vector.
Gleichung lesbar(const Gleichung& gleichung);
Vektor lesbare_richtung(const Vektor& v);
/// In the plane, the larger coefficient of a line that has to be enlarged becomes 1 or -1.
TGeradeXyd lesbar(const TGeradeXyd& g);

}  // namespace lumarith
