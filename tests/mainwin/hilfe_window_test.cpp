/*
 * Drives the help of the main window with simulated keys, clicks and menu choices, and compares
 * the page in the viewer and the text in the status bar with fixed expectations. The fixture's
 * helpers look the viewer and its browser up afresh among the window's children, so a test must
 * open the help before it touches the browser. An expected message box is announced before the
 * action that raises it. Two tests walk the command numbers from 100 to 999 instead of a list, so
 * a new command is covered as soon as the window has an action for it.
 */
#include <map>
#include <set>

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolButton>

#include <gmock/gmock.h>

#include "mainwin/menuehilfe.h"
#include "platform/help_viewer.h"
#include "platform/page_view.h"
#include "support/main_window_fixture.h"

namespace lumarith {
namespace {

using testing::HasSubstr;

// Returns the link targets of the loaded page in document order. The result depends on the page
// shown at the time of the call, because relative targets are resolved against the browser's
// current source. A link whose text changes its format midway gives one entry for each stretch, so
// duplicates are possible.
std::vector<QUrl> links_of(const QTextBrowser& browser) {
    std::vector<QUrl> links;
    for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next()) {
        for (const auto& range : block.textFormats()) {
            if (range.format.isAnchor()) {
                // With a source path of /help/index.md, the anchor 202_strecke.md becomes
                // /help/202_strecke.md. Without this step the caller could neither load the link
                // nor look it up as a resource.
                links.push_back(browser.source().resolved(range.format.anchorHref()));
            }
        }
    }
    return links;
}

class HilfeTest : public MainWindowTest {
protected:
    // Null until the help has been opened for the first time. The search works because the viewer
    // is a child of the main window.
    HelpViewer* viewer() const { return window.findChild<HelpViewer*>(); }
    // Dereferences the result unchecked, so it may be called only once a viewer exists.
    QTextBrowser& browser() const { return *window.findChild<QTextBrowser*>(); }

    /// The file of the page that is shown; empty while the help is closed.
    std::string page() const {
        // Existence alone is not enough, since a viewer may still be a child of the window after
        // it was closed. The null test has to come first, as browser() has nothing to dereference
        // without a viewer.
        return viewer() != nullptr && viewer()->isVisible() ? browser().source().fileName().toStdString()
                                                            : "";
    }

    std::string hint() const { return window.statusBar()->currentMessage().toStdString(); }

    // The key must go to the menu that holds the item, and highlight() returns that widget.
    void f1_on(int command) { QTest::keyClick(highlight(window, command), Qt::Key_F1); }

    // Compares the whole button text. If no button matches, nothing is clicked and no failure is
    // raised here, so the caller has to check the page afterwards.
    void click_in_viewer(const QString& text) {
        for (QToolButton* button : viewer()->findChildren<QToolButton*>()) {
            if (button->text() == text) {
                QTest::mouseClick(button, Qt::LeftButton);
            }
        }
    }
};

// The first check shows that the viewer is not created with the window but on demand. The second
// opening, after a close, must not leave two of them behind.
TEST_F(HilfeTest, IndexOpensByCommandAndByF1InOneViewerThatEndsWithTheProgram) {
    EXPECT_EQ(viewer(), nullptr);
    choose(window, cm_hilfesystem);
    EXPECT_EQ(page(), "index.md");
    viewer()->close();

    // Sent to the page view and not to a menu, so no item is highlighted and the key leads to the
    // index.
    QTest::keyClick(&window.page_view(), Qt::Key_F1);
    EXPECT_EQ(page(), "index.md");
    EXPECT_EQ(window.findChildren<HelpViewer*>().size(), 1);

    // Ending the program asks first. Without the announced Yes the window would stay open, and the
    // help with it.
    expect_box("Programm-ENDE", "beenden", QMessageBox::Yes);
    window.close();
    EXPECT_EQ(page(), "");
}

TEST_F(HilfeTest, F1OnAnItemOpensItsPageInPlaceOfRunningIt) {
    f1_on(cm_ebene_pf_ebene_nf);
    EXPECT_EQ(page(), "403_zwei_ebenen.md");
    // Besides showing the page, F1 has to leave the menu completely: no popup may stay open and no
    // title may stay active in the menu bar.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(window.menuBar()->activeAction(), nullptr);

    // This command flips a flag, which makes it visible whether it ran. F1 must leave the flag
    // false, and the real choice below turns it true, which proves that the flag would have given
    // a run away.
    f1_on(cm_spur_punkte);
    EXPECT_EQ(page(), "801_spurpunkte.md");
    EXPECT_FALSE(window.zustand().optionen.spur_punkte_zeigen);
    choose(window, cm_spur_punkte);
    EXPECT_TRUE(window.zustand().optionen.spur_punkte_zeigen);
}

TEST_F(HilfeTest, F1OnAnItemWithoutPageOnlySaysSo) {
    for (const int command : {cm_ende, cm_help, cm_hilfesystem}) {
        // Announced anew in each round, because one expectation answers one box.
        expect_box("Achtung", "keine direkte Hilfe !\nBitte starten Sie das Hilfesystem !");
        f1_on(command);
    }
    EXPECT_EQ(viewer(), nullptr);
    // One of the three commands ends the program, so a visible window shows that F1 did not run
    // it.
    EXPECT_TRUE(window.isVisible());
}

// Command 110 stands directly below the submenu for printing, so one step up from it lands on the
// submenu's title. F1 there opens the submenu without a page, and a second F1 inside it shows one.
TEST_F(HilfeTest, F1OnASubmenuOpensIt) {
    QWidget* datei = highlight(window, cm_printer_init);
    QTest::keyClick(datei, Qt::Key_Up);
    QTest::keyClick(datei, Qt::Key_F1);
    EXPECT_EQ(page(), "");
    // The submenu must be a popup of its own. Otherwise the next key would go to the parent menu
    // again and the page check would say nothing about the submenu.
    ASSERT_NE(QApplication::activePopupWidget(), datei);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_F1);
    // Pages are shared between commands: the submenu holds 102 to 104, yet the file carries the
    // number 105.
    EXPECT_EQ(page(), "105_datei.md");
}

// Checks both directions. A number without an action, and the three commands that have no direct
// help, must have no context; each other command must lead to a page that contains the words of
// its menu item.
TEST_F(HilfeTest, EveryCommandLeadsToAPageThatNamesIt) {
    for (int command = 100; command < 1000; ++command) {
        const QAction* item = window.action(command);
        if (item == nullptr || command == cm_ende || command == cm_help || command == cm_hilfesystem) {
            EXPECT_EQ(hilfekontext(command), std::nullopt) << command;
            continue;
        }
        // Calls the viewer directly instead of going through the menus. A missing context becomes
        // 0 here rather than an exception, so the loop can go on to the remaining commands.
        HelpViewer::of(window).show_context(hilfekontext(command).value_or(0));
        EXPECT_NE(page(), "index.md") << command;
        // The item's text is cleaned of its mnemonic marks and of repeated blanks before the
        // search. Rewording a menu item therefore means rewording its help page too.
        EXPECT_THAT(browser().toPlainText().toStdString(),
                    HasSubstr(item->text().remove('&').simplified().toStdString()));
    }
}

TEST_F(HilfeTest, TheIndexLeadsToEveryPageAndNoLinkElsewhere) {
    const QStringList files = QDir(":/help").entryList();
    choose(window, cm_hilfesystem);
    // The index is entered by hand, as it counts as reached without any link to itself.
    std::set<QString> reached{"index.md"};
    // The links are collected once, before the loop loads other pages into the same browser, so
    // changing the source inside does not disturb the walk.
    for (const QUrl& entry : links_of(browser())) {
        reached.insert(entry.fileName());
        browser().setSource(entry);
        for (const QUrl& link : links_of(browser())) {
            // A path such as /help/301_gerade.md is looked up as the resource
            // :/help/301_gerade.md. A link that leaves the help has no such resource and fails.
            EXPECT_TRUE(QFile::exists(':' + link.path())) << page() << ": " << qPrintable(link.toString());
        }
    }
    // Equal sets mean that each file is linked from the index directly and that each link there
    // has a file. A page reachable only through another page would be missing on the left.
    EXPECT_EQ(reached, std::set<QString>(files.begin(), files.end()));
}

TEST_F(HilfeTest, FollowsALinkAndFindsTheWayBack) {
    f1_on(cm_strecke);
    // A successful search also moves the text cursor to the match, and the click below relies on
    // that position. Without a match it would hit an arbitrary place.
    ASSERT_TRUE(browser().find("Gerade durch zwei"));
    QTest::mouseClick(browser().viewport(), Qt::LeftButton, {}, browser().cursorRect().center());
    EXPECT_EQ(page(), "301_gerade.md");
    click_in_viewer("Inhalt");
    EXPECT_EQ(page(), "index.md");
    // The history at this point is 202, 301, index. The first step back gives 301 and the second
    // 202, so the jump to the index must have been recorded like a followed link.
    click_in_viewer("Zurück");
    click_in_viewer("Zurück");
    EXPECT_EQ(page(), "202_strecke.md");
}

TEST_F(HilfeTest, AGreyItemUnderTheMouseShowsItsHint) {
    // Opens the options menu by highlighting an enabled item, so that the hints checked below
    // cannot stem from this step.
    auto* optionen = qobject_cast<QMenu*>(highlight(window, cm_normiere_koord));
    for (const auto& [command, text] :
         {std::pair{cm_koord_gitter, "Ein Koordinatengitter (nur bei 2-dim. Darst.) zeichnen."},
          {cm_konstruktion,
           "Bei Konstruktionsaufgaben, die möglichen Konstruktionen zeigen und erläutern !"}}) {
        // Both items are grey as long as no ellipse is entered. If one were enabled, the test
        // would no longer show anything about grey items.
        ASSERT_FALSE(window.action(command)->isEnabled());
        const QPointF mitte = optionen->actionGeometry(window.action(command)).center();
        QMouseEvent move(QEvent::MouseMove, mitte, optionen->mapToGlobal(mitte), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        // Delivered synchronously, so the hint can be read on the next line without waiting for
        // the event loop.
        QApplication::sendEvent(optionen, &move);
        EXPECT_EQ(hint(), text);
    }
    // Closes the menu again so that no popup outlives the test.
    QTest::keyClick(optionen, Qt::Key_Escape);
}

// The texts are compared character by character, so spelling, blanks before the exclamation mark
// and the trailing blank of 905 belong to the expectation. Commands missing from the table, such
// as 107, are expected to have no hint.
TEST_F(HilfeTest, EachItemShowsTheHintOfItsOwnCommand) {
    // clang-format off
    const std::map<int, std::string> hinweise{
        {101, "ENDE des Programms !"},
        {102, "Zeichnung auf Drucker ausgeben !"},
        {103, "Auswertung, Ergebnisse auf Drucker ausgeben !"},
        {104, "Zeichung und Daten drucken !"},
        {105, "Daten (Auswertung-Ergebnisse) für weitere Verwendung speichern !"},
        {106, "Gespeicherte Daten auslesen (Keine Veränderungsmöglichkeit) !"},
        {110, "Standarddrucker wählen und Optionen einstellen !"},
        {201, "Punkt zeichnen und Winkel zu den Koordinatenachsen ausgeben !"},
        {202, "Strecke aus zwei Punkten zeichnen; Länge der Strecke usw. !"},
        {203, "Lage eines Punktes bzgl. einer Kugel; Abstand vom Kugelmittelpunkt !"},
        {204, "Lage eines Punktes bzgl. einer Kugel; Abstand vom Kugelmittelpunkt !"},
        {205, "Von einem Punkt aus soll eine Gerade gelegt werden, die zwei Geraden schneidet !"},
        {206, "Abstand eines Punktes von einer Geraden ; LotGerade !"},
        {207, "Abstand eines Punktes von einer Ebenen; Lotgerade !"},
        {208, "Abstand eines Punktes von einer Ebenen; Lotgerade !"},
        {301, "Gerade zeichnen und alle Werte (Spurpunkte usw.) ausgeben:!"},
        {302, "Zwei Geraden miteinander schneiden; gemeinsame Lotgerade usw !"},
        {303, "Abstand eines Punktes von einer Geraden; Lotgerade usw. !"},
        {304, "Lage einer Geraden bzgl. einer Ebene; Schnittpunkt, Abstand usw. !"},
        {305, "Lage einer Geraden bzgl. einer Kugel; Schnittpunkte, Abstand usw. !"},
        {306, "Lage einer Geraden bzgl. einer Ebene; Schnittpunkt, Abstand usw. !"},
        {307, "Lage einer Geraden bzgl. einer Kugel; Schnittpunkte, Abstand usw. !"},
        {308, "Test, ob ein Punkt auf einer Geraden liegt; Lotgerade usw. !"},
        {401, "Eine Ebene räumlich Darstellen, Abstand vom Ursprung, Umrechnungen !"},
        {402, "Ebene in Normalenform mit Gerade schneiden, Schnittpunkt usw."},
        {403, "Schnitt zweier Ebenen in Normalenform behandeln, Schnittgerade usw. !"},
        {404, "Abstand eines Punktes von einer Ebene, Lotgerade usw."},
        {405, "Lage einer Ebene bzgl. einer Kugel, Schnittkreisdaten usw."},
        {406, "Eine Ebene räumlich Darstellen, Abstand vom Ursprung, Umrechnungen !"},
        {407, "Ebene in Parameterform mit Gerade schneiden, Schnittpunkt usw."},
        {408, "Schnitt zweier Ebenen in Parameterform behandeln, Schnittgerade usw. !"},
        {409, "Schnitt zweier Ebene (Parameter - Normalenform behandeln), Schnittgerade usw. !"},
        {410, "Abstand eines Punktes von einer Ebene, Lotgerade usw."},
        {411, "Lage einer Ebene bzgl. einer Kugel, Schnittkreisdaten usw."},
        {412, "Test, ob eine Punkt auf einer Ebene liegt !"},
        {501, "Eine Kugel in Mittelpunktsform räumlich darstellen."},
        {502, "Lage einer Geraden bzgl. einer Kugel, Schnittpunkte usw."},
        {503, "Lage einer Ebene bzgl. einer Kugel, Schnittkreisdaten usw."},
        {504, "Lage eines Punktes bzgl. einer Kugel !"},
        {505, "Lage zweier Kugeln, Schnittkreis usw."},
        {506, "Eine Kugel in Vektorform räumlich darstellen !"},
        {507, "Lage einer Geraden bzgl. einer Kugel, Schnittpunkte usw."},
        {508, "Lage einer Ebene bzgl. einer Kugel, Schnittkreisdaten usw."},
        {509, "Lage eines Punktes bzgl. einer Kugel !"},
        {510, "Lage zweier Kugeln, Schnittkreis usw."},
        {511, "Lage zweier Kugeln, Schnittkreis usw."},
        {512, "Test, ob ein Punkt auf einer Kugel liegt; mögliche weitere Punkte !"},
        {513, "Bestimme eine Kugel so, daß sie eine Ebene berührt !"},
        {601, "Gerade aus zwei Punkten berechnen, Eigenschaften !"},
        {602, "Ebene aus drei Punkten berechnen, Eigenschaften !"},
        {603, "Ebene von Normalenform in Parameterform umrechnen !"},
        {604, "Ebene von Parameterform in Normalenform umrechnen !"},
        {605, "Kugel von Mittelpunktsform in Vektorform umrechnen !"},
        {606, "Kugel von Vektorform in die Mittelpunktsform umrechnen !"},
        {607, "Kugelgleichung aus vier Punkten bestimmen !"},
        {801, "Spurpunkte einer Geraden mit einzeichnen !"},
        {802, "Projektionsgeraden einer Geraden mit einzeichnen !"},
        {804, "Koordinatenschnittpunkte einer Ebene einzeichnen !"},
        {805, "Ebene in einem Quader räumlich darstellen; beste Darstellungsart !"},
        {806, "Die Ebene mit den Richtungsvektoren räumlich darstellen."},
        {807, "Die Ebene mit Hilfe der Spurgeraden räumlich darstellen !"},
        {808, "Schnittkreismittelpunkte einer Kugel mit den Koordinatenebenen zeigen!"},
        {809, "Bildschirmdarstellung (Hintergrund, Achsen, Schriftgröße usw.) ändern !"},
        {810, "10 Einheiten auf jeder Achse zusätzlich anzeigen !"},
        {811, "Die Standarddarstellung des Bildschirms wiederherstellem !"},
        {812, "Schnittkreis von Kugel mit Ebene oder Kugel mit Kugel zeigen !"},
        {813, "Punkthilfslinien zu den Koordinatenebenen zeichnen !"},
        {814, "Ein Koordinatengitter (nur bei 2-dim. Darst.) zeichnen."},
        {815, "Bei Konstruktionsaufgaben, die möglichen Konstruktionen zeigen und erläutern !"},
        {816, "Quaderschnittpunkte der Ebene zeigen."},
        {817, "Ergebnisse (Auswertung) bei verändern mit der Maus sofort aktualisieren !"},
        {900, "Hilfe zu den einzelnen Berechnungsschritten (Lehrbuch) !"},
        {901, "Alles über das Skalarprodukt zweier Vektoren !"},
        {902, "Alles über das Vektorprodukt zweier Vektoren !"},
        {903, "Alles über das Spatprodukt dreier Vektoren !"},
        {904, "Räumliches Dreieck aus drei Punkten, Flächeninhalt usw."},
        {905, "Tetraedervolumen, Höhe usw. "},
        {906, "Linearkombination finden (bis zu 4 Vektoren )"},
        {910, "Ellipse zeichnen (verschiedene Möglichkeiten)"},
        {923, "Programmteil DREIECK (alles über ein ebenes Dreieck) starten (auch als Symbol) !"},
        {950, "Programmteil über die Affinen Abblidungen starten; auch als Symbol !"},
    };
    // clang-format on
    // The ellipse's items of the options are grey without it.
    enter(cm_ellipse_mab, "Ellipse (M,a,b)", {"0", "0", "5", "3"});
    // Counts the commands that have both an action and a row. The comparison at the end then finds
    // rows whose command does not exist, which the loop itself would pass over.
    int gezeigt = 0;
    for (int command = 100; command < 1000; ++command) {
        if (window.action(command) == nullptr) {
            continue;
        }
        // A command without a hint leaves the last one, whichever it was.
        const int vorher = command == cm_punkt ? cm_ende : cm_punkt;
        // Puts a known text into the status bar first. For 107, which has no row, the text of 201
        // must remain; 201 itself is preceded by 101, since a leftover of its own text would
        // otherwise pass.
        highlight(window, vorher);
        highlight(window, command);
        const auto zeile = hinweise.find(command);
        EXPECT_EQ(hint(), zeile != hinweise.end() ? zeile->second : hinweise.at(vorher)) << command;
        gezeigt += zeile != hinweise.end() ? 1 : 0;
    }
    EXPECT_EQ(gezeigt, hinweise.size());
}

TEST_F(HilfeTest, AHintStaysUntilTheNextAndMovesNothing) {
    // Taken before the first hint appears, so that a status bar growing with its text would show
    // up as a changed geometry.
    const QRect panes = window.centralWidget()->geometry();
    highlight(window, cm_help);
    EXPECT_EQ(hint(), "Hilfe zu den einzelnen Berechnungsschritten (Lehrbuch) !");

    const std::string lesen = "Gespeicherte Daten auslesen (Keine Veränderungsmöglichkeit) !";
    QWidget* datei = highlight(window, cm_daten_lesen);
    EXPECT_EQ(hint(), lesen);
    // The next item is 107, which has no hint, so the text of 106 has to survive both the move and
    // the closing of the menu.
    QTest::keyClick(datei, Qt::Key_Down);
    QTest::keyClick(datei, Qt::Key_Escape);
    settle();
    EXPECT_EQ(hint(), lesen);
    EXPECT_EQ(window.centralWidget()->geometry(), panes);
}

}  // namespace
}  // namespace lumarith
