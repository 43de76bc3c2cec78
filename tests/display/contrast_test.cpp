/*
 * Checks the contrast formula against known ratios, then runs nine palettes through legible at two
 * required ratios. Each adjusted colour is compared with its own original for hue, with the
 * background for contrast, and with the colours before it, so that distinct colours do not merge
 * while being adjusted.
 */
#include "display/contrast.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace lumarith {
namespace {

/// Where the middle channel lies between the other two says the hue, once their order is known.
double hue(Rgb c) {
    const auto [low, high] = std::minmax({c.r, c.g, c.b});
    // Taking away the lowest channel twice and the highest once leaves middle minus low. (200,
    // 150, 100) gives (450 - 200 - 200) / 100 = 0.5. Greys have no range to divide by and count as
    // 0.
    return high == low ? 0 : (c.r + c.g + c.b - 2.0 * low - high) / (high - low);
}

TEST(Contrast, IsTheWcagRatio) {
    EXPECT_NEAR(contrast({0, 0, 0}, {255, 255, 255}), 21, 1e-9);
    EXPECT_NEAR(contrast(gelb, hellgrau), 1.07, 0.01);
}

TEST(Contrast, EveryPaletteBecomesLegibleAndKeepsItsHuesAndDifferences) {
    std::vector palettes{set_color_print(), set_color_normal().auf(dunkelgrau),
                         ergebnis_palette(Pinsel::white)};
    for (int pinsel = 0; pinsel < 6; ++pinsel) {
        palettes.push_back(init_colors(static_cast<Pinsel>(pinsel)));
    }
    for (const Palette& palette : palettes) {
        for (const double ratio : {text_contrast, stroke_contrast}) {
            const auto& before = palette.farben;
            const auto after = legible(palette, ratio).farben;
            for (std::size_t i = 0; i < anzahl_farben; ++i) {
                SCOPED_TRACE(testing::Message()
                             << "palette " << &palette - palettes.data() << ", colour " << i);
                EXPECT_GE(contrast(after[i], palette.hintergrund), ratio);
                EXPECT_NEAR(hue(after[i]), hue(before[i]), 0.03);
                // This works both ways: a colour that already has the contrast must stay
                // untouched, and one that lacks it must change.
                EXPECT_EQ(after[i] == before[i], contrast(before[i], palette.hintergrund) >= ratio);
                for (std::size_t j = 0; j < i; ++j) {
                    const int difference =
                        std::max({std::abs(after[i].r - after[j].r), std::abs(after[i].g - after[j].g),
                                  std::abs(after[i].b - after[j].b)});
                    // Colours that were equal stay within 19 steps in each channel; colours that
                    // differed must end at least 20 apart in one of them.
                    EXPECT_EQ(difference < 20, before[i] == before[j]) << "against " << j;
                }
            }
        }
    }
}

}  // namespace
}  // namespace lumarith
