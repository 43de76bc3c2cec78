#pragma once

#include <string>

#include "display/form.h"
#include "plane/affine/aff_zustand.h"

namespace lumarith::affin {

// The pieces that the dialogs of the affine maps are made of.

/// name( x / y )
Form::Element punktfelder(const std::string& name, TPunkt2s& p);
Form::Element geradenfelder(TGerades& g);
Form::Element vektorfelder(TPunkt2s& v);
Form::Element matrixfelder(TGln& m);

/// The refusal of input for a map, and for anything else.
Message fehler();
Message fehler2();

}  // namespace lumarith::affin
