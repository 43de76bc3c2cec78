#pragma once

#include "display/text.h"
#include "plane/affine/aff_zustand.h"

namespace lumarith::affin {

/// What a number of the results that can be clicked belongs to.
enum class Objekt { abbildung, punkt, dreieck, gerade, mittelpunkt, radius, bild_punkt };

/// Adds `delta` to a number that the results show, unless a line would lose its normal or a radius go below
/// 0.
void aendere_zahl(AffZustand& aff, NumberId zahl, int delta);

}  // namespace lumarith::affin
