#pragma once

#include <optional>

#include "core/punkt2.h"

namespace lumarith::affin {

using TTrans = TPunkt2;

/// The map x' = a1·x + b1·y + t1, y' = a2·x + b2·y + t2. Its coefficients remember the size of what they were
/// computed from, so that a map from points, an inverse or a composition is classified as if it were typed.
struct Abbildung {
    Term a1, a2, b1, b2, t1, t2;

    TMatrix m() const { return {a1.wert(), a2.wert(), b1.wert(), b2.wert()}; }
    TTrans t() const { return {t1.wert(), t2.wert()}; }
    Term determinante() const { return a1 * b2 - a2 * b1; }
    /// A determinant is 0 where it is within `eingabegrenze` of 0 and also of the size of its products, so
    /// that a map of small numbers is regular. Eigenvalues, name, inverse and image areas all ask this.
    bool regulaer() const;
    Abbildung ohne_verschiebung() const { return {a1, a2, b1, b2}; }
    /// M - E, whose diagonal says what the typed decimals say: 1.00000002 less 1 is 2e-8. Where it is divided
    /// by, the digits of the binary form would move a far fixed line.
    Abbildung minus_einheit() const { return {(a1 - 1).dezimal(), a2, b1, (b2 - 1).dezimal(), t1, t2}; }
    /// The same numbers, as if they had been typed.
    Abbildung wie_getippt() const {
        return {a1.wert(), a2.wert(), b1.wert(), b2.wert(), t1.wert(), t2.wert()};
    }

    /// The image of a point.
    TPunkt2 operator()(TPunkt2 p) const;
};

/// Is what `formel` computes from the map zero, by the rule for rounding noise or as far as typed numbers
/// tell? A map that is computed is judged as if its numbers had been typed.
template <class Formel>
bool null_wie_getippt(const Abbildung& abb, Formel formel) {
    return formel(abb).ist_null() || formel(abb.wie_getippt()).ist_eingabe_null();
}

/// Is `v` a multiple of `r` as far as typed numbers tell, or but for rounding noise?
bool parallel_wie_getippt(TPunkt2 v, TPunkt2 r);

Abbildung verschiebung(TTrans t);
Abbildung zentrische_streckung(TPunkt2 f, double k);
/// Stretches by `k` along `richtung` and keeps the line through `f` along `achse`.
Abbildung parallelstreckung(TPunkt2 f, TPunkt2 achse, TPunkt2 richtung, double k);

/// Empty for a singular map.
std::optional<Abbildung> invertiere_abb(const Abbildung& abb);
Abbildung verkette(const Abbildung& danach, const Abbildung& zuerst);

struct Punktpaar {
    TPunkt2 p;
    TPunkt2 bild;
};

/// Empty if the three points lie on one line. If their images do, the map is singular.
std::optional<Abbildung> berechne_aff_gln_p3(const Punktpaar& p, const Punktpaar& q, const Punktpaar& r);
/// The map that fixes every point of the line. Empty if the point is one of them.
std::optional<Abbildung> berechne_aff_gln_pg(const Punktpaar& p, const TGeradeXyd& g_fix_p);

/// Empty if a singular map takes the line to a point.
std::optional<TGeradeXyd> bild_gerade_xyd(const TGeradeXyd& g, const Abbildung& abb);

struct RechtwinkelPaar {
    TPunkt2 r1;
    TPunkt2 r2;
};

/// Two perpendicular directions whose images are perpendicular. Every map has them.
RechtwinkelPaar invariantes_rechtwinkel_paar(const Abbildung& abb);

}  // namespace lumarith::affin
