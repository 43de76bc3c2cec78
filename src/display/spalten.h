#pragma once

#include "display/text.h"

namespace lumarith {

/// A formula three lines high, as column vectors need. Pieces join side by side with +, and a plain text
/// stands on the middle line:
///
///     "g: x = " + spalte(g.p) + " + r" + spalte(g.a)
struct TVstr {
    Text x;  ///< top
    Text y;  ///< middle
    Text z;  ///< bottom

    /// That of the longest line.
    int length() const;
};

/// A line of `right` that is empty adds nothing, not even the blanks that would lead up to it.
TVstr operator+(TVstr left, const TVstr& right);
TVstr operator+(TVstr left, const Text& right);
TVstr operator+(const Text& left, const TVstr& right);

/// The formula between two bars of its own height.
TVstr in_strichen(const TVstr& formel);

/// The three components, right-aligned. They get `first` and the ids that follow it.
TVstr vekt_str(const Vektor& v, const Clickable& first = {}, int stellen = dezimalen);
/// The same between bars.
TVstr spalte(const Vektor& v, const Clickable& first = {}, int stellen = dezimalen);

}  // namespace lumarith
