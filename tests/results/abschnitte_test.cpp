/*
 * Checks rules that the results of the tasks share, in the pane built by ergebnisse and the report
 * built by save_daten. For rules that need many states zufaellig makes them from a pool of
 * numbers, and gegeben tells which objects a task shows as input. The generators have fixed seeds,
 * so a failure comes back in the same round. Order, spacing and the scaling of directions are
 * covered by states written out in full.
 */
#include <algorithm>
#include <numeric>
#include <random>

#include <gmock/gmock.h>

#include "core/gueltigkeit.h"
#include "core/zahltext.h"
#include "results/beispiel.h"
#include "results/bericht.h"
#include "results/ergebnisse.h"
#include "results/schritt.h"

namespace lumarith {
namespace {

using enum Aufgabe;
using enum Rolle;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

/// The objects whose numbers can be clicked.
const std::map<Aufgabe, std::vector<Rolle>> gegeben{
    {punkt_zeichnen, {p}},
    {strecke_zeichnen, {p, q}},
    {gerade_zeichnen, {g1}},
    {gerade_gerade_zeichnen, {g1, g2}},
    {gerade_punkt_zeichnen, {g1, p}},
    {punkt_auf_gerade_zeichnen, {g1, p}},
    {punkt_gerade_gerade_zeichnen, {g1, g2, p}},
    {gerade_ebene_zeichnen, {g1, e1_nf, e1_pf}},
    {gerade_kugel_zeichnen, {g1, k1_m, k1_v}},
    {ebene_zeichnen, {e1_nf, e1_pf}},
    {ebene_ebene_zeichnen, {e1_nf, e1_pf, e2_nf, e2_pf}},
    {ebene_kugel_zeichnen, {e1_nf, e1_pf, k1_m, k1_v}},
    {ebene_punkt_zeichnen, {e1_nf, e1_pf, p}},
    {sym_ebene_punkt_zeichnen, {e1_nf, e1_pf, p}},
    {punkt_auf_ebene_zeichnen, {e1_nf, e1_pf, p}},
    {kugel_zeichnen, {k1_m, k1_v}},
    {kugel_punkt_zeichnen, {p, k1_m, k1_v}},
    {punkt_auf_kugel_zeichnen, {p, k1_m, k1_v}},
    {kugel_kugel_zeichnen, {k1_m, k1_v, k2_m, k2_v}},
    {kugel_4_punkte_zeichnen, {p, q, r, s}},
    {skalar_produkt_zeichnen, {v1, v2}},
    {vektorprodukt_zeichnen, {v1, v2}},
    {spat_produkt_zeichnen, {v1, v2, v3}},
    {dreiecksflaeche_zeichnen, {p, q, r}},
    {tetraeder_zeichnen, {p, q, r, s}},
    {lin_abh_zeichnen, {v1, v2, v3, v4}},
};

/// Objects made of the given numbers that suit every task, each in one of its forms.
Zustand zufaellig(Aufgabe aufgabe, const std::vector<double>& vorrat, std::mt19937& zufall) {
    Zustand z = ausfuehrlich(beispiel(aufgabe, {}));
    Objekte& o = z.objekte;
    // beispiel was given no objects and left 0, but v1 to v4 are all filled below.
    o.anz_vekt = 4;
    const auto eine = [&](Rolle a, Rolle b) { return zufall() % 2 == 0 ? a : b; };
    // setze judges one object at a time. Points and vectors must also suit one another, and if
    // they do not, the whole set is drawn again. The pool must therefore be able to yield valid
    // objects, or this does not end.
    do {
        for (const Rolle rolle : {p, q, r, s, g1, g2, eine(e1_nf, e1_pf), eine(e2_nf, e2_pf),
                                  eine(k1_m, k1_v), eine(k2_m, k2_v), v1, v2, v3, v4}) {
            // Called only for the right count of numbers; the values are overwritten.
            std::vector<double> werte = zahlen(o, rolle);
            do {
                std::generate(werte.begin(), werte.end(), [&] { return vorrat[zufall() % vorrat.size()]; });
            } while (!setze(o, rolle, werte));
        }
    } while (!data_valid_4_punkte(o.p, o.q, o.r, o.s) || !data_valid_2_vektoren(o.v[0], o.v[1]));
    return z;
}

TEST(Abschnitte, NoTaskWritesNothingAndTheSegmentComesBeforeItsLine) {
    EXPECT_EQ(ergebnisse({}).str(), "Auswertung:\n");
    EXPECT_EQ(save_daten({}).bytes(), "");

    Zustand z = beispiel(gerade_zeichnen, {{g1, {1, 2, 3, 1, 2, 3}}, {p, {1, 2, 3}}});
    // Added second, yet its block has to come first in the pane.
    z.aufgaben.push_back(strecke_zeichnen);
    EXPECT_THAT(ergebnisse(z).str(), ContainsRegex("Geg:.*Streckenl.*Geg:.*Gerade: x"));
}

TEST(Abschnitte, RowsFollowTheFontHeight) {
    Zustand z = beispiel(gerade_zeichnen, {{g1, {1, 2, 3, 1, 2, 3}}});
    z.optionen.projektionsgeraden_zeigen = true;
    z.ansicht.schrift_groesse = 16;
    const Page page = ergebnisse(z);
    std::vector<double> zeilen;
    for (const Page::Run& run : page.runs()) {
        zeilen.push_back(run.at.y);
    }
    // The steps are not even: they run from 10 to 27, and a change to one gap moves each later
    // row.
    EXPECT_EQ(zeilen, (std::vector<double>{1, 11, 25, 37, 49, 66, 79, 93, 107, 121, 135, 162}));
}

TEST(Abschnitte, JustTheGivenNumbersCanBeClickedEachOnItsOwnDigits) {
    std::mt19937 zufall(1);
    std::vector<double> vorrat(200);
    // Gives -99.5, -98.5 and so on to 99.5, never 0.
    std::iota(vorrat.begin(), vorrat.end(), -99.5);
    for (const auto& [aufgabe, rollen] : gegeben) {
        const Zustand z = zufaellig(aufgabe, vorrat, zufall);
        std::map<std::pair<Rolle, int>, std::vector<std::string>> erwartet;
        for (const Rolle rolle : rollen) {
            for (int i = 0; const double zahl : zahlen(z.objekte, rolle)) {
                // Exactly one text for each number, so one that could be clicked in two places
                // makes the maps differ.
                erwartet[{rolle, i++}] = {zstr(zahl)};
            }
        }
        decltype(erwartet) klickbar;
        const Page page = ergebnisse(z);
        for (const Page::Run& run : page.runs()) {
            for (const auto& [column, length, id] : run.text.numbers()) {
                klickbar[{id.object<Rolle>(), id.index()}].push_back(run.text.str().substr(column, length));
            }
        }
        EXPECT_EQ(klickbar, erwartet) << page.str();
    }
}

TEST(Abschnitte, AComputedDirectionIsEnlargedWhereThreeDecimalsWouldLoseIt) {
    // In the first case the normals are (0, 0, 0.01) and (0.01, 0, 0) and their cross product is
    // (0, 0.0001, 0), which three decimals would show as 0. In the last, (1, 2, 0)/700 is about
    // (0.001429, 0.002857, 0) and shows its digits after a factor of 1000.
    const std::pair<Zustand, const char*> faelle[] = {
        {beispiel(ebene_ebene_zeichnen,
                  {{e1_pf, {0, 0, 0, 0.1, 0, 0, 0, 0.1, 0}}, {e2_pf, {0, 0, 0, 0, 0.1, 0, 0, 0, 0.1}}}),
         "s: x =|1| + r|1|"},
        {beispiel(gerade_gerade_zeichnen, {{g1, {0, 0, 0, 0, 0, 0.005}}, {g2, {0, 1, 0, 0.01, 0, 0}}}),
         "l:x=|0| + r|1|"},
        {beispiel(ebene_zeichnen, {{e1_pf, {0, 3, 0, 0, 0, 0.01, 0.02, 0, 0}}}), "Ebene E: |1|x  =  3"},
        // The trace in z = 0 runs along (1, 2, 0)/700.
        {beispiel(ebene_zeichnen, {{e1_pf, {0, 0, 0, -0.1, -0.2, 7, 0, 0, 0.1}}}), "z=0; 2.857x-1.429y =0"},
    };
    for (const auto& [z, text] : faelle) {
        EXPECT_THAT(ergebnisse(ausfuehrlich(z)).str(), HasSubstr(text));
    }
}

TEST(Abschnitte, NoInputAndNoClickLeadsToAnUndefinedNumber) {
    std::mt19937 zufall(2);
    // Small whole numbers make special positions likely, and the last pool mixes magnitudes from
    // 1e-15 to 1e15. Thirty rounds give each pool ten turns.
    const std::vector<std::vector<double>> vorraete{
        {0, 0, 1, -1}, {0, 0.1, -0.3, 0.7, 2}, {0, 1e-15, -1e-7, 1, -3, 1e8, 1e15, -1e15}};
    for (int runde = 0; runde < 30; ++runde) {
        for (const auto& [aufgabe, rollen] : gegeben) {
            Zustand z = zufaellig(aufgabe, vorraete[runde % vorraete.size()], zufall);
            for (int klick = 0; klick < 4; ++klick) {
                ASSERT_THAT(nebeneinander(z), Not(HasSubstr(keine_zahl)));
                const auto ziele = ergebnisse(z).targets();
                // Needs at least one target. Each step builds on the state left by the one before.
                schritt(z, ziele[zufall() % ziele.size()].id, zufall() % 2 == 0 ? 1 : -1);
            }
        }
    }
}

}  // namespace
}  // namespace lumarith
