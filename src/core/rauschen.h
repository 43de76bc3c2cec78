#pragma once

#include <cmath>

namespace lumarith {

/// What is smaller than this share of the terms it was computed from is rounding noise.
inline constexpr double rauschgrenze = 1e-12;

/// The one rule for rounding noise: is `wert`, computed from terms of the size `groesse`, really zero?
inline bool ist_rauschen(double wert, double groesse) {
    return std::abs(wert) <= rauschgrenze * groesse;
}

/// The one rule for typed numbers. A number typed with as many decimals as a field holds, the cosine or sine
/// of an angle say, is off by up to half a unit in its last place: 5e-9 with the eight decimals that a field
/// holds for a positive number below 1, 5e-8 with the seven that it holds for a negative one typed with its
/// leading 0. Where such numbers decide what a map of the plane is, a value computed from their decimals
/// without rounding (`Genau`, in `core/genau.h`) counts as 0 where it lies within this much of 0, and also
/// within this share of the size of its terms, so that a map of small numbers is what they say. So a
/// determinant is 0 or 1, an eigenvalue 1 or -1, or a shift along a direction. This catches only what is
/// rounded closely enough: of the 356 rotations by whole degrees that are not quarter turns, typed with eight
/// decimals, 32 have a determinant just outside, and with seven decimals most do. Those keep the name that
/// their numbers give, a rotation with a stretch say, with the decimals that show it.
inline constexpr double eingabegrenze = 1e-8;

/// A number that remembers the size of the terms it was computed from, so that a whole formula can be asked
/// whether it is zero: `(Term(a) * d - Term(b) * c).ist_null()`. Sizes spread as errors do, to first order.
class Term {
public:
    Term(double gegeben = 0) : wert_(gegeben), groesse_(std::abs(gegeben)) {}

    bool ist_null() const { return ist_rauschen(wert_, groesse_); }
    /// `term` with a value that was computed more closely, and the size of `term`'s own terms.
    static Term mit_wert(const Term& term, double wert) { return {wert, term.groesse_}; }
    /// Exactly 0 where the value is only noise.
    double wert() const { return ist_null() ? 0 : wert_; }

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
