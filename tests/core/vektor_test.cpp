/*
 * Checks the vector arithmetic at the limits of double: rounding noise has to vanish, yet inputs
 * as small as 1e-15 must still count as numbers. Most comparisons are therefore exact, and a
 * tolerance appears only for angles and the unit vector. The angle and reduction tests run tables
 * through functions built on the same vectors.
 */
#include "core/vektor.h"

#include "core/kuerzen.h"
#include "core/punkt2.h"
#include "core/winkel.h"
#include "core/zufall.h"

namespace lumarith {
namespace {

TEST(Vektor, NoiseBecomesZeroButSmallNumbersStay) {
    // In x, 0.1 + 0.2 - 0.3 leaves a remainder of about 5e-17 in plain doubles, which must become
    // 0. In y the sum 2e-15 is small but real, so a fixed threshold would not do.
    EXPECT_EQ((Vektor{0.1, 1e-15, 1} + Vektor{0.2, 1e-15, 0} - Vektor{0.3, 0, 1}), (Vektor{0, 2e-15, 0}));
    EXPECT_NE(differenz(1.00000001, 1), 0);
    EXPECT_EQ(skalar_produkt({0.1, 0.2, 0.3}, {1, 1, -1}), 0);
    EXPECT_TRUE(lin_abh2({1.4, 0, 2.2}, {4.2, 0, 6.6}));
    // The cross product of these two is only 1e-30 long, but they are perpendicular.
    EXPECT_FALSE(lin_abh2({1e-15, 0, 0}, {0, 1e-15, 0}));
    EXPECT_TRUE(lin_abh3({0.1, 0.2, 0.3}, {0.4, 0.5, 0.6}, {0.7, 0.8, 0.9}));
}

TEST(Vektor, ProductsHaveTheRightOrientation) {
    EXPECT_EQ(normalen_vektor({1, 2, 3}, {4, 5, 7}), (Vektor{-1, 5, -3}));
    EXPECT_EQ(determinante({1, 2, 3}, {4, 5, 7}, {1, 1, 1}), 1);
    const TMatrix vierteldrehung{0, 1, -1, 0};
    // The pairs (1, 2) and (3, 4) are each turned by a quarter, to (-2, 1) and (-4, 3).
    EXPECT_EQ(vierteldrehung * (TMatrix{1, 2, 3, 4}), (TMatrix{-2, 1, -4, 3}));
    EXPECT_EQ(g_normale({1, 2, 0}), (Vektor{0, 0, 1}));
    EXPECT_EQ(g_normale({1, 2, 3}), (Vektor{-2, 1, 0}));
}

TEST(Vektor, AShortVectorShowsNoLengthButKeepsItsDirection) {
    EXPECT_EQ(vektor_betrag({0.00001, 0, 0}), 0);
    EXPECT_DOUBLE_EQ(vektor_betrag({0.0001, 0, 0}), 0.0001);
    // Five times 1e-15 is far below the length that vektor_betrag shows as 0, so the direction
    // must not be worked out from that result.
    EXPECT_TRUE(nahe(einheitsvektor({3e-15, 0, -4e-15}), {0.6, 0, -0.8}));
}

TEST(Winkel, VectorsMayBeObtuseWhereDirectionsAreAcute) {
    const struct {
        Vektor a;
        Vektor b;
        double zwischen_vektoren;
        double zwischen_richtungen;
    } faelle[] = {
        {{1, 0, 0}, {-1, 0, 0}, 180, 0},
        {{1, 0, 0}, {-1, 1, 0}, 135, 45},
        {{1, 1, 1}, {1, 1, 1}, 0, 0},
        {{0.005, 0, 0}, {0, 1e-15, 0}, 90, 90},
        {{1e15, 1e15, 0}, {1e15, 0, 1e15}, 60, 60},
    };
    for (const auto& [a, b, zwischen_vektoren, zwischen_richtungen] : faelle) {
        // Directions have no sense, so an obtuse angle is replaced by its supplement: 135 becomes
        // 180 - 135 = 45. The angle to a plane is measured against its normal, hence 90 minus that
        // value.
        EXPECT_NEAR(winkel_vektoren(a, b), zwischen_vektoren, 1e-12);
        EXPECT_NEAR(winkel(a, b), zwischen_richtungen, 1e-12);
        EXPECT_NEAR(winkel_gerade_ebene({{}, a}, Ebene::koord_param_ebene(b, 1)), 90 - zwischen_richtungen,
                    1e-12);
    }
}

TEST(Kuerzen, DividesByCommonFactorsUpToAHundredInOnePass) {
    // 200, 400, 600 needs the factor 200, which is above a hundred and so has to come out in
    // parts. (0.1 + 0.2) * 10 is not exactly 3 but must count as 3, while 2e13 + 1 must not pass
    // for an even number. 101 is too large a factor to be found.
    const std::pair<Vektor, Vektor> faelle[] = {
        {{200, 400, 600}, {1, 2, 3}},          {{0, -8, 0}, {0, -1, 0}},
        {{101, 202, 0}, {101, 202, 0}},        {{0.5, 1, 2}, {0.5, 1, 2}},
        {{(0.1 + 0.2) * 10, 6, 9}, {1, 2, 3}}, {{1e-15, 2, 4}, {1e-15, 2, 4}},
        {{2e13 + 1, 2, 4}, {2e13 + 1, 2, 4}},  {{}, {}},
    };
    for (const auto& [v, gekuerzt] : faelle) {
        EXPECT_EQ(kuerze3(v), gekuerzt);
    }
}

}  // namespace
}  // namespace lumarith
