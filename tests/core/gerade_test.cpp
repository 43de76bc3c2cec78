/*
 * Checks how two lines lie to each other, their distance, intersection and common perpendicular,
 * the foot of a point on a line, and the transversal from a point across two lines. The random
 * tests start from the answer: they choose the intersection, foot or transversal first, build the
 * lines around it and expect it back. Lines and points are shifted or rescaled on the way, as this
 * must not change the result.
 */
#include "core/gerade.h"

#include "core/abstand.h"
#include "core/transversale.h"
#include "core/zufall.h"

namespace lumarith {
namespace {

using enum GeradenLage;

TEST(Gerade, PositionAndDistanceOfTwoLines) {
    const Gerade x_achse{{}, {1, 0, 0}};
    // In the fifth case the lines meet at (4.8, 6.5, 5.4), with parameter 1 on g and -3 on h.
    // Decimal fractions like these are not exact in binary, so the lines miss each other by a
    // rounding error and must still count as intersecting. The last case has very short
    // directions, which must not pass for parallel.
    const struct {
        Gerade g;
        Gerade h;
        GeradenLage lage;
        double abstand;
    } faelle[] = {
        {x_achse, {{0, 1, 5}, {0, 1, 0}}, windschief, 5},
        {x_achse, {{0, 3, 4}, {2, 0, 0}}, parallel, 5},
        {x_achse, {{5, 0, 0}, {-3, 0, 0}}, identisch, 0},
        {x_achse, {{2, 1, 0}, {0, 1, 0}}, schneidend, 0},
        {{{2, 3.2, 3.3}, {2.8, 3.3, 2.1}}, {{19.2, 6.8, 8.4}, {4.8, 0.1, 1}}, schneidend, 0},
        {{{}, {0.005, 0, 0}}, {{0, 0, 2}, {0, 0.01, 0}}, windschief, 2},
    };
    for (const auto& [g, h, lage, abstand] : faelle) {
        EXPECT_EQ(lage_zweier_geraden(g, h), lage);
        EXPECT_NEAR(abstand_gerade_gerade(g, h), abstand, 1e-12);
    }
}

TEST(Gerade, LinesBuiltThroughOnePointMeetThereAndAreSkewWhenMovedApart) {
    Zufall zufall;
    for (int i = 0; i < versuche; ++i) {
        const Vektor s = zufall.punkt();
        const Vektor a = zufall.richtung();
        const Vektor b = zufall.richtung_neben(a);
        // The direction is scaled by a power of ten between 1e-9 and 1e9, since its length must
        // not influence the position found.
        const Gerade g{getippt(s + zufall.zahl() * a), std::pow(10, zufall.ganz(-9, 9)) * a};
        const Gerade h{getippt(s + zufall.zahl() * b), b};
        ASSERT_EQ(lage_zweier_geraden(g, h), schneidend) << i;
        ASSERT_TRUE(nahe(schnittpunkt_zweier_geraden(g, h), s)) << i;
        ASSERT_TRUE(nahe(schnittpunkt_zweier_geraden(h, g), s)) << i;

        // Perpendicular to both lines and 0.001 long. Moving h by it makes this the distance, with
        // s and s + weg as the feet of the common perpendicular.
        const Vektor weg = 0.001 * einheitsvektor(normalen_vektor(a, b));
        const Gerade daneben{h.p + weg, b};
        ASSERT_EQ(lage_zweier_geraden(g, daneben), windschief) << i;
        ASSERT_NEAR(abstand_gerade_gerade(g, daneben), 0.001, 1e-9) << i;
        const GemeinsamesLot lot = gemeinsame_lotgerade(g, daneben);
        ASSERT_TRUE(nahe(lot.f1, s) && nahe(lot.f2, s + weg)) << i;
    }
}

TEST(Gerade, PointsBuiltOnALineLieOnItAndOthersHaveTheirFootThere) {
    // The point belongs to the parameter -1, though rounding may keep the sum from matching
    // exactly.
    EXPECT_TRUE(punkt_auf_gerade({{7, 6, 5.7}, {0.2, 5.9, 1.8}}, {6.8, 0.1, 3.9}));
    Zufall zufall;
    for (int i = 0; i < versuche; ++i) {
        const Gerade g{zufall.punkt(), zufall.richtung()};
        const Vektor f = getippt(ort_gerade(g, zufall.zahl()));
        const Vektor a = getippt(zufall.nicht_null() * g.a);
        ASSERT_TRUE(punkt_auf_gerade(g, f)) << i;
        ASSERT_EQ(lage_zweier_geraden(g, {f, a}), identisch) << i;
        // A point on the line has no connection to its foot that could give a direction, so
        // g_normale supplies one.
        ASSERT_EQ(lot_gerade_gerade_punkt(g, f), (Gerade{f, g_normale(g.a)})) << i;

        const Vektor quer = normalen_vektor(g.a, zufall.richtung_neben(g.a));
        const Vektor q = getippt(f + quer);
        ASSERT_EQ(lage_zweier_geraden(g, {q, a}), parallel) << i;
        const Gerade lot = lot_gerade_gerade_punkt(g, q);
        // The perpendicular starts at the foot f and its direction leads there from q, hence the
        // minus sign.
        ASSERT_TRUE(nahe(lot.p, f) && nahe(lot.a, -quer)) << i;
        ASSERT_TRUE(nahe(spiegel_punkt_gerade_punkt(g, q), f - quer)) << i;
    }
}

TEST(Transversale, TellsWhyThereIsNoSingleLine) {
    using enum Transversale::Fall;
    // Together with p this line spans the plane x = 2. The last two choices of g2 run along z, one
    // beside this plane at x = 5 and one within it.
    const Gerade g1{{2, 0, 1}, {0, 1, 0}};
    const Vektor p{2, 4, 3};
    EXPECT_EQ(bestimme_transversale({2, 7, 1}, g1, {{}, {1, 0, 0}}).fall, p_auf_g1);
    const std::pair<Gerade, Transversale::Fall> faelle[] = {
        {{{0, 4, 3}, {1, 0, 0}}, p_auf_g2},
        {{{5, 5, 3}, {0, 0, 1}}, g2_parallel_zur_ebene},
        {{{2, 5, 3}, {0, 0, 1}}, g2_in_ebene},
    };
    for (const auto& [g2, fall] : faelle) {
        const Transversale t = bestimme_transversale(p, g1, g2);
        EXPECT_EQ(t.fall, fall);
        EXPECT_FALSE(t.gerade || t.f1);
    }
}

TEST(Transversale, FindsTheLineThatTheOthersWereBuiltOn) {
    Zufall zufall;
    for (int i = 0; i < versuche; ++i) {
        const Gerade l{zufall.punkt(), zufall.richtung()};
        // Parameters other than zero keep f1 and f2 away from l.p, which would otherwise lie on g1
        // or g2.
        const Vektor f1 = getippt(ort_gerade(l, zufall.nicht_null()));
        const Vektor f2 = getippt(ort_gerade(l, zufall.nicht_null()));
        const Vektor a1 = zufall.richtung_neben(l.a);
        const Vektor a2 = zufall.richtung();
        // With dependent directions g2 would run parallel to the plane through l.p and g1, or
        // within it, and there would be no single transversal.
        if (lin_abh3(l.a, a1, a2)) {
            continue;
        }
        const Gerade g1{getippt(f1 + zufall.zahl() * a1), a1};
        const Gerade g2{getippt(f2 + zufall.zahl() * a2), a2};
        const Transversale t = bestimme_transversale(l.p, g1, g2);
        ASSERT_EQ(t.fall, Transversale::Fall::eindeutig) << i;
        ASSERT_TRUE(nahe(*t.f1, f1, 1e-4) && nahe(*t.f2, f2, 1e-4)) << i;

        // The plane through l.p and this line contains l, and g2 meets it at f2. The connection
        // from l.p to f2 is l itself, which never meets its parallel.
        const Gerade neben_l{getippt(l.p + a1), l.a};
        ASSERT_EQ(bestimme_transversale(l.p, neben_l, g2).fall, Transversale::Fall::parallel_zu_g1) << i;
    }
}

}  // namespace
}  // namespace lumarith
