#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <QDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include "core/punkt2.h"
#include "platform/frame.h"

class QLineEdit;

namespace lumarith {

using Fields = std::vector<std::string>;

/// The editable fields of a dialog, in the order of Tab from the one that has the focus.
std::vector<QLineEdit*> fields_of(QDialog& dialog);
Fields texts_of(QDialog& dialog);
/// Types one text after the other, with Tab between the fields.
void type_into(QDialog& dialog, const Fields& texts);
/// Clicks the check box or radio button with that text.
void click_option(QDialog& dialog, const std::string& text);

/// Opens the menus down to the item with the keyboard, and returns the menu or menu bar that holds it.
QWidget* highlight(Frame& frame, int command);
void choose(Frame& frame, int command);
/// Clicks the button above the results that has this tooltip.
void click_button(Frame& frame, const std::string& text);
/// Clicks a number of the results where it is shown, after scrolling to it.
void click_number(Frame& frame, NumberId number, Qt::MouseButton button = Qt::LeftButton);

// The left button in the drawing.
void press(Frame& frame, Pixel at);
void move(Frame& frame, Pixel to);
void release(Frame& frame, Pixel at);
void drag(Frame& frame, Pixel from, Pixel to);

/// Forty places for the mouse up to `reach` pixels from `centre`, the same in each run.
std::vector<Pixel> places_near(Pixel centre, int reach);
/// The tenth of the plane nearest to the mouse, found through the mapping `pixel` from the plane.
TPunkt2 tenth_under(Pixel mouse, const std::function<Pixel(TPunkt2)>& pixel);
/// "(x/y)", as the results show a point.
std::string coordinates(TPunkt2 p);
/// Drags from `handle` over `places`. At each place, after the move and after two more moves of a mouse that
/// stands still, and after the release at the last, the results must contain what `shown` gives for the whole
/// pixel that the mouse stands on.
void expect_drag_shows(Frame& frame, Pixel handle, const std::vector<Pixel>& places,
                       const std::function<std::string(Pixel)>& shown);

std::string results_of(const Frame& frame);
/// Lets windows be shown, painted and deleted.
void settle();

/// A test of real windows, run in an empty directory. A modal dialog blocks the call that opens it, so the
/// test says beforehand which dialogs will come and what to do in them. Any other dialog fails the test, and
/// so does one that never comes.
class WindowTest : public testing::Test {
protected:
    WindowTest();
    ~WindowTest() override;

    /// `answer` must close the dialog.
    void expect_dialog(const std::string& caption, std::function<void(QDialog&)> answer);
    /// Types the texts and presses Enter.
    void expect_form(const std::string& caption, const Fields& typed);
    /// Checks the texts with which the dialog opens, and presses Esc.
    void expect_cancelled(const std::string& caption, const Fields& shown);
    /// Clicks the button, or presses Esc for `NoButton`. The box's text must contain `text`.
    void expect_box(const std::string& caption, const std::string& text,
                    QMessageBox::StandardButton button = QMessageBox::Ok);
    /// Types a name into a file dialog and presses Enter.
    void expect_file_dialog(const std::string& caption, const std::string& name);
    /// From now on `answer` takes every dialog that is not expected.
    void answer_others(std::function<void(QDialog&)> answer) { answer_others_ = std::move(answer); }

private:
    void answer_next();

    QString old_directory_;
    QTemporaryDir directory_;
    QTimer idle_;
    std::deque<std::pair<std::string, std::function<void(QDialog&)>>> expected_;
    std::function<void(QDialog&)> answer_others_;
};

}  // namespace lumarith
