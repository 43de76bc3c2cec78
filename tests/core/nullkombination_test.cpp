/*
 * Checks how the coefficients of a vanishing combination are scaled.
 */
#include "core/nullkombination.h"

#include <gtest/gtest.h>

namespace lumarith {
namespace {

TEST(Nullkombination, CoefficientsAreEnlargedOnlyWhereThreeDecimalsWouldLoseThem) {
    // For 3000 and 1 the coefficient -1/3000 would vanish at three decimals, so the pair becomes
    // -1 and 3000. For 500 and 1, -0.002 can be written and stays.
    const std::vector<std::pair<std::vector<Vektor>, std::vector<double>>> faelle{
        {{{0.01, 0, 0}, {0, 0.01, 0}, {0.02, -0.03, 0}}, {2, -3, -1}},
        {{{0.01, 0, 0}, {0, 0.01, 0}, {0, 0, 0.01}, {0.01, 0, 0.02}}, {-1, 0, -2, 1}},
        {{{3000, 0, 0}, {1, 0, 0}}, {-1, 3000}},
        {{{500, 0, 0}, {1, 0, 0}}, {-0.002, 1}},
        {{{0, 0, 0}, {0, 0, 0}}, {1, 0}},
    };
    for (const auto& [vektoren, erwartet] : faelle) {
        const std::vector<double> faktoren = nullkombination(vektoren).value();
        ASSERT_EQ(faktoren.size(), erwartet.size());
        for (std::size_t i = 0; i < erwartet.size(); ++i) {
            EXPECT_DOUBLE_EQ(faktoren[i], erwartet[i]);
        }
    }
}

}  // namespace
}  // namespace lumarith
