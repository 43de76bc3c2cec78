#include "plane/affine/abbildung.h"

#include "plane/affine/elementar.h"

namespace lumarith::affin {
namespace {

/// The map with the linear part of `linear` that keeps `f`.
Abbildung um(TPunkt2 f, const Abbildung& linear) {
    return verkette(verschiebung(f), verkette(linear, verschiebung(-f)));
}

/// Takes (0, 0), (1, 0) and (0, 1) to the three points. Its entries are differences, with their noise.
Abbildung auf_dreieck(TPunkt2 p, TPunkt2 q, TPunkt2 r) {
    return {Term(q.x) - p.x, Term(q.y) - p.y, Term(r.x) - p.x, Term(r.y) - p.y, p.x, p.y, true};
}

}  // namespace

bool Abbildung::regulaer() const {
    return !genaue_determinante(*this).ist_eingabe_null();
}

TPunkt2 Abbildung::operator()(TPunkt2 p) const {
    // The point plus how far it moves, which is exactly 0 where only rounding noise is left: so that a fixed
    // point, however far out, is its own image.
    return {p.x + ((a1 - 1) * p.x + b1 * p.y + t1).wert(), p.y + (a2 * p.x + (b2 - 1) * p.y + t2).wert()};
}

Abbildung verschiebung(TTrans t) {
    return {1, 0, 0, 1, t.x, t.y};
}

Abbildung zentrische_streckung(TPunkt2 f, double k) {
    return um(f, {k, 0, 0, k});
}

Abbildung parallelstreckung(TPunkt2 f, TPunkt2 achse, TPunkt2 richtung, double k) {
    const auto bild = [&](TPunkt2 v) { return v + (k - 1) * koordinaten(v, achse, richtung).y * richtung; };
    const TPunkt2 a = bild({1, 0});
    const TPunkt2 b = bild({0, 1});
    return um(f, {a.x, a.y, b.x, b.y});
}

std::optional<Abbildung> invertiere_abb(const Abbildung& abb) {
    if (!abb.regulaer()) {
        return std::nullopt;
    }
    // Each entry is a quotient of exact terms, so that a determinant that cancels moves no digit. The sizes
    // are those of the formula in doubles: the error of a common divisor scales all coefficients alike.
    // Charged to each of them on its own, it would drown the determinant of a map from a thin triangle.
    const GenaueAbbildung g(abb);
    const Genau det = genaue_determinante(abb);
    const double d = abb.determinante().wert();
    const auto& [a1, a2, b1, b2, t1, t2, berechnet] = abb;
    const auto genau_durch = [&](const Term& term, const Genau& zaehler) {
        return Term::mit_wert(term / d, (zaehler / det).wert());
    };
    return Abbildung{genau_durch(b2, g.b2),
                     genau_durch(-a2, -g.a2),
                     genau_durch(-b1, -g.b1),
                     genau_durch(a1, g.a1),
                     genau_durch(b1 * t2 - b2 * t1, g.b1 * g.t2 - g.b2 * g.t1),
                     genau_durch(a2 * t1 - a1 * t2, g.a2 * g.t1 - g.a1 * g.t2),
                     true};
}

Abbildung verkette(const Abbildung& danach, const Abbildung& zuerst) {
    const auto& [a1, a2, b1, b2, t1, t2, berechnet] = danach;
    return {a1 * zuerst.a1 + b1 * zuerst.a2,
            a2 * zuerst.a1 + b2 * zuerst.a2,
            a1 * zuerst.b1 + b1 * zuerst.b2,
            a2 * zuerst.b1 + b2 * zuerst.b2,
            a1 * zuerst.t1 + b1 * zuerst.t2 + t1,
            a2 * zuerst.t1 + b2 * zuerst.t2 + t2,
            true};
}

std::optional<Abbildung> berechne_aff_gln_p3(const Punktpaar& p, const Punktpaar& q, const Punktpaar& r) {
    const auto zurueck = invertiere_abb(auf_dreieck(p.p, q.p, r.p));
    if (!zurueck) {
        return std::nullopt;
    }
    return verkette(auf_dreieck(p.bild, q.bild, r.bild), *zurueck);
}

std::optional<Abbildung> berechne_aff_gln_pg(const Punktpaar& p, const TGeradeXyd& g_fix_p) {
    // Every point moves along P' - P, in proportion to how far it is from the line.
    const double abstand = eingesetzt(g_fix_p, p.p).wert();
    if (abstand == 0) {
        return std::nullopt;
    }
    const auto [x, y, d] = g_fix_p;
    const Term ux = (Term(p.bild.x) - p.p.x) / abstand;
    const Term uy = (Term(p.bild.y) - p.p.y) / abstand;
    return Abbildung{1 + ux * x, uy * x, ux * y, 1 + uy * y, -ux * d, -uy * d, true};
}

std::optional<TGeradeXyd> bild_gerade_xyd(const TGeradeXyd& g, const Abbildung& abb) {
    // The normal is the image of the direction (-y, x), turned left.
    const Term x = abb.a2 * g.y - abb.b2 * g.x;
    const Term y = abb.b1 * g.x - abb.a1 * g.y;
    if (x.ist_null() && y.ist_null()) {
        return std::nullopt;
    }
    return TGeradeXyd{x.wert(), y.wert(), (x * abb.t1 + y * abb.t2 - abb.determinante() * g.d).wert()};
}

RechtwinkelPaar invariantes_rechtwinkel_paar(const Abbildung& abb) {
    const Term c = abb.a1 * abb.b1 + abb.a2 * abb.b2;
    if (c.ist_null()) {
        return {{1, 0}, {0, 1}};
    }
    // The slopes solve m² - 2·h·m - 1 = 0. The one that is computed suffers no cancellation.
    const Term b = abb.b1 * abb.b1 + abb.b2 * abb.b2 - abb.a1 * abb.a1 - abb.a2 * abb.a2;
    const double h = b.wert() / (2 * c.wert());
    const double steil = std::abs(h) + std::hypot(h, 1);
    const double m = h >= 0 ? steil : 1 / steil;
    return {{1, m}, {1, -1 / m}};
}

}  // namespace lumarith::affin
