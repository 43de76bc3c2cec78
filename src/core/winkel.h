#pragma once

#include <numbers>

#include "core/ebene.h"

namespace lumarith {

constexpr double in_grad(double bogenmass) {
    return bogenmass * 180 / std::numbers::pi;
}
constexpr double in_bogenmass(double grad) {
    return grad * std::numbers::pi / 180;
}

/// The angle between two vectors in degrees, from 0 to 180.
double winkel_vektoren(const Vektor& a, const Vektor& b);

/// The angle between two directions in degrees, from 0 to 90, as are the angles below.
double winkel(const Vektor& a, const Vektor& b);
double winkel_gerade_gerade(const Gerade& g, const Gerade& h);
double winkel_gerade_ebene(const Gerade& g, const Ebene& e);
double winkel_ebene_ebene(const Ebene& e1, const Ebene& e2);

}  // namespace lumarith
