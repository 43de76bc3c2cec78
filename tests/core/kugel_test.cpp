/*
 * Checks spheres given by centre and radius or in vector form, and their position to points,
 * lines, planes and other spheres. Fixed cases use numbers that can be followed by hand and probe
 * the tolerances. The random tests choose a point of contact first and build lines, planes and
 * spheres that touch there, so that rounding must not turn touching into cutting or missing.
 */
#include "core/kugel.h"

#include "core/abstand.h"
#include "core/zufall.h"

namespace lumarith {
namespace {

Kugel kugel(const Vektor& m, double r) {
    return Kugel::kugel_m_koord(m, r);
}

/// Given in one form or the other.
Kugel getippte_kugel(const Vektor& m, double r, Zufall& zufall) {
    const Kugel k = kugel(getippt(m), getippt(r));
    // The vector form holds v = 2m and d = r² - m², so the radius has to be recovered from a
    // difference.
    return zufall.ganz(0, 1) == 0 ? k : Kugel::kugel_koord_m(k.v(), getippt(k.d()));
}

TEST(Kugel, EachFormYieldsTheOther) {
    EXPECT_EQ(kugel({1, 2, 3}, 4).v(), (Vektor{2, 4, 6}));
    // 4² - (1 + 4 + 9) = 2, and backwards 2 + 14 = 16 gives the radius 4.
    EXPECT_EQ(kugel({1, 2, 3}, 4).d(), 2);
    EXPECT_EQ(Kugel::kugel_koord_m({2, 4, 6}, 2).r(), 4);
    // Here r² is 0.01 + 0.49 - 0.5. Rounding must neither leave a tiny radius nor put a negative
    // number under the root.
    EXPECT_EQ(Kugel::kugel_koord_m({0.2, 1.4, 0}, -0.5).r(), 0);
}

TEST(Kugel, ASmallSphereFarOutTouchesInVectorFormToo) {
    // r² = 13060.11 - 13060.1 = 0.01 is a small remainder of large numbers, so rounding errors
    // weigh far more here than near the origin.
    const Kugel k =
        Kugel::kugel_koord_m({180.2, 140.6, 0.2}, -13060.1);  // around (90.1, 70.3, 0.1), radius 0.1
    EXPECT_EQ(lage_ebene_kugel(Ebene::koord_param_ebene({0, 0, 1}, 0.2), k), EbeneKugelLage::beruehrend);
    EXPECT_EQ(koord_kreis(k, Achse::z).value().r, 0);
}

TEST(Kugel, TolerancesOfPointAndLine) {
    EXPECT_EQ(lage_kugel_punkt(kugel({}, 1), {1.00000005, 0, 0}), KugelPunktLage::auf);
    EXPECT_EQ(lage_kugel_punkt(kugel({}, 1), {1.0000002, 0, 0}), KugelPunktLage::aussen);
    EXPECT_EQ(lage_kugel_punkt(kugel({}, 1), {0.9999998, 0, 0}), KugelPunktLage::innen);
    const Gerade x_achse{{}, {1, 0, 0}};
    // The line passes the centre at distance 3. A radius larger by 0.00001 still makes it a
    // tangent, one larger by 0.0001 a secant.
    EXPECT_EQ(lage_gerade_kugel(x_achse, kugel({0, 3, 0}, 3.00001)).lage, GeradeKugelLage::tangente);
    EXPECT_EQ(lage_gerade_kugel(x_achse, kugel({0, 3, 0}, 3.0001)).lage, GeradeKugelLage::sekante);
    EXPECT_EQ(lage_gerade_kugel(x_achse, kugel({0, 3, 0}, 2.9999)).lage, GeradeKugelLage::passante);
}

TEST(Kugel, ASecantMeetsItFirstAtTheLargerParameterAtAnyLengthOfItsDirection) {
    for (const double a : {1e-15, 1.0, 1e15}) {
        // The line meets the sphere at x = -4 and x = 4. As its direction points to negative x, x
        // = -4 belongs to the larger parameter 5/a and comes first.
        const auto [lage, s1, s2] = lage_gerade_kugel({{1, 3, 0}, {-a, 0, 0}}, kugel({}, 5));
        EXPECT_TRUE(nahe(s1.value(), {-4, 3, 0}) && nahe(s2.value(), {4, 3, 0})) << a;
    }
    // The foot of the centre on the line is (0, 3, 0); both points lie on the axis through centre
    // and foot.
    const auto [naechster, fernster] = entferntester_punkt({{1, 3, 0}, {1, 0, 0}}, kugel({}, 5));
    EXPECT_EQ(naechster, (Vektor{0, 5, 0}));
    EXPECT_EQ(fernster, (Vektor{0, -5, 0}));
}

TEST(Kugel, PlanesCutItInCirclesAndHavePoles) {
    const Kugel k = kugel({1, 3, 5}, 5);
    EXPECT_EQ(lage_ebene_kugel(Ebene::koord_param_ebene({4, 0, 3}, 44), k), EbeneKugelLage::beruehrend);
    // The plane z = 9 is 4 away from the centre, so the circle has the radius √(25 - 16) = 3. The
    // pole lies 25 / 4 = 6.25 from the centre, at z = 11.25.
    const Ebene e = Ebene::koord_param_ebene({0, 0, 2}, 18);
    EXPECT_EQ(schnittkreis(e, k).m, (Vektor{1, 3, 9}));
    EXPECT_EQ(schnittkreis(e, k).r, 3);
    EXPECT_EQ(bestimme_pol(e, k), (Vektor{1, 3, 11.25}));
    // This plane passes through the centre and so has no pole.
    EXPECT_EQ(bestimme_pol(Ebene::koord_param_ebene({0.1, 0.2, 0.3}, 2.2), k), std::nullopt);

    // For a point outside, the result is its polar plane: the point is 10 from the centre, the
    // plane 25 / 10 = 2.5, thus y = 5.5 or 2y = 11.
    const Ebene polarebene = tangential_ebene(k, {1, 13, 5}).value();
    EXPECT_EQ(polarebene.n(), (Vektor{0, 2, 0}));
    EXPECT_EQ(polarebene.d(), 11);
    EXPECT_FALSE(tangential_ebene(k, k.m()));

    EXPECT_EQ(koord_kreis(k, Achse::y).value().m, (Vektor{1, 0, 5}));
    EXPECT_EQ(koord_kreis(k, Achse::y).value().r, 4);
    EXPECT_EQ(koord_kreis(k, Achse::z).value().r, 0);
    EXPECT_FALSE(koord_kreis(kugel({0, 0, -6}, 5), Achse::z));
}

TEST(Kugel, TwoSpheresInEveryPosition) {
    using enum KugelnLage;
    const struct {
        double x;
        double r;
        KugelnLage lage;
        // The plane of the circle is at x = (25 - r² + x²) / (2x), for example (25 - 25 + 64) / 16
        // = 4. It is empty where no common circle exists, which includes two equal spheres,
        // although these count as touching from inside.
        std::optional<double> kreis_x;
        double kreis_r;
    } faelle[] = {
        {9, 3, aussen_getrennt},        {8, 3, aussen_beruehrend, 5, 0}, {8, 5, aussen_schneidend, 4, 3},
        {4, 3, innen_schneidend, 4, 3}, {2, 3, innen_beruehrend, 5, 0},  {2, 7, innen_beruehrend, -5, 0},
        {1, 3, innen_getrennt},         {0, 3, innen_getrennt},          {0, 5, innen_beruehrend},
    };
    for (const auto& [x, r, lage, kreis_x, kreis_r] : faelle) {
        SCOPED_TRACE(testing::Message() << x << " " << r);
        const Kugel k1 = kugel({}, 5);
        const Kugel k2 = kugel({x, 0, 0}, r);
        EXPECT_EQ(lage_kugel_kugel(k1, k2), lage);
        // The position must not depend on which sphere comes first.
        EXPECT_EQ(lage_kugel_kugel(k2, k1), lage);
        const auto schnitt = schnitt_kugel_kugel(k1, k2);
        ASSERT_EQ(schnitt.has_value(), kreis_x.has_value());
        if (schnitt) {
            EXPECT_EQ(schnitt->ebene.n(), (Vektor{1, 0, 0}));
            EXPECT_EQ(schnitt->ebene.d(), *kreis_x);
            EXPECT_TRUE(nahe(schnitt->kreis.m, {*kreis_x, 0, 0}));
            EXPECT_NEAR(schnitt->kreis.r, kreis_r, 1e-12);
        }
    }
}

TEST(Kugel, WhatWasBuiltToTouchItTouchesIt) {
    Zufall zufall;
    for (int i = 0; i < versuche; ++i) {
        const Vektor m = zufall.punkt();
        const double r = zufall.positiv();
        const Kugel k = getippte_kugel(m, r, zufall);
        const Vektor u = zufall.einheit();
        // The chosen point of contact; u is the normal of the sphere there.
        const Vektor b = getippt(m + r * u);
        ASSERT_EQ(lage_kugel_punkt(k, b), KugelPunktLage::auf) << i;

        const Vektor quer = getippt(normalen_vektor(u, zufall.richtung_neben(u)));
        const Gerade tangente{getippt(b + zufall.zahl() * quer), quer};
        ASSERT_EQ(lage_gerade_kugel(tangente, k).lage, GeradeKugelLage::tangente) << i;
        ASSERT_TRUE(nahe(*lage_gerade_kugel(tangente, k).s1, b)) << i;

        const Vektor n = getippt(zufall.nicht_null() * u);
        // The same tangential plane in three ways: from its normal, from the sphere, and from two
        // directions that are in general not perpendicular. A radius changed by 0.001 must already
        // make it cut or miss.
        for (const Ebene& e :
             {Ebene::koord_param_ebene(n, getippt(skalar_produkt(n, b))), tangential_ebene(k, b).value(),
              Ebene::nf_ebene(tangente.p, quer, getippt(normalen_vektor(u, quer) + zufall.zahl() * quer))}) {
            ASSERT_EQ(lage_ebene_kugel(e, k), EbeneKugelLage::beruehrend) << i;
            ASSERT_EQ(lage_ebene_kugel(e, kugel(m, r + 0.001)), EbeneKugelLage::schneidend) << i;
            ASSERT_EQ(lage_ebene_kugel(e, kugel(m, r - 0.001)), EbeneKugelLage::getrennt) << i;
            ASSERT_EQ(schnittkreis(e, k).r, 0) << i;
            ASSERT_TRUE(nahe(bestimme_pol(e, k).value(), b)) << i;
        }

        const double r2 = zufall.positiv();
        // Its centre lies beyond b, so the spheres touch from outside. With b - r2 * u it lies on
        // the same side as m, and one sphere touches the other from inside, whichever is larger.
        const Kugel aussen = getippte_kugel(b + r2 * u, r2, zufall);
        ASSERT_EQ(lage_kugel_kugel(k, aussen), KugelnLage::aussen_beruehrend) << i;
        ASSERT_TRUE(nahe(schnitt_kugel_kugel(k, aussen).value().kreis.m, b)) << i;
        ASSERT_EQ(lage_kugel_kugel(k, getippte_kugel(b - r2 * u, r2, zufall)), KugelnLage::innen_beruehrend)
            << i;
    }
}

TEST(Kugel, FourPointsGiveASphereUnlessTheyLieInOnePlane) {
    Zufall zufall;
    for (int i = 0; i < versuche; ++i) {
        const std::array p{zufall.punkt(), zufall.punkt(), zufall.punkt(), zufall.punkt()};
        const auto k = berechne_kugel_durch_4_punkte(p[0], p[1], p[2], p[3]);
        // There is a sphere exactly when the three edges from the first point have a determinant
        // other than zero after getippt.
        ASSERT_EQ(k.has_value(), getippt(determinante(p[1] - p[0], p[2] - p[0], p[3] - p[0])) != 0) << i;
        for (std::size_t j = 0; k && j < p.size(); ++j) {
            // Nearly coplanar points give a huge sphere, so the permitted error grows with the
            // radius.
            ASSERT_NEAR(abstand_pp(p[j], k->m()), k->r(), 1e-9 * k->r()) << i;
        }
        const Vektor eben = getippt(p[0] + zufall.zahl() * (p[1] - p[0]) - 0.3 * (p[2] - p[0]));
        ASSERT_FALSE(berechne_kugel_durch_4_punkte(p[0], p[1], p[2], eben)) << i;
    }
}

}  // namespace
}  // namespace lumarith
