/*
 * Checks where lines and planes meet the coordinate planes and axes, and which points of an object
 * share coordinates with a given point. Equations and candidate points are compared literally,
 * including their order. Traces and axis points are tested on random planes, by asking that they
 * exist exactly when the geometry allows it and then lie in the plane.
 */
#include "core/spuren.h"

#include "core/kandidaten.h"
#include "core/zufall.h"

namespace lumarith {
namespace {

TEST(Spuren, ALineInACoordinatePlaneHasAnEquation) {
    // The factors are the components of the direction, swapped and one of them negated: (0, 3, -4)
    // through (0, 1, 2) gives -4y-3z = -4 * 1 - 3 * 2 = -10. A line that lies in no coordinate
    // plane gives an empty text.
    const std::pair<Gerade, const char*> faelle[] = {
        {{{0, 1, 2}, {0, 3, -4}}, "x=0; -4y-3z =-10"},
        {{{0, 1, 2}, {0, -3, 4}}, "x=0; 4y+3z =10"},
        {{{1, 0, 2}, {3, 0, 4}}, "y=0; 4x-3z =-2"},
        {{{1, 2.5, 0}, {3, 0, 0}}, "z=0;  y=2.5"},
        {{{}, {0, 0, 1}}, "y=0;  x=0"},
        {{{1, 1, 1}, {1, 2, 3}}, ""},
    };
    for (const auto& [g, text] : faelle) {
        EXPECT_EQ(gerade_koord_form(g), text);
    }
}

TEST(Spuren, APlaneHasTracesExactlyWhereItIsNotParallel) {
    Zufall zufall;
    for (int i = 0; i < versuche; ++i) {
        const Vektor a = zufall.richtung();
        const Vektor b = zufall.richtung_neben(a);
        const Ebene e = Ebene::nf_ebene(zufall.punkt(), a, b);
        for (const Achse c : achsen) {
            const auto g = spurgerade(e, c);
            // If the normal points along axis c, the plane is parallel to the coordinate plane c =
            // 0 or equal to it, and there is no single line of intersection.
            ASSERT_EQ(g.has_value(), !lin_abh2(e.n(), achsenvektor(c))) << i;
            if (g) {
                ASSERT_TRUE(g->p[c] == 0 && g->a[c] == 0 && !ist_nullvektor(g->a)) << i;
                ASSERT_EQ(schnitt_gerade_ebene(*g, e).lage, GeradeEbeneLage::enthalten) << i;
            }
            const auto s = achsenpunkt(e, c);
            // An axis that depends linearly on a and b runs parallel to the plane or within it, so
            // it has no single point in common with it.
            ASSERT_EQ(s.has_value(), !lin_abh3(a, b, achsenvektor(c))) << i;
            ASSERT_TRUE(!s || lage_ebene_punkt(e, *s) == EbenePunktLage::in_ebene) << i;
        }
    }
}

TEST(Kandidaten, ShareCoordinatesWithThePointInTheirOrder) {
    using Punkte = std::vector<Vektor>;
    const Vektor p{3, 4, 5};
    // x = 3 is reached at parameter 1 and z = 5 at parameter 4; y stays 0 on this line, so y = 4
    // gives no point.
    EXPECT_EQ(moegliche_punkte(Gerade{{1, 0, 1}, {2, 0, 1}}, p), (Punkte{{3, 0, 2}, {9, 0, 5}}));
    // Here two coordinates are kept and the third is solved from x + 2z = 7. Nothing comes from
    // solving for y, whose factor is 0.
    EXPECT_EQ(moegliche_punkte(Ebene::koord_param_ebene({1, 0, 2}, 7), p), (Punkte{{3, 4, 2}, {-3, 4, 5}}));
    // In z it touches, which counts twice; in y it misses.
    EXPECT_EQ(moegliche_punkte(Kugel::kugel_m_koord({-2, 4, 2}, 5), p),
              (Punkte{{3, 4, 2}, {3, 4, 2}, {-6, 4, 5}, {2, 4, 5}}));
    // The offsets 0.3 and 0.4 give 0.09 + 0.16 = 0.5 * 0.5, a touch that rounding noise must not
    // turn into a miss.
    EXPECT_EQ(moegliche_punkte(Kugel::kugel_m_koord({0.1, 0.7, 0}, 0.5), {0.4, 1.1, 9}).size(), 2U);
}

}  // namespace
}  // namespace lumarith
