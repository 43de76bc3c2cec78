#pragma once

#include <array>
#include <optional>

#include "core/punkt2.h"
#include "plane/dreieck.h"
#include "plane/gerade_xyd.h"

namespace lumarith::affin {

// The elementary geometry of the plane that figures and results of the affine maps need.

/// Where the lines f + r·a and p + s·b meet. Empty if they are parallel, or if a direction is null.
std::optional<TPunkt2> schnitt_gg(TPunkt2 f, TPunkt2 a, TPunkt2 p, TPunkt2 b);
/// A helper point for a construction that collapses if it lies on the line p + r·`richtung`: `h`, unless that
/// is on the line or all but. Then it takes one step, along `ausweg` if that is given, or else straight away.
TPunkt2 hilfspunkt(TPunkt2 h, TPunkt2 p, TPunkt2 richtung, const std::optional<TPunkt2>& ausweg = {});

/// The (u, w) with u·v1 + w·v2 = v, for axes that are not parallel.
TPunkt2 koordinaten(TPunkt2 v, TPunkt2 v1, TPunkt2 v2);
/// The ends of the diameter along a direction that is not null.
std::array<TPunkt2, 2> durchmesser(const TKreis2& k, TPunkt2 richtung);

double dreiecks_flaeche(const Dreieck& dreieck);
double kreis_flaeche(double r);

}  // namespace lumarith::affin
