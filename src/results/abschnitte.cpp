/*
 * Writes the results of the active tasks, one section after another. A constant table pairs each
 * task with the function that writes its section, and abschnitte_ausgeben() walks through it once,
 * asking the state about each entry.
 */
#include "results/abschnitte.h"

namespace lumarith::auswertung {
namespace {

struct Abschnitt {
    Aufgabe aufgabe;
    // Each function must have exactly this signature, as a function pointer allows no conversion
    // of parameters.
    void (*ausgeben)(Ausgabe, const Zustand&);
};

// The order here is the order of the output: with kugel_zeichnen and punkt_zeichnen both active,
// the section of the point comes first. A task without an entry gets no section from here.
constexpr Abschnitt abschnitte[]{
    {Aufgabe::punkt_zeichnen, ausgabe_punkt},
    {Aufgabe::strecke_zeichnen, ausgabe_strecke},
    {Aufgabe::gerade_zeichnen, ausgabe_gerade},
    {Aufgabe::gerade_gerade_zeichnen, ausgabe_gerade_gerade},
    {Aufgabe::gerade_punkt_zeichnen, ausgabe_gerade_punkt},
    {Aufgabe::punkt_auf_gerade_zeichnen, ausgabe_punkt_auf_gerade},
    {Aufgabe::punkt_gerade_gerade_zeichnen, ausgabe_punkt_gerade_gerade},
    {Aufgabe::gerade_ebene_zeichnen, ausgabe_gerade_ebene},
    {Aufgabe::gerade_kugel_zeichnen, ausgabe_gerade_kugel},
    {Aufgabe::ebene_zeichnen, ausgabe_ebene},
    {Aufgabe::ebene_ebene_zeichnen, ausgabe_ebene_ebene},
    {Aufgabe::ebene_kugel_zeichnen, ausgabe_ebene_kugel},
    {Aufgabe::ebene_punkt_zeichnen, ausgabe_ebene_punkt},
    {Aufgabe::sym_ebene_punkt_zeichnen, ausgabe_sym_ebene_punkt},
    {Aufgabe::punkt_auf_ebene_zeichnen, ausgabe_punkt_auf_ebene},
    {Aufgabe::kugel_zeichnen, ausgabe_kugel},
    {Aufgabe::kugel_punkt_zeichnen, ausgabe_kugel_punkt},
    {Aufgabe::punkt_auf_kugel_zeichnen, ausgabe_punkt_auf_kugel},
    {Aufgabe::kugel_kugel_zeichnen, ausgabe_kugel_kugel},
    {Aufgabe::kugel_4_punkte_zeichnen, ausgabe_kugel_4_punkte},
    {Aufgabe::skalar_produkt_zeichnen, ausgabe_skalar_produkt},
    {Aufgabe::vektorprodukt_zeichnen, ausgabe_vektor_produkt},
    {Aufgabe::spat_produkt_zeichnen, ausgabe_spat_daten},
    {Aufgabe::dreiecksflaeche_zeichnen, ausgabe_dreiecksdaten},
    {Aufgabe::tetraeder_zeichnen, ausgabe_tetraeder},
    {Aufgabe::lin_abh_zeichnen, ausgabe_lin_abh},
};

}  // namespace

void abschnitte_ausgeben(Ausgabe aus, const Zustand& z) {
    for (const auto& [aufgabe, ausgeben] : abschnitte) {
        if (z.aktiv(aufgabe)) {
            // Called before every section, and not at all if no task is active.
            aus.geg();
            ausgeben(aus, z);
        }
    }
}

}  // namespace lumarith::auswertung
