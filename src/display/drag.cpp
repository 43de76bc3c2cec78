/*
 * Decides whether the mouse has hold of a handle and lets the origin be dragged along with
 * whatever else is held. The origin is stored as parts of the side, so it is converted to pixels
 * for the hit test and back at each move.
 */
#include "display/drag.h"

#include <cmath>

namespace lumarith {
namespace {

constexpr int reach = 8;
/// Lets a whole pixel survive being divided by the side and multiplied again.
constexpr double slack = 1e-6;

}  // namespace

Pixel rounded(Pixel at) {
    return {std::trunc(at.x + 0.5), std::trunc(at.y + 0.5)};
}

bool hits(Pixel mouse, Pixel handle) {
    const Pixel distance = mouse - rounded(handle);
    return std::abs(distance.x) <= reach && std::abs(distance.y) <= reach;
}

Pixel in_pixels(Ursprung origin, int side) {
    // 29 / 100 * 100 comes out just under 29 in binary, and without the slack `floor` would make
    // it 28.
    return {std::floor(origin.x * side + slack), std::floor(origin.y * side + slack)};
}

Ursprung as_ursprung(Pixel at, int side) {
    return {at.x / side, at.y / side};
}

Drag with_origin(Drag drag, Ursprung& origin, Pixel mouse, int side) {
    if (!hits(mouse, in_pixels(origin, side))) {
        return drag;
    }
    // The origin is held by reference and must outlive the returned `Drag`. The inner handler may
    // be empty, in which case only the origin moves.
    const auto after_origin = [&origin, side](std::function<void(Pixel)> then) {
        return [&origin, side, then = std::move(then)](Pixel to) {
            origin = as_ursprung(to, side);
            if (then) {
                then(to);
            }
        };
    };
    // A missing drop falls back to the move, so that the release still moves what is held with the
    // origin.
    return {after_origin(drag.move), after_origin(drag.drop ? drag.drop : drag.move), true};
}

}  // namespace lumarith
