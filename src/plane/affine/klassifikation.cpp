#include "plane/affine/klassifikation.h"

#include "core/winkel.h"
#include "plane/affine/elementar.h"

namespace lumarith::affin {
namespace {

struct Fixpunkte {
    Fixmenge menge;
    GenauerPunkt f;
};

/// Does the shift `t` of `abb` lie along `r`? It is asked only of a map with the eigenvalue 1, whose size is
/// that of 1 at least, so that how far t lies from the line along r counts beside 1, as an eigenvalue does.
/// The shift of a map that is rounded is known only up to the rounding noise of its own size. That of an
/// exact map is known exactly, however large it is, and a small shift across it still counts.
bool laengs(const Abbildung& abb, const GenauerPunkt& t, const GenauerPunkt& r) {
    const Genau& gross = r.groesster();
    if (gross.vorzeichen() == 0) {
        return false;
    }
    const TPunkt2 tw = t.wert();
    const TPunkt2 rw = r.wert();
    return (abb.ist_gerundet() && ist_rauschen(kreuz(tw, rw), laenge(tw) * laenge(rw))) ||
           kreuz(t, {r.x / gross, r.y / gross}).neben(1).ist_eingabe_null();
}

/// M - E, exactly: the columns (a, c) and (b, d).
struct MinusEinheit {
    Genau a, c, b, d;

    explicit MinusEinheit(const Abbildung& abb)
        : a(abb.exakt().a1 - 1), c(abb.exakt().a2), b(abb.exakt().b1), d(abb.exakt().b2 - 1) {}

    Genau determinante() const { return a * d - b * c; }
    GenauerPunkt spalte1() const { return {a, c}; }
    GenauerPunkt spalte2() const { return {b, d}; }
};

bool groesser(const GenauerPunkt& p, const GenauerPunkt& q) {
    return abs(p.groesster().exakt()) > abs(q.groesster().exakt());
}

/// The one point that (M - E)·x = -t leaves, without rounding what cancels. None where M - E is singular
/// after all: only a rounded map can get here, where rounding noise that was taken for 0 hid an eigenvalue
/// 1 of its digits.
std::optional<GenauerPunkt> fixpunkt(const Abbildung& abb) {
    const MinusEinheit m_e(abb);
    const auto& [t1, t2] = abb.genaue_t();
    const Genau det = m_e.determinante();
    if (det.vorzeichen() == 0) {
        return std::nullopt;
    }
    return GenauerPunkt{(m_e.b * t2 - m_e.d * t1) / det, (m_e.c * t1 - m_e.a * t2) / det};
}

/// The decided map and its fixed points.
struct Entschieden {
    Abbildung abb;
    Fixpunkte fix;
};

/// Decides the shift of `abb`, whose linear part has the eigenvalues `e` exactly, and so makes the map that
/// has all that the numbers decide, with its fixed set. Where 1 is an eigenvalue and M - E
/// does not vanish, M - E takes every point to a multiple of one column, so that only a shift along it can
/// be undone, and a shift that typed numbers cannot tell from one is taken for it. The line of fixed points
/// is then a row of M - E; its point is where it crosses the y axis, or else the x axis.
Entschieden entscheide(const Abbildung& abb, const Eigenwerte& e) {
    Abbildung m = abb;
    if (!e.hat_eins()) {
        const auto f = fixpunkt(m);
        return {m, f ? Fixpunkte{Fixmenge::punkt, *f} : Fixpunkte{Fixmenge::leer}};
    }
    if (e.fall == Eigenfall::jede_richtung) {
        // Every point moves by t: a translation, however small t is.
        return {m, {ist_nullvektor(m.t()) ? Fixmenge::ebene : Fixmenge::leer}};
    }
    const MinusEinheit m_e(m);
    const GenauerPunkt spalte = groesser(m_e.spalte2(), m_e.spalte1()) ? m_e.spalte2() : m_e.spalte1();
    const GenauerPunkt t = m.genaue_t();
    if (!laengs(m, t, spalte)) {
        return {m, {Fixmenge::leer}};
    }
    if (kreuz(t, spalte).vorzeichen() != 0) {
        const Genau anteil = (t.x * spalte.x + t.y * spalte.y) / (spalte.x * spalte.x + spalte.y * spalte.y);
        m = m.mit_verschiebung({anteil * spalte.x, anteil * spalte.y});
    }
    const GenauerPunkt zeile1{m_e.a, m_e.b};
    const GenauerPunkt zeile2{m_e.c, m_e.d};
    const bool erste = !groesser(zeile2, zeile1);
    const GenauerPunkt& n = erste ? zeile1 : zeile2;
    const Genau rechts = -(erste ? m.exakt().t1 : m.exakt().t2);
    const GenauerPunkt f =
        n.y.vorzeichen() == 0 ? GenauerPunkt{rechts / n.x, 0} : GenauerPunkt{0, rechts / n.y};
    return {m, {Fixmenge::gerade, f}};
}

/// The shift in the axes `v1` and `v2`, for a map that keeps no point, as the normal form shows it. Its part
/// across `richtung()` is what leaves no point in place, as decided. The part along it could be undone by
/// moving the origin, and is 0 where typed numbers cannot tell it from 0 beside the other.
TTrans in_achsen(const GenauerPunkt& g, const Eigenwerte& e) {
    const GenauerPunkt& v1 = e.genau_v1;
    const GenauerPunkt& v2 = e.genau_v2;
    const Genau det = kreuz(v1, v2);
    if (det.vorzeichen() == 0) {
        // Axes are never one direction, but should they be, the shift is shown as it is.
        return g.wert();
    }
    Genau x = kreuz(g, v2) / det;
    Genau y = kreuz(v1, g) / det;
    const bool laengs_v1 = e.k2 == 1;
    Genau& laengs = laengs_v1 ? x : y;
    const Genau& quer = laengs_v1 ? y : x;
    if (laengs.neben(std::abs(quer.wert())).ist_eingabe_null()) {
        laengs = Genau();
    }
    return {x.wert(), y.wert()};
}

AbbName mit_einem_fixpunkt(const Eigenwerte& e) {
    using enum AbbName;
    switch (e.fall) {
        case Eigenfall::kein_wert: return e.flaechenfaktor == 1 ? drehung : drehstreckung;
        case Eigenfall::eine_richtung: return scherstreckung;
        case Eigenfall::zwei_werte: return e.k2 == -e.k1 ? streckspiegelung : euler;
        case Eigenfall::jede_richtung: break;
    }
    return e.k1 == -1 ? punktspiegelung : zentr_streck;
}

/// A map with the eigenvalue 1 keeps a whole line or more, unless a shift along it leaves no point in place.
AbbName mit_eigenwert_eins(const Eigenwerte& e, bool schub) {
    using enum AbbName;
    if (e.fall == Eigenfall::jede_richtung) {
        return schub ? AbbName::verschiebung : identitaet;
    }
    if (e.fall == Eigenfall::eine_richtung) {
        return schub ? schubscherung : scherung;
    }
    if (e.k2 == -1) {
        return schub ? schubspiegelung : schraegspiegelung;
    }
    return schub ? schubparallelstreckung : AbbName::parallelstreckung;
}

/// The points X with det((M - E)·X + t, v) = 0: the line along `v` that the map takes to itself. It passes
/// through the origin where the shift runs along it.
TGeradeXyd fixgerade_ohne_fixpunkt(const Abbildung& abb, const GenauerPunkt& v) {
    const MinusEinheit m_e(abb);
    const GenauerPunkt r = v.y.vorzeichen() == 0 ? GenauerPunkt{-v.x, -v.y} : v;
    const GenauerPunkt t = abb.genaue_t();
    return {kreuz(m_e.spalte1(), r).wert(), kreuz(m_e.spalte2(), r).wert(),
            laengs(abb, t, r) ? 0 : (-kreuz(t, r)).wert()};
}

/// The line along `v` that the map takes to itself, through the fixed point `f` where there is one. `k` is
/// the eigenvalue of `v`, and `anderer` the other one. Exact, since a far fixed point moves the line by
/// what a rounded direction would leave.
std::optional<TGeradeXyd> fixgerade(const Fixpunkte& fix, const Abbildung& abb, const GenauerPunkt& v,
                                    double k, double anderer) {
    if (fix.menge == Fixmenge::punkt ? k == 0 : k != 1) {
        return std::nullopt;
    }
    if (fix.menge != Fixmenge::leer) {
        return TGeradeXyd{v.y.wert(), (-v.x).wert(), kreuz(fix.f, v).wert()};
    }
    // A shear with a shift moves every line along its axis sideways.
    return anderer == 1 ? std::nullopt : std::optional(fixgerade_ohne_fixpunkt(abb, v));
}

/// The complex eigenvalue α + i·β with β > 0, of a map whose discriminant was decided to be negative.
TPunkt2 komplexer_eigenwert(const Abbildung& abb) {
    const GenaueAbbildung& g = abb.exakt();
    const Genau h = (g.a1 - g.b2) / 2;
    return {((g.a1 + g.b2) / 2).wert(), std::sqrt(std::max(0.0, -(h * h + g.a2 * g.b1).wert()))};
}

/// The stretch factor is the root of the determinant, and so exactly 1 for a rotation.
Drehdaten streckfakt_drehwinkel(const Abbildung& abb, const Eigenwerte& e) {
    const TPunkt2 z = komplexer_eigenwert(abb);
    const auto null = [&](auto formel) { return genau(abb, formel).ist_eingabe_null(); };
    return {
        std::sqrt(e.flaechenfaktor), in_grad(std::atan2(z.y, z.x)),
        null([](const auto& m) { return m.a1 - m.b2; }) && null([](const auto& m) { return m.a2 + m.b1; })};
}

}  // namespace

Klassifikation klassifiziere(const Abbildung& abb) {
    const auto [e, linear] = entscheide_eigenwerte(abb);
    const auto [m, fix] = entscheide(linear, e);
    Klassifikation k{e, std::nullopt, fix.menge, fix.f.wert()};
    if (abb.regulaer()) {
        k.name = fix.menge == Fixmenge::punkt ? mit_einem_fixpunkt(k)
                                              : mit_eigenwert_eins(k, fix.menge == Fixmenge::leer);
    }
    // A translation has its own axes: t and its normal.
    if (k.fall == Eigenfall::jede_richtung && fix.menge == Fixmenge::leer) {
        const GenauerPunkt t = m.genaue_t();
        k.setze_achsen(t, bestimme_v2(t));
    }
    if (fix.menge == Fixmenge::leer) {
        k.schub = in_achsen(m.genaue_t(), k);
    }
    switch (k.fall) {
        case Eigenfall::zwei_werte: k.fixgerade2 = fixgerade(fix, m, k.genau_v2, k.k2, k.k1); [[fallthrough]];
        case Eigenfall::eine_richtung: k.fixgerade1 = fixgerade(fix, m, k.genau_v1, k.k1, k.k2); break;
        case Eigenfall::kein_wert: {
            k.drehung = streckfakt_drehwinkel(m, k);
            // M·v1 = α·v1 + β·v2. A discriminant too small for a double leaves β 0, and the axes at right
            // angles.
            const double beta = komplexer_eigenwert(m).y;
            k.setze_achsen(k.genau_v1, beta > 0 ? TPunkt2{(m.a1() - m.b2()).wert() / 2, m.a2().wert()} / beta
                                                : bestimme_v2(k.v1));
            break;
        }
        case Eigenfall::jede_richtung: break;
    }
    return k;
}

Abbildung wie_entschieden(const Abbildung& abb) {
    const auto [e, linear] = entscheide_eigenwerte(abb);
    return entscheide(linear, e).abb;
}

Abbildung normalform(const Abbildung& abb, const Klassifikation& k) {
    if (k.drehung) {
        const auto [alpha, beta] = komplexer_eigenwert(abb);
        return {alpha, beta, -beta, alpha};
    }
    const double scherung =
        k.fall == Eigenfall::eine_richtung ? koordinaten(abb.m() * k.v2, k.v1, k.v2).x : 0;
    return {k.k1, 0, scherung, k.k2, k.schub.x, k.schub.y};
}

}  // namespace lumarith::affin
