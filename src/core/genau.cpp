#include "core/genau.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "core/zahltext.h"

namespace lumarith {
namespace {

/// The shortest decimal that gives back `w`, as a fraction.
mpq_class aus_dezimal(double w) {
    std::array<char, 32> puffer{};
    const auto ende =
        std::to_chars(puffer.data(), puffer.data() + puffer.size(), w, std::chars_format::scientific).ptr;
    const std::string text(puffer.data(), ende);
    const std::size_t e = text.find('e');
    std::string ziffern = text.substr(0, e);
    int exponent = std::stoi(text.substr(e + 1));
    if (const std::size_t punkt = ziffern.find('.'); punkt != std::string::npos) {
        exponent -= static_cast<int>(ziffern.size() - punkt - 1);
        ziffern.erase(punkt, 1);
    }
    mpz_class zehn_hoch;
    mpz_ui_pow_ui(zehn_hoch.get_mpz_t(), 10, static_cast<unsigned long>(std::abs(exponent)));
    mpq_class q(mpz_class(ziffern), 1);
    if (exponent >= 0) {
        q *= zehn_hoch;
    } else {
        q /= zehn_hoch;
    }
    q.canonicalize();
    return q;
}

}  // namespace

Genau::Genau(double gegeben)
    : wert_(std::isfinite(gegeben) ? aus_dezimal(gegeben) : mpq_class(0)), groesse_(abs(wert_)) {}

Genau Genau::gelesen(std::string_view text) {
    // A side of a fraction has no more digits than a field holds, and is the shortest decimal of its double.
    if (str_to_wert(text) == 0) {
        return {};
    }
    const std::size_t strich = text.find('/');
    if (strich == std::string_view::npos) {
        return Genau(str_to_wert(text));
    }
    const Genau bruch =
        Genau(str_to_wert(text.substr(0, strich))) / Genau(str_to_wert(text.substr(strich + 1)));
    return bruch.als_gegeben();
}

const mpq_class& genaue_eingabegrenze() {
    static_assert(eingabegrenze == 1e-8);
    static const mpq_class grenze(1, 100'000'000);
    return grenze;
}

bool Genau::ist_eingabe_null() const {
    return abs(wert_) <= genaue_eingabegrenze() * (groesse_ < 1 ? groesse_ : mpq_class(1));
}

double Genau::wert() const {
    return naechster_double(wert_);
}

double naechster_double(const mpq_class& q) {
    // GMP cuts toward zero. The neighbour away from zero may be nearer.
    const double geschnitten = q.get_d();
    const double weiter = std::nextafter(geschnitten, sgn(q) * std::numeric_limits<double>::infinity());
    if (!std::isfinite(weiter)) {
        return geschnitten;
    }
    return abs(mpq_class(weiter) - q) < abs(mpq_class(geschnitten) - q) ? weiter : geschnitten;
}

}  // namespace lumarith
