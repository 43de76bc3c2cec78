#pragma once

#include <optional>

#include "display/form.h"

class QWidget;

namespace lumarith {

void show_error(QWidget& owner, const Message& message);
void show_note(QWidget& owner, const Message& message);
/// True for OK.
bool ask_ok_cancel(QWidget& owner, const Message& message);
/// Empty if the box is left by Esc or its close box.
std::optional<bool> ask_yes_no(QWidget& owner, const Message& message, bool enter_is_yes = true);

}  // namespace lumarith
