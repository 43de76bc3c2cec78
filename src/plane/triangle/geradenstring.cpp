/*
 * Writes a line, given by a point and a direction, as a coordinate equation followed by the form
 * solved for y, or for x where the line is vertical.
 */
#include "plane/triangle/geradenstring.h"

#include "core/lesbar.h"
#include "core/zahltext.h"

namespace lumarith::dreieck {
namespace {

constexpr double toleranz_null = 1e-8;

/// The equation as it is shown.
TGeradeXyd gleichung(const Gerade2& g) {
    // For a direction shorter than 1 the limit shrinks with it, so that its longer component is
    // never taken for 0: at length 1e-9 it is 1e-17.
    const double grenze = toleranz_null * std::fmin(1, laenge(g.richtung));
    const auto geglaettet = [grenze](double w) { return std::abs(w) < grenze ? 0 : w; };
    const TPunkt2 r{geglaettet(g.richtung.x), geglaettet(g.richtung.y)};
    return lesbar(TGeradeXyd{r.y, -r.x, kreuz(g.p, r)});
}

}  // namespace

std::string geradenstring(const std::optional<Gerade2>& g) {
    if (!g) {
        return gibt_es_nicht;
    }
    const auto [x, y, d] = gleichung(*g);
    const std::string koordinatenform = zstr(x) + "·x " + vz_zstr(y) + "·y = " + zstr(d);
    if (y == 0) {
        return koordinatenform + " | x=" + zstr(d / x);
    }
    return koordinatenform + " | y=" + zstr(-x / y) + "·x +(" + zstr(d / y) + ")";
}

}  // namespace lumarith::dreieck
