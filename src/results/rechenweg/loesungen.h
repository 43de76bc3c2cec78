#pragma once

#include "core/objekte.h"
#include "results/rechenweg/lines.h"

namespace lumarith::rechenweg {

// The worked solutions, each without its title. They expect objects that their task has accepted.
//
// Whatever decides a case is asked of the given objects, as the results ask it, and never of a form that is
// derived here for display.

// punkte.cpp
Lines punkt_ergebnisse(const Objekte& o);
Lines strecke_ergebnisse(const Objekte& o);

// geraden.cpp
Lines gerade_ergebnisse(const Objekte& o);
Lines gerade_punkt_ergebnisse(const Objekte& o);
Lines punkt_gerade_gerade_ergebnisse(const Objekte& o);
Lines gerade_gerade_ergebnisse(const Objekte& o);

// ebenen.cpp
Lines ebene_ergebnisse(const Objekte& o);
Lines ebene_punkt_ergebnisse(const Objekte& o);
Lines gerade_ebene_ergebnisse(const Objekte& o);
Lines ebene_ebene_ergebnisse(const Objekte& o);

// kugeln.cpp
Lines kugel_ergebnisse(const Objekte& o);
Lines kugel_punkt_ergebnisse(const Objekte& o);
Lines kugel_gerade_ergebnisse(const Objekte& o);
Lines ebene_kugel_ergebnisse(const Objekte& o);
Lines kugel_kugel_ergebnisse(const Objekte& o);
Lines kugel_4_punkte_ergebnisse(const Objekte& o);

// produkte.cpp
Lines skalar_produkt_ergebnisse(const Objekte& o);
Lines vektor_produkt_ergebnisse(const Objekte& o);
Lines dreiecks_ergebnisse(const Objekte& o);
Lines spat_ergebnisse(const Objekte& o);
Lines tetraeder_ergebnisse(const Objekte& o);

}  // namespace lumarith::rechenweg
