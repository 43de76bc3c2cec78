/*
 * Operates the main window as a user would, through menus, dialogs, buttons and the mouse, and
 * then checks the state, the marks of the actions and the two panes. Dialogs and boxes are
 * answered by expectations that must be announced before the action that opens them, in the order
 * in which they appear. Units and angles exist twice in the state, as settings and as part of the
 * view, and several tests check that both move together. Typed values mostly differ from field to
 * field, so that a swap of two fields would be noticed.
 */
#include <QAction>
#include <QFormLayout>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include "platform/axis_icon.h"
#include "platform/drawing_view.h"
#include "platform/page_view.h"
#include "support/main_window_fixture.h"

namespace lumarith {
namespace {

const std::string exit_question = "Wollen Sie das Programm wirklich beenden ?";

// Collects the actions by trying each number from 100 to 999, which also puts the two lists in
// ascending order. Adding a command, or changing a default mark, means changing the numbers below.
TEST_F(MainWindowTest, StartsWithAllCommandsTheirMarksAndEmptyPanes) {
    int commands = 0;
    std::vector<int> checked;
    std::vector<int> grey;
    for (int command = 100; command < 1000; ++command) {
        if (const QAction* action = window.action(command)) {
            ++commands;
            if (action->isChecked()) {
                checked.push_back(command);
            }
            if (!action->isEnabled()) {
                grey.push_back(command);
            }
        }
    }
    EXPECT_EQ(commands, 95);
    EXPECT_EQ(checked, (std::vector{805, 813, 814}));
    // Command 814 is in both lists: an item can carry its mark while it is grey, so mark and
    // availability are independent.
    EXPECT_EQ(grey, (std::vector{814, 815}));
    EXPECT_EQ(results_of(window), "Auswertung:\n");
    // The drawing is a square whose side is the full height of the central area.
    EXPECT_EQ(window.drawing_view().side(), window.centralWidget()->height());
}

TEST_F(MainWindowTest, OnlyYesEndsTheProgram) {
    // Three ways lead to the same question: Escape in the page view, closing the window and the
    // menu command. The two refusals come first, because the window has to survive them for the
    // last case.
    expect_box("Programm-ENDE", exit_question, QMessageBox::No);
    QTest::keyClick(&window.page_view(), Qt::Key_Escape);
    expect_box("Programm-ENDE", exit_question, QMessageBox::NoButton);
    window.close();
    EXPECT_TRUE(window.isVisible());

    expect_box("Programm-ENDE", exit_question, QMessageBox::Yes);
    choose(window, cm_ende);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(MainWindowTest, EachOptionHasItsOwnFlagAndMark) {
    // Pointers to members tie each number to its field, so the loop can read the same field from
    // the live state and from a default object. The two grey options and the commands that are not
    // switches are absent.
    const std::map<int, bool Optionen::*> flags{{801, &Optionen::spur_punkte_zeigen},
                                                {802, &Optionen::projektionsgeraden_zeigen},
                                                {804, &Optionen::ebene_koord_punkte_zeigen},
                                                {805, &Optionen::quader_darst_zeigen},
                                                {806, &Optionen::parameterdarst_zeigen},
                                                {807, &Optionen::spurgeradendarst_zeigen},
                                                {808, &Optionen::koord_schnitt_punkte_zeigen},
                                                {812, &Optionen::schnittkreis_zeigen},
                                                {813, &Optionen::punktlinien_zeigen},
                                                {816, &Optionen::quader_schnitte_zeigen},
                                                {817, &Optionen::ell_erg_sof_akt}};
    for (const auto& [command, flag] : flags) {
        choose(window, command);
        // One choice must flip the flag away from its default, whether that is on or off. Only the
        // chosen flag is compared, so side effects on the other options stay unnoticed here.
        EXPECT_NE(window.zustand().optionen.*flag, Optionen().*flag) << command;
        EXPECT_EQ(window.action(command)->isChecked(), window.zustand().optionen.*flag) << command;
    }
}

TEST_F(MainWindowTest, SettingsRefuseBadUnitsAndApplyGoodOnes) {
    // Zero, a fraction, the first value above 32767 and a word: each is refused with a box, after
    // which the dialog opens again. The single menu choice further down therefore works through
    // nine expectations, four pairs and the final good input.
    for (const char* unit : {"0", "2.5", "32768", "abc"}) {
        expect_form("Einstellungen", {unit});
        expect_box("Eingabefehler !", "nicht das gewünschte Object");
    }
    expect_dialog("Einstellungen", [](QDialog& dialog) {
        // Units may have a leading blank. Angles are treated more leniently: -10 becomes 350 and a
        // text that is no number becomes 0.
        type_into(dialog, {"32760", "1", " 7", "30", "-10", "x"});
        click_option(dialog, "blau");
        click_option(dialog, "16 pkt");
        dialog.accept();
    });
    choose(window, cm_einstellungen);
    EXPECT_EQ(window.zustand().einheitens, (TEinheitens{{32760, 1, 7}, Pinsel::blue, {30, 350, 0}, 16}));
    EXPECT_EQ(window.page_view().page().font_height(), 16);
    // A pixel near the corner, where the background shows, tells whether the chosen colour has
    // reached the drawing.
    EXPECT_EQ(window.drawing_view().grab().toImage().pixelColor(5, 5), QColor(0, 0, 128));

    click_button(window, "ey<");
    click_button(window, "ez>");
    click_button(window, "drehe_y");
    choose(window, cm_zehn_einheiten_mehr);
    // The results show the limits. x stops at 32767 instead of 32760 + 10, y could not go below 1
    // and so gives 1 + 10 = 11, z gives 7 + 1 + 10 = 18. The angle is 350 + 13 = 363, not reduced
    // to a full turn.
    expect_cancelled("Einstellungen", {"32767", "11", "18", "30", "363", "0"});
    choose(window, cm_einstellungen);

    choose(window, cm_normiere_koord);
    expect_cancelled("Einstellungen", {"10", "10", "10", "0", "0", "0"});
    choose(window, cm_einstellungen);
}

TEST_F(MainWindowTest, TabKeepsItsOrderAfterTheArrowKeysHaveChosen) {
    expect_dialog("Einstellungen", [](QDialog& dialog) {
        using enum Qt::Key;
        // Three tabs lead from the first unit to the colours, where two steps down choose light
        // blue. The next tab must go on to the first angle, and three more after the 7 reach the
        // font sizes. Tab has to leave a group of options as a whole, whichever of them the arrows
        // have chosen.
        for (const Qt::Key key : {Key_Tab, Key_Tab, Key_Tab, Key_Down, Key_Down, Key_Tab, Key_7, Key_Tab,
                                  Key_Tab, Key_Tab, Key_Up, Key_Tab, Key_Return}) {
            // The focus is asked for again before each key, since the key before may have moved
            // it.
            QTest::keyClick(dialog.focusWidget(), key);
        }
    });
    choose(window, cm_einstellungen);
    EXPECT_EQ(window.zustand().einheitens, (TEinheitens{{10, 10, 10}, Pinsel::light_blue, {7, 0, 0}, 12}));
}

// The bars act at once, while the dialog is still open: two moves give two change signals. Escape
// only closes the dialog and takes nothing back, unlike in the input dialogs.
TEST_F(MainWindowTest, TheRotationDialogTurnsAtEveryAngle) {
    int changes = 0;
    QObject::connect(&signal, &StateSignal::changed, [&] { ++changes; });
    expect_dialog("Koordinatensystem-Drehung", [&](QDialog& dialog) {
        const auto bars = dialog.findChildren<QScrollBar*>();
        bars[0]->setValue(90);
        // The End key goes to the maximum of the bar, which is 360 and not 359.
        QTest::keyClick(bars[2], Qt::Key_End);
        EXPECT_EQ(changes, 2);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    QTest::mouseClick(&window.drawing_view(), Qt::RightButton);
    EXPECT_EQ(window.zustand().ansicht.drehwinkel, (Tripel<int>{90, 0, 360}));
    EXPECT_EQ(window.zustand().einheitens.drehwinkel, (Tripel<int>{90, 0, 360}));
}

TEST_F(MainWindowTest, EachAxisButtonActsOnItsOwnAxisAndShowsWhich) {
    using enum AxisButton::Arrow;
    struct Knopf {
        std::string tooltip;
        Achse achse;
        AxisButton::Arrow pfeil;
    };
    const std::vector<Knopf> knoepfe{
        {"ex>", Achse::x, up},       {"ex<", Achse::x, down},     {"ey>", Achse::y, up},
        {"ey<", Achse::y, down},     {"ez>", Achse::z, up},       {"ez<", Achse::z, down},
        {"drehe_x", Achse::x, turn}, {"drehe_y", Achse::y, turn}, {"drehe_z", Achse::z, turn}};
    std::vector<std::string> reihe;
    for (const QToolButton* button : window.centralWidget()->findChildren<QToolButton*>()) {
        // Tool buttons without an action are not axis buttons and are left out. The rest must come
        // in the order of the table.
        if (button->defaultAction() != nullptr) {
            reihe.push_back(button->toolTip().toStdString());
        }
    }
    // The loop below indexes the found buttons by the table's positions, so a different number has
    // to stop the test here.
    ASSERT_EQ(reihe.size(), knoepfe.size());
    const std::string buchstaben = "xyz";
    for (std::size_t i = 0; i < knoepfe.size(); ++i) {
        const auto& [tooltip, achse, pfeil] = knoepfe[i];
        SCOPED_TRACE(tooltip);
        EXPECT_EQ(reihe[i], tooltip);
        const QToolButton* button = nullptr;
        for (const QToolButton* b : window.centralWidget()->findChildren<QToolButton*>()) {
            button = b->toolTip().toStdString() == tooltip ? b : button;
        }
        // Uses the enumerator as an index, which requires x, y and z to have the values 0, 1 and
        // 2.
        const char buchstabe = buchstaben[static_cast<std::size_t>(achse)];
        // Icons cannot be compared directly, so both are rendered at the same size and compared as
        // images.
        EXPECT_EQ(button->icon().pixmap(axis_icon_size).toImage(),
                  axis_icon(buchstabe, pfeil, 1).pixmap(axis_icon_size).toImage());

        // Taken anew for each button, because the clicks add up. Comparing the whole record
        // afterwards also shows that the other axes stayed as they were.
        const TEinheitens vorher = window.zustand().einheitens;
        TEinheitens erwartet = vorher;
        if (pfeil == turn) {
            // One click turns by 13 degrees, while the arrows change the unit by one.
            erwartet.drehwinkel[achse] += 13;
        } else {
            erwartet.einheiten[achse] += pfeil == up ? 1 : -1;
        }
        click_button(window, tooltip);
        EXPECT_EQ(window.zustand().einheitens, erwartet);
        EXPECT_EQ(window.zustand().ansicht.einheiten, erwartet.einheiten);
        EXPECT_EQ(window.zustand().ansicht.drehwinkel, erwartet.drehwinkel);
    }
}

TEST_F(MainWindowTest, TheRotationDialogOpensWithTheAngleOfEachAxisAndTurnsOnlyThat) {
    // Three different angles, so that bars attached to the wrong axis would be found.
    expect_form("Einstellungen", {"10", "10", "10", "40", "200", "300"});
    choose(window, cm_einstellungen);
    expect_dialog("Koordinatensystem-Drehung", [](QDialog& dialog) {
        const auto* form = dialog.findChild<QFormLayout*>();
        std::vector<std::pair<std::string, int>> balken;
        // Reads each bar together with the label in its row, so the check does not depend on the
        // order in which the widgets were created.
        for (int row = 0; row < form->rowCount(); ++row) {
            const auto* name = qobject_cast<QLabel*>(form->itemAt(row, QFormLayout::LabelRole)->widget());
            const auto* bar = qobject_cast<QScrollBar*>(form->itemAt(row, QFormLayout::FieldRole)->widget());
            balken.emplace_back(name->text().toStdString(), bar->value());
        }
        EXPECT_EQ(balken, (std::vector<std::pair<std::string, int>>{
                              {" x_Achse:", 40}, {" y-Achse:", 200}, {" z_Achse:", 300}}));
        qobject_cast<QScrollBar*>(form->itemAt(1, QFormLayout::FieldRole)->widget())->setValue(100);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    QTest::mouseClick(&window.drawing_view(), Qt::RightButton);
    EXPECT_EQ(window.zustand().ansicht.drehwinkel, (Tripel<int>{40, 100, 300}));
    EXPECT_EQ(window.zustand().einheitens.drehwinkel, (Tripel<int>{40, 100, 300}));
}

TEST_F(MainWindowTest, ACancelledDialogKeepsItsRecordAsTheLastOkLeftIt) {
    // Follows the texts of a dialog over several openings. OK stores them, even if they are then
    // refused, while a cancel drops what was typed since.
    const Fields gegeben{"1", "2", "2", "12", "4", "5", "8"};
    enter(cm_ebene_nf_punkt, "Ebene-Punkt", gegeben);
    expect_dialog("Ebene-Punkt", [](QDialog& dialog) {
        type_into(dialog, {"9", "9", "9", "9", "9", "9", "9"});
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape);
    });
    choose(window, cm_ebene_nf_punkt);
    // The cancel keeps the stored texts but leaves no task in the state.
    EXPECT_TRUE(window.zustand().aufgaben.empty());
    // The task that shares the record opens with it.
    expect_cancelled("Ebene-Punkt", gegeben);
    choose(window, cm_punkt_auf_ebene);

    // OK has handed even refused texts to the record.
    const Fields verweigert{"0", "0", "0", "5", "1", "1", "1"};
    // Three zeros as coefficients describe no plane, so the input is refused. The dialog then
    // opens again with the same texts, and one menu choice runs through the form, the box and the
    // cancel.
    expect_form("Ebene-Punkt", verweigert);
    expect_box("Eingabefehler !", "nicht das gewünschte Object");
    expect_cancelled("Ebene-Punkt", verweigert);
    choose(window, cm_ebene_nf_punkt);
    expect_cancelled("Ebene-Punkt", verweigert);
    choose(window, cm_ebene_nf_punkt);

    const TEinheitens einstellungen = window.zustand().einheitens;
    expect_dialog("Einstellungen", [](QDialog& dialog) {
        type_into(dialog, {"20", "30", "40", "50", "60", "70"});
        click_option(dialog, "weiß");
        click_option(dialog, "16 pkt");
        dialog.reject();
    });
    choose(window, cm_einstellungen);
    // The choices of colour and font size must be dropped as well as the numbers; the comparison
    // of the whole record covers both.
    EXPECT_EQ(window.zustand().einheitens, einstellungen);
    EXPECT_EQ(window.zustand().ansicht.einheiten, einstellungen.einheiten);
    expect_cancelled("Einstellungen", {"10", "10", "10", "0", "0", "0"});
    choose(window, cm_einstellungen);

    const Fields ellipse{"4", "1", "-4", "0", "0", "3"};
    enter(cm_ellipse_fp, "Ellipse aus Brennpunkt und Punkt", ellipse);
    expect_dialog("Ellipse aus Brennpunkt und Punkt", [](QDialog& dialog) {
        type_into(dialog, {"7", "7", "7", "7", "7", "7"});
        dialog.reject();
    });
    choose(window, cm_ellipse_fp);
    // Cancelling the ellipse must not leave the state in two dimensions.
    EXPECT_FALSE(window.zustand().dim_2());
    expect_cancelled("Ellipse aus Brennpunkt und Punkt", ellipse);
    choose(window, cm_ellipse_fp);
}

TEST_F(MainWindowTest, TheOriginFollowsTheMouseAndKeepsItsRelativePlace) {
    const auto origin = [&] {
        // The origin is stored relative to the drawing, so its pixel has to be computed from the
        // side of the moment.
        return in_pixels(window.zustand().ansicht.ursprung, window.drawing_view().side());
    };
    const Pixel start = origin();
    // Nine pixels beside the origin is too far to take hold of it, so the drag changes nothing.
    // Eight pixels off in both directions, as below, is still near enough.
    drag(window, start + Pixel{9, 0}, {100, 100});
    EXPECT_EQ(origin(), start);

    press(window, start + Pixel{8, -8});
    move(window, {100, 120});
    // The origin moves with the mouse while the button is held, not just on release.
    EXPECT_EQ(origin(), (Pixel{100, 120}));
    release(window, {200, 300});
    EXPECT_EQ(origin(), (Pixel{200, 300}));

    // Adding the side to the height doubles the square drawing, and the large width keeps the
    // height decisive. The place 200, 300 must therefore become 400, 600.
    window.resize(2500, window.height() + window.drawing_view().side());
    settle();
    EXPECT_EQ(origin(), (Pixel{400, 600}));
}

}  // namespace
}  // namespace lumarith
