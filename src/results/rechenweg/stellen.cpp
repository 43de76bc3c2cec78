/*
 * Chooses decimals so that rounded texts stay meaningful, and rounds objects to what a reader
 * sees. Most choices start from whether a number vanishes at the usual decimals.
 */
#include "results/rechenweg/stellen.h"

#include <algorithm>

#include "core/lesbar.h"

namespace lumarith::rechenweg {
namespace {

constexpr double groesster_fehler = 0.01;

/// The decimals that show three digits.
int stellen_fuer_drei_ziffern(double w) {
    // Zero is split off because its logarithm is not finite. For 0.00042 the floor is -4, which
    // gives 2 + 4 = 6 decimals.
    return w == 0 ? dezimalen
                  : std::max(dezimalen, 2 - static_cast<int>(std::floor(std::log10(std::abs(w)))));
}

bool verschwindet(double w) {
    return w != 0 && gerundet(w) == 0;
}

}  // namespace

int stellen_fuer(double w) {
    return verschwindet(w) ? stellen_fuer_drei_ziffern(w) : dezimalen;
}

int stellen_fuer(const Vektor& v) {
    // Only the largest coordinate counts: (5, 0.0001, 0) keeps three decimals.
    return stellen_fuer(std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}));
}

int stellen_fuer_faktor(double faktor) {
    // The factor must be positive; 100 gives 3 + 2 decimals.
    return dezimalen + static_cast<int>(std::lround(std::log10(faktor)));
}

int stellen_fuer_richtung(const Vektor& v, int mindestens) {
    return std::max(mindestens, stellen_fuer_faktor(faktor_zum_lesen(v)));
}

bool nahe_genug(double gelesen, double wahr, double groesse) {
    return std::abs(gelesen - wahr) <= groesster_fehler * groesse;
}

std::string sichtbar(double w) {
    return zstr(w, stellen_fuer(w));
}

Bruch bruch(double zaehler, double nenner) {
    const double wert = zaehler / nenner;
    // 1/0.0014 is about 714, but 1/0.001 would read as 1000, so the denominator becomes 0.00140.
    // Testing for vanishing first avoids dividing by a rounded zero.
    if (!verschwindet(zaehler) && !verschwindet(nenner) &&
        nahe_genug(gerundet(zaehler) / gerundet(nenner), wert, std::max(1.0, std::abs(wert)))) {
        return {zstr(zaehler), zstr(nenner)};
    }
    return {zstr(zaehler, stellen_fuer_drei_ziffern(zaehler)),
            zstr(nenner, stellen_fuer_drei_ziffern(nenner))};
}

Vektor gelesen(const Vektor& p, int stellen) {
    return {gerundet(p.x, stellen), gerundet(p.y, stellen), gerundet(p.z, stellen)};
}

Gerade gelesen(const Gerade& g, int stellen) {
    return {gelesen(g.p, stellen), gelesen(g.a, stellen_fuer_richtung(g.a, stellen))};
}

Ebene gelesen(const Ebene& e, int stellen) {
    return Ebene::koord_param_ebene(gelesen(e.n(), stellen), gerundet(e.d(), stellen));
}

}  // namespace lumarith::rechenweg
