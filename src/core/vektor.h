#pragma once

#include <array>

#include "core/rauschen.h"

namespace lumarith {

/// An axis. It also names the coordinate plane in which that coordinate is 0.
enum class Achse { x, y, z };

inline constexpr std::array achsen{Achse::x, Achse::y, Achse::z};

/// One value for each axis.
template <class T>
struct Tripel {
    T x{};
    T y{};
    T z{};

    T& operator[](Achse c) { return c == Achse::x ? x : c == Achse::y ? y : z; }
    const T& operator[](Achse c) const { return c == Achse::x ? x : c == Achse::y ? y : z; }
    bool operator==(const Tripel&) const = default;
};

/// A point or vector of space. Its sums and products turn rounding noise into an exact 0, so their results
/// may be compared with 0. == is exact, for given points; of computed ones ask `ist_nullvektor(p - q)`.
using Vektor = Tripel<double>;

inline constexpr Vektor ursprung{};

inline Vektor operator+(const Vektor& a, const Vektor& b) {
    return {summe(a.x, b.x), summe(a.y, b.y), summe(a.z, b.z)};
}
inline Vektor operator-(const Vektor& a) {
    return {-a.x, -a.y, -a.z};
}
inline Vektor operator-(const Vektor& a, const Vektor& b) {
    return a + -b;
}
inline Vektor operator*(double r, const Vektor& v) {
    return {r * v.x, r * v.y, r * v.z};
}
inline Vektor operator/(const Vektor& v, double r) {
    return {v.x / r, v.y / r, v.z / r};
}

/// `v` with one coordinate replaced.
inline Vektor mit_koordinate(Vektor v, Achse c, double wert) {
    v[c] = wert;
    return v;
}

/// The unit vector along an axis.
inline Vektor achsenvektor(Achse c) {
    return mit_koordinate(ursprung, c, 1);
}

inline bool ist_nullvektor(const Vektor& v) {
    return v == ursprung;
}

double skalar_produkt(const Vektor& a, const Vektor& b);
/// The cross product.
Vektor normalen_vektor(const Vektor& a, const Vektor& b);
double determinante(const Vektor& a, const Vektor& b, const Vektor& c);

/// The true length: the one to divide by.
double laenge(const Vektor& v);
/// The length as it is shown: 0 below 1e-4.
double vektor_betrag(const Vektor& v);
/// The null vector stays as it is.
Vektor einheitsvektor(const Vektor& v);
/// The perpendicular projection of `v` onto `richtung`, which must not be the null vector.
Vektor projektion(const Vektor& v, const Vektor& richtung);
/// Some vector perpendicular to `a`, with simple components.
Vektor g_normale(const Vektor& a);

/// True also if one of the vectors is the null vector.
bool lin_abh2(const Vektor& a, const Vektor& b);
bool lin_abh3(const Vektor& a, const Vektor& b, const Vektor& c);

Vektor mittelpunkt(const Vektor& p, const Vektor& q);
Vektor schwer_punkt(const Vektor& p, const Vektor& q, const Vektor& r);
/// The mirror image of `p` at the point `m`.
Vektor spiegel_punkt_pp(const Vektor& p, const Vektor& m);

/// A vector of Terms, for a verdict that rests on differences of points: the difference of two close points
/// is small, but its error is that of the points.
using TermVektor = Tripel<Term>;

TermVektor als_term(const Vektor& v);
Vektor wert(const TermVektor& v);
TermVektor operator-(const TermVektor& a, const TermVektor& b);
Term term_produkt(const TermVektor& a, const TermVektor& b);
TermVektor term_kreuz(const TermVektor& a, const TermVektor& b);
Term term_laenge(const TermVektor& v);

}  // namespace lumarith
