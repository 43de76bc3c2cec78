#pragma once

#include <functional>

#include "core/zustand.h"
#include "display/pixel.h"

namespace lumarith {

/// What a press of the mouse has taken hold of in a drawing.
struct Drag {
    /// Called with the place of the mouse at each move. Empty if nothing is held.
    std::function<void(Pixel)> move;
    /// Called at the release. If it is empty, the release is one more move.
    std::function<void(Pixel)> drop;
    /// The origin is among what is held, which the view announces.
    bool origin = false;
};

/// The whole pixel that a place falls on.
Pixel rounded(Pixel at);
/// Is the mouse at most 8 pixels from the handle, in x and in y?
bool hits(Pixel mouse, Pixel handle);

Pixel in_pixels(Ursprung origin, int side);
Ursprung as_ursprung(Pixel at, int side);

/// Adds the origin to `drag` if the mouse is on it. It moves first, so that what is held with it ends under
/// the mouse too.
Drag with_origin(Drag drag, Ursprung& origin, Pixel mouse, int side);

}  // namespace lumarith
