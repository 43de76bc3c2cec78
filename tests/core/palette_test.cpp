/*
 * Runs a table of six backgrounds through init_colors and compares the background, axis, line and
 * box colours with exact values, then checks the printing palette in the same way. The first line
 * is yellow except on white, where it is black like the axes. The closing loop takes three
 * palettes and checks three colours that must come out the same in each of them.
 */
#include "core/palette.h"

#include <gtest/gtest.h>

namespace lumarith {
namespace {

TEST(Palette, AxesAndObjectsStandOutFromEachBackground) {
    constexpr Rgb schwarz{0, 0, 0};
    constexpr Rgb weiss{255, 255, 255};
    const struct {
        Pinsel pinsel;
        Rgb hintergrund;
        Rgb achsen;
        Rgb gerade;
    } faelle[] = {
        {Pinsel::black, schwarz, weiss, gelb},
        {Pinsel::dark_gray, {64, 64, 64}, weiss, gelb},
        {Pinsel::light_gray, {192, 192, 192}, schwarz, gelb},
        {Pinsel::white, weiss, schwarz, schwarz},
        {Pinsel::blue, {0, 0, 128}, weiss, gelb},
        {Pinsel::light_blue, {0, 0, 255}, weiss, gelb},
    };
    for (const auto& [pinsel, hintergrund, achsen, gerade] : faelle) {
        const Palette p = init_colors(pinsel);
        EXPECT_EQ(p.hintergrund, hintergrund);
        EXPECT_EQ(p[Farbe::koord], achsen);
        EXPECT_EQ(p[Farbe::gerade1], gerade);
        EXPECT_EQ(p[Farbe::quader], (Rgb{128, 128, 128}));
        // Two palettes meet here: the background from ergebnis_palette must differ from the
        // underline colour that init_colors gives.
        EXPECT_NE(ergebnis_palette(pinsel).hintergrund, p[Farbe::underline]);
    }
    const Palette druck = set_color_print();
    EXPECT_EQ(druck[Farbe::underline], schwarz);
    EXPECT_EQ(druck[Farbe::lot_gerade], schwarz);
    // The colours that no palette changes.
    for (const Palette& p : {druck, init_colors(Pinsel::white), init_colors(Pinsel::black)}) {
        EXPECT_EQ(p[Farbe::red], (Rgb{255, 0, 0}));
        EXPECT_EQ(p[Farbe::dark_yellow], (Rgb{160, 160, 0}));
        EXPECT_EQ(p[Farbe::dark_green], (Rgb{0, 160, 0}));
    }
}

}  // namespace
}  // namespace lumarith
