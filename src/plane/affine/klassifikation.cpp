#include "plane/affine/klassifikation.h"

#include "core/winkel.h"
#include "plane/affine/elementar.h"

namespace lumarith::affin {
namespace {

struct Fixpunkte {
    Fixmenge menge;
    TPunkt2 f;
};

/// Is `t` a multiple of `r`? Where eigenvalues were taken for what the numbers only come near, directions are
/// known only as well as typed numbers tell, and the angle between the two decides. Else their coordinates
/// do, as the products of a determinant: a tiny entry is then what it is.
bool laengs(TTrans t, TPunkt2 r, const Eigenwerte& e) {
    if (e.eingerastet) {
        return std::abs(kreuz(t, r)) <= eingabegrenze * laenge(t) * laenge(r);
    }
    return parallel_wie_getippt(t, r);
}

/// The shift in the axes `v1` and `v2`, with 0 for a part where it lies along the other axis.
TTrans in_achsen(TTrans t, const Eigenwerte& e) {
    TTrans u = koordinaten(t, e.v1, e.v2);
    if (laengs(t, e.v2, e)) {
        u.x = 0;
    }
    if (laengs(t, e.v1, e)) {
        u.y = 0;
    }
    return u;
}

/// The point of a line along `r` where it crosses the y axis, or the x axis if it is parallel to the y axis.
TPunkt2 achsenpunkt(TPunkt2 p, TPunkt2 r) {
    return r.x == 0 ? TPunkt2{p.x, 0} : TPunkt2{0, differenz(p.y, p.x / r.x * r.y)};
}

/// Solves (M - E)·x = -t, as the eigenvalues have decided whether M - E is regular.
Fixpunkte bestimme_fixmengen(const Abbildung& abb, const Eigenwerte& e) {
    const Abbildung m_e = abb.minus_einheit();
    const Term a = m_e.a1;
    const Term d = m_e.b2;
    const TPunkt2 zaehler{(abb.b1 * abb.t2 - d * abb.t1).wert(), (abb.a2 * abb.t1 - a * abb.t2).wert()};
    if (!e.hat_eins()) {
        return {Fixmenge::punkt, zaehler / fixdeterminante(abb).wert()};
    }
    const TTrans t = abb.t();
    if (e.fall == Eigenfall::jede_richtung) {
        return {ist_nullvektor(t) ? Fixmenge::ebene : Fixmenge::leer};
    }
    if (!fixdeterminante(abb).ist_null()) {
        // The eigenvalue 1 was all but 1, and the numbers themselves fix one point. The line through it along
        // the axis is fixed where it moves its point nearest the origin by no more than typed numbers tell:
        // by `eingabegrenze` of the size of the terms, as errors spread to first order.
        const TPunkt2 p = zaehler / fixdeterminante(abb).wert();
        const TPunkt2 r = e.achse();
        const TPunkt2 fuss = p - s_produkt(p, r) / s_produkt(r, r) * r;
        const double groesse =
            laenge(TPunkt2{abb.a1.wert(), abb.a2.wert()}) + laenge(TPunkt2{abb.b1.wert(), abb.b2.wert()});
        if (abstand2(abb(fuss), fuss) > eingabegrenze * (laenge(t) + (2 * groesse + 1) * laenge(fuss))) {
            return {Fixmenge::leer};
        }
        return {Fixmenge::gerade, achsenpunkt(p, r)};
    }
    // M - E takes every point to a multiple of its columns, so that only such a shift can be undone.
    const TPunkt2 spalte1{a.wert(), abb.a2.wert()};
    const TPunkt2 spalte2{abb.b1.wert(), d.wert()};
    if (!parallel_wie_getippt(t, laenge(spalte1) < laenge(spalte2) ? spalte2 : spalte1)) {
        return {Fixmenge::leer};
    }
    // The line is a row of M - E. Its point is where it crosses the y axis, or else the x axis.
    const TPunkt2 zeile1{a.wert(), abb.b1.wert()};
    const TPunkt2 zeile2{abb.a2.wert(), d.wert()};
    const bool erste = laenge(zeile1) >= laenge(zeile2);
    const TPunkt2 n = erste ? zeile1 : zeile2;
    const double rechts = erste ? -t.x : -t.y;
    return {Fixmenge::gerade, n.y == 0 ? TPunkt2{rechts / n.x, 0} : TPunkt2{0, rechts / n.y}};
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

/// The points X with det((M - E)·X + t, v) = 0, where v has the eigenvalue 1 and `k` is the other one.
TGeradeXyd fixgerade_ohne_fixpunkt(TTrans t, TPunkt2 v, double k) {
    const TPunkt2 r = v.y == 0 ? -v : v;
    return {(k - 1) * r.y, (1 - k) * r.x, kreuz(r, t)};
}

/// `k` is the eigenvalue of `v`, and `anderer` the other one.
std::optional<TGeradeXyd> fixgerade(const Klassifikation& kl, TTrans t, TPunkt2 v, double k, double anderer) {
    if (kl.fixmenge == Fixmenge::punkt ? k == 0 : k != 1) {
        return std::nullopt;
    }
    if (kl.fixmenge != Fixmenge::leer) {
        return gerade_durch(kl.f, v);
    }
    // A shear with a shift moves every line along its axis sideways. The line passes through the origin
    // where the shift runs along it.
    return anderer == 1 ? std::nullopt
                        : std::optional(fixgerade_ohne_fixpunkt(laengs(t, v, kl) ? TTrans{} : t, v, anderer));
}

/// The complex eigenvalue α + i·β with β > 0.
TPunkt2 komplexer_eigenwert(const Abbildung& abb) {
    return {(abb.a1 + abb.b2).wert() / 2, wurzel(-diskriminante(abb)).wert()};
}

/// The stretch factor is the root of the determinant, and so exactly 1 for a rotation.
Drehdaten streckfakt_drehwinkel(const Abbildung& abb, const Eigenwerte& e) {
    const TPunkt2 z = komplexer_eigenwert(abb);
    return {std::sqrt(e.flaechenfaktor), in_grad(std::atan2(z.y, z.x)),
            null_wie_getippt(abb, [](const Abbildung& m) { return m.a1 - m.b2; }) &&
                null_wie_getippt(abb, [](const Abbildung& m) { return m.a2 + m.b1; })};
}

}  // namespace

Klassifikation klassifiziere(const Abbildung& abb) {
    const Eigenwerte e = eigen_werte_vekt(abb);
    const Fixpunkte fix = bestimme_fixmengen(abb, e);
    Klassifikation k{e, std::nullopt, fix.menge, fix.f};
    if (abb.regulaer()) {
        k.name = fix.menge == Fixmenge::punkt ? mit_einem_fixpunkt(k)
                                              : mit_eigenwert_eins(k, fix.menge == Fixmenge::leer);
    }
    // A translation has its own axes: t and its normal.
    if (k.fall == Eigenfall::jede_richtung && fix.menge == Fixmenge::leer) {
        k.v1 = abb.t();
        k.v2 = bestimme_v2(k.v1);
    }
    if (fix.menge == Fixmenge::leer) {
        k.schub = in_achsen(abb.t(), k);
    }
    switch (k.fall) {
        case Eigenfall::zwei_werte: k.fixgerade2 = fixgerade(k, abb.t(), k.v2, k.k2, k.k1); [[fallthrough]];
        case Eigenfall::eine_richtung: k.fixgerade1 = fixgerade(k, abb.t(), k.v1, k.k1, k.k2); break;
        case Eigenfall::kein_wert:
            k.drehung = streckfakt_drehwinkel(abb, k);
            // M·v1 = α·v1 + β·v2
            k.v2 = TPunkt2{(abb.a1 - abb.b2).wert() / 2, abb.a2.wert()} / komplexer_eigenwert(abb).y;
            break;
        case Eigenfall::jede_richtung: break;
    }
    return k;
}

Abbildung wie_entschieden(const Abbildung& abb) {
    const Eigenwerte e = eigen_werte_vekt(abb);
    if (e.fall != Eigenfall::jede_richtung || !abb.regulaer()) {
        return abb;
    }
    return {e.k1, 0, 0, e.k1, abb.t1, abb.t2};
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
