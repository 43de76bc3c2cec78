#pragma once

#include "core/zustand.h"
#include "display/page.h"

namespace lumarith {

/// The results pane for the tasks in space. Its clickable numbers are `NumberId(Rolle, index)`.
Page ergebnisse(const Zustand& zustand);

}  // namespace lumarith
