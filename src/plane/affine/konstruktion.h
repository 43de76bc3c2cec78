#pragma once

#include "plane/affine/szene.h"

namespace lumarith::affin {

// How an image is constructed at school, by the kind of the map. A singular map has no construction.

void punkt_konstruktion(const Szene& s, TPunkt2 p);
/// What shows of the way to the image triangle even without its construction.
void dreiecks_vorschau(const Szene& s, const Dreieck& dreieck);
/// What the construction adds to that.
void dreiecks_konstruktion(const Szene& s, const Dreieck& dreieck);
void kreis_konstruktion(const Szene& s, const TKreis2& kreis);

}  // namespace lumarith::affin
