#include "plane/triangle/geradenstring.h"

#include "core/zahltext.h"
#include "plane/lesbar.h"

namespace lumarith::dreieck {
namespace {

constexpr double toleranz_null = 1e-8;

/// The direction as the coefficients show it.
TPunkt2 lesbar(TPunkt2 richtung) {
    const TPunkt2 d = richtung / teiler_zum_lesen(richtung);
    const auto geglaettet = [](double w) { return std::abs(w) < toleranz_null ? 0 : w; };
    return {geglaettet(d.x), geglaettet(d.y)};
}

}  // namespace

std::string geradenstring(const std::optional<Gerade2>& g) {
    if (!g) {
        return gibt_es_nicht;
    }
    const TPunkt2 d = lesbar(g->richtung);
    const double k = kreuz(g->p, d);
    const std::string koordinatenform = zstr(d.y) + "·x " + vz_zstr(-d.x) + "·y = " + zstr(k);
    if (d.x == 0) {
        return koordinatenform + " | x=" + zstr(k / d.y);
    }
    return koordinatenform + " | y=" + zstr(d.y / d.x) + "·x +(" + zstr(-k / d.x) + ")";
}

}  // namespace lumarith::dreieck
