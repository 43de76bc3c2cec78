#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/punkt2.h"
#include "plane/dreieck.h"

namespace lumarith::dreieck {

inline constexpr std::array<Ecke, 3> ecken{0, 1, 2};

/// The name of what belongs to a side: "Ma", "Mb" or "Mc" for "M".
inline std::string mit_index(const std::string& name, Ecke e) {
    return name + "abc"[e];
}

/// The direction is never null. Its length and sense become the coefficients of the line's equation.
struct Gerade2 {
    TPunkt2 p;
    TPunkt2 richtung;
};

/// Empty for two points that differ by rounding at most.
std::optional<Gerade2> gerade_durch(TPunkt2 p, TPunkt2 q);

bool ecken_verschieden(const Dreieck& d);

double seitenlaenge(const Dreieck& d, Ecke e);
TPunkt2 seitenmitte(const Dreieck& d, Ecke e);
std::optional<TPunkt2> hoehenfusspunkt(const Dreieck& d, Ecke e);
/// Where the bisector of the angle meets the opposite side.
std::optional<TPunkt2> winkelhalbierendenfusspunkt(const Dreieck& d, Ecke e);

std::optional<Gerade2> seitengerade(const Dreieck& d, Ecke e);
std::optional<Gerade2> mittelsenkrechte(const Dreieck& d, Ecke e);
std::optional<Gerade2> seitenhalbierende(const Dreieck& d, Ecke e);
std::optional<Gerade2> hoehe(const Dreieck& d, Ecke e);
std::optional<Gerade2> winkelhalbierende(const Dreieck& d, Ecke e);

// None of these exists if the vertices lie on one line.
std::optional<TPunkt2> schwerpunkt(const Dreieck& d);
std::optional<TPunkt2> hoehenschnittpunkt(const Dreieck& d);
std::optional<TKreis2> umkreis(const Dreieck& d);
std::optional<TKreis2> inkreis(const Dreieck& d);
/// An equilateral triangle has none either.
std::optional<Gerade2> eulergerade(const Dreieck& d);

}  // namespace lumarith::dreieck
