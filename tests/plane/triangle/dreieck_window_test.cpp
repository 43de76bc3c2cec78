/*
 * Drives the triangle's window through the whole program: menu commands by number, clicks on
 * numbers, mouse drags, dialogs and files. The outcome is read from the results page, the labels
 * and strokes of the drawing, and the state that the windows share. A dialog or message box is
 * announced with an expect_ call before the command that opens it, in the order in which they
 * appear. Mouse places are worked out from the current view, so they must be asked for again once
 * units or origin have changed.
 */
#include <QAction>
#include <QFile>
#include <QTest>

#include <gmock/gmock.h>

#include "plane/plot.h"
#include "plane/triangle/ausgabe.h"
#include "platform/drawing_view.h"
#include "platform/page_view.h"
#include "support/main_window_fixture.h"

namespace lumarith::dreieck {
namespace {

using testing::HasSubstr;

class DreieckWindowTest : public MainWindowTest {
protected:
    Frame& oeffne() {
        // The new window is taken to be the last in frames().
        choose(window, cm_dreieck);
        return *frames().last();
    }

    // Read from the view at the time of the call, with the first window's size; a Pixel kept from
    // before the origin moved would miss its point.
    Pixel pixel(TPunkt2 p) const {
        return Massstab(window.zustand().ansicht, frame.drawing_view().side()).transform2(p);
    }

    void expect_close_question(QMessageBox::StandardButton answer) {
        expect_box("Dreieck beenden", "Programmteil: Dreieck schliessen ?", answer);
    }

    // Opened before the body of each test runs; the main window it needs belongs to the base class
    // and so exists already.
    Frame& frame = oeffne();
};

std::string namen(const Frame& frame) {
    // A copy, which keeps the labels alive throughout the loop.
    const Drawing drawing = frame.drawing_view().drawing();
    std::string alle;
    for (const Drawing::Label& label : drawing.labels()) {
        alle += label.text + ',';
    }
    return alle;
}

// Gives an empty text if the file cannot be opened, so a file that was not written fails a
// comparison with its expected content.
std::string inhalt(const QString& name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "";
}

TEST_F(DreieckWindowTest, VerticesAreEnteredClickedAndDragged) {
    // One command 101 meets all three: the form gets 1/0, the message box refuses it, and the form
    // comes back with the 1/0 still in it and is cancelled. The next 101 shows the old vertices,
    // so nothing was taken over.
    expect_form("Eingabe: Dreieck", {"1/0"});
    expect_box("Eingabefehler !", "Object");
    expect_cancelled("Eingabe: Dreieck", {"1/0", "-1", "3", "-1", "0", "6"});
    choose(frame, 101);
    expect_cancelled("Eingabe: Dreieck", {"-3", "-1", "3", "-1", "0", "6"});
    choose(frame, 101);

    // Fractions and decimal commas are accepted: 1/2 becomes 0.5 and 1,5 becomes 1.5.
    expect_form("Eingabe: Dreieck", {"1/2", "2", "5", "1,5", "-4", "7"});
    choose(frame, 101);
    click_number(frame, NumberId(Eckpunkt::b));
    // The right button counts down, so A's y goes from 2 to 1, while the left one has raised B's x
    // from 5 to 6.
    click_number(frame, NumberId(Eckpunkt::a, 1), Qt::RightButton);
    // Moves the origin, which leaves the coordinates of the vertices as they are; pixel() in the
    // next line already uses the new origin.
    drag(frame, pixel({}), {250, 300});
    drag(frame, pixel({-4, 7}), pixel({-2.3, -5}));

    EXPECT_THAT(results_of(frame), HasSubstr("  A(0.5/1)\n  B(6/1.5)\n  C(-2.3/-5)\n"));
    expect_cancelled("Eingabe: Dreieck", {"0.5", "1", "6", "1.5", "-2.3", "-5"});
    choose(frame, 101);
}

TEST_F(DreieckWindowTest, ADraggedVertexGoesToTheTenthNearestTheMouseAndStaysWhileItStandsStill) {
    expect_form("Eingabe: Dreieck", {"-3", "-1", "4", "0", "0", "5"});
    choose(frame, 101);
    // With this item on, the page follows the mouse during the drag, so it can be checked at
    // places along the way.
    choose(frame, 305);
    // A step from the last rounded place took this one to (-3.5/-0.2).
    std::vector<Pixel> orte{pixel({-3.529, -0.142})};
    std::ranges::copy(places_near(pixel({-3, -1}), 50), std::back_inserter(orte));
    // The expected vertex is worked out from the mouse's place alone, so the path by which the
    // mouse got there must not matter.
    expect_drag_shows(frame, pixel({-3, -1}), orte, [this](Pixel maus) {
        return "  A" + coordinates(tenth_under(maus, [this](TPunkt2 p) { return pixel(p); })) + "\n";
    });
}

TEST_F(DreieckWindowTest, ResultsWaitForTheReleaseUnlessAskedToFollow) {
    press(frame, pixel({0, 6}));
    move(frame, pixel({1, 4}));
    // The button is still down, so the page shows the old C although the mouse has moved on.
    EXPECT_THAT(results_of(frame), HasSubstr("  C(0/6)"));
    release(frame, pixel({1, 4}));

    choose(frame, 305);
    // C can be grabbed here only because the release above has put it at (1/4).
    press(frame, pixel({1, 4}));
    move(frame, pixel({2, 5}));
    EXPECT_THAT(results_of(frame), HasSubstr("  C(2/5)"));
}

TEST_F(DreieckWindowTest, EachItemShowsItsOwnLines) {
    // The command and the labels it adds to those of axes and vertices. 502 adds three points but
    // no stroke, 507 strokes but no label.
    for (const auto& [command, neu] :
         std::initializer_list<std::pair<int, std::string>>{{502, "Ma,Mb,Mc,"},
                                                            {503, " S,"},
                                                            {504, " M,"},
                                                            {505, " H, Ha, Hb, Hc,"},
                                                            {506, "Wa,Wb,Wc,W,"},
                                                            {507, ""}}) {
        const auto striche = [&] { return frame.drawing_view().drawing().strokes().size(); };
        const std::size_t vorher = striche();
        choose(frame, command);
        EXPECT_EQ(namen(frame), "x,y, A, B, C," + neu);
        EXPECT_EQ(striche() > vorher, command != 502);
        // Switched off again, so that the next command starts from the plain drawing.
        choose(frame, command);
    }
    // 508 switches 502 to 507 all on the first time and all off the second time.
    for (const bool an : {true, false}) {
        choose(frame, 508);
        for (int command = 502; command <= 507; ++command) {
            EXPECT_EQ(frame.action(command)->isChecked(), an);
        }
    }
}

TEST_F(DreieckWindowTest, OptionsAndButtonsSetTheSharedView) {
    const Ansicht& ansicht = window.zustand().ansicht;
    // The units must be whole numbers, so 2.5 brings up the error box before the form is filled in
    // again.
    expect_form("Optionen", {"2.5"});
    expect_box("Eingabefehler !", "Object");
    expect_dialog("Optionen", [](QDialog& dialog) {
        type_into(dialog, {"5", "7"});
        click_option(dialog, "Koordinatengitter");
        click_option(dialog, "16 Punkt");
        dialog.accept();
    });
    choose(frame, 301);
    EXPECT_FALSE(frame.action(304)->isChecked());
    EXPECT_EQ(frame.page_view().page().font_height(), 16);

    choose(frame, 303);
    click_button(frame, "xk");
    click_button(frame, "yg");
    // 303 and the two buttons have taken the units from 5 and 7 to 13 and 19; the third axis keeps
    // its 10.
    EXPECT_EQ(ansicht.einheiten, (Tripel<int>{13, 19, 10}));
    expect_cancelled("Optionen", {"13", "19"});
    choose(frame, 301);

    drag(frame, pixel({}), {50, 60});
    EXPECT_EQ(pixel({}), (Pixel{50, 60}));
    // Puts both the units and the origin back to their defaults.
    choose(frame, 302);
    EXPECT_EQ(ansicht.einheiten, (Tripel<int>{10, 10, 10}));
    EXPECT_EQ(ansicht.ursprung2, standard_ursprung2);
}

TEST_F(DreieckWindowTest, SavesAndPrints) {
    expect_file_dialog("Daten speichern unter . . .", "d.txt");
    choose(frame, 415);
    // Compared as bytes, since the file holds the report in the encoding of bytes(), not as str()
    // gives it.
    EXPECT_EQ(inhalt("d.txt"), save_daten({}).bytes());

    // The question is expected twice for the one command 413, and Cancel answers both.
    expect_box("Drucken", "Jetzt drucken ?", QMessageBox::Cancel);
    expect_box("Drucken", "Jetzt drucken ?", QMessageBox::Cancel);
    choose(frame, 413);
}

TEST_F(DreieckWindowTest, FramesShareTheStateAndCloseInAnyOrder) {
    choose(frame, 505);
    choose(frame, 305);
    choose(frame, 304);
    click_number(frame, NumberId(Eckpunkt::c));

    // Opening a second window sets the shared triangle back to C(0/6), also in the first window.
    // Item 305 is off and 304 on in both, whereas 505 stays as it was chosen.
    Frame& zweiter = oeffne();
    EXPECT_THAT(results_of(frame), HasSubstr("  C(0/6)"));
    for (const Frame* f : frames()) {
        EXPECT_TRUE(f->action(505)->isChecked());
        EXPECT_FALSE(f->action(305)->isChecked());
        EXPECT_TRUE(f->action(304)->isChecked());
    }
    click_number(zweiter, NumberId(Eckpunkt::c, 1));
    // Clicked in the second window, shown in the first.
    EXPECT_THAT(results_of(frame), HasSubstr("  C(0/7)"));

    // Escape asks just as 102 does, and No keeps the window open.
    expect_close_question(QMessageBox::No);
    QTest::keyClick(&zweiter, Qt::Key_Escape);
    expect_close_question(QMessageBox::Yes);
    choose(frame, 102);
    // The first window is gone, so from here on only `zweiter` is used.
    EXPECT_EQ(frames(), QList<Frame*>{&zweiter});
    click_number(zweiter, NumberId(Eckpunkt::c, 1));
    EXPECT_THAT(results_of(zweiter), HasSubstr("  C(0/8)"));

    // Ending the program asks once for itself, without the triangle window's own question.
    expect_box("Programm-ENDE", "beenden", QMessageBox::Yes);
    choose(window, cm_ende);
    EXPECT_FALSE(zweiter.isVisible());
}

}  // namespace
}  // namespace lumarith::dreieck
