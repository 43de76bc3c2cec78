#pragma once

#include "core/objekte.h"
#include "results/ausgabe.h"

namespace lumarith::auswertung {

// How the objects of space are written. With a `Rolle` the object is a given one, and its numbers can be
// clicked. In a report an empty line follows each line, plane and sphere.

using Gegeben = std::optional<Rolle>;

void punkt_ausgeben(Ausgabe aus, const Wortlaut& label, const Vektor& p, Farbe farbe = Farbe::underline,
                    Gegeben rolle = {});
void vektor_ausgeben(Ausgabe aus, const Wortlaut& label, const Vektor& v, Farbe farbe = Farbe::underline,
                     Gegeben rolle = {});
void gerade_ausgeben(Ausgabe aus, const Wortlaut& label, const Gerade& g, Farbe farbe = Farbe::underline,
                     Gegeben rolle = {});
void ebene_nf_ausgeben(Ausgabe aus, const Wortlaut& label, const Ebene& e, Farbe farbe = Farbe::underline,
                       Gegeben rolle = {});
void ebene_pf_ausgeben(Ausgabe aus, const Wortlaut& label, const Ebene& e, Farbe farbe, Gegeben rolle = {});
void kugel_m_ausgeben(Ausgabe aus, const Wortlaut& label, const Kugel& k, Farbe farbe, Gegeben rolle = {});
void kugel_v_ausgeben(Ausgabe aus, const Wortlaut& label, const Kugel& k, Farbe farbe, Gegeben rolle = {});

/// The first `anzahl` of the given points P, Q, R and S.
void gegebene_punkte(Ausgabe aus, const Objekte& o, int anzahl, Farbe farbe, const std::string& einzug = "");
/// The given plane E in both forms; `label_pf` stands before its parameter form.
void gegebene_ebene(Ausgabe aus, const Objekte& o, const Wortlaut& label_pf, Farbe farbe = Farbe::ebene1);
/// The given sphere K in both forms.
void gegebene_kugel(Ausgabe aus, const Objekte& o);
/// The rule and the heading between the given objects and the results.
void ergebnisse_beginnen(Ausgabe aus);

}  // namespace lumarith::auswertung
