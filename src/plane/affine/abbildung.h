#pragma once

#include <optional>

#include "core/genau.h"
#include "core/punkt2.h"

namespace lumarith::affin {

using TTrans = TPunkt2;

/// A vector of exact numbers.
struct GenauerPunkt {
    Genau x, y;

    GenauerPunkt() = default;
    GenauerPunkt(Genau px, Genau py) : x(std::move(px)), y(std::move(py)) {}
    /// The decimals that give back the doubles of a point that was given.
    GenauerPunkt(TPunkt2 p) : x(p.x), y(p.y) {}  // NOLINT(google-explicit-constructor): as a TPunkt2 is given

    TPunkt2 wert() const { return {x.wert(), y.wert()}; }
    /// The larger of its entries in size.
    const Genau& groesster() const { return abs(x.exakt()) >= abs(y.exakt()) ? x : y; }
};

inline Genau kreuz(const GenauerPunkt& a, const GenauerPunkt& b) {
    return a.x * b.y - a.y * b.x;
}

/// The line x·X + y·Y = d, exactly.
struct GenaueGerade {
    Genau x, y, d;

    TGeradeXyd wert() const { return {x.wert(), y.wert(), d.wert()}; }
};

/// The entries of the map x' = a1·x + b1·y + t1, y' = a2·x + b2·y + t2, as numbers of any kind, so that one
/// formula serves `Term` and `Genau` alike.
template <class Zahl>
struct Eintraege {
    Zahl a1, a2, b1, b2, t1, t2;
};

/// The entries exactly, for what would cancel in doubles.
using GenaueAbbildung = Eintraege<Genau>;

/// An affine map of the plane. It knows its entries exactly wherever they follow from typed numbers by
/// + - · and ÷: typed fractions, maps from points, inverses and compositions are what those numbers give.
/// Its entries as doubles serve the picture, and where it is `gerundet`, they carry the size of the terms
/// they were computed from for the rule for noise.
class Abbildung {
public:
    /// The map that takes every point to the origin.
    Abbildung() : Abbildung(0, 0, 0, 0) {}
    /// A map of given numbers: each is the decimal that gives back its double.
    Abbildung(Term a1, Term a2, Term b1, Term b2, Term t1 = 0, Term t2 = 0);
    /// A map of exact numbers, each judged as if it had been typed.
    explicit Abbildung(const GenaueAbbildung& exakt);
    /// A map into which an irrational number entered, a root say. Its entries are known only up to the
    /// rounding noise of the terms they were computed from, and all it decides is asked by the rule for noise
    /// as well as by that for typed numbers. Where no exact entries are given, they are the decimals of the
    /// doubles.
    static Abbildung gerundet(const Eintraege<Term>& terme);
    static Abbildung gerundet(const Eintraege<Term>& terme, const GenaueAbbildung& exakt) {
        return {terme, exakt, true};
    }

    const Term& a1() const { return terme_.a1; }
    const Term& a2() const { return terme_.a2; }
    const Term& b1() const { return terme_.b1; }
    const Term& b2() const { return terme_.b2; }
    const Term& t1() const { return terme_.t1; }
    const Term& t2() const { return terme_.t2; }
    const Eintraege<Term>& terme() const { return terme_; }
    const GenaueAbbildung& exakt() const { return exakt_; }
    bool ist_gerundet() const { return gerundet_; }

    TMatrix m() const { return {a1().wert(), a2().wert(), b1().wert(), b2().wert()}; }
    TTrans t() const { return {t1().wert(), t2().wert()}; }
    GenauerPunkt genaue_t() const { return {exakt_.t1, exakt_.t2}; }
    Term determinante() const { return a1() * b2() - a2() * b1(); }
    /// A determinant is 0 where typed numbers cannot tell it from 0, by the rule for them. Eigenvalues, name,
    /// inverse and image areas all ask this.
    bool regulaer() const;
    /// The same shift with another matrix, rounded where this map is or where `auch_gerundet` says so.
    Abbildung mit_matrix(const Genau& a1, const Genau& a2, const Genau& b1, const Genau& b2,
                         bool auch_gerundet = false) const;
    /// The same matrix with another shift.
    Abbildung mit_verschiebung(const GenauerPunkt& t) const;
    Abbildung ohne_verschiebung() const { return mit_verschiebung({Genau(), Genau()}); }
    /// `delta` added to the entry `stelle`, counted in the order a1, a2, b1, b2, t1, t2.
    Abbildung mit_zuwachs(std::size_t stelle, int delta) const;

    /// The image of a point.
    TPunkt2 operator()(TPunkt2 p) const;

private:
    /// Each exact entry counts as given, of its own size.
    Abbildung(const Eintraege<Term>& terme, const GenaueAbbildung& exakt, bool gerundet);

    Eintraege<Term> terme_;
    GenaueAbbildung exakt_;
    bool gerundet_;
};

/// What `formel` computes from the entries of the map, for a `Term` and for a `Genau` alike: exactly, and
/// exactly 0 where it is only the rounding noise of a map that is `gerundet`. Of exact entries, what they
/// give is 0 only where typed numbers cannot tell it from 0 either, so that the noise of large entries
/// decides nothing.
template <class Formel>
Genau genau(const Abbildung& abb, Formel formel) {
    Genau exakt = formel(abb.exakt());
    return formel(abb.terme()).ist_null() && (abb.ist_gerundet() || exakt.ist_eingabe_null()) ? Genau()
                                                                                              : exakt;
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
    GenauerPunkt p;
    GenauerPunkt bild;
};

/// Empty if the three points lie on one line. If their images do, the map is singular.
std::optional<Abbildung> berechne_aff_gln_p3(const Punktpaar& p, const Punktpaar& q, const Punktpaar& r);
/// The map that fixes every point of the line. Empty if the point is one of them.
std::optional<Abbildung> berechne_aff_gln_pg(const Punktpaar& p, const GenaueGerade& g_fix_p);

/// Empty if a singular map takes the line to a point.
std::optional<TGeradeXyd> bild_gerade_xyd(const TGeradeXyd& g, const Abbildung& abb);

struct RechtwinkelPaar {
    TPunkt2 r1;
    TPunkt2 r2;
};

/// Two perpendicular directions whose images are perpendicular. Every map has them.
RechtwinkelPaar invariantes_rechtwinkel_paar(const Abbildung& abb);

}  // namespace lumarith::affin
