/*
 * Solves small linear systems of space vectors with determinants. The solvers for three and four
 * vectors first look for a smaller dependent group, pass it on and give the vector left out the
 * coefficient 0. Cramer's rule follows where no such group is found. Tests against an exact 0 work
 * because the vector functions already turn rounding noise into 0.
 */
#include "core/lgs.h"

namespace lumarith {
namespace {

constexpr double toleranz_determinante = 1e-8;

/// Cramer's numerators and, negated, the determinant for v = r·v1 + s·v2, where v1 and v2 are independent.
std::array<double, 3> suche_lk(const Vektor& v, const Vektor& v1, const Vektor& v2) {
    // The components of a cross product are the three 2×2 determinants; that of x and z has the other sign.
    const Vektor det = normalen_vektor(v1, v2);
    // Independent vectors have a cross product with some component other than 0, so y is right
    // once z and x are 0. For v = (2, 3, 0), v1 = (1, 0, 0) and v2 = (0, 1, 0) z is chosen and the
    // result is {2, 3, -1}.
    const Achse c = det.z != 0 ? Achse::z : det.x != 0 ? Achse::x : Achse::y;
    const double vorzeichen = c == Achse::y ? -1 : 1;
    return {vorzeichen * normalen_vektor(v, v2)[c], vorzeichen * normalen_vektor(v1, v)[c],
            -vorzeichen * det[c]};
}

}  // namespace

double determinante2(double ax, double ay, double bx, double by) {
    const double det = differenz(ax * by, ay * bx);
    if (std::abs(det - 1) < toleranz_determinante) {
        return 1;
    }
    return std::abs(det) < toleranz_determinante ? 0 : det;
}

std::optional<Vektor> loese_lgs3_2(const Vektor& a, const Vektor& b, const Vektor& c, const Vektor& d) {
    const double det = determinante(a, b, c);
    if (det == 0) {
        return std::nullopt;
    }
    return Vektor{determinante(d, b, c), determinante(a, d, c), determinante(a, b, d)} / det;
}

std::array<double, 2> loese_lgs2(const Vektor& v1, const Vektor& v2) {
    for (const Achse c : achsen) {
        // Needs dependent vectors, for which one shared component fixes the ratio: (2, 0, 4) and
        // (1, 0, 2) give {-0.5, 1}. Without a shared component one of them is the null vector, and
        // that one gets the 1 below.
        if (v1[c] != 0 && v2[c] != 0) {
            return {-v2[c] / v1[c], 1};
        }
    }
    if (ist_nullvektor(v1)) {
        return {1, 0};
    }
    return {0, 1};
}

std::array<double, 3> loese_lgs3(const Vektor& v1, const Vektor& v2, const Vektor& v3) {
    if (lin_abh2(v1, v2)) {
        const auto [r, s] = loese_lgs2(v1, v2);
        return {r, s, 0};
    }
    if (lin_abh2(v1, v3)) {
        const auto [r, t] = loese_lgs2(v1, v3);
        return {r, 0, t};
    }
    if (lin_abh2(v2, v3)) {
        const auto [s, t] = loese_lgs2(v2, v3);
        return {0, s, t};
    }
    return suche_lk(v3, v1, v2);
}

std::array<double, 4> loese_lgs4(const Vektor& v1, const Vektor& v2, const Vektor& v3, const Vektor& v4) {
    // If all four vectors lie in one plane, the four determinants below are all 0, which would be
    // no answer. Past this branch at least the coefficient of `v3` is not 0.
    if (lin_abh3(v1, v2, v4)) {
        const auto [r, s, u] = loese_lgs3(v1, v2, v4);
        return {r, s, 0, u};
    }
    return {determinante(v3, v2, v4), determinante(v1, v3, v4), -determinante(v1, v2, v4),
            determinante(v1, v2, v3)};
}

}  // namespace lumarith
