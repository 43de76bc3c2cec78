/*
 * Checks lines, centres and angles of a triangle by the properties that define them, not by stored
 * numbers. expect_defining_properties() does so for one triangle, and the tests call it with
 * several shapes, sizes and orders of the vertices. The second test also demands that vertices on
 * a line give no centres, while a tenth of a unit beside it there is a full triangle.
 */
#include "plane/triangle/geometrie.h"

#include <algorithm>
#include <random>

#include <gtest/gtest.h>

namespace lumarith::dreieck {
namespace {

// Area of the parallelogram over its base: for (0,6) and the line y = -1 with direction (6,0) it
// is 42/6 = 7. The direction must not be null.
double abstand(TPunkt2 p, const Gerade2& g) {
    return std::abs(kreuz(p - g.p, g.richtung)) / laenge(g.richtung);
}

double kosinus(TPunkt2 u, TPunkt2 v) {
    return s_produkt(u, v) / (laenge(u) * laenge(v));
}

// Only for triangles whose vertices are not on a line and which are not equilateral, as those have
// no Euler line. An empty result makes value() throw, which fails the test.
void expect_defining_properties(const Dreieck& d) {
    SCOPED_TRACE(testing::Message() << d[0].x << '/' << d[0].y << ' ' << d[1].x << '/' << d[1].y << ' '
                                    << d[2].x << '/' << d[2].y);
    const TKreis2 um = umkreis(d).value();
    const TKreis2 in = inkreis(d).value();
    const TPunkt2 s = schwerpunkt(d).value();
    const TPunkt2 h = hoehenschnittpunkt(d).value();
    // Relative to the circumradius, so that triangles of size 1e-12 and of 1e14 are held to the
    // same accuracy.
    const double eps = 1e-9 * um.r;
    double winkelsumme = 0;
    for (const Ecke e : ecken) {
        const Gerade2 seite = seitengerade(d, e).value();
        const auto expect_through = [&](const std::optional<Gerade2>& g, TPunkt2 p, TPunkt2 q) {
            EXPECT_NEAR(abstand(p, g.value()), 0, eps);
            EXPECT_NEAR(abstand(q, g.value()), 0, eps);
        };
        // The side of a vertex is the one opposite to it, through the other two vertices.
        expect_through(seite, d[naechste(e)], d[vorige(e)]);
        expect_through(seite, hoehenfusspunkt(d, e).value(), winkelhalbierendenfusspunkt(d, e).value());
        expect_through(mittelsenkrechte(d, e), seitenmitte(d, e), um.m);
        expect_through(seitenhalbierende(d, e), d[e], s);
        expect_through(hoehe(d, e), hoehenfusspunkt(d, e).value(), h);
        expect_through(winkelhalbierende(d, e), d[e], in.m);
        EXPECT_NEAR(kosinus(mittelsenkrechte(d, e).value().richtung, seite.richtung), 0, 1e-9);
        EXPECT_NEAR(kosinus(hoehe(d, e).value().richtung, seite.richtung), 0, 1e-9);
        EXPECT_NEAR(abstand2(um.m, d[e]), um.r, eps);
        EXPECT_NEAR(abstand(in.m, seite), in.r, eps);
        // An excircle touches all three lines too, but is larger than half the circumcircle.
        EXPECT_LE(in.r, um.r / 2);
        winkelsumme += innenwinkel(d, e).value();
    }
    EXPECT_NEAR(winkelsumme, 180, 1e-9);
    EXPECT_NEAR(abstand(h, eulergerade(d).value()), 0, eps);
    EXPECT_NEAR(abstand(um.m, eulergerade(d).value()), 0, eps);
}

TEST(DreieckGeometrie, CentresAndLinesHaveTheirPropertiesInAnyOrderAndSize) {
    const Dreieck spitz{{{-3, -1}, {3, -1}, {0, 6}}};
    const Dreieck rechtwinklig{{{0.1, 0.2}, {1.3, 1.1}, {-0.5, 1}}};
    const Dreieck stumpf{{{0, 0}, {7, 1}, {-2, 1.5}}};
    // Only 0.001 high over a base of 10, so the circumcentre lies far outside.
    const Dreieck flach{{{-5, 0}, {5, 0}, {1, 0.001}}};
    for (const Dreieck& d : {spitz, rechtwinklig, stumpf, flach}) {
        for (const double k : {1e-12, 1.0, 1e14}) {
            auto folge = ecken;
            // The body runs before the first step, so the starting order is checked too; found
            // turns false once the orders start over.
            do {
                expect_defining_properties({k * d[folge[0]], k * d[folge[1]], k * d[folge[2]]});
            } while (std::ranges::next_permutation(folge).found);
        }
    }
}

TEST(DreieckGeometrie, RoundingNeverDecidesWhetherThereIsATriangle) {
    std::mt19937 random(1);
    const auto zahl = [&](int bis) { return std::uniform_int_distribution(-bis, bis)(random); };
    for (int i = 0; i < 1000; ++i) {
        // Three points on a line, in tenths, and then one of them a tenth off it.
        const int x = zahl(2000);
        const int y = zahl(50);
        // At least 1, so the line is never vertical and a step of a tenth in y leaves it for
        // certain. The first two points, 7·dx apart, never coincide either.
        const int dx = 1 + std::abs(zahl(20));
        const int dy = zahl(20);
        const auto bei = [&](int t, int daneben = 0) {
            // Dividing by ten rounds, so points that are on a line in tenths may be slightly off
            // it as doubles. These must still count as lying on it.
            return TPunkt2{(x + t * dx) / 10.0, (y + t * dy + daneben) / 10.0};
        };
        const int t = zahl(5);
        // With t = 0 the third vertex coincides with the first, which is no triangle either.
        const Dreieck d{bei(0), bei(7), bei(t)};
        ASSERT_FALSE(umkreis(d) || inkreis(d) || schwerpunkt(d) || hoehenschnittpunkt(d) || eulergerade(d));
        for (const Ecke e : ecken) {
            ASSERT_FALSE(hoehe(d, e) || winkelhalbierende(d, e));
        }
        expect_defining_properties({bei(0), bei(7), bei(t, 1)});
    }
}

}  // namespace
}  // namespace lumarith::dreieck
