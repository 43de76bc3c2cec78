#pragma once

#include "core/palette.h"

namespace lumarith::affin {

/// An object and its image have these colours in the drawing and in the results alike.
inline constexpr Farbe urbildfarbe = Farbe::spurpunkt;
inline constexpr Farbe bildfarbe = Farbe::lot_gerade;

}  // namespace lumarith::affin
