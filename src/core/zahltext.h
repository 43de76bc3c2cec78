#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace lumarith {

/// The most characters that a field for a number holds.
inline constexpr std::size_t feldlaenge = 10;

/// The decimals with which numbers are shown.
inline constexpr int dezimalen = 3;

/// What `zstr` writes for a value that is not a finite number. No computation should ever get there.
inline constexpr std::string_view keine_zahl = "undef.";

/// The one way a number is shown: three decimals without trailing zeros, a whole number without a point.
/// A value that only rounds to a whole number keeps its point: 2.9996 is "3.".
/// Asked for more decimals, it gives as many of them as the number really has.
std::string zstr(double w, int stellen = dezimalen);

/// The number that `zstr` writes.
double gerundet(double w, int stellen = dezimalen);

// Three decimals, unless they make a text absurd: divide by 0, or say that two numbers differ that look the
// same, or name what the numbers beside the name contradict.

/// The fewest decimals from three on for which the text is `stimmig`.
int noetige_stellen(const std::function<bool(int stellen)>& stimmig);
/// For two numbers that are said to differ.
int stellen_fuer_unterschied(double a, double b);
/// `zstr` with a "+" before what is not negative.
std::string vz_zstr(double w);
/// `zstr` that fits a field: it drops decimals, then turns to an exponent.
std::string feldtext(double w);

/// May the number be given? Not beyond ±1e15, and not nearer to 0 than 1e-15 unless it is 0.
bool im_bereich(double w);
/// False for typed text that is refused: a number that is not `im_bereich`, or a fraction with the
/// denominator 0.
bool zahl_zulaessig(std::string_view text);
/// The value of a typed number or fraction, with point or comma. 0 for any other text.
double str_to_wert(std::string_view text);
/// Empty for a text that is not a whole number.
std::optional<int> str_to_wertint(std::string_view text);

/// `text` without blanks at either end.
std::string_view trim(std::string_view text);

}  // namespace lumarith
