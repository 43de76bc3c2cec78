/*
 * Tests the calculation without any view: which ellipse follows from given data, when there is
 * none, and how points, lines and ellipses lie to one another. Known rows are compared with a
 * worked-out result, while random data are judged by expect_passend, which asks whether the
 * ellipse found has the properties that were given. That check rests on expect_durch and
 * expect_tangente, which use the equations of the curve and of its tangent. The remaining tests
 * probe the border between touching and cutting, and the order in which points are returned.
 */
#include <random>

#include <gtest/gtest.h>

#include "plane/ellipse/berechnung.h"
#include "plane/ellipse/gewuerfelt.h"

namespace lumarith::ellipse {
namespace {

using enum Aufgabe;

constexpr double genau = 1e-9;

void expect_near(TPunkt2 p, TPunkt2 erwartet) {
    EXPECT_NEAR(p.x, erwartet.x, genau);
    EXPECT_NEAR(p.y, erwartet.y, genau);
}

TEST(EllipseBerechnung, KnownEllipsesAndDataThatHaveNone) {
    struct Case {
        Aufgabe aufgabe;
        Gegeben gegeben;
        // Rows that leave this out hold std::nullopt and expect that there is no ellipse.
        std::optional<Ellipse> erwartet;
    };
    const Ellipse standard{{}, 5, 3};
    const TPunkt2 b{3, 2.4};
    const TGeradeXyd t{0.45, 1, 3.75};
    // Many rows sit on a border where rounding could tip the result. 0.1·3 against 0.3 puts the
    // line through the focus, and 0.7·3 against 2.1 leaves b = 0, so both have no ellipse. 0.1 +
    // 0.2 against 0.3 must still count as touching at the vertex. There a vertical tangent leaves
    // b open, and the expected value is a/2, as with a = 4 and b = 2.
    const std::vector<Case> cases{
        {ellipse_ep_zeichnen, {.e = -4, .p = b}, standard},
        {ellipse_ep_zeichnen, {.e = 4, .p = {5, 0}}, standard},
        {ellipse_ep_zeichnen, {.e = 1e4, .p = {0, 1e-5}}, Ellipse{{}, 1e4, 1e-5}},
        {ellipse_ep_zeichnen, {.e = 4, .p = {4, 0}}},
        {ellipse_ep_zeichnen, {.e = -4, .p = {2, 0}}},
        {ellipse_mpq_zeichnen, {.p = b, .q = {4, 1.8}}, standard},
        {ellipse_mpq_zeichnen, {.p = b, .q = {-3, 1}}},
        {ellipse_mpq_zeichnen, {.e1 = {{0.1, 0.2}}, .p = {0.4, 0.3}, .q = {1, 0.5}}},
        {ellipse_fp_zeichnen, {.p = {3.4, 5}, .f1 = {1, -2}, .f2 = {1, 6}}, Ellipse{{1, 2}, 3, 5}},
        {ellipse_fp_zeichnen, {.p = {4, 6}, .f1 = {0, 1}, .f2 = {8, 3}}, Ellipse{{4, 3}, 5, 3}},
        {ellipse_fp_zeichnen, {.p = {0.7, 1}, .f1 = {0.1, 1}, .f2 = {0.7, 1}}},
        {ellipse_ftp_zeichnen, {.p = {3, 99}, .f1 = {4, 0}, .g = t}, standard},
        {ellipse_ftp_zeichnen,
         {.p = {5, 1.5}, .f1 = {5, 0}, .g = {0.5, -1, 1}},
         Ellipse{{6, 0}, 2, std::sqrt(3)}},
        {ellipse_ftp_zeichnen, {.p = {2, 4}, .g = {-1, 1, 2}}},
        {ellipse_ftp_zeichnen, {.p = {-2, 0}, .g = {-1, 1, 2}}},
        {ellipse_ft_zeichnen, {.f1 = {4, 7}, .g = t}, standard},
        {ellipse_ft_zeichnen, {.f1 = {4, 0}, .g = {1, 0, -5}}, standard},
        {ellipse_ft_zeichnen, {.f1 = {-5, 0}, .g = {1, 0, -3}}, Ellipse{{-6, 0}, 3, std::sqrt(8)}},
        {ellipse_ft_zeichnen, {.f1 = {5, 0}, .g = {1, 0, -3}}},
        {ellipse_ft_zeichnen, {.f1 = {7, 0}, .g = {1, 0, 2}}},
        {ellipse_ft_zeichnen, {.f1 = {3, 0}, .g = {0.1, 1, 0.3}}},
        {ellipse_ft_zeichnen, {.f1 = {3, 0}, .g = {0, 0, 1}}},
        {ellipse_hat_zeichnen, {.e1 = {{7, 7}, 5}, .g = t}, standard},
        {ellipse_hat_zeichnen, {.e1 = {{}, 4}, .g = {1, 0, 6}}, Ellipse{{2, 0}, 4, 2}},
        {ellipse_hat_zeichnen, {.e1 = {{}, 3}, .g = {0.7, 1, 2.1}}},
        {ellipse_hat_zeichnen, {.e1 = {{}, -5}, .g = t}},
        {ellipse_mat_zeichnen, {.e1 = {{0.1, 1}, 0.2}, .g = {1, 0, 0.3}}, Ellipse{{0.1, 1}, 0.2, 0.1}},
        {ellipse_mat_zeichnen, {.e1 = {{1, 1}, 2}, .g = {1, 0, 4}}},
        {ellipse_mat_zeichnen, {.e1 = {{1, 1}, 2}, .g = {1, 1, 4}}},
        {ellipse_mat_zeichnen, {.e1 = {{1, 1}, 0}, .g = t}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases.data());
        // angepasst comes first because some rows hold numbers that do not fit together: P(3/99)
        // has to move onto its tangent, to (3/2.4), and the focus (4/7) onto the x axis.
        const auto e = berechne_ellipse(c.aufgabe, angepasst(c.aufgabe, c.gegeben));
        ASSERT_EQ(e.has_value(), c.erwartet.has_value());
        if (e) {
            expect_near(e->m, c.erwartet->m);
            expect_near({e->a, e->b}, {c.erwartet->a, c.erwartet->b});
        }
    }
}

void expect_durch(const Ellipse& e, TPunkt2 p) {
    EXPECT_NEAR(std::hypot((p.x - e.m.x) / e.a, (p.y - e.m.y) / e.b), 1, genau);
}

// A line touches if |d - n·M| equals √((a·x)² + (b·y)²); for t and the ellipse 5, 3 both sides are
// 3.75. The point of contact must then satisfy both equations, and it is returned so that callers
// can compare it with a given point.
TPunkt2 expect_tangente(const Ellipse& e, const TGeradeXyd& t) {
    EXPECT_NEAR(std::abs(t.d - t.x * e.m.x - t.y * e.m.y) / std::hypot(e.a * t.x, e.b * t.y), 1, genau);
    const TPunkt2 b = beruehrpunkt(e, t);
    expect_durch(e, b);
    EXPECT_NEAR(t.x * b.x + t.y * b.y, t.d, genau);
    return b;
}

void expect_passend(Aufgabe aufgabe, const Gegeben& geg, const Ellipse& e) {
    const auto eine_von = [aufgabe](auto... aufgaben) { return ((aufgabe == aufgaben) || ...); };
    // These data are too coarse for a true ellipse to be flatter.
    EXPECT_GT(std::min(e.a, e.b), 1e-4);
    if (eine_von(ellipse_ep_zeichnen, ellipse_mpq_zeichnen, ellipse_fp_zeichnen)) {
        expect_durch(e, geg.p);
    } else if (aufgabe == ellipse_ftp_zeichnen) {
        expect_near(expect_tangente(e, geg.g), geg.p);
    } else {
        expect_tangente(e, geg.g);
    }
    if (eine_von(ellipse_ftp_zeichnen, ellipse_ft_zeichnen)) {
        expect_near(brennpunkte(e)[0], geg.f1);
    }
    // A given centre, like a given a below, is to be taken over unchanged, hence the exact
    // comparison without a tolerance.
    if (eine_von(ellipse_mpq_zeichnen, ellipse_mat_zeichnen)) {
        EXPECT_EQ(e.m, geg.e1.m);
    }
    if (eine_von(ellipse_hat_zeichnen, ellipse_mat_zeichnen)) {
        EXPECT_EQ(e.a, geg.e1.a);
    } else if (aufgabe == ellipse_ep_zeichnen) {
        expect_near(brennpunkte(e)[0], {std::abs(geg.e), 0});
    } else if (aufgabe == ellipse_mpq_zeichnen) {
        expect_durch(e, geg.q);
    } else if (aufgabe == ellipse_fp_zeichnen) {
        // Foci that differ in y are taken to lie above one another, on the vertical line through their
        // midpoint.
        const bool stehend = geg.f1.y != geg.f2.y;
        const auto dorthin = [&](TPunkt2 f) { return stehend ? TPunkt2{(geg.f1.x + geg.f2.x) / 2, f.y} : f; };
        expect_near(brennpunkte(e)[0], dorthin(geg.f1));
        expect_near(brennpunkte(e)[1], dorthin(geg.f2));
    }
}

// Small numbers hit the special positions often, and tenths bring rounding noise into them.
TEST(EllipseBerechnung, ASolutionHasAllThatWasGiven) {
    std::mt19937 zufall(1);
    for (const Aufgabe aufgabe :
         {ellipse_ep_zeichnen, ellipse_mpq_zeichnen, ellipse_fp_zeichnen, ellipse_ftp_zeichnen,
          ellipse_ft_zeichnen, ellipse_hat_zeichnen, ellipse_mat_zeichnen}) {
        int geloest = 0;
        for (int i = 0; i < 10000 && !HasFailure(); ++i) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(aufgabe) << ", " << i);
            // Even i give whole numbers from -7 to 7, odd i the tenths from -0.7 to 0.7. The cast
            // has to come before the subtraction, since the remainder is unsigned and 3 - 7 would
            // wrap round to a huge number.
            const auto z = [&] { return (static_cast<int>(zufall() % 15) - 7) / (i % 2 == 0 ? 1.0 : 10.0); };
            const Gegeben geg = gewuerfelt(aufgabe, z);
            if (const auto e = berechne_ellipse(aufgabe, geg)) {
                expect_passend(aufgabe, geg, *e);
                ++geloest;
            }
        }
        // Without this lower limit the test would also pass if berechne_ellipse found next to
        // nothing, as data without a solution are skipped.
        EXPECT_GT(geloest, 1000);
    }
}

TEST(EllipseGeometrie, AnEllipseIsFoundAgainFromAFocusATangentAndItsPoint) {
    const Ellipse e{{1.3, -0.7}, 4.1, 2.3};
    // The steps go round the ellipse but miss the vertices. At the left and right ones the tangent
    // is vertical, and focus, tangent and point no longer fix a single ellipse.
    for (double w = 0.1; w < 6.2; w += 0.2) {
        const TPunkt2 p = e.vom_einheitskreis({std::cos(w), std::sin(w)});
        for (const TPunkt2 f : brennpunkte(e)) {
            const Ellipse gefunden =
                berechne_ellipse(ellipse_ftp_zeichnen, {.p = p, .f1 = f, .g = e_tangente(e, p)}).value();
            expect_near(gefunden.m, e.m);
            expect_near({gefunden.a, gefunden.b}, {e.a, e.b});
        }
    }
}

TEST(EllipseGeometrie, NoiseDecidesNoPositionAndToleranceNoClearOne) {
    const Ellipse e{{}, 5, 3};
    EXPECT_EQ(lage_ellipse_punkt(e, {4, 1.8}), PunktLage::auf);
    // 0.4/0.5 = 0.8 and 0.18/0.3 = 0.6 put the point on the curve, but taking the difference from
    // 1000.1 costs digits that the tolerance has to absorb.
    EXPECT_EQ(lage_ellipse_punkt({{1000.1, 0.7}, 0.5, 0.3}, {1000.5, 0.88}), PunktLage::auf);
    EXPECT_EQ(lage_ellipse_punkt(e, {4, 1.8000001}), PunktLage::aussen);
    EXPECT_EQ(lage_ellipse_punkt(e, {}), PunktLage::innen);

    using enum GeradenLage;
    EXPECT_EQ(schnitt_ellipse_gerade(e, {0.45, 1, 3.75}).lage, tangente);
    EXPECT_EQ(schnitt_ellipse_gerade({{0.1, 0}, 0.2, 1}, {1, 0, 0.3}).lage, tangente);
    // 1.41421356 is about 2.4e-9 short of √2 and still counts as touching, whereas the 1e-7 in the
    // next line is a clear miss.
    EXPECT_EQ(schnitt_ellipse_gerade({{}, 1, 1}, {1, 1, 1.41421356}).lage, tangente);
    EXPECT_EQ(schnitt_ellipse_gerade(e, {0, 1, 3.0000001}).lage, passante);
    EXPECT_EQ(schnitt_ellipse_gerade(e, {1e6, 1, 0}).lage, sekante);
    EXPECT_EQ(schnitt_ellipse_gerade({{}, 5e-5, 3e-5}, {0, 1, 0}).lage, sekante);
}

TEST(EllipseGeometrie, TheTangentsFromAPointPassThroughItAndTouchOnItsPolar) {
    const Ellipse e{{1, -2}, 2, 3};
    // The points include the awkward positions: (-4/-2) and (1/9) lie on the axes, and from (3/5),
    // (-1/-5) and (7/1) at least one tangent is vertical or horizontal.
    for (const TPunkt2 p : {TPunkt2{7, 1}, {-4, -2}, {1, 9}, {3, 5}, {-1, -5}}) {
        const auto beide = tangenten_von(e, p);
        const Schnitt polare = schnitt_ellipse_gerade(e, e_tangente(e, p));
        ASSERT_EQ(polare.lage, GeradenLage::sekante);
        for (const std::size_t i : {0, 1}) {
            expect_near(expect_tangente(e, beide[i].tangente), beide[i].punkt);
            // For a point outside, e_tangente gives the line through both points of contact. The
            // two functions must also return these points in the same order.
            expect_near(polare.punkte[i], beide[i].punkt);
            EXPECT_TRUE(eingesetzt(beide[i].tangente, p).ist_null());
        }
    }
}

TEST(EllipseGeometrie, OnlyEllipsesWithOneCentreAreCut) {
    for (const double k : {1.0, 1e-3}) {
        // With half axes 5k and 3k swapped, the curves meet where x²·(1/25 + 1/9) = k², so at
        // 15k/√34 from the centre in x and y. k = 1e-3 shows that the tolerance does not swallow
        // small ellipses.
        const double x = k * 15 / std::sqrt(34);
        expect_near(lage_ellipse_ellipse({{1, 2}, 5 * k, 3 * k}, {{1, 2}, 3 * k, 5 * k}).value()[1],
                    {1 - x, 2 + x});
    }
    const Ellipse e{{}, 5, 3};
    // These ellipses merely touch, at (5/0) and (-5/0), yet there is still a fourth entry.
    expect_near(lage_ellipse_ellipse(e, {{}, 5, 2}).value()[3], {5, 0});
    // In turn: the same ellipse, one inside, one outside, and one with another centre.
    for (const Ellipse& andere : {e, Ellipse{{}, 4, 1}, {{}, 6, 9}, {{1, 0}, 3, 5}}) {
        EXPECT_FALSE(lage_ellipse_ellipse(e, andere));
    }
}

}  // namespace
}  // namespace lumarith::ellipse
