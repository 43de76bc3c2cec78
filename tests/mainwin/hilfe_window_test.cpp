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

std::vector<QUrl> links_of(const QTextBrowser& browser) {
    std::vector<QUrl> links;
    for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next()) {
        for (const auto& range : block.textFormats()) {
            if (range.format.isAnchor()) {
                links.push_back(browser.source().resolved(range.format.anchorHref()));
            }
        }
    }
    return links;
}

class HilfeTest : public MainWindowTest {
protected:
    HelpViewer* viewer() const { return window.findChild<HelpViewer*>(); }
    QTextBrowser& browser() const { return *window.findChild<QTextBrowser*>(); }

    /// The file of the page that is shown; empty while the help is closed.
    std::string page() const {
        return viewer() != nullptr && viewer()->isVisible() ? browser().source().fileName().toStdString()
                                                            : "";
    }

    std::string hint() const { return window.statusBar()->currentMessage().toStdString(); }

    void f1_on(int command) { QTest::keyClick(highlight(window, command), Qt::Key_F1); }

    void click_in_viewer(const QString& text) {
        for (QToolButton* button : viewer()->findChildren<QToolButton*>()) {
            if (button->text() == text) {
                QTest::mouseClick(button, Qt::LeftButton);
            }
        }
    }
};

TEST_F(HilfeTest, IndexOpensByCommandAndByF1InOneViewerThatEndsWithTheProgram) {
    EXPECT_EQ(viewer(), nullptr);
    choose(window, cm_hilfesystem);
    EXPECT_EQ(page(), "index.md");
    viewer()->close();

    QTest::keyClick(&window.page_view(), Qt::Key_F1);
    EXPECT_EQ(page(), "index.md");
    EXPECT_EQ(window.findChildren<HelpViewer*>().size(), 1);

    expect_box("Programm-ENDE", "beenden", QMessageBox::Yes);
    window.close();
    EXPECT_EQ(page(), "");
}

TEST_F(HilfeTest, F1OnAnItemOpensItsPageInPlaceOfRunningIt) {
    f1_on(cm_ebene_pf_ebene_nf);
    EXPECT_EQ(page(), "403_zwei_ebenen.md");
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(window.menuBar()->activeAction(), nullptr);

    f1_on(cm_spur_punkte);
    EXPECT_EQ(page(), "801_spurpunkte.md");
    EXPECT_FALSE(window.zustand().optionen.spur_punkte_zeigen);
    choose(window, cm_spur_punkte);
    EXPECT_TRUE(window.zustand().optionen.spur_punkte_zeigen);
}

TEST_F(HilfeTest, F1OnAnItemWithoutPageOnlySaysSo) {
    for (const int command : {cm_ende, cm_help, cm_hilfesystem}) {
        expect_box("Achtung", "keine direkte Hilfe !\nBitte starten Sie das Hilfesystem !");
        f1_on(command);
    }
    EXPECT_EQ(viewer(), nullptr);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(HilfeTest, F1OnASubmenuOpensIt) {
    QWidget* datei = highlight(window, cm_printer_init);
    QTest::keyClick(datei, Qt::Key_Up);
    QTest::keyClick(datei, Qt::Key_F1);
    EXPECT_EQ(page(), "");
    ASSERT_NE(QApplication::activePopupWidget(), datei);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_F1);
    EXPECT_EQ(page(), "105_datei.md");
}

TEST_F(HilfeTest, EveryCommandLeadsToAPageThatNamesIt) {
    for (int command = 100; command < 1000; ++command) {
        const QAction* item = window.action(command);
        if (item == nullptr || command == cm_ende || command == cm_help || command == cm_hilfesystem) {
            EXPECT_EQ(hilfekontext(command), std::nullopt) << command;
            continue;
        }
        HelpViewer::of(window).show_context(hilfekontext(command).value_or(0));
        EXPECT_NE(page(), "index.md") << command;
        EXPECT_THAT(browser().toPlainText().toStdString(),
                    HasSubstr(item->text().remove('&').simplified().toStdString()));
    }
}

TEST_F(HilfeTest, TheIndexLeadsToEveryPageAndNoLinkElsewhere) {
    const QStringList files = QDir(":/help").entryList();
    choose(window, cm_hilfesystem);
    std::set<QString> reached{"index.md"};
    for (const QUrl& entry : links_of(browser())) {
        reached.insert(entry.fileName());
        browser().setSource(entry);
        for (const QUrl& link : links_of(browser())) {
            EXPECT_TRUE(QFile::exists(':' + link.path())) << page() << ": " << qPrintable(link.toString());
        }
    }
    EXPECT_EQ(reached, std::set<QString>(files.begin(), files.end()));
}

TEST_F(HilfeTest, FollowsALinkAndFindsTheWayBack) {
    f1_on(cm_strecke);
    ASSERT_TRUE(browser().find("Gerade durch zwei"));
    QTest::mouseClick(browser().viewport(), Qt::LeftButton, {}, browser().cursorRect().center());
    EXPECT_EQ(page(), "301_gerade.md");
    click_in_viewer("Inhalt");
    EXPECT_EQ(page(), "index.md");
    click_in_viewer("Zurück");
    click_in_viewer("Zurück");
    EXPECT_EQ(page(), "202_strecke.md");
}

TEST_F(HilfeTest, AGreyItemUnderTheMouseShowsItsHint) {
    auto* optionen = qobject_cast<QMenu*>(highlight(window, cm_normiere_koord));
    for (const auto& [command, text] :
         {std::pair{cm_koord_gitter, "Ein Koordinatengitter (nur bei 2-dim. Darst.) zeichnen."},
          {cm_konstruktion,
           "Bei Konstruktionsaufgaben, die möglichen Konstruktionen zeigen und erläutern !"}}) {
        ASSERT_FALSE(window.action(command)->isEnabled());
        const QPointF mitte = optionen->actionGeometry(window.action(command)).center();
        QMouseEvent move(QEvent::MouseMove, mitte, optionen->mapToGlobal(mitte), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(optionen, &move);
        EXPECT_EQ(hint(), text);
    }
    QTest::keyClick(optionen, Qt::Key_Escape);
}

TEST_F(HilfeTest, AHintStaysUntilTheNextAndMovesNothing) {
    const QRect panes = window.centralWidget()->geometry();
    highlight(window, cm_help);
    EXPECT_EQ(hint(), "Hilfe zu den einzelnen Berechnungsschritten (Lehrbuch) !");

    const std::string lesen = "Gespeicherte Daten auslesen (Keine Veränderungsmöglichkeit) !";
    QWidget* datei = highlight(window, cm_daten_lesen);
    EXPECT_EQ(hint(), lesen);
    QTest::keyClick(datei, Qt::Key_Down);
    QTest::keyClick(datei, Qt::Key_Escape);
    settle();
    EXPECT_EQ(hint(), lesen);
    EXPECT_EQ(window.centralWidget()->geometry(), panes);
}

}  // namespace
}  // namespace lumarith
