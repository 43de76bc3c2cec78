#pragma once

#include "display/report.h"
#include "plane/ellipse/gegeben.h"

namespace lumarith::ellipse {

/// The report of a task.
Report bericht(Aufgabe aufgabe, const Gegeben& gegeben);

}  // namespace lumarith::ellipse
