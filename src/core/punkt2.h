#pragma once

#include <cmath>

#include "core/rauschen.h"

namespace lumarith {

/// A point or vector of the plane. As in space, sums and products turn rounding noise into an exact 0.
struct TPunkt2 {
    double x = 0;
    double y = 0;

    /// Exact, as given points are compared. For computed points ask `ist_nullvektor(p - q)`.
    bool operator==(const TPunkt2&) const = default;
};

/// A 2×2 matrix by columns: the image of (x, y) is (a1·x + b1·y, a2·x + b2·y).
struct TMatrix {
    double a1 = 0;
    double a2 = 0;
    double b1 = 0;
    double b2 = 0;

    bool operator==(const TMatrix&) const = default;
};

struct TKreis2 {
    TPunkt2 m;
    double r = 0;
};

/// The line x·X + y·Y = d.
struct TGeradeXyd {
    double x = 0;
    double y = 0;
    double d = 0;
};

inline TPunkt2 operator+(TPunkt2 p, TPunkt2 q) {
    return {summe(p.x, q.x), summe(p.y, q.y)};
}
inline TPunkt2 operator-(TPunkt2 v) {
    return {-v.x, -v.y};
}
inline TPunkt2 operator-(TPunkt2 p, TPunkt2 q) {
    return p + -q;
}
inline TPunkt2 operator*(double k, TPunkt2 v) {
    return {k * v.x, k * v.y};
}
inline TPunkt2 operator/(TPunkt2 v, double k) {
    return {v.x / k, v.y / k};
}
inline TPunkt2 operator*(const TMatrix& m, TPunkt2 v) {
    return v.x * TPunkt2{m.a1, m.a2} + v.y * TPunkt2{m.b1, m.b2};
}
inline TMatrix operator*(const TMatrix& m, const TMatrix& n) {
    const TPunkt2 a = m * TPunkt2{n.a1, n.a2};
    const TPunkt2 b = m * TPunkt2{n.b1, n.b2};
    return {a.x, a.y, b.x, b.y};
}

inline bool ist_nullvektor(TPunkt2 v) {
    return v == TPunkt2{};
}
inline double s_produkt(TPunkt2 a, TPunkt2 b) {
    return summe(a.x * b.x, a.y * b.y);
}
/// The determinant of the two columns: 0 for parallel vectors.
inline double kreuz(TPunkt2 a, TPunkt2 b) {
    return differenz(a.x * b.y, a.y * b.x);
}
/// `v` turned left by a right angle.
inline TPunkt2 senkrechte(TPunkt2 v) {
    return {-v.y, v.x};
}
inline double laenge(TPunkt2 v) {
    return std::hypot(v.x, v.y);
}
inline double abstand2(TPunkt2 p, TPunkt2 q) {
    return laenge(p - q);
}
inline TPunkt2 mittelpunkt2(TPunkt2 p, TPunkt2 q) {
    return (p + q) / 2;
}

}  // namespace lumarith
