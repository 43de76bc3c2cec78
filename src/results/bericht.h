#pragma once

#include "core/zustand.h"
#include "display/report.h"

namespace lumarith {

/// The report of the tasks in space. It is empty if none of them is active.
Report save_daten(const Zustand& zustand);

}  // namespace lumarith
