/*
 * Drags vertices and the origin and clicks numbers without a window, then checks the data and view
 * that the commands changed.
 */
#include "plane/triangle/befehle.h"

#include <gtest/gtest.h>

namespace lumarith::dreieck {
namespace {

/// 20 pixels to the unit, with the origin at (200, 200).
constexpr int side = 400;

TEST(DreieckBefehle, ADraggedVertexStopsShortOfAnother) {
    Daten daten;
    Ansicht ansicht;
    // B(3/-1) lies at pixel (260, 220), eight pixels away on both axes.
    const Drag drag = greife(daten, ansicht, {268, 212}, side);

    drag.move({150, 220});
    // This would be (-3/-1), where A is, so B keeps its last place.
    drag.move({140, 220});

    EXPECT_EQ(daten.dreieck, (Dreieck{{{-3, -1}, {-2.5, -1}, {0, 6}}}));
    EXPECT_EQ(daten.dreieck_data[1].x.text, "-2.5");
    // Nine pixels beside C nothing is grabbed.
    EXPECT_FALSE(greife(daten, ansicht, {209, 80}, side).move);
}

TEST(DreieckBefehle, AVertexOnTheOriginMovesWithIt) {
    Daten daten;
    Ansicht ansicht;
    daten.dreieck[0] = {};
    const Drag drag = greife(daten, ansicht, {200, 200}, side);

    drag.move({100, 300});
    drag.drop({100, 300});

    EXPECT_EQ(ansicht.ursprung2, (Ursprung{0.25, 0.75}));
    // The coordinates stay 0 because the origin beneath the vertex has moved.
    EXPECT_EQ(daten.dreieck[0], TPunkt2{});
}

TEST(DreieckBefehle, AClickDoesNotMakeVerticesCoincideEvenThroughRounding) {
    Daten daten;
    daten.dreieck = {{{0.1, 0}, {1.1, 0}, {0, 6}}};

    // 1.1 - 1 is not exactly 0.1, yet counts as A's place, so B stays.
    aendere_zahl(daten, NumberId(Eckpunkt::b), -1);
    aendere_zahl(daten, NumberId(Eckpunkt::c, 1), 1);

    EXPECT_EQ(daten.dreieck, (Dreieck{{{0.1, 0}, {1.1, 0}, {0, 7}}}));
    EXPECT_EQ(daten.dreieck_data[2].y.text, "7");
}

}  // namespace
}  // namespace lumarith::dreieck
