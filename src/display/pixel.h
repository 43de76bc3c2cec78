#pragma once

namespace lumarith {

/// A place in a view, or a step between two places. y grows downwards. Fractions are kept, so that curves
/// come out smooth.
struct Pixel {
    double x = 0;
    double y = 0;

    bool operator==(const Pixel&) const = default;
};

inline Pixel operator+(Pixel a, Pixel b) {
    return {a.x + b.x, a.y + b.y};
}
inline Pixel operator-(Pixel a, Pixel b) {
    return {a.x - b.x, a.y - b.y};
}
inline Pixel operator*(double k, Pixel a) {
    return {k * a.x, k * a.y};
}

/// The width of a character in the fixed-pitch font of that height: 7, 8 and 9 for 12, 14 and 16.
constexpr int char_width(int font_height) {
    return font_height / 2 + 1;
}

}  // namespace lumarith
