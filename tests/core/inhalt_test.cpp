/*
 * Checks that a nearly flat tetrahedron and a needle-like one both have the volume 10, for
 * instance 3000 · 2000 · 0.00001 / 6.
 */
#include "core/inhalt.h"

#include <gtest/gtest.h>

namespace lumarith {
namespace {

TEST(Inhalt, ATetrahedronKeepsItsVolumeHoweverFlatOrSlender) {
    EXPECT_NEAR(berechne_tetraeder({0, 0, 0}, {3000, 0, 0}, {0, 2000, 0}, {5, 5, -1e-5}).volumen, 10, 1e-9);
    EXPECT_NEAR(berechne_tetraeder({0, 0, 0}, {0.003, 0, 0}, {0, 0.002, 0}, {5, 5, 1e7}).volumen, 10, 1e-9);
}

}  // namespace
}  // namespace lumarith
