#pragma once

#include <array>

#include "plane/modul.h"
#include "plane/triangle/geometrie.h"

namespace lumarith::dreieck {

/// Which special lines and points the drawing shows.
struct BesondereLinien {
    bool seitenmitten_zeigen = false;
    bool seitenhalbierende_zeigen = false;
    bool mittelsenkrechte_zeigen = false;
    bool hoehen_zeigen = false;
    bool winkelhalbierende_zeigen = false;
    bool eulergerade_zeigen = false;
    /// What the command for all of them did last, whatever was switched singly since.
    bool zeige_alles = false;
};

/// Names a vertex in a `NumberId`.
enum class Eckpunkt { a, b, c };

/// The state of the triangle module, which all of its frames share. Units, grid and origin are in `Zustand`.
struct Daten {
    Dreieck dreieck{{{-3, -1}, {3, -1}, {0, 6}}};
    BesondereLinien linien;
    bool akt_sofort = false;
    /// The font height of the results.
    int ds_grad = 14;

    // What the two dialogs open with.
    std::array<TPunkt2s, 3> dreieck_data{als_text(dreieck[0]), als_text(dreieck[1]), als_text(dreieck[2])};
    Einheitentexte einheitentexte;
    int schriftgrad_wahl = 14;
};

}  // namespace lumarith::dreieck
