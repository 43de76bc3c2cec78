#pragma once

#include "core/zustand.h"
#include "results/ausgabe.h"

namespace lumarith::auswertung {

// The blocks that several tasks have in common. Each is written only while its option is on.

void spurpunkte_ausgeben(Ausgabe aus, const Optionen& optionen, const Wortlaut& titel, const Gerade& g);
void projektionsgeraden_ausgeben(Ausgabe aus, const Optionen& optionen, const Wortlaut& titel,
                                 const Gerade& g);
/// The trace lines and the points on the axes.
void alle_spurgeraden_ausgeben(Ausgabe aus, const Optionen& optionen, const Ebene& e,
                               const Wortlaut& titel_geraden = "Spurgeraden von E:",
                               const Wortlaut& titel_punkte = "Koordinatenschnittpunkte von E:",
                               Farbe farbe = Farbe::spurgerade1);
void kugel_koord_schnitte_ausgeben(Ausgabe aus, const Optionen& optionen, const Kugel& k, Farbe farbe);
/// The corners of the box section that the drawing shows for E1: none while it shows no box.
void quaderschnittpunkte_ausgeben(Ausgabe aus, const Zustand& z);

/// " Z1", " Z2" and so on, whatever the options.
void z_punkte_ausgeben(Ausgabe aus, const std::vector<Vektor>& punkte, Farbe farbe = Farbe::gerade2);

}  // namespace lumarith::auswertung
