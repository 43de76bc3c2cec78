/*
 * Reduces numbers by whole factors they share, accepting quotients that miss a whole number only
 * by noise.
 */
#include "core/kuerzen.h"

#include <algorithm>

namespace lumarith {
namespace {

constexpr int groesster_teiler = 100;
/// Without this bound, noise would make every large number a multiple of everything.
constexpr double groesster_rest = 1e-9;

}  // namespace

bool gehtauf(double a, double t) {
    const double quotient = a / t;
    const double rest = quotient - std::round(quotient);
    return std::abs(rest) < groesster_rest && ist_rauschen(rest, std::abs(quotient));
}

void kuerze(std::span<double> zahlen) {
    // Each divisor is tried once on the already reduced numbers: 12 and 18 become 2 and 3 at 6,
    // but two numbers 9409 stop at 97.
    for (int t = groesster_teiler; t >= 2; --t) {
        if (std::all_of(zahlen.begin(), zahlen.end(), [t](double zahl) { return gehtauf(zahl, t); })) {
            for (double& zahl : zahlen) {
                // Rounding keeps noise out of the later tests.
                zahl = std::round(zahl / t);
            }
        }
    }
}

Vektor kuerze3(const Vektor& v) {
    std::array zahlen{v.x, v.y, v.z};
    kuerze(zahlen);
    return {zahlen[0], zahlen[1], zahlen[2]};
}

}  // namespace lumarith
