#pragma once

#include <ostream>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "core/gueltigkeit.h"
#include "core/vektor.h"

namespace lumarith {

inline void PrintTo(const Vektor& v, std::ostream* out) {
    *out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

inline testing::AssertionResult nahe(const Vektor& ist, const Vektor& soll, double toleranz = 1e-6) {
    if (laenge(ist - soll) <= toleranz * (1 + laenge(soll))) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << testing::PrintToString(ist) << " is not " << testing::PrintToString(soll);
}

/// The double that the user gets who works out a decimal number exactly and types it in.
inline double getippt(double w) {
    return std::round(w * 1e6) / 1e6;
}

inline Vektor getippt(const Vektor& v) {
    return {getippt(v.x), getippt(v.y), getippt(v.z)};
}

/// Numbers as in a schoolbook: whole or with one or two decimals, and often 0. The same on every run.
class Zufall {
public:
    int ganz(int von, int bis) { return std::uniform_int_distribution(von, bis)(generator_); }

    double zahl() {
        const int nenner = std::array{1, 10, 10, 100}[ganz(0, 3)];
        return ganz(0, 7) == 0 ? 0 : ganz(-10 * nenner, 10 * nenner) / static_cast<double>(nenner);
    }

    double positiv() { return ganz(1, 100) / 10.0; }
    double nicht_null() { return ganz(0, 1) == 0 ? positiv() : -positiv(); }

    Vektor punkt() { return {zahl(), zahl(), zahl()}; }

    Vektor richtung() {
        const Vektor v = punkt();
        return ist_nullvektor(v) ? richtung() : v;
    }

    /// A direction that is independent of `a`.
    Vektor richtung_neben(const Vektor& a) {
        const Vektor v = punkt();
        return lin_abh2(a, v) ? richtung_neben(a) : v;
    }

    /// A direction of length 1 whose components are decimal numbers.
    Vektor einheit() {
        constexpr std::array<Vektor, 4> arten{
            {{1, 0, 0}, {0.6, 0.8, 0}, {0.36, 0.48, 0.8}, {0.48, 0.6, 0.64}}};
        Vektor v = arten[ganz(0, 3)];
        for (const Achse c : achsen) {
            std::swap(v[c], v[achsen[ganz(0, 2)]]);
            v[c] *= ganz(0, 1) == 0 ? 1 : -1;
        }
        return v;
    }

    /// Characters from `vorrat`, with some bytes of any value among them.
    std::string bytes(int anzahl, std::string_view vorrat) {
        std::string text;
        for (int i = 0; i < anzahl; ++i) {
            text += ganz(0, 9) == 0 ? static_cast<char>(ganz(0, 255))
                                    : vorrat[ganz(0, static_cast<int>(vorrat.size()) - 1)];
        }
        return text;
    }

private:
    std::mt19937 generator_{1};
};

inline constexpr int versuche = 20000;

}  // namespace lumarith
