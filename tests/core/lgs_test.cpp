/*
 * Checks the snapping of a determinant to nearby whole values, and the coefficients that combine
 * dependent vectors to zero. Fixed cases pin the choice among the many multiples of a solution,
 * random ones check that the sum vanishes.
 */
#include "core/lgs.h"

#include <algorithm>

#include "core/nullkombination.h"
#include "core/zufall.h"

namespace lumarith {
namespace {

TEST(Lgs, ADeterminantSnapsToZeroAndOne) {
    EXPECT_EQ(determinante2(1, 0, 0, 0.999999995), 1);
    EXPECT_EQ(determinante2(1, 0, 0, 0.000000005), 0);
    EXPECT_EQ(determinante2(1, 2, 3, 4), -2);
}

TEST(Nullkombination, IsTheOneThatAPupilFinds) {
    // In the sixth case 2 · (2, 0, 0) + 3 · (0, 0, 2) - (4, 0, 6) = 0. A zero vector gets the
    // coefficient 1 and the other one 0.
    const std::pair<std::vector<Vektor>, std::vector<double>> faelle[] = {
        {{{2, 4, 6}, {1, 2, 3}}, {-0.5, 1}},
        {{{}, {1, 2, 3}}, {1, 0}},
        {{{1, 2, 3}, {}}, {0, 1}},
        {{{3000, 0, 0}, {1, 0, 0}}, {-1, 3000}},
        {{{1, 2, 3}, {0, 1, 0}, {2, 4, 6}}, {-2, 0, 1}},
        {{{2, 0, 0}, {0, 0, 2}, {4, 0, 6}}, {2, 3, -1}},
        {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}}, {-1, -1, -1, 1}},
        {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}}, {1, 1, 0, -1}},
    };
    for (const auto& [v, zahlen] : faelle) {
        EXPECT_EQ(nullkombination(v), zahlen);
    }
    // A deviation of 0.001, or even 1e-9 in the next case, already makes the vectors independent.
    EXPECT_FALSE(nullkombination(std::vector<Vektor>{{1, 2, 3}, {1, 2, 3.001}}));
    EXPECT_FALSE(nullkombination(std::vector<Vektor>{{1, 0, 0}, {0, 1, 0}, {1, 1, 1e-9}}));
}

TEST(Nullkombination, CombinesDependentVectorsToNothing) {
    Zufall zufall;
    for (int i = 0; i < versuche; ++i) {
        std::vector<Vektor> v;
        Vektor letzter;
        for (int j = 0; j <= i % 3; ++j) {
            v.push_back(zufall.punkt());
            letzter = letzter + zufall.zahl() * v.back();
        }
        // The combination of the one to three other vectors goes to a random place, since the
        // order must not matter.
        v.insert(v.begin() + zufall.ganz(0, i % 3 + 1), getippt(letzter));
        const auto zahlen = nullkombination(v);
        ASSERT_TRUE(zahlen) << i;
        Vektor rest;
        double groesste = 0;
        for (std::size_t j = 0; j < v.size(); ++j) {
            rest = rest + (*zahlen)[j] * v[j];
            groesste = std::max(groesste, std::abs((*zahlen)[j]));
        }
        ASSERT_GT(groesste, 0) << i;
        // Coefficients may be scaled at will, so the remainder is judged relative to the largest
        // of them.
        ASSERT_TRUE(nahe(rest / groesste, ursprung)) << i;
    }
}

}  // namespace
}  // namespace lumarith
