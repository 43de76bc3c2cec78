#include "plane/affine/klassifikation.h"

#include "core/winkel.h"
#include "plane/affine/elementar.h"

namespace lumarith::affin {
namespace {

struct Fixpunkte {
    Fixmenge menge;
    TPunkt2 f;
};

/// Solves (M - E)·x = -t, with the tolerance for typed numbers with which the eigenvalues are found.
Fixpunkte bestimme_fixmengen(const Abbildung& abb) {
    const auto a = [](const Abbildung& m) { return m.a1 - 1; };
    const auto d = [](const Abbildung& m) { return m.b2 - 1; };
    const auto zaehler_x = [&](const Abbildung& m) { return m.b1 * m.t2 - d(m) * m.t1; };
    const auto zaehler_y = [&](const Abbildung& m) { return m.a2 * m.t1 - a(m) * m.t2; };
    if (!hat_eigenwert_eins(abb)) {
        return {Fixmenge::punkt,
                TPunkt2{zaehler_x(abb).wert(), zaehler_y(abb).wert()} / fixdeterminante(abb).wert()};
    }
    if (!null_wie_getippt(abb, zaehler_x) || !null_wie_getippt(abb, zaehler_y)) {
        return {Fixmenge::leer};
    }
    const TTrans t = abb.t();
    if (!abb.b1.ist_null()) {
        return {Fixmenge::gerade, {0, -t.x / abb.b1.wert()}};
    }
    if (!null_wie_getippt(abb, a)) {
        return {Fixmenge::gerade, {-t.x / a(abb).wert(), 0}};
    }
    if (!null_wie_getippt(abb, d)) {
        return {Fixmenge::gerade, {0, -t.y / d(abb).wert()}};
    }
    if (!abb.a2.ist_null()) {
        return {Fixmenge::gerade, {-t.y / abb.a2.wert(), 0}};
    }
    return {ist_nullvektor(t) ? Fixmenge::ebene : Fixmenge::leer};
}

AbbName mit_einem_fixpunkt(const Abbildung& abb, const Eigenwerte& e) {
    using enum AbbName;
    switch (e.fall) {
        case Eigenfall::kein_wert: return abb.flaechenfaktor() == 1 ? drehung : drehstreckung;
        case Eigenfall::eine_richtung: return scherstreckung;
        case Eigenfall::zwei_werte: return (abb.a1 + abb.b2).ist_null() ? streckspiegelung : euler;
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

/// The stretch factor is the root of the determinant, and so exactly 1 for a rotation.
Drehdaten streckfakt_drehwinkel(const Abbildung& abb) {
    const TPunkt2 z = komplexer_eigenwert(abb);
    return {std::sqrt(abb.flaechenfaktor()), in_grad(std::atan2(z.y, z.x)),
            null_wie_getippt(abb, [](const Abbildung& m) { return m.a1 - m.b2; }) &&
                null_wie_getippt(abb, [](const Abbildung& m) { return m.a2 + m.b1; })};
}

}  // namespace

Klassifikation klassifiziere(const Abbildung& abb) {
    const Fixpunkte fix = bestimme_fixmengen(abb);
    Klassifikation k{eigen_werte_vekt(abb), std::nullopt, fix.menge, fix.f};
    if (abb.regulaer()) {
        k.name = fix.menge == Fixmenge::punkt ? mit_einem_fixpunkt(abb, k)
                                              : mit_eigenwert_eins(k, fix.menge == Fixmenge::leer);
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
