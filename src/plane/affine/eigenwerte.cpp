#include "plane/affine/eigenwerte.h"

#include <algorithm>

namespace lumarith::affin {
namespace {

/// `e` with the directions `v1` and `v2`.
Eigenwerte mit_richtungen(Eigenwerte e, const GenauerPunkt& v1, const GenauerPunkt& v2) {
    e.setze_achsen(v1, v2);
    return e;
}

/// The eigenvalues are mitte ± √D, with D = h² + a2·b1 and h = (a1 - b2)/2, all exact.
struct Charakteristik {
    Genau mitte;
    Genau h;
    Genau d;
    Genau det;
    bool singulaer;
};

Charakteristik charakteristik(const Abbildung& abb) {
    const Genau h = genau(abb, [](const auto& m) { return (m.a1 - m.b2) / 2; });
    const Genau produkt = genau(abb, [](const auto& m) { return m.a2 * m.b1; });
    // D cancels where the map has only one eigen direction, and is 0 then by the rule that judges the map.
    const auto& [a1, a2, b1, b2, t1, t2] = abb.terme();
    const Term d_term = (a1 - b2) / 2 * ((a1 - b2) / 2) + a2 * b1;
    const Genau d = h * h + produkt;
    const bool d_null = d_term.ist_null() && (abb.ist_gerundet() || d.ist_eingabe_null());
    return {genau(abb, [](const auto& m) { return (m.a1 + m.b2) / 2; }), h, d_null ? Genau() : d,
            genaue_determinante(abb), !abb.regulaer()};
}

/// Does mitte + seite·√D lie within `eingabegrenze` of `ziel`? The difference is of the size 1 at least, so
/// that the rule for typed numbers asks for 1e-8 exactly, here without any rounding of the root.
bool nahe(const Charakteristik& c, int seite, double ziel) {
    const mpq_class x = seite * (mpq_class(ziel) - c.mitte.exakt());
    const mpq_class unten = x - genaue_eingabegrenze();
    const mpq_class oben = x + genaue_eingabegrenze();
    const mpq_class& d = c.d.exakt();
    return oben >= 0 && d <= oben * oben && (unten <= 0 || d >= unten * unten);
}

/// Is `k`, as decided, the root on `seite` itself? Only 0, 1 and -1 are ever put in place of a root.
bool unveraendert(const Charakteristik& c, int seite, double k) {
    if (k != 0 && std::abs(k) != 1) {
        return true;
    }
    const mpq_class x = seite * (mpq_class(k) - c.mitte.exakt());
    return x >= 0 && c.d.exakt() == x * x;
}

/// The root on `seite`, of the value `wurzel`, as decided: 1 or -1 where it lies within the tolerance.
double entschieden(const Charakteristik& c, int seite, double wurzel) {
    for (const double ziel : {1.0, -1.0}) {
        if (nahe(c, seite, ziel)) {
            return ziel;
        }
    }
    return wurzel;
}

/// The entries off the diagonal as the map is judged: 0 where they are only the rounding noise of a map that
/// is rounded.
struct Nebendiagonale {
    Genau a2, b1;

    explicit Nebendiagonale(const Abbildung& abb)
        : a2(genau(abb, [](const auto& m) { return m.a2; })),
          b1(genau(abb, [](const auto& m) { return m.b1; })) {}
};

/// A direction (1, m), or else (0, 1).
GenauerPunkt normiert(const GenauerPunkt& v) {
    if (v.x.vorzeichen() == 0) {
        return {0, 1};
    }
    return {1, v.y / v.x};
}

/// The direction of the eigenvalue `k`, which lies `abweichung` above half the trace. It is computed exactly
/// from k, so that a line along it through a far fixed point lies where it should.
GenauerPunkt bestimme_eigenvekt(const Abbildung& abb, const Charakteristik& c, const Genau& k,
                                double abweichung) {
    // Each row of M - k·E gives the direction. Of the two, take the one that is free of cancellation.
    const Nebendiagonale neben(abb);
    const GenauerPunkt oben{neben.b1, k - abb.exakt().a1};
    const GenauerPunkt unten{k - abb.exakt().b2, neben.a2};
    const bool oben_null = oben.x.vorzeichen() == 0 && oben.y.vorzeichen() == 0;
    return normiert(abweichung * c.h.wert() <= 0 && !oben_null ? oben : unten);
}

/// The two roots, the larger first, and on which side of half the trace the larger lies.
struct Wurzeln {
    double gross;
    double klein;
    int seite_gross;
};

Wurzeln wurzeln(const Charakteristik& c) {
    const double w = std::sqrt(c.d.wert());
    const double mitte = c.mitte.wert();
    // The root that is computed suffers no cancellation; the other follows from their product, or from their
    // sum where that is 0.
    const int seite = mitte < 0 ? -1 : 1;
    const double gross = mitte + seite * w;
    return {gross, mitte == 0 ? -gross : c.det.wert() / gross, seite};
}

/// A root of the characteristic equation as decided: on which side of half the trace it lies, and `k`,
/// which is the root itself unless it `veraendert`.
struct Wurzel {
    int seite;
    double k;
    bool veraendert;
};

/// A map with a 0 off the diagonal has its eigenvalues on the diagonal, the larger one above half the trace.
bool dreieckig(const Abbildung& abb) {
    const Nebendiagonale neben(abb);
    return neben.a2.vorzeichen() == 0 || neben.b1.vorzeichen() == 0;
}

/// Nothing off the diagonal.
bool diagonal(const Abbildung& abb) {
    const Nebendiagonale neben(abb);
    return neben.a2.vorzeichen() == 0 && neben.b1.vorzeichen() == 0;
}

/// Such a map with the eigenvalues as decided in their places. Its zeros, and so its directions, stay.
Abbildung auf_der_diagonale(const Abbildung& abb, const Wurzel& p, const Wurzel& q) {
    const GenaueAbbildung& g = abb.exakt();
    const bool a1_oben = g.a1 >= g.b2;
    const auto eintrag = [&](bool oben, const Genau& bisher) {
        const Wurzel& w = (p.seite == 1) == oben ? p : q;
        return w.veraendert ? Genau(w.k) : bisher;
    };
    return abb.mit_matrix(eintrag(a1_oben, g.a1), g.a2, g.b1, eintrag(!a1_oben, g.b2));
}

/// The map M - β·Mᵀ + γ·E, whose eigenvalues have the sum `summe` and a discriminant ((k1 - k2)/2)² that is
/// `abnahme` less than D. Of all the changes to M that make these two hold, it is the smallest to first
/// order: it moves M along the gradients of trace and determinant, E and the cofactor matrix tr(M)·E - Mᵀ.
/// So it moves no entry much where the eigenvalues lie close together and the directions are ill
/// determined. For a map with a 0 off the diagonal it would make that entry tiny instead, and with it a
/// direction that was a coordinate axis. β is the smaller root of D·β² - R·β + abnahme = 0, with R = 2h² +
/// a2² + b1², and γ follows from the trace. Each entry is computed from the exact entries, but β is a root:
/// the map is rounded, and its shift is judged by the rule for noise too.
Abbildung mit_eigenwerten(const Abbildung& abb, const Charakteristik& c, const Genau& summe, double abnahme) {
    const GenaueAbbildung& g = abb.exakt();
    const double d = c.d.wert();
    const double r = (Genau(2) * c.h * c.h + g.a2 * g.a2 + g.b1 * g.b1).wert();
    const Genau beta = 2 * abnahme / (r + std::sqrt(std::max(0.0, r * r - 4 * d * abnahme)));
    const Genau gamma = (summe - (1 - beta) * 2 * c.mitte) / 2;
    return abb.mit_matrix(g.a1 - beta * g.a1 + gamma, g.a2 - beta * g.b1, g.b1 - beta * g.a2,
                          g.b2 - beta * g.b2 + gamma, true);
}

bool b1_ist_groesser(const Abbildung& abb) {
    return std::abs(abb.b1().wert()) >= std::abs(abb.a2().wert());
}

/// Is `w` 0 beside the 1 or -1 that an eigenvalue was taken for?
bool null_neben_eins(const Genau& w) {
    return w.neben(1).ist_eingabe_null();
}

/// The double eigenvalue `k`, kept by every direction.
EigenEntscheidung jede_richtung(const Abbildung& abb, const Charakteristik& c, double k) {
    const Eigenwerte e{Eigenfall::jede_richtung, k, k, {1, 0}, {0, 1}, k * k};
    if (c.d.vorzeichen() == 0 && unveraendert(c, 1, k) && diagonal(abb)) {
        return {e, abb};
    }
    return {e, abb.mit_matrix(k, 0, 0, k)};
}

/// The double eigenvalue `k` of a shear. Its direction is that of the larger entry off the diagonal, a row
/// of M - k·E, in the map that has k exactly.
EigenEntscheidung eine_richtung(const Abbildung& abb, const Charakteristik& c, double k) {
    const Abbildung m = c.d.vorzeichen() == 0 && unveraendert(c, 1, k) ? abb
                        : dreieckig(abb) ? auf_der_diagonale(abb, {1, k, true}, {-1, k, true})
                                         : mit_eigenwerten(abb, c, Genau(2) * k, c.d.wert());
    const Genau h = genau(m, [](const auto& e) { return (e.a1 - e.b2) / 2; });
    const Nebendiagonale neben(m);
    const GenauerPunkt v1 =
        normiert(b1_ist_groesser(m) ? GenauerPunkt{neben.b1, -h} : GenauerPunkt{h, neben.a2});
    return {mit_richtungen({Eigenfall::eine_richtung, k, k, {}, {}, k * k}, v1, bestimme_v2(v1)), m};
}

EigenEntscheidung zwei_werte(const Abbildung& abb, const Charakteristik& c, const Wurzel& p,
                             const Wurzel& q) {
    Abbildung m = abb;
    const double w = std::sqrt(c.d.wert());
    if (dreieckig(abb)) {
        m = auf_der_diagonale(abb, p, q);
    } else if (p.veraendert && q.veraendert) {
        const Genau halbe_differenz = (Genau(p.k) - q.k) / 2;
        m = mit_eigenwerten(abb, c, Genau(p.k) + q.k, (c.d - halbe_differenz * halbe_differenz).wert());
    } else if (p.veraendert || q.veraendert) {
        // One root moves by δ, and the other stays where it is.
        const Wurzel& neu = p.veraendert ? p : q;
        const double delta = (Genau(neu.k) - c.mitte).wert() - neu.seite * w;
        m = mit_eigenwerten(abb, c, Genau(2) * c.mitte + delta, -(neu.seite * w * delta + delta * delta / 4));
    }
    const Charakteristik c_m = charakteristik(m);
    const Wurzeln wurzeln_m = wurzeln(c_m);
    // The eigenvalue of a root as exactly as it is known: as decided, as the entry on the diagonal, or else
    // as the root itself or as half the trace and the distance from it, whichever of the two doubles is
    // smaller and so the nearer in the last place.
    const auto eigenwert = [&](const Wurzel& r, double abweichung) {
        if (r.veraendert) {
            return Genau(r.k);
        }
        const GenaueAbbildung& g = m.exakt();
        if (dreieckig(m)) {
            return (r.seite == 1) == (g.a1 >= g.b2) ? g.a1 : g.b2;
        }
        const double k = r.seite == wurzeln_m.seite_gross ? wurzeln_m.gross : wurzeln_m.klein;
        return std::abs(k) <= std::abs(abweichung) ? Genau(k) : c_m.mitte + abweichung;
    };
    const auto richtung = [&](const Wurzel& r) {
        const double abweichung =
            r.veraendert ? (Genau(r.k) - c_m.mitte).wert() : r.seite * std::sqrt(c_m.d.wert());
        return bestimme_eigenvekt(m, c_m, eigenwert(r, abweichung), abweichung);
    };
    const Wurzel& oben = p.k > q.k ? p : q;
    const Wurzel& unten = p.k > q.k ? q : p;
    return {mit_richtungen({Eigenfall::zwei_werte, oben.k, unten.k, {}, {}, std::abs(p.k * q.k)},
                           richtung(oben), richtung(unten)),
            m};
}

/// The double eigenvalue `k`, or two taken for it. Every direction keeps it where nothing is left off the
/// diagonal, or where k is 1 or -1 and nothing of M - k·E is left that typed numbers can tell from 0 beside
/// it; else the map is a shear.
EigenEntscheidung ein_wert(const Abbildung& abb, const Charakteristik& c, double k) {
    const GenaueAbbildung& g = abb.exakt();
    const bool verschwindet = std::abs(k) == 1 ? null_neben_eins(g.a1 - k) && null_neben_eins(g.a2) &&
                                                     null_neben_eins(g.b1) && null_neben_eins(g.b2 - k)
                                               : diagonal(abb);
    return verschwindet ? jede_richtung(abb, c, k) : eine_richtung(abb, c, k);
}

/// A determinant that was decided to be 0 leaves the eigenvalues 0 and the trace, which is 1 or -1 where it
/// lies within the tolerance of that. Where the trace is 0 too, the map takes the plane to a line and that
/// line to a point, or is 0.
EigenEntscheidung singulaer(const Abbildung& abb, const Charakteristik& c) {
    const Genau spur = Genau(2) * c.mitte;
    double k = spur.wert();
    for (const double ziel : {1.0, -1.0}) {
        if ((spur - ziel).neben(1).ist_eingabe_null()) {
            k = ziel;
        }
    }
    if (k == 0) {
        return diagonal(abb) && c.h.vorzeichen() == 0 ? jede_richtung(abb, c, 0) : eine_richtung(abb, c, 0);
    }
    const bool det_null = c.det.vorzeichen() == 0;
    const int seite = k > 0 ? 1 : -1;
    return zwei_werte(abb, c, {seite, k, !det_null || k != spur}, {-seite, 0, !det_null});
}

}  // namespace

EigenEntscheidung entscheide_eigenwerte(const Abbildung& abb) {
    const Charakteristik c = charakteristik(abb);
    if (c.d.vorzeichen() < 0) {
        // A determinant that was decided to be 1 makes a rotation of the same angle.
        if (!(c.det - 1).ist_eingabe_null() || c.det == 1) {
            return {{.flaechenfaktor = c.det.wert()}, abb};
        }
        const Genau faktor = 1 / std::sqrt(c.det.wert());
        const GenaueAbbildung& g = abb.exakt();
        return {{.flaechenfaktor = 1},
                abb.mit_matrix(g.a1 * faktor, g.a2 * faktor, g.b1 * faktor, g.b2 * faktor, true)};
    }
    if (c.singulaer) {
        return singulaer(abb, c);
    }
    if (c.d.vorzeichen() == 0) {
        return ein_wert(abb, c, entschieden(c, 1, c.mitte.wert()));
    }
    const auto [gross, klein, seite] = wurzeln(c);
    const Wurzel p{seite, entschieden(c, seite, gross)};
    const Wurzel q{-seite, entschieden(c, -seite, klein)};
    if (p.k == q.k) {
        return ein_wert(abb, c, p.k);
    }
    return zwei_werte(abb, c, {p.seite, p.k, !unveraendert(c, p.seite, p.k)},
                      {q.seite, q.k, !unveraendert(c, q.seite, q.k)});
}

Eigenwerte eigen_werte_vekt(const Abbildung& abb) {
    return entscheide_eigenwerte(abb).werte;
}

Eigenwerte wurzeln_der_charakteristischen_gleichung(const Abbildung& abb) {
    const Charakteristik c = charakteristik(abb);
    if (c.d.vorzeichen() < 0) {
        return {};
    }
    if (c.d.vorzeichen() == 0) {
        return {Eigenfall::eine_richtung, c.mitte.wert(), c.mitte.wert()};
    }
    const auto [gross, klein, seite] = wurzeln(c);
    return {Eigenfall::zwei_werte, std::max(gross, klein), std::min(gross, klein)};
}

TPunkt2 bestimme_v2(TPunkt2 v1) {
    return bestimme_v2(GenauerPunkt(v1)).wert();
}

GenauerPunkt bestimme_v2(const GenauerPunkt& v1) {
    if (v1.x.vorzeichen() == 0) {
        return {1, 0};
    }
    return v1.y.vorzeichen() == 0 ? GenauerPunkt{0, 1} : GenauerPunkt{v1.y, -v1.x};
}

}  // namespace lumarith::affin
