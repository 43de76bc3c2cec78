#pragma once

#include "core/zustand.h"
#include "display/drag.h"
#include "display/form.h"
#include "display/text.h"
#include "plane/triangle/daten.h"

namespace lumarith::dreieck {

/// What opening a frame does: all starts afresh but the units and the choice of special lines.
void init_dreieck_daten(Daten& daten, Zustand& zustand);

void eingabe(Daten& daten, Dialogs& dialogs);
void optionen(Daten& daten, Zustand& zustand, Dialogs& dialogs);
void alles_zeigen(BesondereLinien& linien);

// Neither a drag nor a click can make two vertices coincide.

/// Takes hold of the vertices and of the origin, as far as they are under the mouse.
Drag greife(Daten& daten, Ansicht& ansicht, Pixel maus, int side);
/// Adds `delta` to a coordinate that the results show.
void aendere_zahl(Daten& daten, NumberId zahl, int delta);

}  // namespace lumarith::dreieck
