/*
 * Fills a fresh report through the same section writers as the page.
 */
#include "results/bericht.h"

#include "results/abschnitte.h"

namespace lumarith {

Report save_daten(const Zustand& zustand) {
    Report report;
    auswertung::abschnitte_ausgeben(auswertung::Ausgabe(report), zustand);
    return report;
}

}  // namespace lumarith
