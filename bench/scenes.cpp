/*
 * Builds the scenes that the frame benchmarks paint, one list for each kind. Each builder sets up
 * a state with all options on, multiplies its example objects by the scale, and wraps them in two
 * closures, one for the drawing and one for the page. The closures hold copies, so a scene stays
 * valid after its builder has returned and can be painted any number of times.
 */
#include "scenes.h"

#include "mainwin/figures/figur.h"
#include "plane/affine/ausgabe.h"
#include "plane/affine/eingabe.h"
#include "plane/affine/zeichnung.h"
#include "plane/ellipse/ausgabe.h"
#include "plane/ellipse/figur.h"
#include "plane/triangle/ausgabe.h"
#include "plane/triangle/zeichnung.h"
#include "results/ergebnisse.h"

namespace lumarith {
namespace {

Zustand all_options_on(const Strain& strain) {
    Zustand z;
    z.optionen = {true, true, true, true, true, true, true, true,
                  true, true, true, true, true, true, true, true};
    z.stelle_ein({.einheiten = {strain.units, strain.units, strain.units}, .drehwinkel = strain.angles});
    return z;
}

// Both ends are included. This relies on the enumerators being numbered without gaps and in order:
// a task inserted between the ends joins the benchmark by itself, one placed outside them does
// not. From `punkt_zeichnen` to `lin_abh_zeichnen` it gives the numbers 0 to 25, so 26 tasks.
std::vector<Aufgabe> tasks(Aufgabe first, Aufgabe last) {
    std::vector<Aufgabe> all;
    for (int i = static_cast<int>(first); i <= static_cast<int>(last); ++i) {
        all.push_back(static_cast<Aufgabe>(i));
    }
    return all;
}

std::string name_of(Aufgabe task) {
    return "Aufgabe " + std::to_string(static_cast<int>(task));
}

}  // namespace

std::vector<Scene> space(const Strain& strain) {
    // Multiplies points and the constants of the planes, but not the directions of the lines or
    // the normals. If x grows by k in n·x = d, then d grows by k and n stays: at a scale of 1e9
    // the first plane keeps {1, 2, 2} and gets d = 14e9.
    const double k = strain.scale;
    Zustand z = all_options_on(strain);
    z.objekte = {.p = k * Vektor{2, 7, 6},
                 .q = k * Vektor{5, 1, 2},
                 .r = k * Vektor{1, 5, 1},
                 .s = k * Vektor{1, 1, 5},
                 .g1 = {k * Vektor{1, 2, 3}, {1, 2, -1}},
                 .g2 = {k * Vektor{4, 1, 2}, {-1, 1, 2}},
                 .e1 = Ebene::koord_param_ebene({1, 2, 2}, 14 * k),
                 .e2 = Ebene::koord_param_ebene({2, -1, 3}, 9 * k),
                 .k1 = Kugel::kugel_m_koord(k * Vektor{2, 3, 3}, 4 * k),
                 .k2 = Kugel::kugel_m_koord(k * Vektor{3, 4, 2}, 4.5 * k),
                 .v = {k * Vektor{4, 1, 0}, k * Vektor{1, 5, 1}, k * Vektor{0, 1, 4}, k * Vektor{3, 3, 3}},
                 .anz_vekt = 4};
    std::vector<Scene> scenes;
    for (const Aufgabe task : tasks(Aufgabe::punkt_zeichnen, Aufgabe::lin_abh_zeichnen)) {
        // The state is reused from pass to pass. The closures below copy it as it is now, so each
        // scene keeps its own task; captured by reference, they would refer to a local variable
        // that is gone after the return.
        z.aufgaben = {task};
        scenes.push_back(
            {name_of(task), [z](int side) { return figur(z, side); }, [z] { return ergebnisse(z); }});
    }
    return scenes;
}

std::vector<Scene> ellipses(const Strain& strain) {
    const double k = strain.scale;
    const Zustand z = all_options_on(strain);
    // One set of data serves all the tasks. In the line `g` just the third number is scaled, as
    // with the planes in space.
    const ellipse::Gegeben given{.e1 = {{}, 6 * k, 4 * k},
                                 .e2 = {{}, 3 * k, 7 * k},
                                 .e = 4 * k,
                                 .p = {5 * k, 3 * k},
                                 .q = {2 * k, 4 * k},
                                 .f1 = {4 * k, 0},
                                 .f2 = {-4 * k, 0},
                                 .g = {1, 2, 11 * k}};
    std::vector<Scene> scenes;
    for (const Aufgabe task : tasks(Aufgabe::ellipse_mab_zeichnen, Aufgabe::ellipse_ellipse_zeichnen)) {
        scenes.push_back({name_of(task), [=](int side) { return ellipse::figur(task, given, z, side); },
                          [=] { return ellipse::ausgabe(task, given, z.ansicht.schrift_groesse); }});
    }
    return scenes;
}

// There is no task to choose here, so the list has a single scene.
std::vector<Scene> triangles(const Strain& strain) {
    const double k = strain.scale;
    const Zustand z = all_options_on(strain);
    const dreieck::Daten daten{.dreieck = {{{-7 * k, -4 * k}, {8 * k, -3 * k}, {-2 * k, 7 * k}}},
                               .linien = {true, true, true, true, true, true}};
    return {{"Dreieck", [=](int side) { return dreieck::zeichnung(daten, z, side); },
             [=] { return dreieck::ausgabe_der_daten(daten); }}};
}

std::vector<Scene> affine_maps(const Strain& strain) {
    const double k = strain.scale;
    const Zustand z = all_options_on(strain);
    // Not const, because each pass of the loop below puts another map into it.
    affin::AffZustand aff{.punkt = {2 * k, 3 * k},
                          .punkt_abbilden = true,
                          .dreieck = {{{{k, k}, {4 * k, 2 * k}, {2 * k, -3 * k}}}},
                          .gerade = {{1, 2, 3 * k}},
                          .kreis = {{{-2 * k, k}, 2 * k}},
                          .bild_punkt = {{-3 * k, -4 * k}},
                          .optionen = {true, true, true, true, true, true, true, true}};
    std::vector<Scene> scenes;
    for (const affin::Vorlage& preset : affin::vorlagen()) {
        // Must come before the closures are made, since they copy `aff` with the map that it holds
        // at that moment. The next pass then replaces the map without touching the earlier scenes.
        aff.setze_abbildung(1, preset.abb);
        scenes.push_back({preset.text, [=](int side) { return affin::zeichnung(aff, z, side); },
                          [=] { return affin::ergebnisse(aff); }});
    }
    return scenes;
}

}  // namespace lumarith
