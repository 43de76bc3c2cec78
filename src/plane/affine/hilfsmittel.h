#pragma once

#include "display/form.h"
#include "plane/affine/aff_zustand.h"

namespace lumarith::affin {

// The four calculators. Each opens again with its result after OK, until it is cancelled.

void eingabe_matrix_vektor(AffZustand& aff, Dialogs& dialogs);
void eingabe_matrix_matrix(AffZustand& aff, Dialogs& dialogs);
void eingabe_matrix_inverse(AffZustand& aff, Dialogs& dialogs);
void eingabe_charakter(AffZustand& aff, Dialogs& dialogs);

}  // namespace lumarith::affin
