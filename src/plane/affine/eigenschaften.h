#pragma once

#include "plane/affine/schreiber.h"

namespace lumarith::affin {

/// Words the classification of a map: its name, fixed points, eigenvalues and fixed lines.
void ausgabe_abb_eigenschaften(Schreiber& aus, const Abbildung& abb, bool normal_form_zeigen);

}  // namespace lumarith::affin
