#pragma once

#include <optional>

#include "core/genau.h"
#include "core/punkt2.h"

namespace lumarith::affin {

using TTrans = TPunkt2;

/// The map x' = a1·x + b1·y + t1, y' = a2·x + b2·y + t2. Its coefficients remember the size of what they were
/// computed from, so that a map from points, an inverse or a composition is classified as if it were typed.
struct Abbildung {
    Term a1, a2, b1, b2, t1, t2;
    /// Made by the program, from points, as an inverse or as a composition: then its entries carry rounding
    /// noise, and what they decide is asked by the rule for noise as well as by that for typed numbers. The
    /// decimals of a typed map are exact, and the latter alone judges them.
    bool berechnet = false;

    TMatrix m() const { return {a1.wert(), a2.wert(), b1.wert(), b2.wert()}; }
    TTrans t() const { return {t1.wert(), t2.wert()}; }
    Term determinante() const { return a1 * b2 - a2 * b1; }
    /// A determinant is 0 where typed numbers cannot tell it from 0, by the rule for them. Eigenvalues, name,
    /// inverse and image areas all ask this.
    bool regulaer() const;
    /// The same shift with another matrix, made as this map was.
    Abbildung mit_matrix(Term neu_a1, Term neu_a2, Term neu_b1, Term neu_b2) const {
        return {neu_a1, neu_a2, neu_b1, neu_b2, t1, t2, berechnet};
    }
    Abbildung ohne_verschiebung() const { return {a1, a2, b1, b2, 0, 0, berechnet}; }

    /// The image of a point.
    TPunkt2 operator()(TPunkt2 p) const;
};

/// The entries of a map as the decimals that they were typed with, for what would cancel in doubles.
struct GenaueAbbildung {
    Genau a1, a2, b1, b2, t1, t2;

    explicit GenaueAbbildung(const Abbildung& abb)
        : a1(abb.a1.wert()),
          a2(abb.a2.wert()),
          b1(abb.b1.wert()),
          b2(abb.b2.wert()),
          t1(abb.t1.wert()),
          t2(abb.t2.wert()) {}
};

/// What `formel` computes from the entries of the map, for a `Term` and for a `Genau` alike: exactly, from
/// the decimals of the entries, and exactly 0 where it is only the rounding noise of a map that was computed.
/// The decimals of a typed map are exact: what they give is 0 only where typed numbers cannot tell it from 0
/// either, so that the noise of large entries decides nothing.
template <class Formel>
Genau genau(const Abbildung& abb, Formel formel) {
    Genau exakt = formel(GenaueAbbildung(abb));
    return formel(abb).ist_null() && (abb.berechnet || exakt.ist_eingabe_null()) ? Genau() : exakt;
}

inline Genau genaue_determinante(const Abbildung& abb) {
    return genau(abb, [](const auto& m) { return m.a1 * m.b2 - m.a2 * m.b1; });
}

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
