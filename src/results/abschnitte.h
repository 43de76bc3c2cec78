/*
 * Gives the tasks in space writers with one common signature, so that the same target and the same
 * state can be handed to whichever of them are active. An Ausgabe goes in by value because it is
 * just a pair of pointers, and a copy still writes to the same page or report. The state is const,
 * so a writer cannot change it for the next one.
 */
#pragma once

#include "core/zustand.h"
#include "results/ausgabe.h"

namespace lumarith::auswertung {

/// The section of each active task in space: its given objects and its results.
void abschnitte_ausgeben(Ausgabe aus, const Zustand& z);

// geraden.cpp
void ausgabe_punkt(Ausgabe aus, const Zustand& z);
void ausgabe_strecke(Ausgabe aus, const Zustand& z);
void ausgabe_gerade(Ausgabe aus, const Zustand& z);
void ausgabe_gerade_gerade(Ausgabe aus, const Zustand& z);
void ausgabe_gerade_punkt(Ausgabe aus, const Zustand& z);
void ausgabe_punkt_auf_gerade(Ausgabe aus, const Zustand& z);
// Besides the line through P that meets both lines, this writes the distance between the two.
void ausgabe_punkt_gerade_gerade(Ausgabe aus, const Zustand& z);

// ebenen.cpp
void ausgabe_gerade_ebene(Ausgabe aus, const Zustand& z);
void ausgabe_ebene(Ausgabe aus, const Zustand& z);
void ausgabe_ebene_ebene(Ausgabe aus, const Zustand& z);
void ausgabe_ebene_punkt(Ausgabe aus, const Zustand& z);
// Reflects E in the point P if P is off E; with P on E it writes just the perpendicular line.
void ausgabe_sym_ebene_punkt(Ausgabe aus, const Zustand& z);
void ausgabe_punkt_auf_ebene(Ausgabe aus, const Zustand& z);

// kugeln.cpp
void ausgabe_gerade_kugel(Ausgabe aus, const Zustand& z);
void ausgabe_ebene_kugel(Ausgabe aus, const Zustand& z);
void ausgabe_kugel(Ausgabe aus, const Zustand& z);
void ausgabe_kugel_punkt(Ausgabe aus, const Zustand& z);
void ausgabe_punkt_auf_kugel(Ausgabe aus, const Zustand& z);
void ausgabe_kugel_kugel(Ausgabe aus, const Zustand& z);
void ausgabe_kugel_4_punkte(Ausgabe aus, const Zustand& z);

// vektoren.cpp
void ausgabe_skalar_produkt(Ausgabe aus, const Zustand& z);
void ausgabe_vektor_produkt(Ausgabe aus, const Zustand& z);
void ausgabe_spat_daten(Ausgabe aus, const Zustand& z);
void ausgabe_dreiecksdaten(Ausgabe aus, const Zustand& z);
void ausgabe_tetraeder(Ausgabe aus, const Zustand& z);
void ausgabe_lin_abh(Ausgabe aus, const Zustand& z);

}  // namespace lumarith::auswertung
