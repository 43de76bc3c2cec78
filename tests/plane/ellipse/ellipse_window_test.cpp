/*
 * Drives the main window as a user would: commands open dialogs, fields are typed, handles are
 * dragged and numbers in the results clicked. The outcome is read from the results text and from
 * the fields shown when a dialog is opened again, for which stelle and expect_texte share the
 * titles in captions. What a dialog or box shall show has to be announced before the command that
 * opens it. Within a test the window keeps its state, so later steps build on the data and the
 * view left by earlier ones.
 */
#include <fstream>

#include <QAction>

#include <gmock/gmock.h>

#include "plane/ellipse/gegeben.h"
#include "plane/plot.h"
#include "platform/drawing_view.h"
#include "support/main_window_fixture.h"

namespace lumarith {
namespace {

using ellipse::Objekt;
using testing::HasSubstr;

// The titles are looked up with at(), so a command number that is not listed, such as 918, throws
// std::out_of_range.
const std::map<int, std::string> captions{{910, "Ellipse (M,a,b)"},
                                          {911, "Ellipse aus Exzentrizität und Punkt"},
                                          {912, "Ellipse aus Mittelpunkt u. 2 Punkten"},
                                          {913, "Ellipse aus Brennpunkt und Punkt"},
                                          {914, "Ellipse aus F, t und Tangentenpunkt P"},
                                          {915, "Ellipse aus Brennpunkt und Tangente"},
                                          {916, "Ellipse aus Halbache u. Tangente"},
                                          {917, "Ellipse aus Mittelp. M, a und Tangente t:"},
                                          {920, "Ellipse und Punkt"},
                                          {921, "Ellipse und Gerade"},
                                          {922, "Ellipse und Ellipse"}};

class EllipseWindowTest : public MainWindowTest {
protected:
    void stelle(int command, const Fields& typed) { enter(command, captions.at(command), typed); }

    void expect_texte(int command, const Fields& shown) {
        expect_cancelled(captions.at(command), shown);
        choose(window, command);
    }

    // Uses the view as it is at the moment of the call, so once the origin has been dragged the
    // same point gives another pixel. The result is rounded to stand for a mouse position.
    Pixel pixel(TPunkt2 p) const {
        return rounded(Massstab(window.zustand().ansicht, window.drawing_view().side()).transform2(p));
    }
};

TEST_F(EllipseWindowTest, EachCommandFindsTheSameEllipseAndKeepsItsTextsAsTyped) {
    // Each row leads to the ellipse 5, 3 about the origin, partly with numbers that the
    // calculation replaces: -5 counts as 5, the 7 of the focus in 915 becomes 0, and the last 0 in
    // 914 becomes (75 - 9·3)/20 = 2.4. The fields must later still show these texts, and 12/5 and
    // 2,4 too, as they were typed.
    const std::map<int, Fields> eingaben{{910, {"0", "0", "-5", "3"}},
                                         {911, {"4", "3", "12/5"}},
                                         {912, {"0", "0", "3", "2,4", "4", "1.8"}},
                                         {913, {"4", "1", "-4", "0", "0", "3"}},
                                         {914, {"4", "0", "9", "20", "75", "3", "0"}},
                                         {915, {"4", "7", "9", "20", "75"}},
                                         {916, {"5", "9", "20", "75"}},
                                         {917, {"0", "0", "5", "9", "20", "75"}},
                                         {920, {"0", "0", "5", "-3", "7", "1"}},
                                         {921, {"0", "0", "5", "3", "0", "0", "1"}},
                                         {922, {"0", "0", "5", "3", "1", "2", "-3", "4"}}};
    for (const auto& [command, typed] : eingaben) {
        stelle(command, typed);
        EXPECT_THAT(results_of(window),
                    HasSubstr("(x-0)   (y-0)\n----- + ----- = 1\n  2        2\n 5       3\n"))
            << command;
        EXPECT_TRUE(window.action(cm_konstruktion)->isEnabled());
    }
    // This is a loop of its own because the texts must survive the use of all the other dialogs in
    // between.
    for (const auto& [command, typed] : eingaben) {
        expect_texte(command, typed);
    }
    // A cancelled command leaves no ellipse behind, so the page is empty and there is no
    // construction to show.
    EXPECT_EQ(results_of(window), "Auswertung:\n");
    EXPECT_FALSE(window.action(cm_konstruktion)->isEnabled());
}

TEST_F(EllipseWindowTest, DataWithoutAnEllipseAreAskedForAgain) {
    // For 914 the mirror image of F(0/0) in y = x + 2 is (-2/2), and the line from P(2/4) through
    // it meets the x axis at -6. The second focus would thus lie on the other side of the tangent,
    // which no ellipse allows.
    for (const auto& [command, typed] :
         std::map<int, Fields>{{910, {"0", "0", "0", "3"}},
                               {913, {"1", "1", "1", "1", "0", "3"}},
                               {914, {"0", "0", "-1", "1", "2", "2", "4"}},
                               {922, {"0", "0", "5", "3", "0", "0", "3", "0"}}}) {
        // One command runs through all that is announced: the form is filled in, the box rejects
        // it, and the form comes back with the typed texts and is cancelled.
        expect_form(captions.at(command), typed);
        expect_box("Eingabefehler !", "nicht das gewünschte Object");
        expect_texte(command, typed);
        EXPECT_FALSE(window.zustand().dim_2());
    }
}

TEST_F(EllipseWindowTest, AVerticalTangentWithItsPointEndsTheCommand) {
    expect_form(captions.at(914), {"0", "0", "1", "0", "2", "2", "0"});
    expect_box("Hinweis", "Bitte hier keine senkrechte Gerade eingeben !");
    choose(window, 914);
    EXPECT_FALSE(window.zustand().dim_2());
}

TEST_F(EllipseWindowTest, TheSavedReportIsThatOfTheEllipse) {
    stelle(916, {"5", "9", "20", "75"});
    expect_file_dialog("Daten speichern unter . . .", "ellipse.txt");
    choose(window, cm_daten_speichern);
    std::ifstream file("ellipse.txt");
    // The file holds ü as the single byte FC, as in Latin-1. The h after it is no hex digit and so
    // ends the escape.
    EXPECT_THAT(std::string(std::istreambuf_iterator<char>(file), {}),
                HasSubstr("Ber\xFChrpunkt:  B(3/2.4)"));
}

TEST_F(EllipseWindowTest, HandlesFollowTheMouseAsFarAsTheirTaskAllows) {
    struct Case {
        int command;
        Fields vorher;
        TPunkt2 von;
        TPunkt2 nach;
        Fields nachher;
        std::string zeigt;
    };
    // A handle changes just the numbers its task leaves free. Dragging (7/1) to (-1.5/4) sets a to
    // |-1.5 - 2| = 3.5 and ignores y, while the opposite vertex (-3/1) is no handle. In 914 P
    // slides along its line: x = 1 gives y = (75 - 9)/20 = 3.3. In 916 the line x = 6 and a = 4
    // put the centre at 2, and a is measured from there throughout the drag, so letting go at x =
    // 3 gives 1.
    const std::vector<Case> cases{
        {910, {"2", "1", "5", "3"}, {7, 1}, {-1.5, 4}, {"2", "1", "3.5", "3"}},
        {910, {"2", "1", "5", "3"}, {-3, 1}, {-5, 1}, {"2", "1", "5", "3"}},
        {910, {"2", "1", "5", "3"}, {2, 4}, {3, 6}, {"2", "1", "5", "5"}},
        {911, {"4", "3", "2.4"}, {4, 0}, {-2, 1}, {"-2", "3", "2.4"}},
        {912, {"1", "0", "4", "2.4", "5", "1.8"}, {5, 1.8}, {6, 1}, {"1", "0", "4", "2.4", "6", "1"}},
        // F1 stays where it is dropped. F2 goes onto the horizontal line through F1 unless it is dropped
        // exactly above or below F1.
        {913,
         {"4", "1", "-4", "1", "0", "3"},
         {4, 1},
         {5, 3},
         {"5", "3", "-4", "1", "0", "3"},
         "Brennpunkte:\nF1(0.5/3)\nF2(0.5/1)\n"},
        {913, {"-4", "0", "4", "0", "0", "3"}, {-4, 0}, {4, 3}, {"4", "3", "4", "0", "0", "3"}, "M(4/1.5)\n"},
        {913, {"1", "3", "1", "-3", "3", "2"}, {1, 3}, {1.1, 5}, {"1.1", "5", "1", "-3", "3", "2"}},
        {913, {"4", "1", "-4", "1", "0", "3"}, {-4, 1}, {-5, 3}, {"4", "1", "-5", "1", "0", "3"}},
        {913, {"4", "1", "-4", "1", "0", "3"}, {-4, 1}, {4, -3}, {"4", "1", "4", "-3", "0", "3"}},
        {913, {"1", "3", "1", "-3", "3", "2"}, {1, -3}, {3, -5}, {"1", "3", "3", "3", "3", "2"}},
        {913, {"1", "3", "1", "-3", "3", "2"}, {1, -3}, {0.9, -5}, {"1", "3", "0.9", "3", "3", "2"}},
        {914,
         {"4", "0", "9", "20", "75", "3", "0"},
         {3, 2.4},
         {1, 7},
         {"4", "0", "9", "20", "75", "1", "3.3"}},
        {915, {"4", "0", "9", "20", "75"}, {4, 0}, {2, 2}, {"2", "0", "9", "20", "75"}},
        {916, {"4", "1", "0", "6"}, {6, 0}, {3, 1}, {"1", "1", "0", "6"}},
        {916, {"2", "1", "0", "-3"}, {-3, 0}, {-3, 0}, {"2", "1", "0", "-3"}},
        {916, {"2", "1", "1", "5"}, {2, 0}, {3, 1}, {"3", "1", "1", "5"}},
        {917, {"1", "0", "2", "9", "20", "75"}, {3, 0}, {-2, 1}, {"1", "0", "-3", "9", "20", "75"}},
        {920, {"2", "1", "5", "3", "8", "8"}, {8, 8}, {-7, 0.3}, {"2", "1", "5", "3", "-7", "0.3"}},
        {921, {"2", "1", "5", "3", "1", "1", "1"}, {2, 1}, {3, -3}, {"3", "-3", "5", "3", "1", "1", "1"}},
        {922,
         {"2", "1", "5", "3", "-4", "0", "1", "2"},
         {-4, 2},
         {0, 6},
         {"2", "1", "5", "3", "-4", "0", "1", "6"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases.data());
        stelle(c.command, c.vorher);
        // Moving the origin first puts the handles into a shifted view. The later check of
        // pixel({}) shows that dragging a handle leaves that view alone.
        drag(window, pixel({}), {300, 350});
        press(window, pixel(c.von));
        // The way of the mouse leaves no trace, even where it leads over the other focus.
        for (const TPunkt2 unterwegs : {TPunkt2{-4, 2}, {1, -3}, c.nach}) {
            move(window, pixel(unterwegs));
        }
        release(window, pixel(c.nach));
        EXPECT_EQ(pixel({}), (Pixel{300, 350}));
        EXPECT_THAT(results_of(window), HasSubstr(c.zeigt));
        expect_texte(c.command, c.nachher);
    }
}

TEST_F(EllipseWindowTest, AHandleGoesToTheTenthNearestTheMouseAsFarAsItMayAndStaysWhileItStandsStill) {
    // Not rounded, unlike pixel(), as rounding here could tip the choice of the nearest tenth.
    const auto zu_pixel = [this](TPunkt2 p) {
        return Massstab(window.zustand().ansicht, window.drawing_view().side()).transform2(p);
    };
    choose(window, cm_ellerg_sof_akt);
    stelle(910, {"2", "1", "5", "3"});
    expect_drag_shows(window, zu_pixel({2, 1}), places_near(zu_pixel({2, 1}), 30),
                      [&](Pixel maus) { return "\nM" + coordinates(tenth_under(maus, zu_pixel)) + "\n"; });

    // The single focus stays on the x axis.
    stelle(915, {"4", "0", "9", "20", "75"});
    expect_drag_shows(window, zu_pixel({4, 0}), places_near(zu_pixel({4, 0}), 30), [&](Pixel maus) {
        return "\nF" + coordinates({tenth_under(maus, zu_pixel).x, 0}) + "\n";
    });
}

TEST_F(EllipseWindowTest, ACentreOnTheOriginMovesWithIt) {
    stelle(910, {"0", "0", "5", "3"});
    // Centre and origin share this pixel, and the press takes hold of the origin: the view shifts
    // while the centre keeps its coordinates (0/0).
    press(window, pixel({}));
    release(window, {100, 200});
    EXPECT_EQ(pixel({}), (Pixel{100, 200}));
    EXPECT_EQ(window.zustand().ansicht.ursprung, standard_ursprung);
    EXPECT_THAT(results_of(window), HasSubstr("M(0/0)"));
}

TEST_F(EllipseWindowTest, ClicksStepTheGivenNumbersEvenPastTheLastEllipse) {
    stelle(910, {"2", "-1", "1", "3"});
    // The second argument counts the numbers of the object from 0, here 1 for the y of the centre
    // and 2 for a. A left click adds 1 and a right click takes 1 away, so y goes from -1 to 0, and
    // a from 1 to 0, where the ellipse vanishes, and then back to 1.
    click_number(window, NumberId(Objekt::e1, 1));
    click_number(window, NumberId(Objekt::e1, 2), Qt::RightButton);
    EXPECT_THAT(results_of(window), HasSubstr("Ellipse unmöglich !"));
    click_number(window, NumberId(Objekt::e1, 2));
    EXPECT_THAT(results_of(window), HasSubstr("S1(3/0)"));
    expect_texte(910, {"2", "0", "1", "3"});

    // A click moves one focus alone, and foci that differ in y are taken to lie above one another, on the
    // vertical line through their midpoint.
    stelle(913, {"4", "0", "-4", "0", "0", "3"});
    // F2 goes from (-4/0) to (-4/1). The given foci are shown as they are, but the calculated ones
    // both lie at x = (4 - 4)/2 = 0.
    click_number(window, NumberId(Objekt::f2, 1));
    EXPECT_THAT(results_of(window), HasSubstr("F1(4/0)\nF2(-4/1)\n P(0/3)"));
    EXPECT_THAT(results_of(window), HasSubstr("Brennpunkte:\nF1(0/0)\nF2(0/1)\n"));

    stelle(913, {"1", "3", "1", "-3", "3", "2"});
    click_number(window, NumberId(Objekt::f1));
    EXPECT_THAT(results_of(window), HasSubstr("F1(2/3)\nF2(1/-3)\n"));
    EXPECT_THAT(results_of(window), HasSubstr("Brennpunkte:\nF1(1.5/3)\nF2(1.5/-3)\n"));

    stelle(914, {"4", "0", "9", "20", "75", "3", "0"});
    // x of P drops from 3 to 2, and y follows along the tangent: (75 - 9·2)/20 = 2.85.
    click_number(window, NumberId(Objekt::p), Qt::RightButton);
    EXPECT_THAT(results_of(window), HasSubstr("B(2/2.85)"));
}

}  // namespace
}  // namespace lumarith
