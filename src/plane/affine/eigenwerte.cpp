#include "plane/affine/eigenwerte.h"

#include <algorithm>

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

/// The eigenvalues lie `w` on either side of half the trace. The second follows from their product.
Eigenwerte verschieden(const Abbildung& abb, double k, double w) {
    const double anderer = abb.determinante().wert() / k;
    return {Eigenfall::zwei_werte, std::max(k, anderer), std::min(k, anderer), bestimme_eigenvekt(abb, w),
            bestimme_eigenvekt(abb, -w)};
}

}  // namespace

Eigenwerte eigen_werte_vekt(const Abbildung& abb) {
    const Term mitte = (abb.a1 + abb.b2) / 2;
    // Asked first, so that the eigenvalues cannot disagree with the fixed points.
    if (fixdeterminante(abb).ist_null()) {
        const double w = std::abs((mitte - 1).wert());
        return w == 0 ? doppelt(abb, 1) : verschieden(abb, 1, w);
    }
    const double d = diskriminante(abb).wert();
    if (d < 0) {
        return {};
    }
    if (d == 0) {
        return doppelt(abb, mitte.wert());
    }
    const double w = std::sqrt(d);
    return verschieden(abb, mitte.wert() + std::copysign(w, mitte.wert()), w);
}

Term fixdeterminante(const Abbildung& abb) {
    return (abb.a1 - 1) * (abb.b2 - 1) - abb.a2 * abb.b1;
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
