/*
 * Drives the window for affine maps as a user would: menu commands, filled dialogs, mouse drags
 * and clicks on numbers, then compares the page of results, the dialog fields or the shared view
 * with what they should hold. The fixture opens one frame per test. Dialogs and message boxes are
 * announced before the command that brings them up, in the order in which they appear, so one
 * command may answer several expectations. Cancelled dialogs serve as probes, since their fields
 * show what the program keeps. One test needs no window and reads pixels of a painted image.
 */
#include <QAction>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPainter>

#include <gmock/gmock.h>

#include "plane/affine/eingabe.h"
#include "plane/affine/farben.h"
#include "plane/affine/klick.h"
#include "plane/affine/zeichnung.h"
#include "plane/plot.h"
#include "platform/drawing_view.h"
#include "platform/page_view.h"
#include "platform/painter.h"
#include "support/main_window_fixture.h"

namespace lumarith::affin {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr const char* drei_paare = "Aff.Abbildung durch Punkte u. Bildpunkte";
constexpr const char* zwei_fixpunkte = "Aff.Abbildung durch Punkte und Fixpunkte";
constexpr const char* fixpunktgerade = "Aff.Abbildung durch Punkt, Bildpunkt u. Fixpunktgerade";
// The page with its heading alone, which is what stands there while no map is given.
constexpr const char* keine_abbildung = "Auswertung:\n";

class AffinWindowTest : public MainWindowTest {
protected:
    // The new frame is taken from the end of the list, so the command must have opened one by the
    // time it returns. A second call in a test gives a second frame beside the first.
    Frame& oeffne() {
        choose(window, cm_aff_abb);
        return *frames().last();
    }

    // Fields beyond the end of the given texts keep what they show, and an empty list confirms the
    // dialog as it stands. The expectation has to come first, because the dialog is answered while
    // the command runs.
    void gib_ein(int command, const std::string& caption, const Fields& typed) {
        expect_form(caption, typed);
        choose(frame, command);
    }

    // Checks what the fields hold before anything is typed, then cancels. Cancelling is not
    // neutral: it takes the object or map of that dialog off the page, so a test does this when it
    // no longer needs the object.
    void brich_ab(int command, const std::string& caption, const Fields& shown) {
        expect_cancelled(caption, shown);
        choose(frame, command);
    }

    void expect_wahl(const std::string& caption, const std::string& option) {
        // The option is captured by value, because the handler runs when the dialog opens, after
        // this function has returned.
        expect_dialog(caption, [option](QDialog& dialog) {
            click_option(dialog, option);
            dialog.accept();
        });
    }

    /// Checks the results with which a calculator opens, then types on or, without texts, cancels.
    void expect_rechner(const std::string& caption, const Fields& ergebnis, const Fields& typed = {}) {
        // A confirmed calculator opens again with its results, so a call checks what the previous
        // call typed. The last call of a chain passes no texts, and its cancel ends the round.
        expect_dialog(caption, [=](QDialog& dialog) {
            Fields gezeigt;
            for (const QLineEdit* edit : dialog.findChildren<QLineEdit*>()) {
                // Results are told from inputs by being read-only, and are compared in the order
                // in which the dialog holds them.
                if (edit->isReadOnly()) {
                    gezeigt.push_back(edit->text().toStdString());
                }
            }
            EXPECT_EQ(gezeigt, ergebnis);
            type_into(dialog, typed);
            typed.empty() ? dialog.reject() : dialog.accept();
        });
    }

    Pixel pixel(TPunkt2 p) const {
        // Computed from the present view at each call, so the same point gives another pixel once
        // the origin or the units have changed.
        return Massstab(window.zustand().ansicht, frame.drawing_view().side()).transform2(p);
    }
    void ziehe(TPunkt2 von, TPunkt2 nach) { drag(frame, pixel(von), pixel(nach)); }
    std::string text() const { return results_of(frame); }

    // Initialised by opening a frame, which needs the window of the base class to exist already.
    // The reference stays bound to this first frame when a test opens another.
    Frame& frame = oeffne();
};

// The construction of a point runs under the triangle, and the triangle's own over its sides. Under the shear
// x' = x + y, the line through P(4|2) and P`(6|2) crosses the side from A(-3|1) to B(-3|5) at (-3|2), where
// no other line passes, and the line through B along AA` runs on top of the side from B to C.
TEST(AffinBild, ThePointIsConstructedUnderTheTriangleAndTheTriangleOverIt) {
    AffZustand aff;
    aff.setze_abbildung(1, {1, 0, 1, 1});
    aff.optionen.konstruktion_ein = true;
    aff.punkt = {4, 2};
    aff.punkt_abbilden = true;
    aff.dreieck = Dreieck{{{-3, 1}, {-3, 5}, {-1, 5}}};
    const Zustand zustand;
    constexpr int side = 600;
    QImage bild(side, side, QImage::Format_RGB32);
    QPainter painter(&bild);
    const Palette palette = init_colors(Pinsel::black);
    paint(painter, zeichnung(aff, zustand, side), palette);
    painter.end();
    const auto farbe_bei = [&](TPunkt2 p) {
        const Pixel at = Massstab(zustand.ansicht, side).transform2(p);
        const QColor c = bild.pixelColor(static_cast<int>(at.x), static_cast<int>(at.y));
        return Rgb{c.red(), c.green(), c.blue()};
    };
    // The line through P and P` is painted first here, so the side of the triangle covers it.
    EXPECT_EQ(farbe_bei({-3, 2}), palette[urbildfarbe]);
    // The middle of the side from B to C. A goes to (-2|1), so AA` is horizontal and the line
    // through B runs along y = 5, painted after that side.
    EXPECT_EQ(farbe_bei({-2, 5}), palette[Farbe::quader]);
}

TEST_F(AffinWindowTest, MapsByEquationAreInvertedAndComposed) {
    // The determinant is 1·4 - 2·2 = 0. After the refusal the same dialog returns with the typed
    // numbers, and the two fields left alone still hold 0.
    expect_form("Aff. Abbildung: 1", {"1", "2", "2", "4"});
    expect_box("Fehler", "keine reguläre aff. Abbildung");
    brich_ab(201, "Aff. Abbildung: 1", {"1", "2", "2", "4", "0", "0"});
    EXPECT_EQ(text(), keine_abbildung);

    gib_ein(201, "Aff. Abbildung: 1", {"1", "0", "0", "1", "1", "0"});
    gib_ein(202, "Aff. Abbildung: 2", {"2", "0", "0", "2", "0", "0"});
    // The map on the right acts first: 2x, then the shift by 1, gives 2x + 1. The other order
    // would give a shift of 2.
    expect_wahl("Verkettung zweier Aff. Abbildungen:", "Abb 1: ° Abb 2:");
    choose(frame, 402);
    EXPECT_THAT(text(), HasSubstr("|2 0|     |1|"));

    // Map 3 has not been typed yet, so neither composing nor inverting it works, and the
    // composition made before stays on the page.
    expect_wahl("Verkettung zweier Aff. Abbildungen:", "Abb 3: ° Abb 1:");
    expect_box("Fehler:", "Die Verkettung ergibt keine reguläre");
    choose(frame, 402);
    expect_wahl("Inverse einer Aff. Abbildung", "Abbildung 3:");
    expect_box("Fehler", "nicht invertierbar");
    choose(frame, 401);
    EXPECT_THAT(text(), HasSubstr("|2 0|     |1|"));

    gib_ein(203, "Aff. Abbildung: 3", {"1/2", "0", "1", "1", "0", "3"});
    // Confirmed without a choice, as map 3 is still selected from the refused attempt. Its inverse
    // has the rows (2, -2) and (0, 1), and the shift is -(2·0 - 2·3) = 6 in x.
    gib_ein(401, "Inverse einer Aff. Abbildung", {});
    EXPECT_THAT(text(), HasSubstr("|2 -2|     | 6|"));
}

TEST_F(AffinWindowTest, EveryPresetShowsItsName) {
    const std::array namen{"VERSCHIEBUNG",     "ZENTRISCHE",   "PUNKTSPIEGELUNG",  "PARALLELSTRECKUNG",
                           "SCHRÄGSPIEGELUNG", "EULER",        "STRECKSPIEGELUNG", "SCHUBPARALLEL",
                           "SCHUBSPIEGELUNG",  "SCHERUNG",     "SCHERSTRECKUNG",   "SCHUBSCHERUNG",
                           "D R E H U N G",    "DREHSTRECKUNG"};
    // The presets have consecutive command numbers, so the order of the names must be that of the
    // commands.
    int command = 211;
    for (const std::string name : namen) {
        choose(frame, command++);
        EXPECT_THAT(text(), HasSubstr("Geg: " + name));
    }
    EXPECT_THAT(text(), HasSubstr("Streckfaktor = 2\nDrehwinkel   = 60\n"));
}

TEST_F(AffinWindowTest, PointsThatGiveNoMapAreRefused) {
    // Points and images alternate. The originals (0|0), (1|1) and (2|2) lie on one line and so fix
    // no map.
    expect_form(drei_paare, {"0", "0", "5", "6", "1", "1", "0", "0", "2", "2"});
    expect_box("Fehler", "keine reguläre aff. Abbildung");
    choose(frame, 204);
    // Confirmed untouched: the pair (0|0), (5|6) comes over from the dialog before, and both fixed
    // points are still (0|0), which gives no line.
    expect_form(zwei_fixpunkte, {});
    expect_box("Fehler", "keine reguläre aff. Abbildung");
    choose(frame, 205);
    expect_form(fixpunktgerade, {});
    expect_box("Fehler", "nicht das gewünschte Objekt");
    // The first attempt had a line with normal (0, 0). This one is x = 0, but it contains (0|0),
    // which is to move to (5|6) and so cannot be fixed.
    expect_form(fixpunktgerade, {"0", "0", "5", "6", "1", "0", "0"});
    expect_box("Fehler", "keine reguläre aff. Abbildung");
    choose(frame, 206);
    EXPECT_EQ(text(), keine_abbildung);
    EXPECT_FALSE(frame.action(706)->isEnabled());

    gib_ein(206, fixpunktgerade, {"3", "1", "1", "1", "1", "0", "2"});
    EXPECT_THAT(text(), HasSubstr("P1(3/1) --> P1`(1/1)\ng:1·x+0·y = 2\n  x = 2\nGeg: SCHRÄGSPIEGELUNG:"));
    // The first pair is shared with the dialog of the fixed line, while the fixed points were
    // never typed. Cancelling removes the map made there.
    brich_ab(205, zwei_fixpunkte, {"3", "1", "1", "1", "0", "0", "0", "0"});
    EXPECT_EQ(text(), keine_abbildung);
}

TEST_F(AffinWindowTest, DefiningPointsAreDraggedOnlyWhileTheyDefineTheMap) {
    gib_ein(205, zwei_fixpunkte, {"1", "3", "2", "5", "-4", "1", "4", "1"});
    // Without command 706 this drag changes nothing. The same drag after it moves the image to
    // (6|3), as far from the fixed line y = 1 as P1, which turns the stretch into a shear.
    ziehe({2, 5}, {6, 3});
    EXPECT_THAT(text(), HasSubstr("P1(1/3) --> P1`(2/5)\nF1(-4/1)\nF2(4/1)\nGeg: PARALLELSTRECKUNG:"));
    choose(frame, 706);
    ziehe({2, 5}, {6, 3});
    EXPECT_THAT(text(), HasSubstr("P1(1/3) --> P1`(6/3)\nF1(-4/1)\nF2(4/1)\nGeg: SCHERUNG:"));
    const std::string scherung = text();
    // The original P1 cannot be dragged, its image can.
    ziehe({1, 3}, {2, 1});
    EXPECT_EQ(text(), scherung);

    gib_ein(401, "Inverse einer Aff. Abbildung", {});
    // The inverse is not defined by the points, so they leave the page and their old places can no
    // longer be gripped.
    ziehe({6, 3}, {7, 7});
    EXPECT_THAT(text(), testing::StartsWith("Auswertung:\nGeg: SCHERUNG:"));

    gib_ein(204, drei_paare, {"1", "1", "2", "2", "5", "1", "6", "2", "1", "5", "2", "6"});
    ziehe({2, 6}, {2, 8});
    EXPECT_THAT(text(), HasSubstr("P3(1/5) --> P3`(2/8)"));
    // Indices count from 0, so this is the third number of the map. The click raises it from 0 to
    // 1, and a map changed by hand no longer lists the points it came from.
    click_number(frame, NumberId(Objekt::abbildung, 2));
    EXPECT_THAT(text(), Not(HasSubstr("P1")));
    brich_ab(201, "Aff. Abbildung: 1", {"1", "0", "1", "1.5", "1", "0.5"});
}

TEST_F(AffinWindowTest, ObjectsAreDraggedAndTheirDialogsFollow) {
    choose(frame, 212);
    gib_ein(301, "Punkt -> BildPunkt", {"1", "2"});
    gib_ein(302, "Dreieck -> Bilddreieck", {"1", "2", "5", "1", "3", "6"});
    gib_ein(305, "BildPunkt -> Urbildpunkt", {"-4", "6"});
    gib_ein(304, "Kreis -> Bildkreis", {"-5", "-5", "4"});
    choose(frame, 709);

    // The single point and corner A of the triangle share this place and move together, as both
    // dialogs show below.
    ziehe({1, 2}, {1.5, 1});
    // A grip 8 pixels beside the point still takes it, and it lands where the mouse is released,
    // without keeping the offset. The next drag starts 9 pixels beside B and leaves it alone.
    drag(frame, pixel({-4, 6}) + Pixel{-8, 0}, pixel({-3, 7}));
    drag(frame, pixel({5, 1}) + Pixel{-9, 0}, pixel({7, 7}));
    ziehe({-5, -5}, {-4, -5});
    ziehe({0.1, -5}, {3, -5});
    // The rim is taken above the centre (-4|-5). Its new distance from there, -2.5 + 5 = 2.5, is
    // the radius.
    ziehe({-4, -1}, {-4, -2.5});
    EXPECT_THAT(text(), HasSubstr("A`(-3/7) <-- A(-1.5/3.5)"));
    EXPECT_THAT(text(), HasSubstr("Dreieckswinkel:"));

    brich_ab(301, "Punkt -> BildPunkt", {"1.5", "1"});
    brich_ab(302, "Dreieck -> Bilddreieck", {"1.5", "1", "5", "1", "3", "6"});
    brich_ab(304, "Kreis -> Bildkreis", {"-4", "-5", "2.5"});
    brich_ab(305, "BildPunkt -> Urbildpunkt", {"-3", "7"});
    EXPECT_THAT(text(), Not(HasSubstr("A`")));
    EXPECT_FALSE(frame.action(709)->isEnabled());
}

TEST_F(AffinWindowTest, APointGoesToTheTenthNearestTheMouseAndStaysWhileItStandsStill) {
    const auto unter = [this](Pixel maus) {
        return coordinates(tenth_under(maus, [this](TPunkt2 p) { return pixel(p); }));
    };
    // Lets the page follow the mouse while the button is down, which the check at each place of
    // the drag depends on.
    choose(frame, 712);
    choose(frame, 212);
    gib_ein(301, "Punkt -> BildPunkt", {"1", "2"});
    expect_drag_shows(frame, pixel({1, 2}), places_near(pixel({1, 2}), 30),
                      [&](Pixel maus) { return "A" + unter(maus) + " --> A`"; });

    gib_ein(204, drei_paare, {"1", "1", "2", "2", "5", "1", "6", "2", "1", "5", "2", "6"});
    choose(frame, 706);
    expect_drag_shows(frame, pixel({2, 2}), places_near(pixel({2, 2}), 30),
                      [&](Pixel maus) { return "P1(1/1) --> P1`" + unter(maus) + "\n"; });
}

TEST_F(AffinWindowTest, APointOnTheOriginMovesWithoutItAndTheOriginWithoutALineThroughIt) {
    choose(frame, 211);
    gib_ein(302, "Dreieck -> Bilddreieck", {"0", "0", "5", "1", "3", "6"});
    const Pixel mitte = pixel({});
    // Corner A lies on the origin and wins the grip, so the axes stay where they are.
    ziehe({0, 0}, {-2, 3});
    EXPECT_EQ(pixel({}), mitte);
    EXPECT_THAT(text(), HasSubstr("A(-2/3)"));

    gib_ein(303, "Gerade -> Bildgerade", {"1", "-1", "0"});
    // The line x - y = 0 passes through the origin, but here the origin wins. The coordinates of
    // line and triangle stay, and the next drag finds B at its new pixel.
    drag(frame, mitte, {200, 250});
    EXPECT_EQ(pixel({}), (Pixel{200, 250}));
    ziehe({5, 1}, {6, -2});
    EXPECT_THAT(text(),
                testing::AllOf(HasSubstr("A(-2/3)"), HasSubstr("B(6/-2)"), HasSubstr("1·x-1·y = 0\n")));
}

TEST_F(AffinWindowTest, ALineMovesParallelAndKeepsItsNormal) {
    choose(frame, 211);
    expect_form("Gerade -> Bildgerade", {"0", "0", "2"});
    expect_box("Fehler", "nicht das gewünschte Objekt");
    gib_ein(303, "Gerade -> Bildgerade", {"0", "1", "2"});
    // Would lower the y coefficient from 1 to 0 and leave no normal, so the line stays as it is.
    click_number(frame, NumberId(Objekt::gerade, 1), Qt::RightButton);

    press(frame, pixel({4, 2}) + Pixel{0, -5});
    move(frame, pixel({5, 3}));
    EXPECT_THAT(text(), HasSubstr("g : 0·x+1·y = 2\n"));
    // Chosen in the middle of the drag: until now the page kept the line from before the press,
    // and from the next move on it follows.
    choose(frame, 712);
    move(frame, pixel({5, 4}));
    EXPECT_THAT(text(), HasSubstr("g : 0·x+1·y = 4\n    y = (4)\ng`: 0·x-1·y = -5\n"));
    release(frame, pixel({5, 4}));
    EXPECT_EQ(frame.drawing_view().drawing().labels().back().text, "H`");

    gib_ein(303, "Gerade -> Bildgerade", {"2", "0", "6"});
    // The normal (2, 0) keeps its length, so the constant becomes 2·(-1) = -2.
    ziehe({3, 5}, {-1, 2});
    brich_ab(303, "Gerade -> Bildgerade", {"2", "0", "-2"});
}

TEST_F(AffinWindowTest, ACircleKeepsPassingThroughItsPoint) {
    const auto expect_kreis = [&](const std::string& m, const std::string& p, const std::string& r) {
        EXPECT_THAT(text(), testing::AllOf(HasSubstr(" M(" + m + ")"), HasSubstr(" P(" + p + ")"),
                                           HasSubstr(" r = " + r + "\n")));
    };
    choose(frame, 211);
    gib_ein(306, "DIALOG_1", {"1", "1", "4", "1"});
    ziehe({4, 1}, {4, 5});
    expect_kreis("1/1", "4/5", "5");
    // The point stays when the centre moves, so the radius becomes the distance from (4|2) to
    // (4|5).
    ziehe({1, 1}, {4, 2});
    expect_kreis("4/2", "4/5", "3");
    // The rim is gripped away from the point. The point keeps its direction from the centre and
    // moves to the new radius, 2 + 1.5 = 3.5.
    ziehe({7, 2}, {5.5, 2});
    expect_kreis("4/2", "4/3.5", "1.5");
    // The first click takes 1.5 to 0.5. The second would make the radius negative and changes
    // nothing.
    for (int i = 0; i < 2; ++i) {
        click_number(frame, NumberId(Objekt::radius), Qt::RightButton);
        expect_kreis("4/2", "4/2.5", "0.5");
    }
    click_number(frame, NumberId(Objekt::mittelpunkt, 1), Qt::RightButton);
    expect_kreis("4/1", "4/2.5", "1.5");
    // The point to be mapped is also the point of this circle, so typing it gives the radius √(4²
    // + 3²) = 5.
    gib_ein(301, "Punkt -> BildPunkt", {"0", "-2"});
    expect_kreis("4/1", "0/-2", "5");
    brich_ab(306, "DIALOG_1", {"4", "1", "0", "-2"});
    gib_ein(306, "DIALOG_1", {"1", "1", "7", "3"});
    brich_ab(301, "Punkt -> BildPunkt", {"7", "3"});
}

TEST_F(AffinWindowTest, ACircleStaysWhereItWasDraggedAndForgetsThePointThatGaveIt) {
    const auto expect_kreis = [&](const std::string& m, const std::string& r) {
        EXPECT_THAT(text(), testing::AllOf(HasSubstr(" M(" + m + ")"), HasSubstr(" r = " + r + "\n")));
    };
    choose(frame, 211);
    gib_ein(306, "DIALOG_1", {"1", "1", "4", "1"});
    ziehe({4, 1}, {4, 5});
    ziehe({1, 1}, {1, 2});
    gib_ein(306, "DIALOG_1", {});
    expect_kreis("1/2", "4.243");
    EXPECT_THAT(text(), HasSubstr(" P(4/5)"));

    // A circle given by centre and radius lets go of its point: the drag keeps the radius 2, and
    // neither the new point nor the new map alters the circle.
    gib_ein(304, "Kreis -> Bildkreis", {"-2", "3", "2"});
    expect_kreis("-2/3", "2");
    ziehe({-2, 3}, {0, 3});
    gib_ein(301, "Punkt -> BildPunkt", {"6", "1"});
    gib_ein(201, "Aff. Abbildung: 1", {"2", "0", "0", "2", "0", "0"});
    expect_kreis("0/3", "2");
    EXPECT_THAT(text(), Not(HasSubstr(" P(")));
    brich_ab(304, "Kreis -> Bildkreis", {"0", "3", "2"});
}

TEST_F(AffinWindowTest, TheTwoDialogsOfTheCircleShareOnlyWhatTheMouseChanges) {
    choose(frame, 211);
    gib_ein(304, "Kreis -> Bildkreis", {"-2", "3", "2"});
    brich_ab(306, "DIALOG_1", {"0", "0", "0", "0"});
    gib_ein(306, "DIALOG_1", {"1", "1", "4", "1"});
    brich_ab(304, "Kreis -> Bildkreis", {"-2", "3", "2"});
    gib_ein(306, "DIALOG_1", {});
    // The distance from (1|5) to (4|1) is 5. A drag writes the circle into both dialogs, whereas
    // typing had reached just its own.
    ziehe({1, 1}, {1, 5});
    brich_ab(304, "Kreis -> Bildkreis", {"1", "5", "5"});
    brich_ab(306, "DIALOG_1", {"1", "5", "4", "1"});
}

TEST_F(AffinWindowTest, TheCalculatorsShareTheirMatrix) {
    // The matrix is typed by columns: 1·5 + 3·6 = 23 and 2·5 + 4·6 = 34.
    expect_rechner("Multiplikation: Matrix · Vektor", {"?", "?"}, {"1", "2", "3", "4", "5", "6"});
    expect_rechner("Multiplikation: Matrix · Vektor", {"23", "34"});
    choose(frame, 601);

    expect_rechner("Multiplikation: Matrix · Matrix", {"?", "?", "?", "?"},
                   {"1", "2", "3", "4", "0", "1", "2", "0"});
    expect_rechner("Multiplikation: Matrix · Matrix", {"3", "4", "2", "4"});
    choose(frame, 602);

    expect_form("Invertierung einer Matrix:", {});
    // A determinant of 2e-8 is not 0, and one of -1e-8 is, as typed numbers say, whatever its binary form.
    expect_rechner("Invertierung einer Matrix:", {"-2", "1", "1.5", "-0.5", "-2"},
                   {"0.33333334", "1", "1", "3"});
    // With 0.33333334 the determinant is 1.00000002 - 1 = 2e-8, and 3 / 2e-8 = 150000000. The
    // point in "0." marks a rounded value, which sets it apart from the exact 0 of the matrix 1,
    // 2, 2, 4.
    expect_rechner("Invertierung einer Matrix:", {"150000000", "-50000000", "-50000000", "16666667", "0."},
                   {"0.33333333", "1", "1", "3"});
    expect_box("Fehler:", "Keine reguläre Matrix !");
    expect_rechner("Invertierung einer Matrix:", {"?", "?", "?", "?", "0."}, {"1", "2", "2", "4"});
    expect_box("Fehler:", "Keine reguläre Matrix !");
    expect_rechner("Invertierung einer Matrix:", {"?", "?", "?", "?", "0"});
    choose(frame, 603);

    const std::string charakter = "Charakteristische Gleichung einer Matrix:";
    expect_form(charakter, {});
    // Starts with the matrix 1, 2, 2, 4 left by the inversion: trace 5 and determinant 0.
    expect_rechner(charakter, {"k² -5 k  +0 = 0", "k1 = 5  ; k2 = 0"}, {"1", "0", "0", "1"});
    expect_rechner(charakter, {"k² -2 k  +1 = 0", "k1 = 1"}, {"0", "1", "-1", "0"});
    expect_rechner(charakter, {"k² +0 k  +1 = 0", "keine !"}, {"0.99999999", "0", "0", "0.5"});
    // The plain roots, with nothing decided: 0.99999999 is not taken for 1.
    expect_rechner(charakter, {"k² -1.5 k  +0.5 = 0", "k1 = 1.  ; k2 = 0.5"});
    choose(frame, 604);
}

TEST_F(AffinWindowTest, EachOptionShowsInItsOwnPlace) {
    choose(frame, 216);
    gib_ein(301, "Punkt -> BildPunkt", {"1", "2"});
    const auto striche = [&] { return frame.drawing_view().drawing().strokes().size(); };
    // Each row holds a command, whether it changes the number of strokes, and the text that it
    // adds to the page. An empty text means that the page must stay the same.
    for (const auto& [command, zeichnung, zeile] :
         std::initializer_list<std::tuple<int, bool, std::string>>{{701, true, ""},
                                                                   {702, true, ""},
                                                                   {703, true, ""},
                                                                   {705, false, "Normalform"},
                                                                   {707, true, "Invariantes"},
                                                                   {708, false, "Inverse"}}) {
        const auto [striche_vorher, text_vorher] = std::pair(striche(), text());
        choose(frame, command);
        // Command 702 is on from the start, so choosing it switches it off.
        EXPECT_EQ(frame.action(command)->isChecked(), command != 702);
        EXPECT_EQ(striche() != striche_vorher, zeichnung) << command;
        EXPECT_EQ(text() == text_vorher, zeile.empty()) << command;
        EXPECT_THAT(text(), HasSubstr(zeile));
    }
}

TEST_F(AffinWindowTest, SettingsAndButtonsSetTheSharedView) {
    const Ansicht& ansicht = window.zustand().ansicht;
    expect_dialog("Einstellungen", [](QDialog& dialog) {
        fields_of(dialog).front()->setText("0");
        dialog.accept();
    });
    expect_box("Fehler", "nicht das gewünschte Objekt");
    expect_dialog("Einstellungen", [](QDialog& dialog) {
        fields_of(dialog).front()->setText("5");
        click_option(dialog, "weiß");
        click_option(dialog, "16 Punkt");
        dialog.accept();
    });
    choose(frame, 710);
    EXPECT_EQ(ansicht.pinsel, Pinsel::white);
    EXPECT_EQ(frame.page_view().page().font_height(), 16);

    choose(frame, 711);
    click_button(frame, "yk");
    EXPECT_EQ(ansicht.einheiten, (Tripel<int>{15, 18, 10}));
    press(frame, pixel({}));
    move(frame, {100, 120});
    // The shared view keeps its origin while the mouse moves and takes the new one on release.
    EXPECT_EQ(ansicht.ursprung2, standard_ursprung2);
    release(frame, {100, 120});
    EXPECT_EQ(pixel({}), (Pixel{100, 120}));
    choose(frame, 704);
    EXPECT_EQ(ansicht.einheiten, (Tripel<int>{10, 10, 10}));
    EXPECT_EQ(ansicht.ursprung2, standard_ursprung2);
}

TEST_F(AffinWindowTest, SavesAndPrints) {
    choose(frame, 220);
    expect_file_dialog("Daten speichern unter . . .", "a.txt");
    choose(frame, 101);
    QFile datei("a.txt");
    // Opened without text mode, which would turn the line ends \r\n into \n.
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_THAT(datei.readAll().toStdString(), HasSubstr("\r\nS c h e r u n g:  "));

    expect_dialog("Drucker einstellen", [](QDialog& dialog) { dialog.reject(); });
    choose(frame, 105);
    for (const int command : {102, 103, 104}) {
        // Command 104 asks twice and the others once. Each question is cancelled, so nothing is
        // printed.
        for (int frage = 0; frage < (command == 104 ? 2 : 1); ++frage) {
            expect_box("Drucken", "Jetzt drucken ?", QMessageBox::Cancel);
        }
        choose(frame, command);
    }
}

TEST_F(AffinWindowTest, ASecondFrameStartsAfreshAndBothFollow) {
    gib_ein(202, "Aff. Abbildung: 2", {"2", "0", "0", "2"});
    choose(frame, 703);
    // Opening the second frame clears the map and the options for the first one too, as the state
    // belongs to the window.
    Frame& zweiter = oeffne();
    EXPECT_EQ(text(), keine_abbildung);
    EXPECT_FALSE(frame.action(703)->isChecked());
    brich_ab(202, "Aff. Abbildung: 2", Fields(6, "0"));

    choose(zweiter, 220);
    EXPECT_THAT(text(), HasSubstr("SCHERUNG"));
    expect_box("Achtung !", "Affine Abbildungen schließen ?", QMessageBox::Yes);
    choose(frame, 110);
    EXPECT_EQ(frames(), QList<Frame*>{&zweiter});
    click_number(zweiter, NumberId(Objekt::abbildung, 5));
    // Read through the second frame, since text() belongs to the closed one. The click raised the
    // last number, the shift in y, from 0 to 1, and the shear became one with a shift.
    EXPECT_THAT(results_of(zweiter), HasSubstr("SCHUBSCHERUNG"));
}

}  // namespace
}  // namespace lumarith::affin
