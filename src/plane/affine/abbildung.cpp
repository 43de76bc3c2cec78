#include "plane/affine/abbildung.h"

#include <array>

#include "plane/affine/elementar.h"

namespace lumarith::affin {
namespace {

/// The entries in the order in which they are counted.
template <class Zahl>
constexpr std::array<Zahl Eintraege<Zahl>::*, 6> stellen{&Eintraege<Zahl>::a1, &Eintraege<Zahl>::a2,
                                                         &Eintraege<Zahl>::b1, &Eintraege<Zahl>::b2,
                                                         &Eintraege<Zahl>::t1, &Eintraege<Zahl>::t2};

/// `f` of each entry.
template <class Zahl, class F>
auto je_eintrag(const Eintraege<Zahl>& e, F f) {
    using Ergebnis = decltype(f(e.a1));
    Eintraege<Ergebnis> neu;
    for (std::size_t i = 0; i < stellen<Zahl>.size(); ++i) {
        neu.*stellen<Ergebnis>[i] = f(e.*stellen<Zahl>[i]);
    }
    return neu;
}

template <class Zahl>
Eintraege<Zahl> verkettet(const Eintraege<Zahl>& danach, const Eintraege<Zahl>& zuerst) {
    const auto& [a1, a2, b1, b2, t1, t2] = danach;
    return {a1 * zuerst.a1 + b1 * zuerst.a2,      a2 * zuerst.a1 + b2 * zuerst.a2,
            a1 * zuerst.b1 + b1 * zuerst.b2,      a2 * zuerst.b1 + b2 * zuerst.b2,
            a1 * zuerst.t1 + b1 * zuerst.t2 + t1, a2 * zuerst.t1 + b2 * zuerst.t2 + t2};
}

/// The inverse times the determinant.
template <class Zahl>
Eintraege<Zahl> adjunkte(const Eintraege<Zahl>& m) {
    return {m.b2, -m.a2, -m.b1, m.a1, m.b1 * m.t2 - m.b2 * m.t1, m.a2 * m.t1 - m.a1 * m.t2};
}

/// The decimals of the doubles.
GenaueAbbildung dezimalen(const Eintraege<Term>& terme) {
    return je_eintrag(terme, [](const Term& t) { return Genau(t.wert()); });
}

/// The map with the linear part of `linear` that keeps `f`.
Abbildung um(TPunkt2 f, const Abbildung& linear) {
    return verkette(verschiebung(f), verkette(linear, verschiebung(-f)));
}

/// Takes (0, 0), (1, 0) and (0, 1) to the three points.
Abbildung auf_dreieck(const GenauerPunkt& p, const GenauerPunkt& q, const GenauerPunkt& r) {
    return Abbildung(GenaueAbbildung{q.x - p.x, q.y - p.y, r.x - p.x, r.y - p.y, p.x, p.y});
}

}  // namespace

Abbildung::Abbildung(Term a1, Term a2, Term b1, Term b2, Term t1, Term t2)
    : Abbildung({a1, a2, b1, b2, t1, t2}, dezimalen({a1, a2, b1, b2, t1, t2}), false) {}

Abbildung::Abbildung(const GenaueAbbildung& exakt)
    : Abbildung(je_eintrag(exakt, [](const Genau& g) { return Term(g.wert()); }), exakt, false) {}

Abbildung::Abbildung(const Eintraege<Term>& terme, const GenaueAbbildung& exakt, bool gerundet)
    : terme_(terme),
      exakt_(je_eintrag(exakt, [](const Genau& g) { return g.als_gegeben(); })),
      gerundet_(gerundet) {}

Abbildung Abbildung::gerundet(const Eintraege<Term>& terme) {
    return {terme, dezimalen(terme), true};
}

bool Abbildung::regulaer() const {
    return !genaue_determinante(*this).ist_eingabe_null();
}

Abbildung Abbildung::mit_matrix(const Genau& neu_a1, const Genau& neu_a2, const Genau& neu_b1,
                                const Genau& neu_b2, bool auch_gerundet) const {
    const GenaueAbbildung neu{neu_a1, neu_a2, neu_b1, neu_b2, exakt_.t1, exakt_.t2};
    if (!auch_gerundet && !gerundet_) {
        return Abbildung(neu);
    }
    const auto term = [](const Genau& g) { return Term(g.wert()); };
    return gerundet({term(neu_a1), term(neu_a2), term(neu_b1), term(neu_b2), terme_.t1, terme_.t2}, neu);
}

Abbildung Abbildung::mit_verschiebung(const GenauerPunkt& t) const {
    const GenaueAbbildung neu{exakt_.a1, exakt_.a2, exakt_.b1, exakt_.b2, t.x, t.y};
    if (!gerundet_) {
        return Abbildung(neu);
    }
    return gerundet({terme_.a1, terme_.a2, terme_.b1, terme_.b2, t.x.wert(), t.y.wert()}, neu);
}

Abbildung Abbildung::mit_zuwachs(std::size_t stelle, int delta) const {
    GenaueAbbildung genau_neu = exakt_;
    Genau& genau_eintrag = genau_neu.*stellen<Genau>.at(stelle);
    genau_eintrag = genau_eintrag + delta;
    if (!gerundet_) {
        return Abbildung(genau_neu);
    }
    Eintraege<Term> neu = terme_;
    Term& eintrag = neu.*stellen<Term>.at(stelle);
    eintrag = eintrag + delta;
    return gerundet(neu, genau_neu);
}

TPunkt2 Abbildung::operator()(TPunkt2 p) const {
    // The point plus how far it moves, which is exactly 0 where only rounding noise is left: so that a fixed
    // point, however far out, is its own image.
    const auto& [a1, a2, b1, b2, t1, t2] = terme_;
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
    const Genau det = genaue_determinante(abb);
    const Eintraege<Genau> genau_mal_det = adjunkte(abb.exakt());
    if (!abb.ist_gerundet()) {
        return Abbildung(je_eintrag(genau_mal_det, [&](const Genau& g) { return g / det; }));
    }
    // Each entry is a quotient of exact terms, so that a determinant that cancels moves no digit. The sizes
    // are those of the formula in doubles: the error of a common divisor scales all coefficients alike.
    // Charged to each of them on its own, it would drown the determinant of a map from a thin triangle.
    const double d = abb.determinante().wert();
    const GenaueAbbildung exakt = je_eintrag(genau_mal_det, [&](const Genau& g) { return g / det; });
    Eintraege<Term> inverse = adjunkte(abb.terme());
    for (std::size_t i = 0; i < stellen<Term>.size(); ++i) {
        Term& eintrag = inverse.*stellen<Term>[i];
        eintrag = Term::mit_wert(eintrag / d, (exakt.*stellen<Genau>[i]).wert());
    }
    return Abbildung::gerundet(inverse, exakt);
}

Abbildung verkette(const Abbildung& danach, const Abbildung& zuerst) {
    if (!danach.ist_gerundet() && !zuerst.ist_gerundet()) {
        return Abbildung(verkettet(danach.exakt(), zuerst.exakt()));
    }
    return Abbildung::gerundet(verkettet(danach.terme(), zuerst.terme()),
                               verkettet(danach.exakt(), zuerst.exakt()));
}

std::optional<Abbildung> berechne_aff_gln_p3(const Punktpaar& p, const Punktpaar& q, const Punktpaar& r) {
    const auto zurueck = invertiere_abb(auf_dreieck(p.p, q.p, r.p));
    if (!zurueck) {
        return std::nullopt;
    }
    return verkette(auf_dreieck(p.bild, q.bild, r.bild), *zurueck);
}

std::optional<Abbildung> berechne_aff_gln_pg(const Punktpaar& p, const GenaueGerade& g_fix_p) {
    // Every point moves along P' - P, in proportion to how far it is from the line.
    const auto& [x, y, d] = g_fix_p;
    const Genau abstand = x * p.p.x + y * p.p.y - d;
    if (abstand.vorzeichen() == 0) {
        return std::nullopt;
    }
    const Genau ux = (p.bild.x - p.p.x) / abstand;
    const Genau uy = (p.bild.y - p.p.y) / abstand;
    return Abbildung(GenaueAbbildung{Genau(1) + ux * x, uy * x, ux * y, Genau(1) + uy * y, -ux * d, -uy * d});
}

std::optional<TGeradeXyd> bild_gerade_xyd(const TGeradeXyd& g, const Abbildung& abb) {
    // The normal is the image of the direction (-y, x), turned left. Each part is computed exactly, since
    // large entries cancel in it as in the determinant.
    const auto normale_x = [&](const auto& m) { return m.a2 * g.y - m.b2 * g.x; };
    const auto normale_y = [&](const auto& m) { return m.b1 * g.x - m.a1 * g.y; };
    const Genau x = genau(abb, normale_x);
    const Genau y = genau(abb, normale_y);
    if (x.vorzeichen() == 0 && y.vorzeichen() == 0) {
        return std::nullopt;
    }
    const Genau d = genau(abb, [&](const auto& m) {
        return normale_x(m) * m.t1 + normale_y(m) * m.t2 - (m.a1 * m.b2 - m.a2 * m.b1) * g.d;
    });
    return TGeradeXyd{x.wert(), y.wert(), d.wert()};
}

RechtwinkelPaar invariantes_rechtwinkel_paar(const Abbildung& abb) {
    const Genau c = genau(abb, [](const auto& m) { return m.a1 * m.b1 + m.a2 * m.b2; });
    if (c.vorzeichen() == 0) {
        return {{1, 0}, {0, 1}};
    }
    // The slopes solve m² - 2·h·m - 1 = 0. The one that is computed suffers no cancellation.
    const Genau b =
        genau(abb, [](const auto& m) { return m.b1 * m.b1 + m.b2 * m.b2 - m.a1 * m.a1 - m.a2 * m.a2; });
    const double h = (b / (Genau(2) * c)).wert();
    const double steil = std::abs(h) + std::hypot(h, 1);
    const double m = h >= 0 ? steil : 1 / steil;
    return {{1, m}, {1, -1 / m}};
}

}  // namespace lumarith::affin
