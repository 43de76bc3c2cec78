/*
 * Enlarges computed vectors and equations that three decimals would distort. `faktor_zum_lesen`
 * decides for each overload, and a factor of 1 hands the input back unchanged.
 */
#include "core/lesbar.h"

#include <algorithm>

#include "core/kuerzen.h"

namespace lumarith {
namespace {

/// Three decimals leave the coordinates of a shorter vector two digits at most.
constexpr double kuerzeste_lesbare = 0.1;

}  // namespace

double faktor_zum_lesen(const Vektor& v, double konstante) {
    const double betrag = laenge(v);
    const auto genau = [](double zahl) { return gehtauf(zahl, letzte_dezimale); };
    // Length 0 has to leave here, since no factor would ever end the loop below.
    if (betrag == 0 || differenz(betrag, kuerzeste_lesbare) >= 0 ||
        std::ranges::all_of(std::array{v.x, v.y, v.z, konstante}, genau)) {
        return 1;
    }
    // A length of 0.03 gives 0.3 with 10 and 3 with 100, so the factor is 100.
    double faktor = 10;
    while (differenz(faktor * betrag, 1) < 0) {
        faktor *= 10;
    }
    return faktor;
}

Gleichung lesbar(const Gleichung& gleichung) {
    const auto& [n, d] = gleichung;
    const double faktor = faktor_zum_lesen(n, d);
    if (faktor == 1) {
        return gleichung;
    }
    const Vektor gross = kuerze3(faktor * n);
    // `d` follows the ratio of the lengths, so it fits whatever `kuerze3` has divided out. A null
    // vector has already returned above, so `laenge(n)` is not 0 here.
    return {gross, d * laenge(gross) / laenge(n)};
}

TGeradeXyd lesbar(const TGeradeXyd& g) {
    if (faktor_zum_lesen({g.x, g.y, 0}, g.d) == 1) {
        return g;
    }
    const double groesster = std::max(std::abs(g.x), std::abs(g.y));
    return {g.x / groesster, g.y / groesster, g.d / groesster};
}

Vektor lesbare_richtung(const Vektor& v) {
    return lesbar(Gleichung{v, 0}).n;
}

}  // namespace lumarith
