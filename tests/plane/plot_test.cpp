/*
 * Checks how the plane is mapped to pixels and what a Plot draws into its Drawing. The Massstab
 * test covers both directions of the mapping, the others read back the strokes of one colour. The
 * y axis points up in the plane but down in pixels, and the origin is given as fractions of the
 * square's side.
 */
#include "plane/plot.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace lumarith {
namespace {

auto strokes_in(Plot& plot, Farbe farbe) {
    std::vector<std::vector<Pixel>> found;
    for (const auto& [points, pen] : plot.drawing().strokes()) {
        if (pen.farbe == farbe) {
            found.push_back(points);
        }
    }
    return found;
}

// The units count from the middle to the edge: about 250 pixels hold 10 units in x but 5 in y,
// which makes 25 and 50 pixels to the unit.
TEST(Massstab, MapsUnitsToPixelsAndTheMouseBackToTenths) {
    Ansicht ansicht;
    ansicht.einheiten.y = 5;
    const Massstab massstab(ansicht, 501);
    EXPECT_EQ(massstab.transform2({1, 1}), (Pixel{275, 200}));
    EXPECT_EQ(massstab.transform2({-1, 0}), (Pixel{225, 250}));
    // Eight pixels off on both axes still hits the point; nine on one axis misses it.
    EXPECT_TRUE(massstab.trifft({283, 192}, {1, 1}));
    EXPECT_FALSE(massstab.trifft({284, 200}, {1, 1}));
    // x = (218 - 250)/25 = -1.28 and y = (250 - 139)/50 = 2.22, rounded to tenths.
    EXPECT_EQ(massstab.punkt_verschieben({218, 139}), (TPunkt2{-1.3, 2.2}));
}

// A line is given as g.x·x + g.y·y = c, at any scale. The second one, 1e-15·x = 2e-15, is simply x
// = 2, at pixel 250 + 2·25 = 300. The last, x + y = 18, only cuts off the upper right corner.
TEST(Plot, ALineCrossesTheWholeSquareHoweverSteepAndWhereverItWasGiven) {
    struct Case {
        TGeradeXyd g;
        Pixel from;
        Pixel to;
    };
    for (const auto& [g, from, to] : {Case{{1e6, -1, 2e6}, {300, 0}, {300, 500}},
                                      {{1e-15, 0, 2e-15}, {300, 0}, {300, 500}},
                                      {{0, 1e15, 1e15}, {0, 225}, {500, 225}},
                                      {{1, 1, 18}, {450, 0}, {500, 50}}}) {
        Plot plot({}, 500);
        plot.gerade(g, Farbe::red);
        auto ends = strokes_in(plot, Farbe::red).at(0);
        // The stroke may run either way, so its end nearer the upper left corner is put first.
        std::ranges::sort(ends, {}, [](Pixel p) { return p.x + p.y; });
        EXPECT_NEAR(std::hypot(ends.front().x - from.x, ends.front().y - from.y), 0, 0.01) << g.x;
        EXPECT_NEAR(std::hypot(ends.back().x - to.x, ends.back().y - to.y), 0, 0.01) << g.x;
    }
}

TEST(Plot, TheGridHasALinePerUnitButThinsOutAndNeedsTheOriginInSight) {
    const auto gitterlinien = [](int einheiten, Ursprung ursprung, bool gitter = true) {
        Zustand zustand;
        zustand.ansicht.einheiten = {einheiten, einheiten, 1};
        zustand.ansicht.ursprung2 = ursprung;
        zustand.optionen.koord_gitter_zeigen = gitter;
        Plot plot(zustand, 500);
        return strokes_in(plot, Farbe::quader).size();
    };
    EXPECT_EQ(gitterlinien(10, standard_ursprung2), 40);
    EXPECT_EQ(gitterlinien(10, standard_ursprung2, false), 0);
    EXPECT_EQ(gitterlinien(10, {-0.01, 0.5}), 0);
    // At one line per unit the count is four times the units, as 40 is for 10; here it stays at
    // 128.
    EXPECT_EQ(gitterlinien(max_einheiten, standard_ursprung2), 4 * 32);
}

}  // namespace
}  // namespace lumarith
