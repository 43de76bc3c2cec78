/*
 * Builds the page that explains the active tasks: first their sections from the method file, then
 * their worked solutions, one text line below the other. Two tables drive this, one from task to
 * the key of its section, the other from task to the function that computes its lines. Both are
 * walked from top to bottom, so their order, not that of the tasks in the state, is the order on
 * the page. A task may stand in just one of them and then contributes only that half.
 */
#include "results/rechenweg/rechenweg.h"

#include <array>

#include "results/rechenweg/loesungen.h"
#include "results/rechenweg/methodentext.h"

namespace lumarith::rechenweg {
namespace {

using enum Aufgabe;

// Distance in pixels of the first line from the left and the upper edge of the page.
constexpr double margin = 2;

struct Methode {
    Aufgabe aufgabe;
    const char* key;
};

// A key is compared with the beginning of each line, and the first match wins. "Gerade" also fits
// a line "Gerade und Punkt", so the section for the line alone has to stand earlier in the file.
// The colon in "Kugel:" keeps that key from matching "Kugel und Kugel:".
constexpr auto alle_methoden = std::to_array<Methode>({
    {punkt_zeichnen, "Punkt"},
    {strecke_zeichnen, "Strecke"},
    {kugel_punkt_zeichnen, "Kugel und Punkt"},
    {gerade_zeichnen, "Gerade"},
    {gerade_punkt_zeichnen, "Gerade und Punkt"},
    {gerade_gerade_zeichnen, "Gerade und Gerade"},
    {gerade_ebene_zeichnen, "Gerade und Ebene"},
    {gerade_kugel_zeichnen, "Gerade und Kugel"},
    {ebene_zeichnen, "Ebene"},
    {ebene_punkt_zeichnen, "Ebene und Punkt"},
    {sym_ebene_punkt_zeichnen, "Symmetrische E"},
    {ebene_ebene_zeichnen, "Ebene und Ebene"},
    {ebene_kugel_zeichnen, "Ebene und Kugel"},
    {kugel_zeichnen, "Kugel:"},
    {kugel_kugel_zeichnen, "Kugel und Kugel:"},
    {kugel_4_punkte_zeichnen, "Kugel durch 4 Punkte"},
    {skalar_produkt_zeichnen, "Skalarprodukt:"},
    {vektorprodukt_zeichnen, "Vektorprodukt:"},
    {spat_produkt_zeichnen, "Spatprodukt"},
    {dreiecksflaeche_zeichnen, "Dreiecksfläche"},
    {tetraeder_zeichnen, "Tetraeder"},
    {ellipse_mab_zeichnen, "Ellipse (M,a,b):"},
    {ellipse_ep_zeichnen, "Ellipse (e,P):"},
    {ellipse_hat_zeichnen, "Ellipse (a,t):"},
    {ellipse_mpq_zeichnen, "Ellipse (M,P,Q):"},
    {ellipse_fp_zeichnen, "Ellipse (F,P):"},
    {ellipse_ftp_zeichnen, "Ellipse (F,t,P):"},
    {ellipse_ft_zeichnen, "Ellipse (F,t):"},
    {ellipse_mat_zeichnen, "Ellipse (M,a,t):"},
    {ellipse_punkt_zeichnen, "Ellipse und Punkt:"},
    {ellipse_gerade_zeichnen, "Ellipse mit Gerade:"},
    {ellipse_ellipse_zeichnen, "Ellipse und Ellipse:"},
});

// The function gets all objects and picks out those its task uses. The title is only shown, and
// need not agree with the key of the method text.
struct Loesung {
    Aufgabe aufgabe;
    Lines (*ergebnisse)(const Objekte&);
    const char* titel;
    int leerzeilen_davor = 0;
};

constexpr auto alle_loesungen = std::to_array<Loesung>({
    {punkt_zeichnen, punkt_ergebnisse, "Punkt:", 1},
    {strecke_zeichnen, strecke_ergebnisse, "Strecke:", 1},
    {kugel_punkt_zeichnen, kugel_punkt_ergebnisse, "Kugel und Punkt"},
    {gerade_zeichnen, gerade_ergebnisse, "Gerade", 1},
    {gerade_punkt_zeichnen, gerade_punkt_ergebnisse, "Gerade und Punkt:"},
    {punkt_gerade_gerade_zeichnen, punkt_gerade_gerade_ergebnisse, "Punkt und zwei Geraden:"},
    {gerade_gerade_zeichnen, gerade_gerade_ergebnisse, "Gerade und Gerade"},
    {gerade_ebene_zeichnen, gerade_ebene_ergebnisse, "Gerade und Ebene"},
    {gerade_kugel_zeichnen, kugel_gerade_ergebnisse, "Kugel und Gerade"},
    {ebene_zeichnen, ebene_ergebnisse, "Ebene"},
    {ebene_punkt_zeichnen, ebene_punkt_ergebnisse, "Ebene und Punkt"},
    {ebene_ebene_zeichnen, ebene_ebene_ergebnisse, "Ebene und Ebene"},
    {ebene_kugel_zeichnen, ebene_kugel_ergebnisse, "Ebene und Kugel"},
    {kugel_zeichnen, kugel_ergebnisse, "Kugel"},
    {kugel_kugel_zeichnen, kugel_kugel_ergebnisse, "Kugel und Kugel"},
    {kugel_4_punkte_zeichnen, kugel_4_punkte_ergebnisse, "Kugel durch 4 Punkte:"},
    {skalar_produkt_zeichnen, skalar_produkt_ergebnisse, "Skalarprodukt"},
    {vektorprodukt_zeichnen, vektor_produkt_ergebnisse, "VektorProdukt"},
    {dreiecksflaeche_zeichnen, dreiecks_ergebnisse, "Dreiecksfläche"},
    {spat_produkt_zeichnen, spat_ergebnisse, "Spat"},
    {tetraeder_zeichnen, tetraeder_ergebnisse, "Tetraeder"},
});

/// The sections of all active tasks. The last of them says whether anything was found.
Anweisung anweisungen(const Zustand& zustand, const std::optional<std::string>& methoden) {
    // `found` stays false here, so the page also gets the closing red line, after the worked
    // solutions.
    if (!methoden) {
        return {"   Hilfedatei  " + std::string(methodendatei) + "  nicht gefunden !"};
    }
    Anweisung alle;
    for (const auto& [aufgabe, key] : alle_methoden) {
        if (zustand.aktiv(aufgabe)) {
            const Anweisung anweisung = anweisung_ausgeben(*methoden, key);
            alle.lines += anweisung.lines;
            alle.found = anweisung.found;
        }
    }
    return alle;
}

Lines erste_zeile(const char* titel) {
    return {farbig(Farbe::gerade1, titel), leer()};
}

// The blue heading is written even if no active task has an entry in the table.
Lines zwischen_ergebnisse_ausgeben(const Zustand& zustand) {
    Lines lines = farbig(Farbe::blue, "Zwischenergebnisse:");
    for (const auto& [aufgabe, ergebnisse, titel, leerzeilen_davor] : alle_loesungen) {
        if (zustand.aktiv(aufgabe)) {
            // The optional blank lines come first, so they separate a title from what stands above
            // it.
            lines += {leer(leerzeilen_davor), erste_zeile(titel), ergebnisse(zustand.objekte)};
        }
    }
    return lines;
}

}  // namespace

Page rechenverfahren_ausgeben(const Zustand& zustand, const std::optional<std::string>& methoden) {
    // The lines are a copy of their own and are extended below, while `found` keeps what the
    // search in the method file gave.
    auto [lines, found] = anweisungen(zustand, methoden);
    lines += zwischen_ergebnisse_ausgeben(zustand);
    if (!found) {
        lines += farbig(Farbe::red, "Hierzu ist keine weitere Hilfe implementiert !");
    }
    Page page(font_height);
    Pixel at{margin, margin};
    // Empty lines are put too and take up their height, which keeps the spacing: the third line
    // stands at y = 2 + 2 · 15 = 32.
    for (const auto& [text, farbe] : lines) {
        page.put(at, text, farbe);
        at.y += font_height;
    }
    return page;
}

}  // namespace lumarith::rechenweg
