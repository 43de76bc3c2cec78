/*
 * Checks what a drawing keeps of the shapes given to it and where it puts their names. Strokes are
 * clipped to a square whose side is the constructor argument, and what lies wholly outside leaves
 * no trace. Names are placed with regard to lines, notes and other names, so the tests add the
 * whole content first and ask for labels() only then. Positions are compared exactly where nothing
 * is in the way, otherwise only by the areas they must avoid.
 */
#include "display/drawing.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "display/label_layout.h"

namespace lumarith {
namespace {

using Points = std::vector<Pixel>;

TEST(Drawing, KeepsWhatCrossesTheSquareAndNothingElse) {
    Drawing drawing(100);
    // The first three calls start outside and cross the square. The straight line has x + y = 150
    // and so enters at (50, 100) and leaves at (100, 50), while the end at 1e18 is cut back to
    // 100.
    drawing.ray({-50, 10}, {2, 0}, Farbe::koord);
    drawing.straight({0, 150}, {1, -1}, Farbe::koord);
    drawing.line({30, 1e18}, {30, 40}, Farbe::koord);
    // None of these four may leave anything: a ray leading away, a line one pixel beyond the edge,
    // an end that is not a number, and a marker far outside.
    drawing.ray({-50, 10}, {-1, 0}, Farbe::koord);
    drawing.line({101, 0}, {101, 100}, Farbe::koord);
    drawing.line({0, 0}, {std::numeric_limits<double>::quiet_NaN(), 5}, Farbe::koord);
    drawing.marker({1e9, 5}, "P", Farbe::koord);

    ASSERT_EQ(drawing.strokes().size(), 3U);
    EXPECT_EQ(drawing.strokes()[0].points, (Points{{0, 10}, {100, 10}}));
    EXPECT_EQ(drawing.strokes()[1].points, (Points{{50, 100}, {100, 50}}));
    EXPECT_EQ(drawing.strokes()[2].points, (Points{{30, 100}, {30, 40}}));
    EXPECT_TRUE(drawing.labels().empty());
}

TEST(Drawing, ACircleOfAnySizeIsOneSmoothStrokeOfFewPoints) {
    for (const double r : {3.0, 400.0, 1e5, 1e11}) {
        Drawing drawing(1000);
        // The circle touches y = 100 whatever its radius, so some of it is in view even when the
        // centre is 1e11 away.
        const Pixel centre{500, 100 + r};
        drawing.arc(centre, {r, 0}, {0, r}, Farbe::koord);
        ASSERT_EQ(drawing.strokes().size(), 1U) << r;
        const Points& points = drawing.strokes().front().points;
        EXPECT_LT(points.size(), 300U);
        for (std::size_t i = 1; i < points.size(); ++i) {
            // The middle of a chord is its point nearest to the centre, so this measures the
            // largest gap between the polygon and the true circle.
            const Pixel radius = 0.5 * (points[i - 1] + points[i]) - centre;
            EXPECT_NEAR(std::hypot(radius.x, radius.y), r, 0.15);
        }
    }
}

TEST(Drawing, NamesAvoidOneAnotherAndTheEdge) {
    Drawing drawing(100);
    drawing.marker({50, 50}, "A", Farbe::koord);
    drawing.marker({50, 50}, "A", Farbe::koord);
    drawing.marker({51, 50}, "B", Farbe::koord);
    drawing.marker({99, 99}, "Pol", Farbe::koord);

    // Four markers give three names, because the same name at the same place is entered once.
    ASSERT_EQ(drawing.labels().size(), 3U);
    EXPECT_EQ(drawing.labels()[0].at, (Pixel{52, 50}));
    // B is one character, 8 wide, and has to end left of the points since A stands on their right.
    EXPECT_LE(drawing.labels()[1].at.x + 8, 50);
    EXPECT_TRUE(drawing.contains(drawing.labels()[2].at + Pixel{24, 14}));
}

TEST(Drawing, APrimeAvoidsLinesAndNamesAvoidNotesWhicheverCameFirst) {
    Drawing drawing(200);
    drawing.marker({100, 150}, "P`", Farbe::koord);
    drawing.marker({40, 30}, "F", Farbe::koord);
    drawing.label({90, 5}, "y", Farbe::koord);
    // The line and the notes come after the names they displace, so a position fixed on entry
    // would fail here.
    drawing.straight({0, 150}, {1, 0}, {Farbe::koord, LineStyle::dot});
    for (const double y : {2, 16, 30, 44, 58}) {
        drawing.note({2, y}, std::string(15, 'x'), Farbe::konstr);
    }

    const auto labels = drawing.labels();
    // The prime fills the upper half of its row.
    EXPECT_TRUE(labels[0].at.y > 152 || labels[0].at.y + 7 < 148);
    EXPECT_FALSE(labels[0].leader);
    for (const Drawing::Label& label : {labels[1], labels[2]}) {
        // The notes cover x from 2 to 2 + 15 * 8 = 122, in five rows from y = 2 downwards. A name
        // has to be to the right of that block or below it.
        EXPECT_TRUE(label.at.x > 2 + 15 * 8 || label.at.y >= 70) << label.text;
    }
    // F had to move away from its point, so a leader ties it back to the marker; the name in the
    // first check stayed close and has none.
    EXPECT_EQ(labels[1].leader, (Pixel{40, 30}));
    EXPECT_EQ(labels.back().at, (Pixel{2, 58}));
}

TEST(Drawing, ANameThatMakesWayForNotesKeepsClearOfTheLinesThere) {
    Drawing drawing(200);
    drawing.line({40, 0}, {40, 200}, Farbe::gerade1);
    drawing.marker({40, 30}, "M", Farbe::koord);
    for (const double y : {2, 16, 30, 44, 58}) {
        drawing.note({2, y}, std::string(15, 'x'), Farbe::konstr);
    }

    const Drawing::Label name = drawing.labels().front();
    EXPECT_EQ(name.leader, (Pixel{40, 30}));
    // The vertical line at x = 40 must not run through the name, which therefore starts to its
    // right or ends to its left.
    EXPECT_TRUE(name.at.x > 40 || name.at.x + text_size("M", drawing.font_height()).x < 40) << name.at.x;
    EXPECT_LT(name.at.y, 100);
}

}  // namespace
}  // namespace lumarith
