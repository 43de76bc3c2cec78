/*
 * Connects a frame of the affine maps to the module state. Menu commands change that state through
 * dialogs, direct calls or toggles, and the overrides read it again to build the drawing and the
 * results page. The window owns no map data: it holds references to AffZustand and Zustand, so
 * both must outlive it, and windows built on the same two objects show the same map. Dragging and
 * stepping a number go the same way, by changing the shared state rather than the picture.
 */
#include "plane/affine/affin_window.h"

#include "plane/affine/ausgabe.h"
#include "plane/affine/eingabe.h"
#include "plane/affine/griffe.h"
#include "plane/affine/hilfsmittel.h"
#include "plane/affine/klick.h"
#include "plane/affine/zeichnung.h"

namespace lumarith::affin {

using namespace menu;

// The base class is constructed before aff_ and zustand_ are bound, so everything that needs them
// waits for the body. The state is set up first, and the menus, which refer to its options, are
// built on it afterwards.
AffinWindow::AffinWindow(AffZustand& aff, Zustand& zustand, StateSignal& signal, QWidget* parent)
    : Frame(signal, "Affine Abbildungen", {"Achtung !", "Programmteil:\n Affine Abbildungen schließen ?"},
            parent),
      aff_(aff),
      zustand_(zustand) {
    init_affine_abb(aff_, zustand_);
    set_menu({datei_menu(), abbildungen_menu(), objekte_menu(), hilfsmittel_menu(), optionen_menu()});
    set_buttons(einheiten().buttons(101));
}

// Computed from the state on each call and not cached here, so a change needs no invalidation in
// this class.
Drawing AffinWindow::drawing(int side) const {
    return zeichnung(aff_, zustand_, side);
}

// The screen palette depends on the brush of the view. Printing does not use it but passes its
// own, see datei_menu.
Palette AffinWindow::drawing_palette() const {
    return init_colors(zustand_.ansicht.pinsel);
}

Page AffinWindow::page() const {
    return ergebnisse(aff_);
}

Palette AffinWindow::page_palette() const {
    return ergebnis_palette(zustand_.ansicht.pinsel);
}

// Gets the view along with the state because the mouse arrives in pixels, while the objects live
// in plane coordinates.
Drag AffinWindow::grab(Pixel mouse, int side) {
    return greife(aff_, zustand_.ansicht, mouse, side);
}

// This is the option behind menu item 712. It is read at each call, so switching it needs no
// further notice to the frame.
bool AffinWindow::results_follow_drag() const {
    return aff_.optionen.daten_aktualisieren;
}

// The number is one of the identifiers that auswertung attaches to the printed values. For the
// line these are NumberId(Objekt::gerade) for the x coefficient, then one more for y and two more
// for the right side.
void AffinWindow::step(NumberId number, int delta) {
    aendere_zahl(aff_, number, delta);
}

MenuItem AffinWindow::datei_menu() {
    // Paper gets the white palette whatever brush the screen uses.
    const auto zeichnung_drucken = [this] {
        print_drawing(modul_druckauftrag(), init_colors(Pinsel::white));
    };
    const auto daten_drucken = [this] { print_page(modul_druckauftrag()); };
    // Captures by copy on purpose: the two lambdas are locals of this function, while the command
    // runs long after it has returned. The copies hold only the window pointer.
    const auto beides_drucken = [=] {
        zeichnung_drucken();
        daten_drucken();
    };
    return submenu("Datei",
                   {
                       command(101, "Daten speichern", [this] { save_report(save_aff_daten(aff_)); }),
                       separator(),
                       submenu("Drucken",
                               {
                                   command(102, "nur Zeichnung", zeichnung_drucken),
                                   command(103, "nur Ergebnisse", daten_drucken),
                                   command(104, "Zeichung u. Ergebnisse", beides_drucken),
                               }),
                       separator(),
                       command(105, "Druckereinrichtung", [this] { set_up_printer(); }),
                       separator(),
                       command(110, "Beenden", [this] { close(); }),
                   });
}

// The first part edits maps 1 to 3 by their equations, the second defines a map by points, the
// third derives one from others, and the last offers ready-made normal forms.
MenuItem AffinWindow::abbildungen_menu() {
    std::vector<MenuItem> normalformen;
    for (const Vorlage& vorlage : vorlagen()) {
        // The map is copied into the command, since the loop variable is gone when the item is
        // chosen. Choosing it replaces whatever map 1 was.
        normalformen.push_back(command(vorlage.command, vorlage.text,
                                       [this, abb = vorlage.abb] { aff_.setze_abbildung(1, abb); }));
    }
    // The first three items need their own lambdas because eingabe_abb also takes the number of
    // the map. befehl accepts only functions of exactly the state and the dialogs.
    return submenu("Abbildungen",
                   {
                       command(201, "Abbildung_1", [this] { eingabe_abb(aff_, dialogs(), 1); }),
                       command(202, "Abbildung_2", [this] { eingabe_abb(aff_, dialogs(), 2); }),
                       command(203, "Abbildung_3", [this] { eingabe_abb(aff_, dialogs(), 3); }),
                       separator(),
                       befehl(204, "Punkt - Bildpunkte", eingabe_aff_p3),
                       befehl(205, "Punkte, Fixpunkte", eingabe_aff_pf),
                       befehl(206, "Punkte, Fixpunktgerade", eingabe_aff_pg),
                       separator(),
                       befehl(401, "Inverse einer Abb.", inverse),
                       befehl(402, "Verkettung zweier Abb.", verkettung),
                       separator(),
                       submenu("Normalformen", normalformen),
                   });
}

// The items stand in the order in which the user sees them. The numbers only identify commands,
// which is why 306 can come before 305.
MenuItem AffinWindow::objekte_menu() {
    return submenu("Objekte",
                   {
                       befehl(301, "Punkt ->Bildpunkt", eingabe_punkt),
                       befehl(302, "Dreieck -> Bilddreieck", eingabe_dreieck),
                       befehl(303, "Gerade -> BildGerade", eingabe_gerade_aff),
                       separator(),
                       submenu("Kreis -> Bildkreis",
                               {
                                   befehl(304, "geg: Mittelpunkt und Radius", eingabe_kreis_aff),
                                   befehl(306, "geg: Mittelpunkt und Kreispunkt", eingabe_kreis_m_p),
                               }),
                       separator(),
                       befehl(305, "Bildpunkt -> Urbildpunkt", eingabe_bild_punkt),
                   });
}

MenuItem AffinWindow::hilfsmittel_menu() {
    return submenu("Hilfsmittel", {
                                      befehl(601, "Matrix * Vektor", eingabe_matrix_vektor),
                                      befehl(602, "Matrix * Matrix", eingabe_matrix_matrix),
                                      befehl(603, "Inverse Matrix", eingabe_matrix_inverse),
                                      befehl(604, "Charkteristische Gln.", eingabe_charakter),
                                  });
}

MenuItem AffinWindow::optionen_menu() {
    AffOptionen& optionen = aff_.optionen;
    // Passed as functions and not as values, so that the answer comes from the state at the time
    // of asking. A map entered by its matrix has no defining points, and an item for them would
    // have nothing to show.
    const auto durch_punkte_gegeben = [this] { return aff_.vorgabe.has_value(); };
    const auto dreieck_gegeben = [this] { return aff_.dreieck.has_value(); };
    return submenu(
        "Optionen",
        {
            toggle(701, "Fixgeradenbüschel", optionen.geraden_bueschel_zeigen),
            toggle(702, "Koordinatengitter", zustand_.optionen.koord_gitter_zeigen),
            toggle(712, "Ergebnisse sofort aktualisieren", optionen.daten_aktualisieren),
            separator(),
            toggle(703, "Konstruktion zeigen", optionen.konstruktion_ein),
            toggle(705, "Normalform der Aff.Abbildung", optionen.normal_form_zeigen),
            toggle(706, "Def.Punkte der Abb. zeigen", optionen.def_punkte_zeigen)
                .only_if(durch_punkte_gegeben),
            toggle(707, "Invariantes Rechtwinkelpaar", optionen.rechtwinkel_paar_zeigen),
            toggle(708, "Inverse Abb. ausgeben", optionen.inverse_abb_zeigen),
            separator(),
            toggle(709, "Dreieckswinkel ausgeben", optionen.dreieckswinkel_zeigen).only_if(dreieck_gegeben),
            separator(),
            command(704, "Normiere Koordinatensystem", [this] { einheiten().normiere_koord(); }),
            command(711, "10 Einheiten mehr", [this] { einheiten().e10_mehr(); }),
            separator(),
            command(710, "Einstellungen", [this] { aff_einstellungen(aff_, dialogs(), zustand_.ansicht); }),
        });
}

// A plain function pointer is enough here and can be copied into the command without any question
// of lifetime. The dialogs are fetched when the command runs, not when the menu is built.
MenuItem AffinWindow::befehl(int number, std::string text, void (*run)(AffZustand&, Dialogs&)) {
    return command(number, std::move(text), [this, run] { run(aff_, dialogs()); });
}

// Built anew for each use from the shared view and the texts of the units, so the window has no
// further member to keep in step.
Einheitenbefehle AffinWindow::einheiten() {
    return {zustand_.ansicht, aff_.texte.einheiten};
}

}  // namespace lumarith::affin
