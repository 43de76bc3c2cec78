#include "core/nullkombination.h"

#include <algorithm>

#include "core/kuerzen.h"
#include "core/lgs.h"

namespace lumarith {
namespace {

/// Would rounding leave one digit of the number at most?
bool zu_klein(double zahl) {
    return std::abs(zahl) < 10 * letzte_dezimale && !gehtauf(zahl, letzte_dezimale);
}

/// Any multiple of a solution is a solution: where one number is too small, the smallest becomes 1 or -1.
std::vector<double> lesbar(std::span<const double> loesung) {
    std::vector<double> zahlen(loesung.begin(), loesung.end());
    kuerze(zahlen);
    if (std::any_of(zahlen.begin(), zahlen.end(), zu_klein)) {
        double kleinste = 1;
        for (const double zahl : zahlen) {
            kleinste = zahl == 0 ? kleinste : std::min(kleinste, std::abs(zahl));
        }
        for (double& zahl : zahlen) {
            zahl /= kleinste;
        }
    }
    return zahlen;
}

}  // namespace

std::optional<std::vector<double>> nullkombination(std::span<const Vektor> v) {
    if (v.size() == 2 && lin_abh2(v[0], v[1])) {
        return lesbar(loese_lgs2(v[0], v[1]));
    }
    if (v.size() == 3 && lin_abh3(v[0], v[1], v[2])) {
        return lesbar(loese_lgs3(v[0], v[1], v[2]));
    }
    if (v.size() == 4) {
        return lesbar(loese_lgs4(v[0], v[1], v[2], v[3]));
    }
    return std::nullopt;
}

}  // namespace lumarith
