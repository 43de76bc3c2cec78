/*
 * Drives the main window through commands, dialogs and mouse clicks, then checks the numbers it
 * holds, its results text and the saved report. What a dialog should do is registered before the
 * command that opens it is chosen. One test finds a painted digit by comparing two pictures of the
 * view, the other follows one changed number into the report.
 */
#include <QFile>
#include <QScrollBar>
#include <QTest>

#include <gmock/gmock.h>

#include "platform/page_view.h"
#include "support/main_window_fixture.h"

namespace lumarith {
namespace {

using testing::HasSubstr;

/// The topmost spot in which two pictures differ, up to the height of a digit.
QRect first_difference(const QImage& before, const QImage& after, int font_height) {
    QRect spot;
    // With a font height of 12 and the first difference in row 100, only rows 100 to 105 count, so
    // changes further down cannot pull the centre off the digit. Equal pictures give a null
    // rectangle.
    for (int y = 0; y < before.height() && (spot.isNull() || y < spot.top() + font_height / 2); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y)) {
                spot |= QRect(x, y, 1, 1);
            }
        }
    }
    return spot;
}

TEST_F(MainWindowTest, AClickHitsTheNumberThatIsPaintedThereAtEachFontSizeAndScrolled) {
    enter(cm_ebene_nf_ebene_nf, "Ebene-Ebene", {"1", "2", "3", "4", "5", "6", "7", "8"});
    choose(window, cm_spurgeradendarst);
    window.resize(1366, 400);
    PageView& view = window.page_view();
    for (const int font : schriftgroessen) {
        expect_dialog("Einstellungen", [font](QDialog& dialog) {
            click_option(dialog, std::to_string(font) + " pkt");
            dialog.accept();
        });
        choose(window, cm_einstellungen);
        view.verticalScrollBar()->setValue(45);
        // A scroll bar clamps its value to its range, so this stops the test if the page is too
        // short to scroll by 45.
        ASSERT_EQ(view.verticalScrollBar()->value(), 45);

        for (int i = 0; i < 4; ++i) {
            const std::vector<double> start{5, 6, 7, 8};
            std::vector<double> stepped = start;
            ++stepped[i];
            const QImage before = view.viewport()->grab().toImage();
            click_number(window, NumberId(Rolle::e2_nf, i));
            EXPECT_EQ(zahlen(window.zustand().objekte, Rolle::e2_nf), stepped);

            const QRect digit = first_difference(before, view.viewport()->grab().toImage(), font);
            // The first click raised the number. This one, aimed at the painted spot, must lower
            // it again, because the next index starts from 5, 6, 7, 8.
            QTest::mouseClick(view.viewport(), Qt::RightButton, {}, digit.center());
            ASSERT_EQ(zahlen(window.zustand().objekte, Rolle::e2_nf), start) << font << ' ' << i;
        }
    }
}

TEST_F(MainWindowTest, ResultsDialogAndReportFollowAClick) {
    enter(cm_zwei_p_g, "Zwei Punkte -> Gerade", {"1", "2", "3", "4", "5", "3"});
    click_number(window, NumberId(Rolle::g1, 4), Qt::RightButton);
    EXPECT_THAT(results_of(window), HasSubstr("Q(4/6/3)\n"));
    // The second point moved from (4/5/3) to (4/6/3), so its difference from (1/2/3) is (3, 4, 0),
    // of length 5.
    EXPECT_THAT(results_of(window), HasSubstr("Abstand PQ: d = 5\n"));

    expect_file_dialog("Daten speichern unter . . .", "bericht.txt");
    choose(window, cm_daten_speichern);
    QFile file("bericht.txt");
    ASSERT_TRUE(file.open(QFile::ReadOnly));
    EXPECT_THAT(file.readAll().toStdString(),
                HasSubstr("Streckenl\xE4nge:" + linie(75) + "\r\n Abstand PQ: d = 5" + linie(75) + "\r\n"));

    expect_cancelled("Zwei Punkte -> Gerade", {"1", "2", "3", "4", "6", "3"});
    choose(window, cm_zwei_p_g);
    EXPECT_EQ(results_of(window), "Auswertung:\n");
}

}  // namespace
}  // namespace lumarith
