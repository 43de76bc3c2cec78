/*
 * Checks the polygon in which a plane cuts a box that has one corner at the origin and the
 * opposite one at ecke. Fixed cases pin down which box is chosen and the exact order of the
 * corners in z. A random run then tests only what must hold for a section whatever the numbers
 * are: its corners lie on the plane and within the box, and they follow one another round a convex
 * outline.
 */
#include "core/quader.h"

#include <algorithm>

#include "core/abstand.h"
#include "core/zahltext.h"
#include "core/zufall.h"

namespace lumarith {
namespace {

constexpr Tripel<int> zehn{10, 10, 10};

TEST(Quader, TheFirstBoxThatIsCutGivesTheCornersFromTheNearestOn) {
    // In the second row x + y + z = -3 has no solution among positive coordinates, so the box
    // reaches towards negative x. Its section includes (-6, 3, 0), as -6 + 3 = -3.
    const struct {
        Vektor n;
        double d;
        Tripel<int> einheiten;
        Vektor ecke;
        std::vector<Vektor> z;
    } faelle[] = {
        {{1, 1, 1}, 3, zehn, {8, 8, 8}, {{3, 0, 0}, {0, 3, 0}, {0, 0, 3}}},
        {{1, 1, 1}, -3, zehn, {-6, 6, 6}, {{-3, 0, 0}, {-6, 3, 0}, {-6, 0, 3}}},
        {{1, 1, 2}, 4, {20, 6, 9}, {4, 4, 4}, {{0, 0, 2}, {0, 4, 0}, {4, 0, 0}}},
        {{0, 0, 1}, 0, zehn, {8, 8, 8}, {{0, 0, 0}, {8, 0, 0}, {8, 8, 0}, {0, 8, 0}}},
    };
    for (const auto& [n, d, einheiten, ecke, z] : faelle) {
        const TQuader quader = quader_schnitt(Ebene::koord_param_ebene(n, d), einheiten).value();
        EXPECT_EQ(quader.ecke, ecke);
        EXPECT_EQ(quader.z, z);
    }
    // As 8 + 8 + 8 = 24, this plane would only touch the far corner of the box in the first row,
    // and a single point is no section.
    EXPECT_FALSE(quader_schnitt(Ebene::koord_param_ebene({1, 1, 1}, 24), zehn));
}

TEST(Quader, ACornerIsNotRoundedTwice) {
    // 7/13 = 0.53846..., which by way of 0.5385 would become 0.539.
    EXPECT_EQ(zstr(quader_schnitt(Ebene::koord_param_ebene({13, 1, 1}, 7), zehn).value().z[0].x), "0.538");
}

TEST(Quader, TheSectionLiesInPlaneAndBoxAndGoesRoundInOrder) {
    Zufall zufall;
    for (int i = 0; i < versuche; ++i) {
        // Small whole numbers send the plane through corners, edges and faces of the box.
        const auto klein = [&] { return 0.1 * zufall.ganz(-2, 2); };
        const Vektor n = i % 2 == 0 ? zufall.richtung() : Vektor{klein(), klein(), klein()};
        // Odd rounds draw each component from -0.2 to 0.2 in steps of 0.1, so all three can be 0,
        // and such a normal gives no plane.
        if (ist_nullvektor(n)) {
            continue;
        }
        const Ebene e =
            Ebene::koord_param_ebene(n, i % 2 == 0 ? 5 * zufall.zahl() : 0.2 * zufall.ganz(-12, 12));
        const auto quader = quader_schnitt(e, {zufall.ganz(1, 12), 12, 12});
        if (!quader) {
            continue;
        }
        const auto& [ecke, z] = *quader;
        ASSERT_TRUE(z.size() >= 3 && z.size() <= 6) << i;
        // The sign says which way round the corners go about n. It is multiplied into each later
        // determinant, so either sense passes as long as it never changes.
        const double drehsinn = determinante(z[1] - z[0], z[2] - z[0], n);
        for (std::size_t j = 0; j < z.size(); ++j) {
            ASSERT_LT(abstand_ebene_nf_punkt(e, z[j]), 1e-4) << i;
            // The product is at most 0 exactly when the coordinate lies between 0 and ecke[c],
            // whichever sign ecke[c] has: for -6, a coordinate of -3 gives -3 * 3 = -9.
            ASSERT_TRUE(std::ranges::all_of(achsen, [&](Achse c) {
                return z[j][c] * (z[j][c] - ecke[c]) <= 0;
            })) << i;
            // Convex: all other corners lie on the same side of each edge.
            const Vektor kante = z[(j + 1) % z.size()] - z[j];
            // Starting at 2 leaves out both ends of the edge, whose determinant would be 0.
            for (std::size_t k = 2; k < z.size(); ++k) {
                ASSERT_GT(drehsinn * determinante(kante, z[(j + k) % z.size()] - z[j], n), 0) << i;
            }
        }
    }
}

}  // namespace
}  // namespace lumarith
