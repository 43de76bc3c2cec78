/*
 * Connects menus, buttons and mouse input to one `Zustand` and turns that state back into
 * drawings, result pages, reports and prints. The constructor loads the settings first and then
 * builds the menus and axis buttons, whose callbacks later change the state or open dialogs and
 * windows. Drawing, results, dragging, stepping and saving each ask `dim_2()`: if it holds, they
 * work on the first task and the ellipse input `ellipsen_`, otherwise on the state in space.
 * `stelle_ellipse()` sets that first task for the ellipses.
 */
#include "mainwin/main_window.h"

#include "mainwin/aufgaben.h"
#include "mainwin/aufgaben_menue.h"
#include "mainwin/drehung_window.h"
#include "mainwin/einstellungen.h"
#include "mainwin/figures/figur.h"
#include "mainwin/menuehilfe.h"
#include "plane/affine/affin_window.h"
#include "plane/ellipse/ausgabe.h"
#include "plane/ellipse/bericht.h"
#include "plane/ellipse/figur.h"
#include "plane/ellipse/griffe.h"
#include "plane/triangle/dreieck_window.h"
#include "platform/drawing_view.h"
#include "platform/file_dialogs.h"
#include "platform/files.h"
#include "platform/help_viewer.h"
#include "platform/menu_help.h"
#include "platform/message_box.h"
#include "platform/page_view.h"
#include "platform/qt_text.h"
#include "results/bericht.h"
#include "results/ergebnisse.h"
#include "results/rechenweg/rechenweg_window.h"
#include "results/schritt.h"

namespace lumarith {

using namespace menu;

// `Frame` is constructed before the members, so its constructor can reach neither `zustand_` nor
// the overrides of this class. What needs them, such as the menus, is therefore set up in this
// body.
TLumMain::TLumMain(StateSignal& signal)
    : Frame(signal, "PROGRAMM: Analytische Geometrie-Vektorrechnung",
            {"Programm-ENDE", "Wollen Sie das Programm wirklich beenden ?"}),
      signal_(signal) {
    // If no bytes come back, the settings are read from an empty text, so `stelle_ein` runs in
    // either case. It runs before the menus are built from the options.
    const auto bytes = try_read_file(qt(einstellungsdatei), einstellungsdatei_laenge);
    zustand_.stelle_ein(einstellungen_lesen(bytes.value_or("")));
    set_menu(lum_menue());
    add_menu_help(*this, {hinweis, hilfekontext});
    set_buttons(datenmenue());
    connect(&drawing_view(), &DrawingView::right_clicked, this, &TLumMain::drehung);
}

// `front()` needs a task in the list, so `dim_2()` may hold only while `aufgaben` is not empty.
// The other methods that branch on `dim_2()` rest on the same rule.
Drawing TLumMain::drawing(int side) const {
    if (zustand_.dim_2()) {
        return ellipse::figur(zustand_.aufgaben.front(), ellipsen_.gegeben(), zustand_, side);
    }
    return figur(zustand_, side);
}

Palette TLumMain::drawing_palette() const {
    return init_colors(zustand_.ansicht.pinsel);
}

Page TLumMain::page() const {
    if (zustand_.dim_2()) {
        return ellipse::ausgabe(zustand_.aufgaben.front(), ellipsen_.gegeben(),
                                zustand_.ansicht.schrift_groesse);
    }
    return ergebnisse(zustand_);
}

Palette TLumMain::page_palette() const {
    return ergebnis_palette(zustand_.ansicht.pinsel);
}

// In the plane the drag comes from the ellipse input, which is why this method, unlike the drawing
// ones, is not const. In space no object is passed along, just the origin of the view.
Drag TLumMain::grab(Pixel mouse, int side) {
    if (zustand_.dim_2()) {
        return ellipse::greife(zustand_.aufgaben.front(), ellipsen_, zustand_.ansicht, mouse, side);
    }
    return with_origin({}, zustand_.ansicht.ursprung, mouse, side);
}

bool TLumMain::results_follow_drag() const {
    return zustand_.optionen.ell_erg_sof_akt;
}

// The plane branch steps a number of the ellipse input and then sets the vector texts anew from
// the objects. The space branch leaves the whole state to `schritt`.
void TLumMain::step(NumberId number, int delta) {
    if (zustand_.dim_2()) {
        ellipsen_.step(zustand_.aufgaben.front(), number, delta);
        zustand_.texte.set_all_vektorstrings(zustand_.objekte);
    } else {
        schritt(zustand_, number, delta);
    }
}

std::vector<MenuItem> TLumMain::lum_menue() {
    std::vector<MenuItem> menues =
        aufgaben_menues([this](Befehl befehl) { stelle_aufgabe(befehl, zustand_, dialogs()); });
    // The task menus arrive as a finished list, so the file menu has to be inserted before them,
    // while the rest is appended. The order of these statements is the order in the menu bar.
    menues.insert(menues.begin(), datei_menue());
    menues.push_back(zweidim_menue());
    menues.push_back(optionen_menue());
    // `cm_help` opens the window with the working, while `cm_hilfesystem` below opens the index of
    // the help viewer.
    menues.push_back(command(cm_help, "&Rechenweg", [this] { hilfe(); }));
    menues.push_back(command(cm_hilfesystem, "&Hilfe", [this] { HelpViewer::of(*this).show_index(); }));
    return menues;
}

MenuItem TLumMain::datei_menue() {
    // Runs the two single print commands one after the other, the drawing first, each with its own
    // title and question.
    const auto beides = [this] {
        drucke_zeichnung();
        drucke_daten();
    };
    // clang-format off
    return submenu("&Datei", {
        submenu("&Drucken", {
            command(cm_drucke_zeichnung, "nur &Zeichnug", [this] { drucke_zeichnung(); }),
            command(cm_drucke_daten, "nur &Ergebnisse", [this] { drucke_daten(); }),
            command(cm_drucke_zeichnung_daten, "Zeichung &und Ergebnisse", beides)}),
        command(cm_printer_init, "Drucker &einstellen", [this] { set_up_printer(); }),
        separator(),
        command(cm_daten_speichern, "Daten &speichern", [this] { save_report(bericht()); }),
        command(cm_daten_lesen, "Daten &lesen", [this] { list_file(*this); }),
        separator(),
        command(cm_einstellungen_speichern, "Einstellungen speichern", [this] { einstellungen_speichern(); }),
        separator(),
        command(cm_ende, "&Beenden", [this] { close(); })});
    // clang-format on
}

MenuItem TLumMain::zweidim_menue() {
    using enum Aufgabe;
    // The inner lambda copies `aufgabe`, because the menu item calls it long after this helper has
    // returned.
    const auto ellipse = [this](Befehl befehl, const char* text, Aufgabe aufgabe) {
        return command(befehl, text, [this, aufgabe] { stelle_ellipse(aufgabe); });
    };
    // Each pick creates another window and keeps no pointer to it, unlike `hilfe()`, which allows
    // one at a time.
    const auto oeffne_dreieck = [this] {
        (new dreieck::DreieckWindow(dreieck_, zustand_, signal_, this))->showMaximized();
    };
    const auto oeffne_affin = [this] {
        (new affin::AffinWindow(affin_, zustand_, signal_, this))->showMaximized();
    };
    // clang-format off
    return submenu("&2-dim.Geo.", {
        command(cm_dreieck, "Dreieck", oeffne_dreieck),
        separator(),
        submenu("Ellipse", {
            ellipse(cm_ellipse_mab, "Ellipse (aus M, a,b)", ellipse_mab_zeichnen),
            ellipse(cm_ellipse_ep, "Ellipse (Exzentr. u. Punkt)", ellipse_ep_zeichnen),
            ellipse(cm_ellipse_mpq, "Ellipse (M,  P,Q)", ellipse_mpq_zeichnen),
            ellipse(cm_ellipse_fp, "Ellipse (aus F, P)", ellipse_fp_zeichnen),
            ellipse(cm_ellipse_ftp, "Ellipse (aus F, P und Tan.Pkt)", ellipse_ftp_zeichnen),
            ellipse(cm_ellipse_ft, "Ellipse (aus F und Tangente)", ellipse_ft_zeichnen),
            ellipse(cm_ellipse_hat, "Ellipse (aus Halbachse a, T)", ellipse_hat_zeichnen),
            ellipse(cm_ellipse_mat, "Ellipse (aus M, a, Tangente)", ellipse_mat_zeichnen),
            separator(),
            ellipse(cm_ellipse_punkt, "Ellipse und Punkt", ellipse_punkt_zeichnen),
            ellipse(cm_ellipse_gerade, "Ellipse und Gerade", ellipse_gerade_zeichnen),
            ellipse(cm_ellipse_ellipse, "Ellipse und Ellipse", ellipse_ellipse_zeichnen)}),
        separator(),
        command(cm_aff_abb, "Aff.Abb", oeffne_affin)});
    // clang-format on
}

MenuItem TLumMain::optionen_menue() {
    // A reference, so that the toggles below are handed the fields of the state itself and not
    // those of a local copy.
    Optionen& o = zustand_.optionen;
    // Passed as a function and not as a value: the menu is built once, but the answer changes with
    // the task.
    const auto dim_2 = [this] { return zustand_.dim_2(); };
    const auto zehn_mehr = [this] {
        for (const Achse c : achsen) {
            zustand_.aendere_einheiten(c, 10);
        }
    };
    // clang-format off
    return submenu("&Optionen", {
        separator(),
        toggle(cm_punktlinien, "Punkthilfslinen", o.punktlinien_zeigen),
        separator(),
        toggle(cm_spur_punkte, "Gerade mit Spurpunkte", o.spur_punkte_zeigen),
        toggle(cm_projektionsgeraden, "Gerade mit Projektionsgeraden", o.projektionsgeraden_zeigen),
        separator(),
        toggle(cm_ebene_koord_punkte, "Koordinatenschnittpunkte", o.ebene_koord_punkte_zeigen),
        toggle(cm_quader_schnitte, "Quaderschnittpunkte", o.quader_schnitte_zeigen),
        toggle(cm_quaderdarst, "Ebene in Quaderdarst.", o.quader_darst_zeigen),
        toggle(cm_parameterdarst, "Ebene in Parameterdarst.", o.parameterdarst_zeigen),
        toggle(cm_spurgeradendarst, "Ebene in Spurgeradendarst.", o.spurgeradendarst_zeigen),
        separator(),
        toggle(cm_koord_schnitt, "Kugel mit Koord.schnittpkte", o.koord_schnitt_punkte_zeigen),
        toggle(cm_schnitt_kreis, "Schnittkreis (Ebene-Kugel)", o.schnittkreis_zeigen),
        separator(),
        command(cm_zehn_einheiten_mehr, "10 Einheiten mehr", zehn_mehr),
        command(cm_normiere_koord, "Normiere Koord.system", [this] { zustand_.normiere_koord(); }),
        separator(),
        toggle(cm_koord_gitter, "Koordinatengitter (nur 2-dim.)", o.koord_gitter_zeigen).only_if(dim_2),
        toggle(cm_konstruktion, "Konstruktion (Ellipse)", o.konstruktion_zeigen).only_if(dim_2),
        separator(),
        toggle(cm_ellerg_sof_akt, "Ergebnisse sofort aktualisieren", o.ell_erg_sof_akt),
        command(cm_einstellungen, "Einstellungen", [this] { frage_einstellungen(zustand_, dialogs()); })});
    // clang-format on
}

std::vector<AxisButton> TLumMain::datenmenue() {
    using enum AxisButton::Arrow;
    // Returns the callback for one button. Axis and step are copied into it, since these
    // parameters are gone by the time the button is pressed.
    const auto einheiten = [this](Achse c, int schritt) {
        return [this, c, schritt] { zustand_.aendere_einheiten(c, schritt); };
    };
    // The angle is read at the press and not when the button is made, so that turns add up. At an
    // angle of 20, a press hands 33 to `setze_drehwinkel`.
    const auto drehen = [this](Achse c) {
        return [this, c] { zustand_.setze_drehwinkel(c, zustand_.ansicht.drehwinkel[c] + 13); };
    };
    // clang-format off
    return {
        {162, "ex>", 'x', up, einheiten(Achse::x, 1)},
        {161, "ex<", 'x', down, einheiten(Achse::x, -1)},
        {164, "ey>", 'y', up, einheiten(Achse::y, 1)},
        {163, "ey<", 'y', down, einheiten(Achse::y, -1)},
        {166, "ez>", 'z', up, einheiten(Achse::z, 1)},
        {165, "ez<", 'z', down, einheiten(Achse::z, -1)},
        {170, "drehe_x", 'x', turn, drehen(Achse::x)},
        {171, "drehe_y", 'y', turn, drehen(Achse::y)},
        {172, "drehe_z", 'z', turn, drehen(Achse::z)},
    };
    // clang-format on
}

// The list is replaced whatever the answer: by this one task if `frage` returns true, by an empty
// list if not. A refused dialog thus also drops the task that was set before. Until `frage`
// returns, the old list stays in place.
void TLumMain::stelle_ellipse(Aufgabe aufgabe) {
    zustand_.aufgaben = ellipsen_.frage(aufgabe, dialogs()) ? std::vector{aufgabe} : std::vector<Aufgabe>{};
}

// Chooses its source as `page()` does, so the saved report and the results on the screen belong to
// the same task.
Report TLumMain::bericht() const {
    if (zustand_.dim_2()) {
        return ellipse::bericht(zustand_.aufgaben.front(), ellipsen_.gegeben());
    }
    return save_daten(zustand_);
}

// Paper gets the palette for the white brush whatever brush the view uses, so a print can differ
// in colour from `drawing_palette()`.
void TLumMain::drucke_zeichnung() {
    print_drawing({"Screendump", "Zeichnung jetzt drucken ?"}, init_colors(Pinsel::white));
}

void TLumMain::drucke_daten() {
    print_page({"Datendump", "Ergebnisse jetzt drucken ?"});
}

// The writer is given `einheitens` and nothing else, so options that were toggled and the current
// view are not handed to it.
void TLumMain::einstellungen_speichern() {
    const std::string bytes = einstellungen_schreiben(zustand_.einheitens);
    // The note appears only if `reporting_errors` returns true. Its text spells out the file name
    // and does not follow `einstellungsdatei`, so a new name has to be changed in both.
    if (reporting_errors(*this, [&] { replace_file(qt(einstellungsdatei), bytes); })) {
        show_note(*this, {"Einstellungen speichern",
                          "Einstellungen sind gespeichert\nin der Datei: LUMARITH.INI .\n\n"
                          "Diese Datei bitte nicht löschen !"});
    }
}

// The `QPointer` turns null once the window is destroyed, and only then does another call create a
// new one. While it exists, a call changes nothing.
void TLumMain::hilfe() {
    if (helpwindow_.isNull()) {
        helpwindow_ = new rechenweg::THelp(zustand_, signal_, *this);
        helpwindow_->show();
    }
}

// The dialog lives on the stack, which works because `exec()` returns only after it is closed.
void TLumMain::drehung() {
    TScroll dialog(zustand_, signal_, this);
    // Over the results, where it does not hide what it turns.
    dialog.adjustSize();
    // Lays the centre of the dialog on that of the page. This needs the final size, hence
    // `adjustSize()` first. With the page centre at (1000, 500) on the screen and a dialog of 200
    // by 100, whose centre is (99, 49), the dialog moves to (901, 451).
    dialog.move(page_view().mapToGlobal(page_view().rect().center()) - dialog.rect().center());
    dialog.exec();
}

}  // namespace lumarith
