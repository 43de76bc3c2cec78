/*
 * Checks the projection from space to pixels: first the scale and place of the axes in an unturned
 * view, then the order of rotations, by comparing a turned point with its expected image in the
 * unturned view.
 */
#include "mainwin/figures/schraegbild.h"

#include <gtest/gtest.h>

namespace lumarith::figures {
namespace {

Schraegbild gedreht(Tripel<int> winkel) {
    Ansicht ansicht;
    ansicht.drehwinkel = winkel;
    return {ansicht, 600};
}

TEST(Schraegbild, TheLastUnitOfEachAxisLiesOnTheEdge) {
    Ansicht ansicht;
    ansicht.einheiten = {8, 16, 4};
    const Schraegbild bild(ansicht, 600);
    EXPECT_EQ(bild.transform({0, 0, 0}), (Pixel{248, 351}));
    EXPECT_EQ(bild.transform({8, 0, 0}), (Pixel{0, 600}));
    EXPECT_EQ(bild.transform({0, 16, 0}), (Pixel{600, 351}));
    EXPECT_EQ(bild.transform({0, 0, 4}), (Pixel{248, 0}));
}

TEST(Schraegbild, TurnsAboutXThenYThenZ) {
    // The combined cases fix the order: (1, 2, 3) turned about x is (1, 3, -2), then about y (-2,
    // 3, -1). The other order would give (3, -1, -2).
    const struct {
        Tripel<int> winkel;
        Vektor bild;
    } faelle[] = {
        {{90, 0, 0}, {1, 3, -2}},   {{0, 90, 0}, {3, 2, -1}},   {{0, 0, 90}, {2, -1, 3}},
        {{90, 90, 0}, {-2, 3, -1}}, {{0, 90, 90}, {2, -3, -1}}, {{360, 720, -360}, {1, 2, 3}},
    };
    for (const auto& [winkel, bild] : faelle) {
        const Pixel fehler = gedreht(winkel).transform({1, 2, 3}) - gedreht({}).transform(bild);
        EXPECT_LT(std::hypot(fehler.x, fehler.y), 1e-9) << winkel.x << " " << winkel.y << " " << winkel.z;
    }
}

}  // namespace
}  // namespace lumarith::figures
