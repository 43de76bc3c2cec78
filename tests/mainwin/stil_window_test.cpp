/*
 * Checks the line styles in the painted picture itself: whether a line is solid, dashed or dotted,
 * and thick or thin. A test enters a task and names a point in the task's coordinates; the helpers
 * convert it to pixels with the current view and examine the stroke that passes there. The point
 * must lie on the wanted line and clear of others. The last test paints a drawing without any
 * window.
 */
#include <cmath>

#include <QPainter>

#include "mainwin/figures/schraegbild.h"
#include "platform/drawing_view.h"
#include "platform/painter.h"
#include "support/main_window_fixture.h"
#include "support/painted.h"

namespace lumarith {
namespace {

/// The figures on white, where every object is black.
class StilTest : public MainWindowTest {
protected:
    // Runs before each test of the fixture, so the white background is set before a figure is
    // entered.
    StilTest() {
        expect_dialog("Einstellungen", [](QDialog& dialog) {
            click_option(dialog, "weiß");
            dialog.accept();
        });
        choose(window, cm_einstellungen);
    }

    // The projection is built for each call from the same view and side as the picture, since
    // entering a task or changing an option may alter them.
    Gemalt im_raum(const Vektor& durch) const {
        DrawingView& view = window.drawing_view();
        const figures::Schraegbild bild(window.zustand().ansicht, view.side());
        return gemalt_durch(view.grab().toImage(), view.drawing(), bild.transform(durch));
    }

    Gemalt in_der_ebene(TPunkt2 durch) const {
        DrawingView& view = window.drawing_view();
        const Massstab massstab(window.zustand().ansicht, view.side());
        return gemalt_durch(view.grab().toImage(), view.drawing(), massstab.transform2(durch));
    }
};

TEST_F(StilTest, InSpaceWhatLiesBehindAndTheHelperLinesAreDottedAndThin) {
    // The points below lie on this segment: 0.4 of the way gives 2.6, 1.4, 1.8 in front, and 0.9
    // gives 4.6, -0.6, 2.8 behind. The crossing is at 0.75.
    enter(cm_strecke, "Strecke:", {"1", "3", "1", "5", "-1", "3"});
    // The segment leaves the first octant at y = 0.
    const Gemalt vorn = im_raum({2.6, 1.4, 1.8});
    EXPECT_TRUE(vorn.durchgezogen() && vorn.fett()) << vorn.str();
    const Gemalt hinten = im_raum({4.6, -0.6, 2.8});
    EXPECT_TRUE(hinten.gepunktet() && hinten.duenn()) << hinten.str();

    enter(cm_punkt, "Punkt", {"3", "-2", "4"});
    // From P down to z = 0, and on to the axes.
    const Gemalt hilfslinie = im_raum({3, -2, 1.5});
    EXPECT_TRUE(hilfslinie.gepunktet() && hilfslinie.duenn()) << hilfslinie.str();
}

TEST_F(StilTest, TheConstructionsOfAnEllipseAreDashedOrDottedAndThin) {
    enter(cm_ellipse_mab, "Ellipse (M,a,b)", {"0", "0", "5", "3"});
    // The grid is on at the start, so this choice switches it off and keeps its lines away from
    // the examined ones. The constructions are off and get switched on. Both items need the
    // ellipse entered first.
    choose(window, cm_koord_gitter);
    choose(window, cm_konstruktion);
    // Gives the point for a parameter angle on an ellipse around the origin; with equal half axes
    // it is a circle. For 5, 3 and 250° the result is about -1.71, -2.82.
    const auto auf = [](double a, double b, double grad) {
        const double w = grad * std::numbers::pi / 180;
        return TPunkt2{a * std::cos(w), b * std::sin(w)};
    };
    const Gemalt ellipse = in_der_ebene(auf(5, 3, 250));
    EXPECT_TRUE(ellipse.durchgezogen() && ellipse.fett()) << ellipse.str();
    // From M to T on the major circle, at 30°.
    const Gemalt strahl = in_der_ebene(auf(2.5, 2.5, 30));
    EXPECT_TRUE(strahl.gestrichelt() && strahl.duenn()) << strahl.str();
    for (const double radius : {5, 3}) {
        const Gemalt kreis = in_der_ebene(auf(radius, radius, 225));
        EXPECT_TRUE(kreis.gepunktet() && kreis.duenn()) << radius << ": " << kreis.str();
    }
}

TEST(Stil, ALeaderFromANameToItsMarkerIsDotted) {
    // The notes push the name away from its marker.
    Drawing drawing(200);
    drawing.marker({40, 30}, "M", Farbe::koord);
    // The notes consist of blanks, so they take up room around the marker without painting
    // anything over the leader.
    for (const double y : {2, 16, 30, 44, 58}) {
        drawing.note({2, y}, std::string(15, ' '), Farbe::konstr);
    }
    const Drawing::Label name = drawing.labels().front();
    // Without a leader to the marker there would be no line to examine.
    ASSERT_EQ(name.leader, (Pixel{40, 30}));
    const Pixel ecke = name.at + text_size(name.text, drawing.font_height());
    // Clamping the marker's position to the rectangle of the name gives the point of the rectangle
    // nearest to it, where the leader ends. With a name from x = 50 to 60, for instance, 40 would
    // become 50.
    const Pixel ende{std::clamp(40.0, name.at.x, ecke.x), std::clamp(30.0, name.at.y, ecke.y)};

    QImage bild(200, 200, QImage::Format_RGB32);
    QPainter painter(&bild);
    paint(painter, drawing, init_colors(Pinsel::white));
    painter.end();
    const Gemalt leader = gemalt(bild, drawing, {{40, 30}, ende});
    EXPECT_TRUE(leader.gepunktet() && leader.duenn()) << leader.striche.size() << " " << leader.str();
}

}  // namespace
}  // namespace lumarith
