/*
 * Operates the program's windows as a user would, with key presses and mouse events, and reads
 * back what they show. Commands go through the real menus, numbers are clicked on the results
 * page, and drags are sent to the drawing view. A modal dialog blocks the call that opens it, so a
 * test first queues its answers with the expect_ methods; a timer in WindowTest then answers each
 * dialog from inside that dialog's own event loop.
 */
#include "support/driver.h"

#include <cmath>
#include <random>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <gmock/gmock.h>

#include "core/zahltext.h"
#include "platform/drawing_view.h"
#include "platform/page_view.h"
#include "platform/qt_text.h"

namespace lumarith {
namespace {

// Qt separates the button that caused an event from the buttons held down: a move has no cause but
// holds the left button, while a release names the left button and holds none.
void send_mouse(Frame& frame, QEvent::Type type, Pixel at) {
    const QPointF place(at.x, at.y);
    QMouseEvent event(type, place, frame.drawing_view().mapToGlobal(place),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&frame.drawing_view(), &event);
}

/// Opens the menus that lead to `action`, highlights it and returns what holds it.
QWidget* lead_to(QAction* action, QWidget* holder) {
    // The recursion ends at the menu bar, so the holder must be the bar or a menu whose parents
    // lead up to it.
    if (auto* bar = qobject_cast<QMenuBar*>(holder)) {
        bar->setActiveAction(action);
        return bar;
    }
    auto* menu = qobject_cast<QMenu*>(holder);
    // The outer menus come first, because Return can open this menu only when its entry is
    // highlighted in the one above.
    QWidget* above = lead_to(menu->menuAction(), menu->parentWidget());
    if (!menu->isVisible()) {
        QTest::keyClick(above, Qt::Key_Return);
    }
    menu->setActiveAction(action);
    return menu;
}

}  // namespace

// The focus chain is a ring, so the walk ends where it began. It yields the editable fields in Tab
// order, starting at the focused widget, and needs a widget that has the focus.
std::vector<QLineEdit*> fields_of(QDialog& dialog) {
    std::vector<QLineEdit*> fields;
    QWidget* const first = dialog.focusWidget();
    QWidget* widget = first;
    do {
        auto* field = qobject_cast<QLineEdit*>(widget);
        if (field != nullptr && !field->isReadOnly()) {
            fields.push_back(field);
        }
        widget = widget->nextInFocusChain();
    } while (widget != first);
    return fields;
}

Fields texts_of(QDialog& dialog) {
    Fields texts;
    for (const QLineEdit* field : fields_of(dialog)) {
        texts.push_back(field->text().toStdString());
    }
    return texts;
}

void type_into(QDialog& dialog, const Fields& texts) {
    for (const std::string& text : texts) {
        // The focus may rest on a button or option between two fields, so Tab is pressed until a
        // line edit has it. The limit of 20 stops the search in a dialog without one.
        for (int tabs = 0; qobject_cast<QLineEdit*>(dialog.focusWidget()) == nullptr; ++tabs) {
            ASSERT_LT(tabs, 20) << "no field for " << text;
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
        }
        // Tabbing into a line edit selects its text, so a single Backspace empties it, and an
        // empty new text leaves it empty.
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Backspace);
        QTest::keyClicks(dialog.focusWidget(), qt(text));
        // Compares addresses, not contents, so an earlier text equal to the last one still gets
        // its Tab. The focus stays in the last field, ready for Return.
        if (&text != &texts.back()) {
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
        }
    }
}

void click_option(QDialog& dialog, const std::string& text) {
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        if (button->text() == qt(text)) {
            button->click();
            return;
        }
    }
    ADD_FAILURE() << "no option " << text;
}

QWidget* highlight(Frame& frame, int command) {
    QAction* action = frame.action(command);
    if (action == nullptr || !action->isEnabled()) {
        ADD_FAILURE() << "command " << command << " cannot be chosen";
        return nullptr;
    }
    return lead_to(action, qobject_cast<QWidget*>(action->parent()));
}

void choose(Frame& frame, int command) {
    if (QWidget* holder = highlight(frame, command)) {
        // If the command opens a modal dialog, this call returns only after the dialog has been
        // answered.
        QTest::keyClick(holder, Qt::Key_Return);
        settle();
    }
}

void click_button(Frame& frame, const std::string& text) {
    for (QToolButton* button : frame.centralWidget()->findChildren<QToolButton*>()) {
        if (button->toolTip() == qt(text)) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    ADD_FAILURE() << "no button " << text;
}

void click_number(Frame& frame, NumberId number, Qt::MouseButton button) {
    PageView& view = frame.page_view();
    for (const Page::Target& target : view.page().targets()) {
        if (target.id == number) {
            // Targets are in page coordinates, and offset() turns them into viewport coordinates.
            // It is read again for the click because scrolling changes it.
            const QPoint at = QPointF(target.centre.x, target.centre.y).toPoint();
            if (!view.viewport()->rect().contains(at + view.offset())) {
                view.horizontalScrollBar()->setValue(at.x() - view.viewport()->width() / 2);
                view.verticalScrollBar()->setValue(at.y() - view.viewport()->height() / 2);
            }
            QTest::mouseClick(view.viewport(), button, {}, at + view.offset());
            return;
        }
    }
    ADD_FAILURE() << "no such number in\n" << view.page().str();
}

void press(Frame& frame, Pixel at) {
    send_mouse(frame, QEvent::MouseButtonPress, rounded(at));
}

void move(Frame& frame, Pixel to) {
    send_mouse(frame, QEvent::MouseMove, rounded(to));
}

void release(Frame& frame, Pixel at) {
    send_mouse(frame, QEvent::MouseButtonRelease, rounded(at));
}

void drag(Frame& frame, Pixel from, Pixel to) {
    press(frame, from);
    move(frame, to);
    release(frame, to);
}

std::vector<Pixel> places_near(Pixel centre, int reach) {
    // The fixed seed repeats the same places on each run, so a failure can be reproduced.
    std::mt19937 random(18);
    std::uniform_int_distribution<int> step(-reach, reach);
    std::vector<Pixel> places(40);
    for (Pixel& place : places) {
        place = rounded(centre + Pixel{static_cast<double>(step(random)), static_cast<double>(step(random))});
    }
    return places;
}

TPunkt2 tenth_under(Pixel mouse, const std::function<Pixel(TPunkt2)>& pixel) {
    const Pixel origin = pixel({});
    const Pixel unit = pixel({1, 1}) - origin;
    const auto tenth = [](double w) { return std::round(w * 10) / 10; };
    return {tenth((mouse.x - origin.x) / unit.x), tenth((mouse.y - origin.y) / unit.y)};
}

std::string coordinates(TPunkt2 p) {
    return "(" + zstr(p.x) + "/" + zstr(p.y) + ")";
}

void expect_drag_shows(Frame& frame, Pixel handle, const std::vector<Pixel>& places,
                       const std::function<std::string(Pixel)>& shown) {
    press(frame, handle);
    for (const Pixel place : places) {
        // Where the mouse stands: it reaches the view in whole pixels.
        const std::string expected = shown(rounded(place));
        // Repeating the move at the same place shows that a handle does not creep while the mouse
        // stands still. On failure the button is released first, so that the drag does not stay
        // open.
        for (int still = 0; still < 3; ++still) {
            move(frame, place);
            if (results_of(frame).find(expected) == std::string::npos) {
                release(frame, place);
                FAIL() << "no " << expected << " after " << still << " moves that stood still in\n"
                       << results_of(frame);
            }
        }
    }
    release(frame, places.back());
    EXPECT_THAT(results_of(frame), testing::HasSubstr(shown(rounded(places.back()))));
}

std::string results_of(const Frame& frame) {
    return frame.page_view().page().str();
}

void settle() {
    QApplication::processEvents();
    // processEvents() leaves deferred deletions alone, so they are sent separately.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

WindowTest::WindowTest() : old_directory_(QDir::currentPath()) {
    QDir::setCurrent(directory_.path());
    // A timer does not fire again while its slot runs, and an answer may open the next dialog.
    QObject::connect(
        &idle_, &QTimer::timeout, &idle_, [this] { answer_next(); }, Qt::QueuedConnection);
    // An interval of 0 fires whenever the event loop is idle, including the loop of an open modal
    // dialog.
    idle_.start(0);
}

// An answer still queued means that its dialog was never shown, which fails the test.
WindowTest::~WindowTest() {
    for (const auto& [caption, answer] : expected_) {
        ADD_FAILURE() << "the dialog \"" << caption << "\" never came";
    }
    QDir::setCurrent(old_directory_);
}

void WindowTest::answer_next() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    const char* const answered = "answered";
    if (dialog == nullptr || dialog->property(answered).toBool()) {
        return;
    }
    // Set before events are processed, since the timer can fire again during that call and would
    // answer the same dialog twice.
    dialog->setProperty(answered, true);
    dialog->activateWindow();
    QApplication::processEvents();
    const std::string caption = dialog->windowTitle().toStdString();
    if (!expected_.empty() && expected_.front().first == caption) {
        // Taken off the queue before it runs, because the answer may open the next dialog, which
        // has to find its own entry at the front.
        const auto answer = std::move(expected_.front().second);
        expected_.pop_front();
        answer(*dialog);
    } else if (answer_others_) {
        answer_others_(*dialog);
    } else {
        ADD_FAILURE() << "unexpected dialog \"" << caption << '"';
        dialog->close();
    }
    // Closing a dialog that its answer left open lets the blocked call return, so the test fails
    // instead of hanging.
    if (dialog->isVisible()) {
        ADD_FAILURE() << "the dialog \"" << caption << "\" stayed open";
        dialog->close();
    }
}

// Answers are used in the order they were queued, and only when the caption at the front matches.
void WindowTest::expect_dialog(const std::string& caption, std::function<void(QDialog&)> answer) {
    expected_.emplace_back(caption, std::move(answer));
}

void WindowTest::expect_form(const std::string& caption, const Fields& typed) {
    // The texts are captured by copy because the answer runs after this method has returned.
    expect_dialog(caption, [typed](QDialog& dialog) {
        type_into(dialog, typed);
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
    });
}

void WindowTest::expect_cancelled(const std::string& caption, const Fields& shown) {
    expect_dialog(caption, [caption, shown](QDialog& dialog) {
        EXPECT_EQ(texts_of(dialog), shown) << caption;
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape);
    });
}

void WindowTest::expect_box(const std::string& caption, const std::string& text,
                            QMessageBox::StandardButton button) {
    expect_dialog(caption, [text, button](QDialog& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->text().contains(qt(text))) << box->text().toStdString();
        if (button == QMessageBox::NoButton) {
            QTest::keyClick(box, Qt::Key_Escape);
        } else {
            QTest::mouseClick(box->button(button), Qt::LeftButton);
        }
    });
}

void WindowTest::expect_file_dialog(const std::string& caption, const std::string& name) {
    expect_dialog(caption, [name](QDialog& dialog) {
        // "fileNameEdit" is the object name inside Qt's own file dialog; a native dialog has no
        // such child. The absolute path makes the result independent of the folder that the dialog
        // shows.
        auto* field = dialog.findChild<QLineEdit*>("fileNameEdit");
        field->setText(QDir::current().absoluteFilePath(qt(name)));
        QTest::keyClick(field, Qt::Key_Return);
    });
}

}  // namespace lumarith
