/*
 * Decides whether a drawing's strokes pass through given points, by measuring the distance in
 * pixels to the straight pieces between neighbouring stroke points.
 */
#pragma once

#include <algorithm>
#include <cmath>

#include "plane/plot.h"

namespace lumarith {

inline double abstand(Pixel a, Pixel b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

inline double abstand(Pixel p, Pixel von, Pixel bis) {
    const Pixel d = bis - von;
    // The clamp stops at the ends: from (0, 0) to (10, 0), the point (13, 4) gives t = 1.3, held
    // at 1, so the distance is 5 and not 4.
    const double t = ((p.x - von.x) * d.x + (p.y - von.y) * d.y) / (d.x * d.x + d.y * d.y);
    return abstand(p, von + std::clamp(t, 0.0, 1.0) * d);
}

inline bool geht_durch(const Drawing::Stroke& stroke, Pixel p) {
    // A stroke of fewer than two points has no pair, so it passes through nothing.
    return std::ranges::adjacent_find(stroke.points, [p](Pixel von, Pixel bis) {
               return abstand(p, von, bis) < 0.3;
           }) != stroke.points.end();
}

/// Does one and the same stroke of that colour pass through all the points?
inline bool ein_strich_durch(const Drawing& drawing, const Massstab& massstab, Farbe farbe,
                             const std::vector<TPunkt2>& punkte) {
    return std::ranges::any_of(drawing.strokes(), [&](const Drawing::Stroke& stroke) {
        return stroke.pen.farbe == farbe && std::ranges::all_of(punkte, [&](TPunkt2 p) {
                   return geht_durch(stroke, massstab.transform2(p));
               });
    });
}

}  // namespace lumarith
