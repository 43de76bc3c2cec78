#include "plane/affine/klassifikation.h"

#include "core/winkel.h"
#include "plane/affine/elementar.h"

namespace lumarith::affin {
namespace {

struct Fixpunkte {
    Fixmenge menge;
    TPunkt2 f;
};

/// Solves (M - E)·x = -t.
Fixpunkte bestimme_fixmengen(const Abbildung& abb) {
    const Term a = abb.a1 - 1;
    const Term d = abb.b2 - 1;
    const TPunkt2 zaehler{(abb.b1 * abb.t2 - d * abb.t1).wert(), (abb.a2 * abb.t1 - a * abb.t2).wert()};
    if (const double nenner = fixdeterminante(abb).wert(); nenner != 0) {
        return {Fixmenge::punkt, zaehler / nenner};
    }
    if (!ist_nullvektor(zaehler)) {
        return {Fixmenge::leer};
    }
    const TTrans t = abb.t();
    if (!abb.b1.ist_null()) {
        return {Fixmenge::gerade, {0, -t.x / abb.b1.wert()}};
    }
    if (!a.ist_null()) {
        return {Fixmenge::gerade, {-t.x / a.wert(), 0}};
    }
    if (!d.ist_null()) {
        return {Fixmenge::gerade, {0, -t.y / d.wert()}};
    }
    if (!abb.a2.ist_null()) {
        return {Fixmenge::gerade, {-t.y / abb.a2.wert(), 0}};
    }
    return {ist_nullvektor(t) ? Fixmenge::ebene : Fixmenge::leer};
}

AbbName mit_einem_fixpunkt(const Abbildung& abb, Eigenfall fall) {
    using enum AbbName;
    const Term spur = abb.a1 + abb.b2;
    switch (fall) {
        case Eigenfall::kein_wert: return (abb.determinante() - 1).ist_null() ? drehung : drehstreckung;
        case Eigenfall::eine_richtung: return scherstreckung;
        case Eigenfall::zwei_werte: return spur.ist_null() ? streckspiegelung : euler;
        case Eigenfall::jede_richtung: break;
    }
    return (spur + 2).ist_null() ? punktspiegelung : zentr_streck;
}

/// A map with the eigenvalue 1 keeps a whole line or more, unless a shift along it leaves no point in place.
AbbName mit_eigenwert_eins(const Abbildung& abb, Eigenfall fall, bool schub) {
    using enum AbbName;
    if (fall == Eigenfall::jede_richtung) {
        return schub ? AbbName::verschiebung : identitaet;
    }
    if (fall == Eigenfall::eine_richtung) {
        return schub ? schubscherung : scherung;
    }
    if ((abb.a1 + abb.b2).ist_null()) {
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
std::optional<TGeradeXyd> fixgerade(const Abbildung& abb, const Fixpunkte& fix, TPunkt2 v, double k,
                                    double anderer) {
    if (fix.menge == Fixmenge::punkt ? k == 0 : k != 1) {
        return std::nullopt;
    }
    if (fix.menge != Fixmenge::leer) {
        return gerade_durch(fix.f, v);
    }
    // A shear with a shift moves every line along its axis sideways.
    return anderer == 1 ? std::nullopt : std::optional(fixgerade_ohne_fixpunkt(abb.t(), v, anderer));
}

/// The complex eigenvalue α + i·β with β > 0.
TPunkt2 komplexer_eigenwert(const Abbildung& abb) {
    return {(abb.a1 + abb.b2).wert() / 2, wurzel(-diskriminante(abb)).wert()};
}

Drehdaten streckfakt_drehwinkel(const Abbildung& abb) {
    const TPunkt2 z = komplexer_eigenwert(abb);
    return {laenge(z), in_grad(std::atan2(z.y, z.x)),
            (abb.a1 - abb.b2).ist_null() && (abb.a2 + abb.b1).ist_null()};
}

}  // namespace

Klassifikation klassifiziere(const Abbildung& abb) {
    const Fixpunkte fix = bestimme_fixmengen(abb);
    Klassifikation k{eigen_werte_vekt(abb), std::nullopt, fix.menge, fix.f};
    if (abb.regulaer()) {
        k.name = fix.menge == Fixmenge::punkt ? mit_einem_fixpunkt(abb, k.fall)
                                              : mit_eigenwert_eins(abb, k.fall, fix.menge == Fixmenge::leer);
    }
    switch (k.fall) {
        case Eigenfall::zwei_werte: k.fixgerade2 = fixgerade(abb, fix, k.v2, k.k2, k.k1); [[fallthrough]];
        case Eigenfall::eine_richtung: k.fixgerade1 = fixgerade(abb, fix, k.v1, k.k1, k.k2); break;
        case Eigenfall::kein_wert:
            k.drehung = streckfakt_drehwinkel(abb);
            // M·v1 = α·v1 + β·v2
            k.v2 = TPunkt2{(abb.a1 - abb.b2).wert() / 2, abb.a2.wert()} / komplexer_eigenwert(abb).y;
            break;
        case Eigenfall::jede_richtung:
            if (fix.menge == Fixmenge::leer) {
                k.v1 = abb.t();
                k.v2 = bestimme_v2(k.v1);
            }
            break;
    }
    return k;
}

Abbildung normalform(const Abbildung& abb, const Klassifikation& k) {
    if (k.drehung) {
        const auto [alpha, beta] = komplexer_eigenwert(abb);
        return {alpha, beta, -beta, alpha};
    }
    const double scherung =
        k.fall == Eigenfall::eine_richtung ? koordinaten(abb.m() * k.v2, k.v1, k.v2).x : 0;
    const TTrans t = k.fixmenge == Fixmenge::leer ? koordinaten(abb.t(), k.v1, k.v2) : TTrans{};
    return {k.k1, 0, scherung, k.k2, t.x, t.y};
}

}  // namespace lumarith::affin
