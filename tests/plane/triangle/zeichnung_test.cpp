/*
 * Checks the drawing of a triangle with every optional line switched on, by the labels it carries
 * and the total stroke length in each pen. Comparing lengths leaves open how a line or circle is
 * split into strokes.
 */
#include "plane/triangle/zeichnung.h"

#include <cmath>

#include <gtest/gtest.h>

#include "plane/triangle/befehle.h"

namespace lumarith::dreieck {
namespace {

/// 20 pixels to the unit, with the origin at (200, 200).
Drawing mit_allen_linien(const Dreieck& d) {
    Daten daten;
    daten.dreieck = d;
    // Without this the drawing would depend on which lines are shown by default.
    alles_zeigen(daten.linien);
    return zeichnung(daten, {}, 400);
}

std::string namen(const Drawing& drawing) {
    std::string alle;
    for (const Drawing::Label& label : drawing.labels()) {
        alle += label.text + ',';
    }
    return alle;
}

/// In the plane's units.
double strichlaenge(const Drawing& drawing, Pen pen) {
    double pixel = 0;
    for (const Drawing::Stroke& stroke : drawing.strokes()) {
        // The pen is compared with its line style, so dash-dotted green is counted apart from
        // solid green. A stroke of fewer than two points adds nothing.
        for (std::size_t i = 1; stroke.pen == pen && i < stroke.points.size(); ++i) {
            const Pixel schritt = stroke.points[i] - stroke.points[i - 1];
            pixel += std::hypot(schritt.x, schritt.y);
        }
    }
    // 400 pixels for 20 units; this has to change together with the side passed to zeichnung().
    return pixel / 20;
}

TEST(DreieckZeichnung, ShowsEverySpecialObjectInItsColour) {
    constexpr double pi = std::numbers::pi;
    const Drawing drawing = mit_allen_linien({{{0, 0}, {8, 0}, {0, 6}}});
    EXPECT_EQ(namen(drawing), "x,y, A, B, C,Ma,Mb,Mc, S, M, H, Ha, Hb, Hc,Wa,Wb,Wc,W,");
    // M(4/3) with R = 5, H in A, and W(2/2) with r = 2, Wa(24/7 / 24/7), Wb(0 / 8/3), Wc(3/0).
    const double von_w = std::hypot(10 / 7.0, 10 / 7.0) + std::hypot(2, 2 / 3.0) + std::hypot(1, 2);
    // The medians measure 5, √73 and √52. Two perpendicular bisectors run 4 and 3 to M, the third
    // has no length, as M is the midpoint of BC. The altitude from A is 8·6/10 = 4.8. The Euler
    // line, of slope 3/4, crosses all 20 units in x, hence 20·1.25 = 25.
    for (const auto& [pen, laenge] : std::initializer_list<std::pair<Pen, double>>{
             {Farbe::red, 5 + std::hypot(8, 3) + std::hypot(4, 6)},
             {Farbe::blue, 4 + 3 + 2 * pi * 5},
             {{Farbe::green, LineStyle::dash_dot}, 4.8},
             {Farbe::green, 3.6 + 8},
             {Farbe::spurpunkt, von_w + 2 * pi * 2},
             {Farbe::gerade1, 25},
         }) {
        // 0.03 units are 0.6 pixels, over the whole length of a pen.
        EXPECT_NEAR(strichlaenge(drawing, pen), laenge, 0.03) << static_cast<int>(pen.farbe);
    }
}

TEST(DreieckZeichnung, VerticesOnALineHaveNoCentres) {
    // All on y = 3x, though not exactly so as doubles. The midpoints remain, as they need only two
    // vertices.
    const Drawing drawing = mit_allen_linien({{{0.1, 0.3}, {1.4, 4.2}, {-0.7, -2.1}}});
    EXPECT_EQ(namen(drawing), "x,y, A, B, C,Ma,Mb,Mc,");
    for (const Farbe farbe : {Farbe::blue, Farbe::green, Farbe::spurpunkt, Farbe::gerade1}) {
        EXPECT_EQ(strichlaenge(drawing, farbe), 0);
    }
}

}  // namespace
}  // namespace lumarith::dreieck
