/*
 * Turns numbers into text for display, and typed text back into numbers. On the way out, a finite
 * value first has its decimals limited by `echte_stellen`, then is rounded by `runde` and
 * formatted. `gerundet` takes the same decimals and the same rounding, so two values can be
 * compared as the reader will see them. On the way in, `dezimalzahl` parses one number and
 * `gelesen` combines the two sides of a slash and checks the ranges; `zahl_zulaessig` and
 * `str_to_wert` both rest on its result, so they agree on what is refused.
 */
#include "core/zahltext.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace lumarith {
namespace {

constexpr double toleranz_ganz = 1e-9;
/// Enough for a product of two of the smallest numbers that can be given.
constexpr int meiste_stellen = 36;
constexpr double groesste_eingabe = 1e15;
constexpr double kleinste_eingabe = 1e-15;
constexpr double ueberlauf = std::numeric_limits<double>::infinity();

// The conversions of <charconv> ignore the locale, which on a German desktop has a decimal comma.
std::string formatiert(double w, std::chars_format format, int stellen) {
    // Room for the 309 digits before the point of the largest double, with sign, point and
    // decimals.
    std::array<char, std::numeric_limits<double>::max_exponent10 + 16> puffer;
    return {puffer.data(),
            std::to_chars(puffer.data(), puffer.data() + puffer.size(), w, format, stellen).ptr};
}

/// Rounds a half away from zero, as in school, also where the binary value falls just short of it.
double runde(double w, int stellen) {
    // Only the fraction is scaled, so a large whole part costs it no digits. 1.0005 is stored
    // slightly too small, which makes rest just under 0.5; the nudge of 1e-9 away from zero lifts
    // it over, and the result is 1.001.
    const double faktor = std::pow(10, stellen);
    const double ganz = std::trunc(w);
    const double rest = (w - ganz) * faktor;
    return ganz + std::round(rest + std::copysign(toleranz_ganz, rest)) / faktor;
}

std::string wert_to_str(double w, int stellen) {
    // The tolerance shrinks with each decimal beyond three. Otherwise 1e-10, asked for with 12
    // decimals, would pass as the whole number 0.
    const double toleranz = toleranz_ganz / std::pow(10, std::max(0, stellen - dezimalen));
    const bool ganz = stellen == 0 || std::abs(w - std::round(w)) < toleranz;
    const double gezeigt = runde(w, stellen);
    // A negative value that rounds to 0 gives -0, which would be written with a minus sign; the
    // comparison replaces it by a plain 0.
    std::string text = formatiert(gezeigt == 0 ? 0 : gezeigt, std::chars_format::fixed, ganz ? 0 : stellen);
    if (!ganz) {
        text.erase(text.find_last_not_of('0') + 1);
    }
    return text;
}

/// Further decimals than these would show the binary form of the number.
int echte_stellen(double w, int stellen) {
    if (stellen <= dezimalen || w == 0) {
        return dezimalen;
    }
    // Negative for small numbers: 0.000012 gives -4, so up to 15 + 4 = 19 decimals are allowed.
    // The test for 0 above keeps the logarithm finite.
    const int vor_dem_punkt = static_cast<int>(std::floor(std::log10(std::abs(w)))) + 1;
    return std::clamp(std::numeric_limits<double>::digits10 - vor_dem_punkt, dezimalen, stellen);
}

std::string mit_exponent(double w, int stellen) {
    std::string text = formatiert(w, std::chars_format::scientific, stellen);
    // The exponent must not be negative, since `erase` throws if there is no plus sign. `feldtext`
    // gets here only with numbers that are too long even without decimals, so their exponent is
    // positive.
    text.erase(text.find('+'), 1);
    return text;
}

/// from_chars knows no plus sign.
std::string_view ohne_plus(std::string_view text) {
    return text.starts_with('+') && !text.starts_with("+-") ? text.substr(1) : text;
}

/// Empty for a text that is no number; infinite for a number that a double cannot hold.
std::optional<double> dezimalzahl(std::string_view eingabe) {
    std::string text(ohne_plus(trim(eingabe)));
    std::replace(text.begin(), text.end(), ',', '.');
    // Keeps out the words "inf" and "nan", which from_chars would accept.
    if (text.empty() || text.find_first_not_of("0123456789.eE+-") != std::string::npos) {
        return std::nullopt;
    }
    double w = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), w);
    if (ende != text.data() + text.size()) {
        return std::nullopt;
    }
    // Too large and too close to 0 both become infinite, so that `im_bereich` refuses 1e-400 as
    // well as 1e400.
    return fehler == std::errc::result_out_of_range ? ueberlauf : w;
}

/// Empty for input that is refused.
std::optional<double> gelesen(std::string_view text) {
    const std::size_t strich = text.find('/');
    const auto zaehler = dezimalzahl(text.substr(0, strich));
    const auto nenner = strich == std::string_view::npos ? 1.0 : dezimalzahl(text.substr(strich + 1));
    if (!zaehler || !nenner) {
        // Text that is no number counts as 0 and is not refused; the empty result is kept for
        // numbers out of range and for a denominator of 0.
        return 0;
    }
    // The quotient needs its own test: 1e10/1e-10 has two valid parts but gives 1e20.
    if (*nenner == 0 || !im_bereich(*zaehler) || !im_bereich(*nenner) || !im_bereich(*zaehler / *nenner)) {
        return std::nullopt;
    }
    return *zaehler / *nenner;
}

}  // namespace

std::string zstr(double w, int stellen) {
    return std::isfinite(w) ? wert_to_str(w, echte_stellen(w, stellen)) : std::string(keine_zahl);
}

double gerundet(double w, int stellen) {
    return runde(w, echte_stellen(w, stellen));
}

int noetige_stellen(const std::function<bool(int)>& stimmig) {
    // The first hit is the smallest number of decimals. If none fits, the usual three are
    // returned, as for two equal numbers in `stellen_fuer_unterschied`.
    for (int stellen = dezimalen; stellen <= meiste_stellen; ++stellen) {
        if (stimmig(stellen)) {
            return stellen;
        }
    }
    return dezimalen;
}

int stellen_fuer_unterschied(double a, double b) {
    // 0.12341 and 0.12342 round alike with three and four decimals and first differ with five, so
    // the result is 5.
    return noetige_stellen([&](int stellen) { return gerundet(a, stellen) != gerundet(b, stellen); });
}

std::string vz_zstr(double w) {
    const std::string text = zstr(w);
    // The sign is read from the rounded text, so -0.0001 gets a plus.
    return text.starts_with('-') ? text : "+" + text;
}

std::string feldtext(double w) {
    std::string text = zstr(w);
    for (int stellen = dezimalen - 1; text.size() > feldlaenge && stellen >= 0; --stellen) {
        text = wert_to_str(w, stellen);
    }
    // Starts with too many decimals and drops one at a time until the text fits: 12345678901.5
    // ends as 1.23457e10.
    for (int stellen = feldlaenge; text.size() > feldlaenge; --stellen) {
        text = mit_exponent(w, stellen);
    }
    return text;
}

bool im_bereich(double w) {
    return w == 0 || (kleinste_eingabe <= std::abs(w) && std::abs(w) <= groesste_eingabe);
}

bool zahl_zulaessig(std::string_view text) {
    return gelesen(text).has_value();
}

double str_to_wert(std::string_view text) {
    return gelesen(text).value_or(0);
}

std::optional<int> str_to_wertint(std::string_view text) {
    const std::string_view ziffern = ohne_plus(trim(text));
    int w = 0;
    const auto [ende, fehler] = std::from_chars(ziffern.data(), ziffern.data() + ziffern.size(), w);
    // The end is checked too, because from_chars stops at the first character that does not fit:
    // "3.5" would otherwise give 3.
    if (fehler != std::errc{} || ende != ziffern.data() + ziffern.size()) {
        return std::nullopt;
    }
    return w;
}

std::string_view trim(std::string_view text) {
    // For blanks only, the search finds nothing and the minimum removes the whole text; npos + 1
    // is then 0 below, which gives an empty result.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

}  // namespace lumarith
