/*
 * Opens the help window from the main window's menu and checks its text after an entry, a click
 * and closing. The last test passes the bundled method file and one task at a time to
 * rechenverfahren_ausgeben and checks the section that comes back. In each case the method text
 * ends where "Zwischenergebnisse:" begins.
 */
#include "results/rechenweg/rechenweg_window.h"

#include <set>

#include <QScrollBar>

#include <gmock/gmock.h>

#include "platform/files.h"
#include "results/rechenweg/rechenweg.h"
#include "support/main_window_fixture.h"

namespace lumarith::rechenweg {
namespace {

using enum Aufgabe;
using testing::HasSubstr;
using testing::StartsWith;

class RechenwegWindow : public MainWindowTest {
protected:
    // findChildren also returns page views embedded in other widgets, so isWindow() keeps only the
    // top-level ones.
    QList<PageView*> open_windows() const {
        QList<PageView*> views = window.findChildren<PageView*>();
        views.removeIf([](const PageView* view) { return !view->isWindow(); });
        return views;
    }
};

TEST_F(RechenwegWindow, ThereIsOneAndItFollowsTasksAndClicks) {
    choose(window, cm_help);
    choose(window, cm_help);
    ASSERT_EQ(open_windows().size(), 1);
    PageView& view = *open_windows().front();
    EXPECT_EQ(view.windowTitle(), "Hilfedatei");
    EXPECT_EQ(view.page().str(), "Zwischenergebnisse:\nHierzu ist keine weitere Hilfe implementiert !\n");

    enter(cm_punkt, "Punkt", {"2", "0", "4"});
    // The click raises x from 2 to 3, so d becomes sqrt(9 + 0 + 16) = 5. The help window must
    // follow without being chosen again.
    click_number(window, NumberId(Rolle::p));
    EXPECT_THAT(view.page().str(),
                testing::AllOf(StartsWith("Punkt\n"), HasSubstr("P(3/0/4)"), HasSubstr("d = 5")));
    EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0);

    view.close();
    // A closed but living window would still be found as a child, so deferred deletions have to
    // run first. `view` dangles from here on.
    settle();
    EXPECT_TRUE(open_windows().empty());
    choose(window, cm_help);
    EXPECT_EQ(open_windows().size(), 1);
}

TEST_F(RechenwegWindow, AMethodFileInTheCurrentDirectoryComesFirst) {
    // The bytes FC and DF are ü and ß in Latin-1. The literal is split because the following "e"
    // would otherwise be read as a third hex digit.
    replace_file("lumhelp.txt",
                 "Punkt\r\nGr\xFC\xDF"
                 "e\r\n~~~\r\n");
    enter(cm_punkt, "Punkt", {"2", "0", "4"});
    choose(window, cm_help);
    EXPECT_THAT(open_windows().front()->page().str(), StartsWith("Punkt\nGrüße\nZwischenergebnisse:\n"));
}

TEST(Methodendatei, EachTaskWithAKeyHasASectionOfItsOwnThatFitsTheWindow) {
    const std::string file = read_file(":/lumhelp.txt", 1 << 20);
    EXPECT_EQ(std::count(file.begin(), file.end(), '\r'), std::count(file.begin(), file.end(), '\n'));
    // E4 is ä as a single byte; a file saved as UTF-8 would hold C3 A4 here and fail.
    EXPECT_THAT(file, HasSubstr("\r\nDreiecksfl\xE4"));

    const std::set ohne_methode{punkt_auf_gerade_zeichnen, punkt_gerade_gerade_zeichnen,
                                punkt_auf_ebene_zeichnen, punkt_auf_kugel_zeichnen, lin_abh_zeichnen};
    const Gerade g{{1, 2, 3}, {1, 0, 2}};
    const Ebene e = Ebene::koord_param_ebene({1, 2, 2}, 9);
    const Objekte objekte{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {}, g, g, e, e, {}, {}, {{{1, 0, 0}, {0, 1, 0}}}};
    std::set<std::string> key_lines;
    // Relies on the tasks being numbered from 0 without gaps; one added after
    // ellipse_ellipse_zeichnen is not reached.
    for (int i = 0; i <= static_cast<int>(ellipse_ellipse_zeichnen); ++i) {
        const auto aufgabe = static_cast<Aufgabe>(i);
        if (ohne_methode.contains(aufgabe)) {
            continue;
        }
        const Page page = rechenverfahren_ausgeben({.aufgaben = {aufgabe}, .objekte = objekte}, file);
        const std::string text = page.str();
        const std::string section = text.substr(0, text.find("Zwischenergebnisse:"));
        key_lines.insert(section.substr(0, section.find('\n')));
        EXPECT_GT(std::count(section.begin(), section.end(), '\n'), 12) << text;
        // A line that is not indented would be a second key line, or could be taken for one.
        EXPECT_THAT(section, testing::Not(testing::ContainsRegex("\n[^ \n]")));
        for (const Page::Run& run : page.runs()) {
            EXPECT_LE(run.text.length(), usual_columns) << run.text.str();
        }
    }
    // The set keeps a repeated key line once, so two tasks sharing a section would lower the
    // count.
    EXPECT_EQ(key_lines.size(), 32U);
}

}  // namespace
}  // namespace lumarith::rechenweg
