#pragma once

#include <cmath>

namespace lumarith {

/// What is smaller than this share of the terms it was computed from is rounding noise.
inline constexpr double rauschgrenze = 1e-12;

/// The one rule for rounding noise: is `wert`, computed from terms of the size `groesse`, really zero?
inline bool ist_rauschen(double wert, double groesse) {
    return std::abs(wert) <= rauschgrenze * groesse;
}

/// A number typed with as many decimals as a field holds, the cosine or sine of an angle say, is off by up to
/// half a unit in its last place: 5e-9 with the eight decimals that a field holds for a positive number below
/// 1, 5e-8 with the seven that it holds for a negative one typed with its leading 0. Where such numbers
/// decide what a map of the plane is, a determinant or an eigenvalue within this much of 0, 1 or -1 counts as
/// that. This catches only what is rounded closely enough: of the 356 rotations by whole degrees that are not
/// quarter turns, typed with eight decimals, 32 have a determinant just outside, and with seven decimals most
/// do. Those keep the name that their numbers give, a rotation with a stretch say, with the decimals that
/// show it.
inline constexpr double eingabegrenze = 1e-8;

/// `wert`, computed from numbers of the size `groesse`, to 15 decimals of that size, which is as far as a
/// double holds a decimal for sure. The binary form of a typed number is off in a later place, which a
/// difference keeps as if it were a digit of its own: 1.00000002 - 1 is 2.00000001e-8 in binary, and 2e-8 so
/// rounded.
inline double wie_dezimal(double wert, double groesse) {
    const double faktor = std::pow(10, 15 - std::floor(std::log10(groesse)));
    const double gerundet = std::round(wert * faktor) / faktor;
    return std::isfinite(gerundet) ? gerundet : wert;
}

/// Does a difference of numbers of about the size 1 lie within `eingabegrenze` of 0, as their decimals say?
/// So 0.99999999 and 1.00000001 both lie within 1e-8 of 1, whichever way their binary forms fall.
inline bool innerhalb_eingabegrenze(double abstand) {
    return std::abs(wie_dezimal(abstand, 1)) <= eingabegrenze;
}

/// `ziel` where `wert` lies within `eingabegrenze` of it.
inline double eingerastet(double wert, double ziel) {
    return innerhalb_eingabegrenze(wert - ziel) ? ziel : wert;
}

/// The rule for typed numbers where two products are compared, as in a determinant a·d - b·c: they are equal
/// where they differ by no more than `eingabegrenze` of their size. Each product counts as it is, so that one
/// with a factor of exactly 0 is exactly 0, and equals no other.
inline bool gleich_wie_getippt(double produkt, double anderes) {
    return std::abs(produkt - anderes) <= eingabegrenze * (std::abs(produkt) + std::abs(anderes));
}

/// A number that remembers the size of the terms it was computed from, so that a whole formula can be asked
/// whether it is zero: `(Term(a) * d - Term(b) * c).ist_null()`. Sizes spread as errors do, to first order.
class Term {
public:
    Term(double gegeben = 0) : wert_(gegeben), groesse_(std::abs(gegeben)) {}

    bool ist_null() const { return ist_rauschen(wert_, groesse_); }
    /// Also zero where typed numbers are: within `eingabegrenze` of the size of its terms. For a sum of typed
    /// numbers; a difference of products asks `gleich_wie_getippt`.
    bool ist_eingabe_null() const { return std::abs(wert_) <= eingabegrenze * groesse_; }
    /// Exactly 0 where the value is only noise.
    double wert() const { return ist_null() ? 0 : wert_; }
    /// The same to 15 decimals of its size, by `wie_dezimal`.
    Term dezimal() const { return {wie_dezimal(wert_, groesse_), groesse_}; }

    friend Term operator-(Term a) { return {-a.wert_, a.groesse_}; }
    friend Term operator+(Term a, Term b) { return {a.wert_ + b.wert_, a.groesse_ + b.groesse_}; }
    friend Term operator-(Term a, Term b) { return a + -b; }
    friend Term operator*(Term a, Term b) {
        return {a.wert_ * b.wert_, a.groesse_ * std::abs(b.wert_) + std::abs(a.wert_) * b.groesse_};
    }
    friend Term operator/(Term a, Term b) {
        const double quotient = a.wert_ / b.wert_;
        return {quotient, (a.groesse_ + std::abs(quotient) * b.groesse_) / std::abs(b.wert_)};
    }
    friend Term betrag(Term a) { return {std::abs(a.wert_), a.groesse_}; }
    /// 0 for a radicand that is negative or only noise.
    friend Term wurzel(Term a) {
        if (a.wert() <= 0) {
            return {};
        }
        const double w = std::sqrt(a.wert_);
        return {w, a.groesse_ / (2 * w)};
    }

private:
    Term(double wert, double groesse) : wert_(wert), groesse_(groesse) {}

    double wert_;
    double groesse_;
};

/// a + b, and exactly 0 where only noise is left.
inline double summe(double a, double b) {
    return (Term(a) + b).wert();
}

/// a - b, and exactly 0 where only noise is left.
inline double differenz(double a, double b) {
    return (Term(a) - b).wert();
}

}  // namespace lumarith
