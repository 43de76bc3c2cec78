/*
 * Builds states for the tests of results and prints the pane and the report side by side as text,
 * so that one expectation covers both. A state goes through ergebnisse and save_daten, each result
 * becomes a list of lines, and verbunden puts the two lists together.
 */
#include "results/beispiel.h"

#include <algorithm>
#include <sstream>

#include <gtest/gtest.h>

#include "core/charset.h"
#include "results/bericht.h"
#include "results/ergebnisse.h"

namespace lumarith {
namespace {

using Zeilen = std::vector<std::string>;

Zeilen fenster(const Zustand& z) {
    // Looked up with at, so a run in a colour missing from the map throws.
    const std::map<Farbe, std::string> rand{
        {Farbe::underline, "   "},   {Farbe::gerade1, "g1 "},    {Farbe::gerade2, "g2 "},
        {Farbe::ebene1, "e1 "},      {Farbe::ebene2, "e2 "},     {Farbe::kugel1, "k1 "},
        {Farbe::kugel2, "k2 "},      {Farbe::spurpunkt, "sp "},  {Farbe::spurgerade1, "s1 "},
        {Farbe::spurgerade2, "s2 "}, {Farbe::lot_gerade, "lo "}, {Farbe::red, "rd "}};
    const Page page = ergebnisse(z);
    Zeilen zeilen;
    // Starts at 1 because the heading is left out and serves only to measure the first step.
    for (std::size_t i = 1; i < page.runs().size(); ++i) {
        const Page::Run& run = page.runs()[i];
        // With a font height of 14 a step of 16 gives an empty line, one of 15 does not.
        if (run.at.y - page.runs()[i - 1].at.y > page.font_height() + 1) {
            zeilen.emplace_back();
        }
        zeilen.push_back(rand.at(run.farbe) + run.text.str());
    }
    return zeilen;
}

Zeilen bericht(const Zustand& z) {
    std::istringstream text(save_daten(z).str());
    Zeilen zeilen;
    for (std::string zeile; std::getline(text, zeile);) {
        zeilen.push_back(zeile);
    }
    return zeilen;
}

// If the line is not there the result is empty, and next stops at the end however large weiter is.
Zeilen ab(const Zeilen& zeilen, const std::string& zeile, int weiter = 0) {
    return {std::ranges::next(std::ranges::find(zeilen, zeile), weiter, zeilen.end()), zeilen.end()};
}

/// The bar stands only before lines that the report has, so its empty lines can be seen.
std::string verbunden(const Zeilen& links, const Zeilen& rechts) {
    int breite = 0;
    for (const std::string& zeile : links) {
        breite = std::max(breite, columns(zeile) + 1);
    }
    std::string text = "\n";
    for (std::size_t i = 0; i < std::max(links.size(), rechts.size()); ++i) {
        std::string zeile = i < links.size() ? links[i] : "";
        if (i < rechts.size()) {
            zeile += linie(breite - columns(zeile)) + "¦" + rechts[i];
        }
        // A row of blanks alone yields npos, and npos + 1 is 0, so it is erased whole.
        text += zeile.erase(zeile.find_last_not_of(' ') + 1) + '\n';
    }
    return text;
}

}  // namespace

Zustand beispiel(Aufgabe aufgabe, const std::map<Rolle, std::vector<double>>& objekte) {
    Zustand z;
    z.aufgaben = {aufgabe};
    // Counts every object given, not just vectors.
    z.objekte.anz_vekt = static_cast<int>(objekte.size());
    for (const auto& [rolle, werte] : objekte) {
        EXPECT_TRUE(setze(z.objekte, rolle, werte));
    }
    return z;
}

Zustand ausfuehrlich(Zustand z) {
    Optionen& o = z.optionen;
    o.spur_punkte_zeigen = o.projektionsgeraden_zeigen = o.spiegelgerade_zeigen = true;
    o.spurgeradendarst_zeigen = o.ebene_koord_punkte_zeigen = o.quader_schnitte_zeigen = true;
    o.koord_schnitt_punkte_zeigen = true;
    return z;
}

std::string nebeneinander(const Zustand& z) {
    return verbunden(fenster(z), bericht(z));
}

std::string nur_ergebnisse(const Zustand& z) {
    // The rule that ends the given objects is itself skipped in the pane, while the report starts
    // at the line that was found.
    return verbunden(ab(fenster(z), linie(3) + linie(30, '-'), 1), ab(bericht(z), "Ergebnisse:"));
}

}  // namespace lumarith
