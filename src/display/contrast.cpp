/*
 * Adjusts the colours of a palette until they can be read on its background. `legible` mixes each
 * colour that falls short, step by step, towards black or white, and measures each attempt with
 * `contrast`, which compares luminances. Colours that are already readable stay and are reserved
 * beforehand, so that a changed one does not come too close to them.
 */
#include "display/contrast.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace lumarith {
namespace {

constexpr Rgb black{0, 0, 0};
constexpr Rgb white{255, 255, 255};
constexpr int steps = 128;
/// Two colours count as apart if they differ by this much in red, green or blue.
constexpr int apart = 30;

double luminance(Rgb colour) {
    // Built once, at the first call; the channels serve as indices and must lie from 0 to 255.
    static const auto linear = [] {
        std::array<double, 256> table{};
        for (std::size_t i = 0; i < table.size(); ++i) {
            const double c = static_cast<double>(i) / 255;
            table[i] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return table;
    }();
    return 0.2126 * linear[colour.r] + 0.7152 * linear[colour.g] + 0.0722 * linear[colour.b];
}

/// Mixing with black or white keeps the hue.
Rgb mixed(Rgb from, Rgb to, int step) {
    // Whole-number arithmetic: from 200 towards 0, step 32 gives 200 - 200 * 32 / 128 = 150. Step
    // 128 reaches the target exactly.
    const auto channel = [step](int a, int b) { return a + (b - a) * step / steps; };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)};
}

bool alike(Rgb a, Rgb b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) < apart;
}

}  // namespace

double contrast(Rgb a, Rgb b) {
    // The 0.05 keeps the divisor above 0; white on black gives 1.05 / 0.05 = 21.
    const double first = luminance(a) + 0.05;
    const double second = luminance(b) + 0.05;
    return std::max(first, second) / std::min(first, second);
}

Palette legible(const Palette& palette, double ratio) {
    const Rgb ground = palette.hintergrund;
    const Rgb extreme = contrast(black, ground) > contrast(white, ground) ? black : white;
    const auto readable = [&](Rgb colour) { return contrast(colour, ground) >= ratio; };

    Palette result = palette;
    std::vector<Rgb> taken;
    // Filled before the loop, so that a changed colour also keeps clear of readable ones that come
    // later in the palette.
    std::copy_if(palette.farben.begin(), palette.farben.end(), std::back_inserter(taken), readable);
    for (std::size_t i = 0; i < anzahl_farben; ++i) {
        const Rgb original = palette.farben[i];
        // Looks at the result, not the palette: a repeated colour may already have been replaced
        // along with its first occurrence.
        if (readable(result.farben[i])) {
            continue;
        }
        Rgb colour = original;
        const auto fits = [&] {
            return readable(colour) &&
                   std::none_of(taken.begin(), taken.end(), [&](Rgb other) { return alike(colour, other); });
        };
        for (int step = 1; step <= steps && !fits(); ++step) {
            // Mixes from the original each time, so rounding does not add up. If no step fits, the
            // last one leaves the extreme itself.
            colour = mixed(original, extreme, step);
        }
        taken.push_back(colour);
        std::replace(result.farben.begin(), result.farben.end(), original, colour);
    }
    return result;
}

}  // namespace lumarith
