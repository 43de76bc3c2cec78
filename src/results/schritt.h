#pragma once

#include "core/zustand.h"
#include "display/text.h"

namespace lumarith {

/// Adds `delta` to a given number of the tasks in space; what depends on it follows, the dialogs too. A step
/// after which the objects would no longer suit the task is not taken.
void schritt(Zustand& zustand, NumberId zahl, int delta);

}  // namespace lumarith
