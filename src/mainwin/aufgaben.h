#pragma once

#include "core/zustand.h"
#include "display/form.h"
#include "mainwin/befehle.h"

namespace lumarith {

/// Runs the command of a task in space: asks for its objects until they are valid, stores them and makes the
/// task the one that is shown. If the dialog is cancelled, no task is shown.
void stelle_aufgabe(Befehl befehl, Zustand& zustand, Dialogs& dialogs);

}  // namespace lumarith
