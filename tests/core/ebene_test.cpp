/*
 * Checks planes in parameter form and normal form: the conversion between the two, and how a plane
 * lies to points, lines and other planes. Tables of fixed cases pin exact results and the borders
 * of the tolerances. The random tests work backwards: they draw a plane, construct points and
 * lines in a known position to it, and then expect the functions to find that position again. The
 * loop index in each message tells which round failed.
 */
#include "core/ebene.h"

#include "core/abstand.h"
#include "core/inhalt.h"
#include "core/zufall.h"

namespace lumarith {
namespace {

Ebene nf(double x, double y, double z, double d) {
    return Ebene::koord_param_ebene({x, y, z}, d);
}

Ebene irgendeine(Zufall& zufall) {
    const Vektor p = zufall.punkt();
    const Vektor a = zufall.richtung();
    // The second direction is drawn with regard to the first, because two parallel directions
    // would span no plane.
    return Ebene::nf_ebene(p, a, zufall.richtung_neben(a));
}

Vektor punkt_in(const Ebene& e, Zufall& zufall) {
    // Drawn in a statement of its own, because C++ leaves the order of evaluating arguments open;
    // with two draws in one call, the same random sequence could give different points.
    const double r = zufall.zahl();
    return getippt(ort_ebene(e, r, zufall.zahl()));
}

TEST(Ebene, EachFormYieldsTheOtherReduced) {
    const auto parameterform = [](const Ebene& e) { return std::array{e.p(), e.a(), e.b()}; };
    using Form = std::array<Vektor, 3>;
    // Solved for x, 2x + 4y + 6z = 8 reads x = 4 - 2y - 3z, which gives the point (4, 0, 0) and
    // the directions (-2, 1, 0) and (-3, 0, 1). If x is missing, the point lies on the y axis, and
    // if y is missing too, on the z axis.
    EXPECT_EQ(parameterform(nf(2, 4, 6, 8)), (Form{{{4, 0, 0}, {-2, 1, 0}, {-3, 0, 1}}}));
    EXPECT_EQ(parameterform(nf(0, 4, 6, 8)), (Form{{{0, 2, 0}, {1, 0, 0}, {0, 3, -2}}}));
    EXPECT_EQ(parameterform(nf(0, 0, -4, 8)), (Form{{{0, 0, -2}, {1, 0, 0}, {0, 1, 0}}}));

    // Each normal is the cross product of the directions, and d its scalar product with the point.
    // In the second case this gives (-1, -2, -3) and -4, which is turned to (1, 2, 3) and 4. In
    // the first, (0, 0, 8) is reduced to (0, 0, 1).
    const struct {
        Form form;
        Vektor n;
        double d;
    } faelle[] = {
        {{{{}, {2, 0, 0}, {0, 4, 0}}}, {0, 0, 1}, 0},
        // The signs are turned only if all four are negative.
        {{{{4, 0, 0}, {-3, 0, 1}, {-2, 1, 0}}}, {1, 2, 3}, 4},
        {{{{-4, 0, 0}, {-3, 0, 1}, {-2, 1, 0}}}, {-1, -2, -3}, 4},
        {{{{4, 0, 0}, {-3, 0, 1}, {2, 1, 0}}}, {-1, 2, -3}, -4},
    };
    for (const auto& [form, n, d] : faelle) {
        const Ebene e = Ebene::nf_ebene(form[0], form[1], form[2]);
        EXPECT_EQ(e.n(), n);
        EXPECT_EQ(e.d(), d);
    }
    // The raw cross product is only 0.00005 long and must still be scaled to a unit normal.
    EXPECT_TRUE(nahe(Ebene::hnf_ebene({}, {0.005, 0, 0}, {0, 0.01, 0}).n(), {0, 0, 1}));
}

TEST(Ebene, TolerancesOfPointAndLine) {
    // A point 1e-10 away still counts as in the plane, one 1e-8 away does not. For a line, a rise
    // of 5e-9 per unit is parallel and 2e-8 is not.
    EXPECT_EQ(lage_ebene_punkt(nf(0, 0, 1, 1), {1, 2, 1.0000000001}), EbenePunktLage::in_ebene);
    EXPECT_EQ(lage_ebene_punkt(nf(0, 0, 1, 1), {1, 2, 1.00000001}), EbenePunktLage::ausserhalb);
    EXPECT_EQ(schnitt_gerade_ebene({{}, {1, 0, 5e-9}}, nf(0, 0, 1, 1)).lage, GeradeEbeneLage::parallel);
    EXPECT_EQ(schnitt_gerade_ebene({{}, {1, 0, 2e-8}}, nf(0, 0, 1, 1)).lage, GeradeEbeneLage::schneidend);
}

TEST(Ebene, ShortVectorsDoNotMakeALineParallelOrAPointLieInThePlane) {
    // The cross product of these directions has length 1e-10. Multiplied by the height 5 it gives
    // 5e-10, so a comparison with zero that ignored the length of the vectors could take the point
    // for one in the plane.
    const Ebene boden = Ebene::nf_ebene({}, {0.00001, 0, 0}, {0, 0.00001, 0});
    EXPECT_EQ(lage_ebene_punkt(boden, {0, 0, 5}), EbenePunktLage::ausserhalb);
    EXPECT_EQ(schnitt_gerade_ebene({{0, 0, 5}, {0, 0, 0.001}}, boden).lage, GeradeEbeneLage::schneidend);
    EXPECT_EQ(schnitt_gerade_ebene({{0, 0, 5}, {0.001, 0, 0}}, boden).lage, GeradeEbeneLage::parallel);
}

TEST(Ebene, PointsAndLinesLieWhereTheyWereBuilt) {
    using enum GeradeEbeneLage;
    Zufall zufall;
    for (int i = 0; i < versuche; ++i) {
        const Ebene e = irgendeine(zufall);
        const Vektor f = punkt_in(e, zufall);
        const Vektor laengs = getippt(e.b() + zufall.zahl() * e.a());
        // Perpendicular to the plane and never zero, so p lies off the plane, f is its foot, and
        // the length of hoch is the distance.
        const Vektor hoch = zufall.nicht_null() * einheitsvektor(e.n());
        const Vektor p = f + hoch;
        ASSERT_EQ(lage_ebene_punkt(e, f), EbenePunktLage::in_ebene) << i;
        ASSERT_EQ(lage_ebene_punkt(e, p), EbenePunktLage::ausserhalb) << i;
        ASSERT_NEAR(abstand_ebene_nf_punkt(e, p), laenge(hoch), 1e-8) << i;
        ASSERT_TRUE(nahe(spiegel_punkt_ebene_punkt(e, p), f - hoch)) << i;
        // Mirroring f at p gives 2p - f = p + hoch, so the mirrored plane has to pass through that
        // point.
        ASSERT_NEAR(abstand_ebene_nf_punkt(symmetrische_ebene(e, p), p + hoch), 0, 1e-8) << i;

        ASSERT_EQ(schnitt_gerade_ebene({f, laengs}, e).lage, enthalten) << i;
        ASSERT_EQ(schnitt_gerade_ebene({p, laengs}, e).lage, parallel) << i;
        // At parameter -1 this line is at p - hoch = f, which is therefore the expected
        // intersection. Reflection turns the sign of hoch and leaves laengs as it is, in the point
        // as well as in the direction.
        const Gerade schraeg{p + laengs, hoch + laengs};
        ASSERT_TRUE(nahe(schnitt_gerade_ebene(schraeg, e).punkt.value(), f)) << i;
        const Gerade bild = bestimme_spiegelgerade(schraeg, e);
        ASSERT_TRUE(nahe(bild.p, f - hoch + laengs) && nahe(bild.a, laengs - hoch)) << i;
    }
}

TEST(Ebene, TheCommonLineStartsAtASimplePoint) {
    // A line has many points and directions, so the exact comparison pins which ones are chosen. A
    // coordinate that neither plane restricts becomes 1: y = 3 and z = 2 give the point (1, 3, 2).
    const struct {
        Ebene e1;
        Ebene e2;
        Gerade gerade;
    } faelle[] = {
        {nf(1, 1, 1, 3), nf(1, -1, 0, 0), {{0, 0, 3}, {1, 1, -2}}},    // y = 0 makes z whole
        {nf(1, 1, 2, 3), nf(1, 0, 0, 2), {{2, 1, 0}, {0, 2, -1}}},     // z = 0 makes y whole
        {nf(1, 2, 2, 3), nf(1, 0, 0, 2), {{2, -0.5, 1}, {0, 1, -1}}},  // neither does
        {nf(1, 1, 1, 3), nf(1, 0, 1, 2), {{1, 1, 1}, {1, 0, -1}}},     // z goes out with x
        {nf(0, 1, 1, 3), nf(1, 1, 0, 2), {{0, 2, 1}, {-1, 1, -1}}},    // y is eliminated
        {nf(0, 1, 1, 3), nf(1, 1, 1, 5), {{2, 3, 0}, {0, 1, -1}}},     // z goes out with y
        {nf(0, 1, 0, 3), nf(0, 0, 1, 2), {{1, 3, 2}, {1, 0, 0}}},
        {nf(1, 0, 0, 3), nf(0, 0, 1, 2), {{3, 1, 2}, {0, -1, 0}}},
    };
    for (const auto& [e1, e2, gerade] : faelle) {
        const Gerade g = schnitt_ebene_ebene(e1, e2).gerade.value();
        EXPECT_EQ(g.p, gerade.p);
        EXPECT_EQ(g.a, gerade.a);
    }
}

TEST(Ebene, TwoPlanesLieAsTheyWereBuiltInWhicheverFormTheyAreGiven) {
    using enum EbenenLage;
    // The first component of the normal, 9.99·9.97 - 9.98·9.98, is the small remainder of large terms.
    EXPECT_EQ(schnitt_ebene_ebene(Ebene::nf_ebene({}, {1, 9.99, 9.98}, {2, 9.98, 9.97}),
                                  Ebene::nf_ebene({}, {3, 19.97, 19.95}, {0.6, 2.994, 2.991}))
                  .lage,
              identisch);
    Zufall zufall;
    for (int i = 0; i < versuche; ++i) {
        const Ebene e = irgendeine(zufall);
        const Vektor p = punkt_in(e, zufall);
        const Vektor a = getippt(e.a() + zufall.zahl() * e.b());
        const Vektor b = getippt(zufall.nicht_null() * e.b());
        const Vektor n = getippt(normalen_vektor(e.a(), e.b()));
        // A shift of 0.01 along the unit normal must already be enough to make the planes parallel
        // instead of identical.
        const Vektor hoch = 0.01 * einheitsvektor(n);
        ASSERT_EQ(schnitt_ebene_ebene(e, Ebene::nf_ebene(p, a, b)).lage, identisch) << i;
        ASSERT_EQ(schnitt_ebene_ebene(Ebene::nf_ebene(p + hoch, a, b), e).lage, parallel) << i;
        // The same plane once more, built from normal and d, so that planes given in different
        // forms are compared with each other.
        const Ebene normalenform = Ebene::koord_param_ebene(n, getippt(skalar_produkt(n, e.p())));
        ASSERT_EQ(schnitt_ebene_ebene(e, normalenform).lage, identisch) << i;
        ASSERT_EQ(schnitt_ebene_ebene(normalenform, Ebene::nf_ebene(p, a, b)).lage, identisch) << i;

        const Vektor c = zufall.richtung();
        // If c happens to lie in the plane of a and b, the second plane has no single common line
        // with e, and the round is skipped.
        if (!lin_abh3(a, b, c)) {
            // Both planes contain p and the direction a, so the common line must pass through p
            // and run along a. The projection of a onto g.a gives a back just when the two are
            // collinear.
            const Gerade g = schnitt_ebene_ebene(e, Ebene::nf_ebene(p, a, c)).gerade.value();
            ASSERT_TRUE(nahe(lotfusspunkt(g, p), p, 1e-4) && nahe(projektion(a, g.a), a)) << i;
        }
    }
}

TEST(Inhalt, AThinTetrahedronKeepsItsVolume) {
    // The base has the area 3000 · 2000 / 2 = 3e6 and the height is 0.00001, hence the volume 3e6
    // · 0.00001 / 3 = 10.
    const Tetraeder t = berechne_tetraeder({0, 0, 1}, {3000, 0, 1}, {0, 2000, 1}, {7, 8, 0.99999});
    EXPECT_EQ(t.grundflaeche, 3e6);
    EXPECT_TRUE(nahe(t.hoehenfusspunkt, {7, 8, 1}));
    EXPECT_NEAR(t.volumen, 10, 1e-6);
    // The determinant of these vectors is -24; the volume is its absolute value.
    EXPECT_EQ(spatvolumen({0, 2, 0}, {3, 1, 0}, {1, 1, 4}), 24);
}

}  // namespace
}  // namespace lumarith
