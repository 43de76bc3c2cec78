#pragma once

#include "core/zustand.h"
#include "display/form.h"

namespace lumarith {

/// Asks for units, background, angles and font size, and applies them.
void frage_einstellungen(Zustand& zustand, Dialogs& dialogs);

}  // namespace lumarith
