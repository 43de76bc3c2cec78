#pragma once

#include <array>
#include <span>
#include <vector>

#include "core/kugel.h"

namespace lumarith {

/// A given object of space in one of its forms: what a dialog asks for and what a click changes.
enum class Rolle { p, q, r, s, g1, g2, e1_nf, e2_nf, e1_pf, e2_pf, k1_m, k2_m, k1_v, k2_v, v1, v2, v3, v4 };

inline constexpr int anzahl_rollen = static_cast<int>(Rolle::v4) + 1;

/// The given objects of the tasks in space.
struct Objekte {
    Vektor p;
    Vektor q;
    Vektor r;
    Vektor s;
    Gerade g1;
    Gerade g2;
    Ebene e1;
    Ebene e2;
    Kugel k1;
    Kugel k2;
    std::array<Vektor, 4> v;
    /// How many of `v` the task of linear dependence uses, 2 to 4.
    int anz_vekt = 2;
};

/// The numbers of an object as they are written: its vectors one after the other, then d or r.
std::vector<double> zahlen(const Objekte& objekte, Rolle rolle);

/// Stores an object from such numbers, with its other form. Changes nothing and returns false if they do not
/// make that object.
bool setze(Objekte& objekte, Rolle rolle, std::span<const double> werte);

}  // namespace lumarith
