/*
 * Shows modal message boxes over an owner window and turns the button that closes them into a
 * return value. Each function builds a Box on the stack, which fixes the text format, and exec()
 * holds the caller until the user has answered. The two questions also set the button that Enter
 * presses.
 */
#include "platform/message_box.h"

#include <QAbstractButton>
#include <QMessageBox>

#include "platform/qt_text.h"

namespace lumarith {
namespace {

class Box : public QMessageBox {
public:
    Box(QWidget& owner, Icon icon, const Message& message, StandardButtons buttons)
        : QMessageBox(icon, qt(message.caption), qt(message.text), buttons, &owner) {
        // A file name in the text must not be taken for markup.
        setTextFormat(Qt::PlainText);
    }
};

}  // namespace

void show_error(QWidget& owner, const Message& message) {
    Box(owner, QMessageBox::Critical, message, QMessageBox::Ok).exec();
}

void show_note(QWidget& owner, const Message& message) {
    Box(owner, QMessageBox::Warning, message, QMessageBox::Ok).exec();
}

bool ask_ok_cancel(QWidget& owner, const Message& message) {
    Box box(owner, QMessageBox::Question, message, QMessageBox::Ok | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Ok);
    return box.exec() == QMessageBox::Ok;
}

std::optional<bool> ask_yes_no(QWidget& owner, const Message& message, bool enter_is_yes) {
    // Without a button of its own, Esc would count as No.
    Box box(owner, QMessageBox::Question, message, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    box.setDefaultButton(enter_is_yes ? QMessageBox::Yes : QMessageBox::No);
    // Hidden, Cancel is still the escape button of the box, so Esc and the close box make exec()
    // return it. The test below turns that into the empty result, apart from No.
    box.button(QMessageBox::Cancel)->hide();
    const int answer = box.exec();
    if (answer != QMessageBox::Yes && answer != QMessageBox::No) {
        return std::nullopt;
    }
    return answer == QMessageBox::Yes;
}

}  // namespace lumarith
