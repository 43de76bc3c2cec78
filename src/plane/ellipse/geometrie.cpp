#include "plane/ellipse/geometrie.h"

#include <algorithm>

namespace lumarith::ellipse {
namespace {

constexpr double toleranz_diskriminante = 1e-8;

/// The line n·u = abstand in the plane of the unit circle. `n` is a unit vector towards the line.
struct Hesseform {
    TPunkt2 n;
    Term abstand;

    /// The square of half the chord; negative if there is none.
    double diskriminante() const { return (1 - abstand * abstand).wert(); }

    /// The ends of the chord, the right or else the upper one first.
    std::array<TPunkt2, 2> sehne() const {
        const TPunkt2 richtung = senkrechte(n);
        const bool vorwaerts = richtung.x != 0 ? richtung.x > 0 : richtung.y > 0;
        const TPunkt2 halb = std::sqrt(std::max(0.0, diskriminante())) * (vorwaerts ? richtung : -richtung);
        const TPunkt2 mitte = std::min(1.0, abstand.wert()) * n;
        return {mitte + halb, mitte - halb};
    }
};

Hesseform am_einheitskreis(const Ellipse& e, const TGeradeXyd& g) {
    const TPunkt2 n{e.a * g.x, e.b * g.y};
    const Term abstand = -eingesetzt(g, e.m) / laenge(n);
    return {(abstand.wert() < 0 ? -n : n) / laenge(n), betrag(abstand)};
}

/// The polar of the point that `u` stands for at the unit circle.
TGeradeXyd polare(const Ellipse& e, TPunkt2 u) {
    const TPunkt2 n{u.x / e.a, u.y / e.b};
    return {n.x, n.y, summe(1, s_produkt(n, e.m))};
}

/// Lets a slanted tangent be typed with rounded numbers. The discriminant of the equation for x has to be
/// small, and so has that at the unit circle, or every steep line and every tiny ellipse would touch.
bool beruehrt_fast(const Ellipse& e, const TGeradeXyd& g, const Hesseform& h) {
    const double breite = std::max(1.0, std::abs(e.a * h.n.y));
    return !ist_senkrecht(g) && std::abs(h.diskriminante()) * breite * breite < toleranz_diskriminante;
}

Term quadrat(Term t) {
    return t * t;
}

}  // namespace

std::array<TPunkt2, 4> scheitel(const Ellipse& e) {
    return {e.vom_einheitskreis({1, 0}), e.vom_einheitskreis({-1, 0}), e.vom_einheitskreis({0, 1}),
            e.vom_einheitskreis({0, -1})};
}

std::array<TPunkt2, 2> brennpunkte(const Ellipse& e) {
    const TPunkt2 weg = exzentr(e) * (e.stehend() ? TPunkt2{0, 1} : TPunkt2{1, 0});
    return e.brennpunkte_vertauscht ? std::array{e.m - weg, e.m + weg} : std::array{e.m + weg, e.m - weg};
}

double exzentr(const Ellipse& e) {
    return std::sqrt(std::abs(differenz(e.a, e.b)) * (e.a + e.b));
}

PunktLage lage_ellipse_punkt(const Ellipse& e, TPunkt2 p) {
    const Term x = (Term(p.x) - e.m.x) / e.a;
    const Term y = (Term(p.y) - e.m.y) / e.b;
    const double seite = (quadrat(x) + quadrat(y) - 1).wert();
    if (seite < 0 || ist_nullvektor(p - e.m)) {
        return PunktLage::innen;
    }
    return seite == 0 ? PunktLage::auf : PunktLage::aussen;
}

TGeradeXyd e_tangente(const Ellipse& e, TPunkt2 p) {
    return polare(e, e.zum_einheitskreis(p));
}

std::array<Beruehrung, 2> tangenten_von(const Ellipse& e, TPunkt2 p) {
    const TPunkt2 u = e.zum_einheitskreis(p);
    const auto [u1, u2] = Hesseform{u / laenge(u), 1 / laenge(u)}.sehne();
    return {{{e.vom_einheitskreis(u1), polare(e, u1)}, {e.vom_einheitskreis(u2), polare(e, u2)}}};
}

Schnitt schnitt_ellipse_gerade(const Ellipse& e, const TGeradeXyd& g) {
    const Hesseform h = am_einheitskreis(e, g);
    const bool beruehrt = h.diskriminante() == 0 || beruehrt_fast(e, g, h);
    if (beruehrt || h.diskriminante() < 0) {
        const TPunkt2 b = e.vom_einheitskreis(h.n);
        return {beruehrt ? GeradenLage::tangente : GeradenLage::passante, {b, b}};
    }
    const auto [u1, u2] = h.sehne();
    return {GeradenLage::sekante, {e.vom_einheitskreis(u1), e.vom_einheitskreis(u2)}};
}

TPunkt2 beruehrpunkt(const Ellipse& e, const TGeradeXyd& t) {
    return e.vom_einheitskreis(am_einheitskreis(e, t).n);
}

std::optional<std::array<TPunkt2, 4>> lage_ellipse_ellipse(const Ellipse& e1, const Ellipse& e2) {
    // Where the first is the unit circle, the second is p·x² + q·y² = 1: two linear equations for x² and y².
    const double p = quadrat(e1.a / e2.a).wert();
    const double q = quadrat(e1.b / e2.b).wert();
    const double determinante = differenz(p, q);
    if (!ist_nullvektor(e1.m - e2.m) || determinante == 0) {
        return std::nullopt;
    }
    const double x_quadrat = differenz(1, q) / determinante;
    const double y_quadrat = differenz(p, 1) / determinante;
    if (x_quadrat < 0 || y_quadrat < 0) {
        return std::nullopt;
    }
    const double x = std::sqrt(x_quadrat);
    const double y = std::sqrt(y_quadrat);
    return std::array{e1.vom_einheitskreis({x, y}), e1.vom_einheitskreis({-x, y}),
                      e1.vom_einheitskreis({-x, -y}), e1.vom_einheitskreis({x, -y})};
}

}  // namespace lumarith::ellipse
