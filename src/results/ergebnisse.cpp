/*
 * Sizes a fresh page by the view's font size, then lets the section writers fill it.
 */
#include "results/ergebnisse.h"

#include "results/abschnitte.h"

namespace lumarith {

Page ergebnisse(const Zustand& zustand) {
    Page page = Page::auswertung(zustand.ansicht.schrift_groesse);
    auswertung::abschnitte_ausgeben(auswertung::Ausgabe(page), zustand);
    return page;
}

}  // namespace lumarith
