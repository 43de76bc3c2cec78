/*
 * Writes the blocks that several sections share: trace points and lines, projected lines, axis
 * points, and the cuts of a sphere or a box. A block with a switch tests it itself, so callers
 * need not ask first. The geometry mostly comes back as optional values, and an item that does not
 * exist is left out while the heading stays.
 */
#include "results/bloecke.h"

#include "core/kandidaten.h"
#include "core/quader.h"
#include "core/spuren.h"
#include "results/formen.h"

namespace lumarith::auswertung {
namespace {

// The axis null is the one whose coordinate is zero, and so selects both the coordinate plane and
// the index in the label. The plane z = 5 has no trace line in z = 0, so nothing is written for it
// there.
void spurgerade_ausgeben(Ausgabe aus, const Ebene& e, Achse null, Farbe farbe) {
    if (const auto g = spurgerade(e, null)) {
        gerade_ausgeben(aus, "P" + ebenen_index(null) + ":x=", *g, farbe);
        aus.text(gerade_koord_form(*g));
    }
}

// A plane parallel to an axis has no single point on it: z = 5 yields one for the z axis alone,
// (0,0,5).
void achsenpunkte_ausgeben(Ausgabe aus, const Ebene& e, Farbe farbe) {
    for (const Achse achse : achsen) {
        if (const auto s = achsenpunkt(e, achse)) {
            punkt_ausgeben(aus, " " + achsenpunkt_name(achse), *s, farbe);
        }
    }
}

}  // namespace

void spurpunkte_ausgeben(Ausgabe aus, const Optionen& optionen, const Wortlaut& titel, const Gerade& g) {
    if (!optionen.spur_punkte_zeigen) {
        return;
    }
    aus.text(titel);
    for (const Achse null : koordinatenebenen) {
        if (const auto s = spurpunkt(g, null)) {
            const std::string name = "S" + ebenen_index(null);
            punkt_ausgeben(aus, {name, " " + name}, *s, Farbe::spurpunkt);
        }
    }
    // Stands behind the early return, so with the option off the report gets no stray empty line.
    aus.im_bericht().line_feed();
}

void projektionsgeraden_ausgeben(Ausgabe aus, const Optionen& optionen, const Wortlaut& titel,
                                 const Gerade& g) {
    if (!optionen.projektionsgeraden_zeigen) {
        return;
    }
    aus.text(titel);
    for (const Achse null : koordinatenebenen) {
        aus.zeile({"", " "}, gerade_koord_form(projektionsgerade(g, null)), Farbe::lot_gerade);
    }
    aus.absatz();
}

void alle_spurgeraden_ausgeben(Ausgabe aus, const Optionen& optionen, const Ebene& e,
                               const Wortlaut& titel_geraden, const Wortlaut& titel_punkte, Farbe farbe) {
    if (optionen.spurgeradendarst_zeigen) {
        aus.text(titel_geraden);
        for (const Achse null : achsen) {
            spurgerade_ausgeben(aus, e, null, farbe);
        }
        aus.line_feed();
    }
    if (optionen.ebene_koord_punkte_zeigen) {
        aus.text(titel_punkte);
        achsenpunkte_ausgeben(aus, e, farbe);
    }
}

void kugel_koord_schnitte_ausgeben(Ausgabe aus, const Optionen& optionen, const Kugel& k, Farbe farbe) {
    if (!optionen.koord_schnitt_punkte_zeigen) {
        return;
    }
    aus.text("Kugelschnitt mit Koordinatenebenen:");
    for (const Achse null : koordinatenebenen) {
        if (const auto kreis = koord_kreis(k, null)) {
            punkt_ausgeben(aus, " M" + ebenen_index(null), kreis->m, farbe);
            aus.zahl(" r" + ebenen_index(null) + "=", kreis->r, farbe);
        }
    }
}

void quaderschnittpunkte_ausgeben(Ausgabe aus, const Zustand& z) {
    if (!z.optionen.quader_schnitte_zeigen) {
        return;
    }
    aus.text(" Quaderschnittpunkte von E");
    const auto quader = quader_schnitt(z.objekte.e1, z.ansicht.einheiten);
    // The heading hangs on one option; the corners also need a second one and a section that
    // exists.
    if (quader && z.optionen.quader_darst_zeigen) {
        z_punkte_ausgeben(aus, quader->z, Farbe::ebene1);
    }
    // The page gets no closing rule here; a section that wants one draws it itself.
    aus.im_bericht().underline();
}

void z_punkte_ausgeben(Ausgabe aus, const std::vector<Vektor>& punkte, Farbe farbe) {
    for (std::size_t i = 0; i < punkte.size(); ++i) {
        punkt_ausgeben(aus, " " + z_name(i), punkte[i], farbe);
    }
}

}  // namespace lumarith::auswertung
