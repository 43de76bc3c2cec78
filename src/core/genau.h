#pragma once

#include <gmpxx.h>
#include <string_view>

#include "core/rauschen.h"

namespace lumarith {

/// A number computed without rounding from the decimals of typed numbers, which remembers the size of the
/// terms it was computed from, as a `Term` does. A field holds at most ten characters, so that a determinant,
/// det(M - E) or a difference from 1 is exact here where doubles would show their binary digits.
class Genau {
public:
    /// The decimal that `gegeben` was read from: the shortest one that gives back the same double, which for
    /// a number of up to fifteen digits is the one that was typed. A computed number gets its nearest
    /// decimal, so that it keeps its double.
    Genau(double gegeben = 0);  // NOLINT(google-explicit-constructor): a number converts as a double does
    /// The value of the text of a field, read as `str_to_wert` reads it, exactly: a fraction is what it is.
    static Genau gelesen(std::string_view text);

    /// The one rule for typed numbers, of `core/rauschen.h`.
    bool ist_eingabe_null() const;
    /// The nearest double.
    double wert() const;
    const mpq_class& exakt() const { return wert_; }
    /// The same value, as if it had been given: of its own size.
    Genau als_gegeben() const { return {wert_, abs(wert_)}; }
    int vorzeichen() const { return sgn(wert_); }
    /// The same value, as a term beside others of the size `groesse`.
    Genau neben(double groesse) const { return {wert_, groesse_ < groesse ? mpq_class(groesse) : groesse_}; }

    friend Genau operator-(const Genau& a) { return {-a.wert_, a.groesse_}; }
    friend Genau operator+(const Genau& a, const Genau& b) {
        return {a.wert_ + b.wert_, a.groesse_ + b.groesse_};
    }
    friend Genau operator-(const Genau& a, const Genau& b) { return a + -b; }
    friend Genau operator*(const Genau& a, const Genau& b) {
        return {a.wert_ * b.wert_, a.groesse_ * abs(b.wert_) + abs(a.wert_) * b.groesse_};
    }
    /// Exact too, but `b` must not be 0.
    friend Genau operator/(const Genau& a, const Genau& b) {
        const mpq_class quotient = a.wert_ / b.wert_;
        return {quotient, (a.groesse_ + abs(quotient) * b.groesse_) / abs(b.wert_)};
    }
    friend bool operator==(const Genau& a, const Genau& b) { return a.wert_ == b.wert_; }
    friend auto operator<=>(const Genau& a, const Genau& b) { return cmp(a.wert_, b.wert_) <=> 0; }

private:
    Genau(mpq_class wert, mpq_class groesse) : wert_(std::move(wert)), groesse_(std::move(groesse)) {}

    mpq_class wert_;
    mpq_class groesse_;
};

/// `eingabegrenze`, exactly.
const mpq_class& genaue_eingabegrenze();

/// The nearest double to an exact number.
double naechster_double(const mpq_class& q);

}  // namespace lumarith
