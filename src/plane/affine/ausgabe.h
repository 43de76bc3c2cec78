/*
 * Declares the results in both forms, as a page and as a report.
 */
#pragma once

#include "display/page.h"
#include "display/report.h"
#include "plane/affine/aff_zustand.h"

namespace lumarith::affin {

Page ergebnisse(const AffZustand& aff);
Report save_aff_daten(const AffZustand& aff);

}  // namespace lumarith::affin
