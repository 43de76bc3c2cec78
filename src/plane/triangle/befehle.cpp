/*
 * Carries out the commands that change the triangle, its options and its special lines. The
 * dialogs work on copies and take them over only when accepted. Drags and clicks build a new
 * triangle and hand it to `verschiebe_ecken`, which decides whether it replaces the old one. The
 * numeric vertices and their dialog texts are both kept in `Daten`, so each path that changes the
 * vertices has to write both.
 */
#include "plane/triangle/befehle.h"

#include <algorithm>
#include <iterator>

#include "plane/plot.h"

namespace lumarith::dreieck {
namespace {

Form::Element punktzeile(const char* anfang, TPunkt2s& texte) {
    return form::row({anfang, form::field(texte.x.text), "/", form::field(texte.y.text), ")"});
}

void verschiebe_ecken(Daten& daten, const Dreieck& neu) {
    if (ecken_verschieden(neu)) {
        daten.dreieck = neu;
    }
    // Runs even if the new triangle was refused, so the texts always match the triangle that is in
    // force.
    for (const Ecke e : ecken) {
        daten.dreieck_data[e] = als_text(daten.dreieck[e]);
    }
}

}  // namespace

void init_dreieck_daten(Daten& daten, Zustand& zustand) {
    // Saved first, because the next assignment resets all of `Daten`. It assigns in place, so
    // references to its members remain valid.
    const BesondereLinien linien = daten.linien;
    daten = {};
    daten.linien = linien;
    daten.schriftgrad_wahl = zustand.einheitens.schrift_groesse;
    zustand.optionen.koord_gitter_zeigen = true;
    zustand.ansicht.ursprung2 = standard_ursprung2;
}

void eingabe(Daten& daten, Dialogs& dialogs) {
    // A copy for the fields to write to, so that a cancelled dialog leaves the data as they were.
    auto texte = daten.dreieck_data;
    const Form dialog{"Eingabe: Dreieck",
                      {punktzeile("Punkt A(", texte[0]), punktzeile("Punkt B(", texte[1]),
                       punktzeile("Punkt C(", texte[2])}};
    if (!dialogs.ask(dialog, eingabefehler())) {
        return;
    }
    daten.dreieck_data = texte;
    for (const Ecke e : ecken) {
        // Takes the vertices as typed, without the test for different vertices that drags and
        // clicks go through.
        daten.dreieck[e] = texte[e].wert();
    }
}

void optionen(Daten& daten, Zustand& zustand, Dialogs& dialogs) {
    bool gitter = zustand.optionen.koord_gitter_zeigen;
    Einheitentexte einheiten = daten.einheitentexte;
    int schriftgrad = daten.schriftgrad_wahl;
    const Form dialog{"Optionen",
                      {
                          form::check_box("Koordinatengitter", gitter),
                          form::row({"Einheiten x-Achse", form::field(einheiten.x)}),
                          form::row({"Einheiten y-Achse", form::field(einheiten.y)}),
                          schriftgrad_wahl(schriftgrad),
                      }};
    // The check reads the edited copies by reference. `uebernimm` below expects texts that have
    // passed it.
    if (!dialogs.ask(dialog, eingabefehler(), [&] { return einheiten.gueltig(); })) {
        return;
    }
    zustand.optionen.koord_gitter_zeigen = gitter;
    Einheitenbefehle(zustand.ansicht, daten.einheitentexte).uebernimm(einheiten);
    daten.ds_grad = daten.schriftgrad_wahl = schriftgrad;
}

void alles_zeigen(BesondereLinien& linien) {
    // Read before the assignment overwrites it. The last of the seven values is `zeige_alles`
    // itself, so the next call does the opposite; a new field needs its own entry here.
    const bool an = !linien.zeige_alles;
    linien = {an, an, an, an, an, an, an};
}

Drag greife(Daten& daten, Ansicht& ansicht, Pixel maus, int side) {
    std::vector<Ecke> gegriffen;
    std::ranges::copy_if(ecken, std::back_inserter(gegriffen),
                         [&](Ecke e) { return Massstab(ansicht, side).trifft(maus, daten.dreieck[e]); });
    Drag drag;
    if (!gegriffen.empty()) {
        // The list is captured by value, since it is a local that ends with this function, while
        // the data and the view must outlive the drag. The scale is built anew at each move
        // because origin and units may have changed.
        drag.move = [&daten, &ansicht, side, gegriffen](Pixel ziel) {
            Dreieck neu = daten.dreieck;
            for (const Ecke e : gegriffen) {
                neu[e] = Massstab(ansicht, side).punkt_verschieben(ziel);
            }
            verschiebe_ecken(daten, neu);
        };
    }
    // With no vertex under the mouse the drag has no move of its own yet, and the origin may still
    // be taken hold of.
    return with_origin(drag, ansicht.ursprung2, maus, side);
}

void aendere_zahl(Daten& daten, NumberId zahl, int delta) {
    Dreieck neu = daten.dreieck;
    TPunkt2& p = neu.at(static_cast<Ecke>(zahl.object<Eckpunkt>()));
    // Index 0 of the pair is x, any other index y.
    double& koordinate = zahl.index() == 0 ? p.x : p.y;
    koordinate = summe(koordinate, delta);
    verschiebe_ecken(daten, neu);
}

}  // namespace lumarith::dreieck
