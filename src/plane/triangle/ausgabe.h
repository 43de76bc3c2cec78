#pragma once

#include "display/page.h"
#include "display/report.h"
#include "plane/triangle/daten.h"

namespace lumarith::dreieck {

// Both hold the same nine sections, whichever lines the drawing shows.

Page ausgabe_der_daten(const Daten& daten);
Report save_daten(const Daten& daten);

}  // namespace lumarith::dreieck
