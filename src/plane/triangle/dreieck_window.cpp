/*
 * Connects the triangle module to its window: menus and buttons call the commands, and the
 * overrides supply drawing, results and palettes from the current data. The window owns neither
 * `Daten` nor `Zustand` but holds references, so both must outlive it. Drawing and page are
 * computed afresh at each call, and nothing derived is stored here.
 */
#include "plane/triangle/dreieck_window.h"

#include "plane/triangle/ausgabe.h"
#include "plane/triangle/befehle.h"
#include "plane/triangle/zeichnung.h"

namespace lumarith::dreieck {

using namespace menu;

DreieckWindow::DreieckWindow(Daten& daten, Zustand& zustand, StateSignal& signal, QWidget* parent)
    : Frame(signal, "D R E I E C K", {"Dreieck beenden", "Programmteil: Dreieck schliessen ?"}, parent),
      daten_(daten),
      zustand_(zustand) {
    // Resets the data that all frames of the module share, so opening a second window also resets
    // the triangle seen in the first.
    init_dreieck_daten(daten_, zustand_);
    set_menu({dreieck_menue(), linien_menue(), optionen_menue()});
    // Takes the numbers 151 to 154, which no menu entry below uses.
    set_buttons(einheiten().buttons(151));
}

Drawing DreieckWindow::drawing(int side) const {
    return zeichnung(daten_, zustand_, side);
}

Palette DreieckWindow::drawing_palette() const {
    return set_color_normal();
}

Page DreieckWindow::page() const {
    return ausgabe_der_daten(daten_);
}

Palette DreieckWindow::page_palette() const {
    // The same colours as the drawing, but on dark grey.
    return set_color_normal().auf(dunkelgrau);
}

Drag DreieckWindow::grab(Pixel mouse, int side) {
    return greife(daten_, zustand_.ansicht, mouse, side);
}

bool DreieckWindow::results_follow_drag() const {
    // Read at each call, so the menu entry 305 takes effect without further steps.
    return daten_.akt_sofort;
}

void DreieckWindow::step(NumberId number, int delta) {
    aendere_zahl(daten_, number, delta);
}

MenuItem DreieckWindow::dreieck_menue() {
    const auto zeichnung_drucken = [this] { print_drawing(modul_druckauftrag(), set_color_print()); };
    const auto daten_drucken = [this] { print_page(modul_druckauftrag()); };
    // Copies the two actions above. They are locals of this function, and the menu runs them long
    // after it has returned, so a capture by reference would dangle.
    const auto beides_drucken = [=] {
        zeichnung_drucken();
        daten_drucken();
    };
    // clang-format off
    return submenu("&Dreieck", {
        command(101, "&Eingabe", [this] { eingabe(daten_, dialogs()); }),
        separator(),
        submenu("&Drucken", {
            command(411, "&Zeichnung drucken", zeichnung_drucken),
            command(412, "&Ergebnissse drucken", daten_drucken),
            command(413, "Zeichnung &u. Ergebn.", beides_drucken)}),
        command(416, "Druckereinrichtung", [this] { set_up_printer(); }),
        separator(),
        command(415, "Daten speichern", [this] { save_report(save_daten(daten_)); }),
        separator(),
        command(102, "&Beenden", [this] { close(); })});
    // clang-format on
}

MenuItem DreieckWindow::linien_menue() {
    // Refers to the member of the shared data, not to a local copy. The last entry may therefore
    // capture it by reference and use it after this function has ended.
    BesondereLinien& linien = daten_.linien;
    // clang-format off
    return submenu("&bes. Linien u. Punkte", {
        toggle(502, "&Seitenmitten", linien.seitenmitten_zeigen),
        toggle(503, "Seiten&halbierende", linien.seitenhalbierende_zeigen),
        toggle(504, "&MIttelsenkrechte", linien.mittelsenkrechte_zeigen),
        toggle(505, "&Höhen", linien.hoehen_zeigen),
        toggle(506, "&Winkelhalbierende", linien.winkelhalbierende_zeigen),
        toggle(507, "&Eulergerade", linien.eulergerade_zeigen),
        separator(),
        command(508, "&alle bes. Linien", [&linien] { alles_zeigen(linien); })});
    // clang-format on
}

// The unit commands ask for a new `Einheitenbefehle` at each use, while the toggles are tied
// directly to the flags in `Daten` and `Zustand`.
MenuItem DreieckWindow::optionen_menue() {
    // clang-format off
    return submenu("Optionen", {
        toggle(305, "Ergebnisse &sofort aktualisieren", daten_.akt_sofort),
        separator(),
        command(302, "&Normiere Koordinatensystem", [this] { einheiten().normiere_koord(); }),
        command(303, "10 Ein&heiten mehr", [this] { einheiten().e10_mehr(); }),
        separator(),
        toggle(304, "&Koordinatengitter", zustand_.optionen.koord_gitter_zeigen),
        command(301, "&Einstellungen", [this] { optionen(daten_, zustand_, dialogs()); })});
    // clang-format on
}

// Returned by value, as it holds just two pointers. It pairs the view's units with this module's
// dialog texts, so buttons and menu keep both in step.
Einheitenbefehle DreieckWindow::einheiten() {
    return {zustand_.ansicht, daten_.einheitentexte};
}

}  // namespace lumarith::dreieck
