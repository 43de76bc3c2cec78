#include "plane/affine/eigenwerte.h"

#include <algorithm>
#include <optional>

namespace lumarith::affin {
namespace {

/// The direction of the eigenvalue that lies `abweichung` above half the trace.
TPunkt2 bestimme_eigenvekt(const Abbildung& abb, double abweichung) {
    // Each row of M - k·E gives the direction. Of the two, take the one that is free of cancellation.
    const double h = (abb.a1 - abb.b2).wert() / 2;
    const TPunkt2 oben{abb.b1.wert(), abweichung - h};
    const TPunkt2 unten{abweichung + h, abb.a2.wert()};
    const TPunkt2 v = abweichung * h <= 0 && !ist_nullvektor(oben) ? oben : unten;
    return v.x == 0 ? TPunkt2{0, 1} : v / v.x;
}

Eigenwerte doppelt(const Abbildung& abb, double k) {
    if (abb.a2.ist_null() && abb.b1.ist_null()) {
        return {Eigenfall::jede_richtung, k, k};
    }
    const TPunkt2 v = bestimme_eigenvekt(abb, 0);
    return {Eigenfall::eine_richtung, k, k, v, bestimme_v2(v)};
}

/// The eigenvalues `k` and `anderer` lie `w` on either side of half the trace.
Eigenwerte verschieden(const Abbildung& abb, double k, double anderer, double w) {
    return {Eigenfall::zwei_werte, std::max(k, anderer), std::min(k, anderer), bestimme_eigenvekt(abb, w),
            bestimme_eigenvekt(abb, -w)};
}

/// How far the real eigenvalue that is nearest to 1 lies above it. Empty if the eigenvalues are not real.
std::optional<double> abstand_von_eins(const Abbildung& abb) {
    if (fixdeterminante(abb).ist_null()) {
        return 0;
    }
    // The eigenvalues less 1 solve x² - s·x + f = 0. The root that is computed suffers no cancellation.
    const Abbildung m_e = abb.minus_einheit();
    const double s = (m_e.a1 + m_e.b2).wert();
    const double f = fixdeterminante(abb).wert();
    const double d = s * s - 4 * f;
    if (d < 0) {
        return std::nullopt;
    }
    const double q = (s + std::copysign(std::sqrt(d), s)) / 2;
    return q == 0 ? 0 : f / q;
}

/// Is an eigenvalue within `eingabegrenze` of 1, or 1 but for rounding noise? Then M - E counts as singular.
bool hat_eigenwert_eins(const Abbildung& abb) {
    const auto abstand = abstand_von_eins(abb);
    return abstand && innerhalb_eingabegrenze(*abstand);
}

/// How far the eigenvalue beside the one that is taken for 1 lies above 1: what is left of their sum. Each
/// entry is taken less 1 on its own, as its decimals say, so that the sum does not round it.
double neben_eins(const Abbildung& abb) {
    const Abbildung m_e = abb.minus_einheit();
    return (m_e.a1 + m_e.b2).wert() - abstand_von_eins(abb).value_or(0);
}

/// The eigenvalues as `det` and typed numbers give them, without the area factor.
Eigenwerte eigenwerte(const Abbildung& abb, double det) {
    const Term mitte = (abb.a1 + abb.b2) / 2;
    // Asked first, so that the eigenvalues cannot disagree with the fixed points. Whether the other one is 1
    // or -1 as well, typed numbers tell as well as they tell the first.
    if (hat_eigenwert_eins(abb)) {
        const double rest = neben_eins(abb);
        const double anderer = det == 0 ? 0 : innerhalb_eingabegrenze(rest) ? 1 : eingerastet(1 + rest, -1);
        return anderer == 1 ? doppelt(abb, 1) : verschieden(abb, 1, anderer, std::abs((mitte - 1).wert()));
    }
    const double d = det == 0 ? mitte.wert() * mitte.wert() : diskriminante(abb).wert();
    if (d < 0) {
        return {};
    }
    if (d == 0) {
        return doppelt(abb, eingerastet(mitte.wert(), -1));
    }
    // The second follows from their product, or from their sum where that is 0.
    const double w = std::sqrt(d);
    const double k = eingerastet(mitte.wert() + std::copysign(w, mitte.wert()), -1);
    const double anderer = mitte.wert() == 0 ? -k : eingerastet(det / k, -1);
    return k == anderer ? doppelt(abb, k) : verschieden(abb, k, anderer, w);
}

}  // namespace

Eigenwerte eigen_werte_vekt(const Abbildung& abb) {
    // A map that typed numbers cannot tell from a singular one has the eigenvalue 0.
    const double det = abb.regulaer() ? abb.determinante().wert() : 0;
    Eigenwerte e = eigenwerte(abb, det);
    if (e.fall == Eigenfall::kein_wert) {
        e.flaechenfaktor = eingerastet(det, 1);
    } else {
        e.flaechenfaktor = std::abs(e.k1 * e.k2);
        e.eingerastet = !(Term(e.k1) + e.k2 - abb.a1 - abb.b2).ist_null() ||
                        !(Term(e.k1) * e.k2 - abb.determinante()).ist_null();
    }
    return e;
}

Term fixdeterminante(const Abbildung& abb) {
    return abb.minus_einheit().determinante();
}

Term diskriminante(const Abbildung& abb) {
    const Term h = (abb.a1 - abb.b2) / 2;
    return h * h + abb.a2 * abb.b1;
}

TPunkt2 bestimme_v2(TPunkt2 v1) {
    if (v1.x == 0) {
        return {1, 0};
    }
    return v1.y == 0 ? TPunkt2{0, 1} : -senkrechte(v1);
}

}  // namespace lumarith::affin
