/*
 * Drives the real main window with a seeded stream of random actions and stops at the first
 * failure, such as a displayed or saved text with an undefined number in it. Each round picks a
 * frame, acts on it, settles and then reads the pages and drawing labels. Dialogs are not handled
 * by the actions themselves but reach answer through the handler set in the constructor. The
 * choices come from one generator, so a run can be repeated from its seed and number of actions.
 */
#include <random>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include "core/charset.h"
#include "mainwin/main_window.h"
#include "platform/drawing_view.h"
#include "platform/files.h"
#include "platform/form_dialog.h"
#include "platform/page_view.h"
#include "platform/qt_text.h"
#include "support/driver.h"

namespace lumarith {
namespace {

const Fields ordinary{"0",  "1",  "2",   "3",   "4",    "5",   "7",  "-1",
                      "-2", "-3", "0,5", "2.5", "-1.3", "1/3", "4.2"};
/// So few values that equal points and parallel vectors come up all the time.
const Fields degenerate{"0", "0", "1", "1", "-1", "2"};
const Fields extreme{"0",     "1",     "0.00001", "-0.00001", "9999999999", "-999999999", "1e15",
                     "-1e15", "1e-15", "32767",   "1e9",      "90",         "45",         "1.00000001"};
// Holds texts that are no numbers, a division by zero and an empty field. Such input may be
// refused, but must not turn up in a view as an undefined number.
const Fields hostile{"1", "2", "1e300", "1/0", "1e-300", "abc", "", "nan", "inf", "-", "1.5.3", "32768"};
const Fields view_values{"1", "1", "2", "10", "10", "32767", "45", "90", "135", "180"};

/// Does to the real windows whatever comes to mind.
class RandomUser : public WindowTest {
protected:
    RandomUser() {
        answer_others([this](QDialog& dialog) { answer(dialog); });
    }

    void run(unsigned seed, int actions) {
        random_.seed(seed);
        for (int action = 0; action < actions && !HasFailure(); ++action) {
            SCOPED_TRACE("action " + std::to_string(action));
            // A closed main window is only hidden, so window_ still serves check_views in that
            // round and is replaced in the next.
            if (!window_ || !window_->isVisible()) {
                window_ = std::make_unique<TLumMain>(signal_);
                window_->show();
            }
            // Frames open more often than they close, and each makes every action slower.
            if (const auto modules = window_->findChildren<Frame*>(); modules.size() > 3) {
                any(modules)->close();
            } else {
                act(any_frame());
            }
            settle();
            check_views();
        }
    }

private:
    // Gives 0 to count - 1. The count must be above 0, so a range handed to any must not be empty.
    int below(qsizetype count) { return static_cast<int>(random_() % static_cast<unsigned>(count)); }
    bool one_in(int count) { return below(count) == 0; }
    template <class Range>
    typename Range::value_type any(const Range& range) {
        return range[below(static_cast<qsizetype>(range.size()))];
    }

    Frame& any_frame() {
        const auto modules = window_->findChildren<Frame*>();
        return modules.isEmpty() || one_in(2) ? *window_ : *any(modules);
    }

    void act(Frame& frame) {
        // The limits add up, so the odds in a hundred are 45 for a command, 23 for a number, 22
        // for a drag, 5 for a button, 2 for a right click on the drawing, 2 for a new size and 1
        // for Escape.
        const int roll = below(100);
        if (roll < 45) {
            choose_any(frame);
        } else if (roll < 68) {
            click_any_number(frame);
        } else if (roll < 90) {
            drag_anything(frame);
        } else if (roll < 95) {
            click_any_button(frame);
        } else if (roll < 97) {
            QTest::mouseClick(&frame.drawing_view(), Qt::RightButton);
        } else if (roll < 99) {
            frame.resize(below(1400), below(800));
        } else {
            QTest::keyClick(&frame.page_view(), Qt::Key_Escape);
        }
    }

    void choose_any(Frame& frame) {
        int command = 0;
        // Tries ids until one belongs to an enabled action, so the frame needs one below 1000 or
        // the loop does not end.
        while (frame.action(command) == nullptr || !frame.action(command)->isEnabled()) {
            command = below(1000);
        }
        choose(frame, command);
        if (const auto report = try_read_file("bericht.txt", std::string::npos)) {
            check(from_windows_1252(*report));
            // Emptied so that the same report is not checked again, but kept, since answer accepts
            // an open dialog only while the file exists.
            QFile::resize("bericht.txt", 0);
        }
    }

    void click_any_button(Frame& frame) {
        auto buttons = frame.centralWidget()->findChildren<QToolButton*>();
        buttons.removeIf([](const QToolButton* button) { return button->defaultAction() == nullptr; });
        QTest::mouseClick(any(buttons), Qt::LeftButton);
    }

    void click_any_number(Frame& frame) {
        const auto targets = frame.page_view().page().targets();
        if (!targets.empty()) {
            click_number(frame, any(targets).id, one_in(2) ? Qt::LeftButton : Qt::RightButton);
        }
    }

    /// Mostly a marked point or a place on a stroke, since that is where the handles are.
    Pixel any_place(const Drawing& drawing) {
        // With both markers and strokes present the odds are 6 in 9 for a marker, 2 in 9 for a
        // point of a stroke and 1 in 9 for anywhere.
        if (!drawing.markers().empty() && !one_in(3)) {
            return any(drawing.markers()).at;
        }
        if (!drawing.strokes().empty() && !one_in(3)) {
            return any(any(drawing.strokes()).points);
        }
        return {1.0 * below(drawing.side()), 1.0 * below(drawing.side())};
    }

    void drag_anything(Frame& frame) {
        // Taken before the press, so start and destinations are drawn from one state although the
        // drag may change the view.
        const Drawing drawing = frame.drawing_view().drawing();
        const auto destination = [&] {
            return one_in(8) ? Pixel{below(60000) - 30000.0, below(60000) - 30000.0} : any_place(drawing);
        };
        press(frame, any_place(drawing));
        move(frame, destination());
        check_views();
        release(frame, destination());
    }

    void answer(QDialog& dialog) {
        if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
            // The program is seldom ended, so that the state gets time to grow strange.
            const bool stay = box->windowTitle() == "Programm-ENDE" && !one_in(10);
            (stay ? box->button(QMessageBox::No) : any(box->buttons()))->click();
        } else if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
            const bool pdf = files->selectedNameFilter() == "*.pdf";
            QFile::remove("druck.pdf");
            files->findChild<QLineEdit*>("fileNameEdit")->setText(pdf ? "druck.pdf" : "bericht.txt");
            // Saving needs no file, but opening does. Without one the dialog is left to the close
            // at the end, which cancels it.
            if (files->acceptMode() == QFileDialog::AcceptSave || QFile::exists("bericht.txt")) {
                dialog.accept();
            }
        } else if (qobject_cast<FormDialog*>(&dialog) != nullptr) {
            fill_in(dialog);
        } else {
            for (QScrollBar* bar : dialog.findChildren<QScrollBar*>()) {
                bar->setValue(one_in(2) ? 45 * below(9) : below(361));
            }
        }
        dialog.close();
    }

    void fill_in(QDialog& dialog) {
        const bool view = dialog.windowTitle() == "Einstellungen" || dialog.windowTitle() == "Optionen";
        // Three in four view dialogs get fitting values. The repeated pointers weight the rest: of
        // seven draws three are ordinary, two degenerate, one extreme and one hostile.
        const Fields& values = view && !one_in(4)
                                   ? view_values
                                   : *any(std::array{&ordinary, &ordinary, &ordinary, &degenerate,
                                                     &degenerate, &extreme, &hostile});
        for (QLineEdit* field : dialog.findChildren<QLineEdit*>()) {
            if (field->isReadOnly()) {
                check(field->text().toStdString());
            } else if (!one_in(8)) {
                field->setText(qt(any(values)));
            }
        }
        for (QAbstractButton* option : dialog.findChildren<QAbstractButton*>()) {
            // Buttons such as OK are not checkable, so this loop does not dismiss the dialog.
            if (option->isCheckable() && one_in(3)) {
                option->click();
            }
        }
        if (!one_in(6)) {
            dialog.accept();
        }
    }

    void check_views() {
        for (const PageView* view : window_->findChildren<PageView*>()) {
            check(view->page().str());
        }
        for (const DrawingView* view : window_->findChildren<DrawingView*>()) {
            const Drawing drawing = view->drawing();
            for (const Drawing::Label& label : drawing.labels()) {
                check(label.text);
            }
        }
    }

    void check(const std::string& text) { EXPECT_FALSE(no_number_.match(qt(text)).hasMatch()) << text; }

    // The lookarounds spare letters within words: Finanz passes although it contains nan, while
    // (nan/0) matches. The second alternative is the text of keine_zahl, escaped so that it is
    // taken literally.
    const QRegularExpression no_number_{R"((?<!\p{L})(nan|inf)(?!\p{L})|)" +
                                        QRegularExpression::escape(qt(keine_zahl))};
    std::mt19937 random_;
    // Declared before window_, which is given it, so that it is destroyed after the window.
    StateSignal signal_;
    std::unique_ptr<TLumMain> window_;
};

int setting(const char* variable, int standard) {
    // A variable that is set but holds no whole number counts as 0.
    return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariableIntValue(variable) : standard;
}

TEST_F(RandomUser, BreaksNothing) {
    const int seed = setting("LUMARITH_SEED", 1);
    const int actions = setting("LUMARITH_ACTIONS", 3000);
    // Said first, since a crash would leave no chance to say it.
    std::cout << "Repeat with LUMARITH_SEED=" << seed << " LUMARITH_ACTIONS=" << actions << std::endl;
    run(seed, actions);
}

}  // namespace
}  // namespace lumarith
