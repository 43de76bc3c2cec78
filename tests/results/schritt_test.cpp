/*
 * Changes one number of a state through schritt() and checks what follows from it: the other form
 * of a plane or sphere, the texts kept for the dialogs, and the points and line that depend on
 * each other. A step that would make the active tasks impossible has to leave the numbers as they
 * were. Each test builds its state with beispiel(); where a second task is appended, the rules of
 * both apply to the same objects.
 */
#include "results/schritt.h"

#include <gtest/gtest.h>

#include "results/beispiel.h"

namespace lumarith {
namespace {

using enum Aufgabe;
using enum Rolle;
using Zahlen = std::vector<double>;

// Takes a snapshot of the numbers of each role, in role order, so that two states can be compared
// as a whole.
std::vector<Zahlen> alle_zahlen(const Zustand& z) {
    std::vector<Zahlen> alle;
    for (int i = 0; i < anzahl_rollen; ++i) {
        alle.push_back(zahlen(z.objekte, static_cast<Rolle>(i)));
    }
    return alle;
}

TEST(Schritt, TheOtherFormAndTheDialogsFollow) {
    Zustand z = beispiel(ebene_kugel_zeichnen, {{e1_nf, {2, 0, 0, 5}}, {k1_m, {1, 2, 2, 4}}});
    // The right-hand side goes from 5 to 6, and 2x = 6 gives the point (3, 0, 0). The next step
    // turns the first direction into (-1, 1, 0); its cross product with (0, 0, 1) is the normal
    // (1, 1, 0), with 3 on the right.
    schritt(z, NumberId(e1_nf, 3), 1);
    EXPECT_EQ(zahlen(z.objekte, e1_pf), (Zahlen{3, 0, 0, 0, 1, 0, 0, 0, 1}));
    schritt(z, NumberId(e1_pf, 3), -1);
    EXPECT_EQ(zahlen(z.objekte, e1_nf), (Zahlen{1, 1, 0, 3}));

    // The radius drops to 3. The other form holds twice the centre and r² - |m|² = 9 - 9 = 0;
    // lowering that to -1 gives r² = 8, hence 2.828.
    schritt(z, NumberId(k1_m, 3), -1);
    EXPECT_EQ(z.texte.texte(Satz::kugels_v_m, k1_v), (Texte{"2", "4", "4", "0"}));
    schritt(z, NumberId(k1_v, 3), -1);
    EXPECT_EQ(z.texte.texte(Satz::kugels_m, k1_m), (Texte{"1", "2", "2", "2.828"}));
}

TEST(Schritt, AnEnlargedDirectionLeavesTheTwoPointsAsCloseAsTheyAre) {
    Zustand z = beispiel(strecke_zeichnen, {{p, {0.0001, 0.0002, 0}}, {q, {0, 0, 0}}});
    z.aufgaben.push_back(gerade_zeichnen);
    schritt(z, NumberId(p, 2), 1);
    schritt(z, NumberId(q, 2), 1);
    // The direction p - q = (0.0001, 0.0002, 0) is enlarged to (1, 2, 0). Taking q from the
    // enlarged direction would move it to about (-1, -2, 2), while it has to stay at (0, 0, 2).
    schritt(z, NumberId(g1, 2), 1);
    EXPECT_EQ(z.texte.texte(Satz::gerades, g1), (Texte{"0.", "0.", "2", "1", "2", "0"}));
    EXPECT_EQ(z.objekte.q, (Vektor{0, 0, 2}));
}

TEST(Schritt, AStepThatSpoilsTheTaskIsNotTaken) {
    struct Fall {
        Aufgabe aufgabe;
        std::map<Rolle, Zahlen> objekte;
        NumberId zahl;  ///< 1 is taken from it
        bool erlaubt;
    };
    const std::map<Rolle, Zahlen> ecken{{p, {0, 0, 0}}, {q, {1, 0, 0}}, {r, {5, 1, 0}}, {s, {5, 5, 1}}};
    const std::map<Rolle, Zahlen> vektoren{{v1, {1, 0, 0}}, {v2, {2, 1, 0}}, {v3, {0, 0, 1}}};
    // Whether a step is allowed depends on the task: q may fall onto p in a segment, and v2 may
    // become parallel to v1 in a scalar product but not in a vector product. For the sphere with
    // centre (1, 2, 3) and radius 1, the last number of k1_v is 1 - 14 = -13; one less gives r² =
    // 0, which is accepted, while radius 0.5 would lead to r² = -0.75.
    const std::vector<Fall> faelle{
        {gerade_zeichnen, {{g1, {1, 2, 3, 1, 0, 0}}}, NumberId(g1, 3), false},
        {ebene_zeichnen, {{e1_pf, {1, 2, 3, 2, 1, 0, 1, 1, 0}}}, NumberId(e1_nf, 2), false},
        {ebene_zeichnen, {{e1_pf, {1, 2, 3, 2, 1, 0, 1, 1, 0}}}, NumberId(e1_pf, 3), false},
        {kugel_zeichnen, {{k1_m, {1, 2, 3, 1}}}, NumberId(k1_m, 3), false},
        {kugel_zeichnen, {{k1_m, {1, 2, 3, 1}}}, NumberId(k1_v, 3), true},
        {kugel_zeichnen, {{k1_m, {1, 2, 3, 0.5}}}, NumberId(k1_v, 3), false},
        {strecke_zeichnen, ecken, NumberId(q, 0), true},
        {dreiecksflaeche_zeichnen, ecken, NumberId(r, 1), false},
        {tetraeder_zeichnen, ecken, NumberId(s, 2), false},
        {tetraeder_zeichnen, ecken, NumberId(s, 1), true},
        {kugel_4_punkte_zeichnen, ecken, NumberId(s, 2), false},
        {skalar_produkt_zeichnen, vektoren, NumberId(v1, 0), false},
        {skalar_produkt_zeichnen, vektoren, NumberId(v2, 1), true},
        {vektorprodukt_zeichnen, vektoren, NumberId(v2, 1), false},
        {spat_produkt_zeichnen, vektoren, NumberId(v1, 0), true},
        {lin_abh_zeichnen, vektoren, NumberId(v2, 1), true},
    };
    for (const Fall& fall : faelle) {
        Zustand z = beispiel(fall.aufgabe, fall.objekte);
        const auto vorher = alle_zahlen(z);
        schritt(z, fall.zahl, -1);
        EXPECT_EQ(alle_zahlen(z) != vorher, fall.erlaubt) << nebeneinander(z);
    }
}

TEST(Schritt, ALineAndItsTwoPointsFollowEachOther) {
    Zustand z = beispiel(strecke_zeichnen, {{p, {1, 2, 3}}, {q, {0, 2, 3}}, {g1, {1, 2, 3, 1, 0, 0}}});
    z.aufgaben.push_back(gerade_zeichnen);
    const auto erwarte = [&](const Vektor& punkt_p, const Vektor& punkt_q) {
        EXPECT_EQ(z.objekte.p, punkt_p);
        EXPECT_EQ(z.objekte.q, punkt_q);
        EXPECT_EQ(z.objekte.g1, (Gerade{punkt_p, punkt_p - punkt_q}));
    };
    // This step would put q onto p and leave the line without a direction, so nothing changes.
    schritt(z, NumberId(q, 0), 1);
    erwarte({1, 2, 3}, {0, 2, 3});
    schritt(z, NumberId(p, 1), 1);
    erwarte({1, 3, 3}, {0, 2, 3});
    // Moving the line's point carries both p and q along. Changing its direction, as in the next
    // step, keeps p and moves q: (1, 3, 4) - (2, 1, 0) = (-1, 2, 4).
    schritt(z, NumberId(g1, 2), 1);
    erwarte({1, 3, 4}, {0, 2, 4});
    schritt(z, NumberId(g1, 3), 1);
    erwarte({1, 3, 4}, {-1, 2, 4});
}

TEST(Schritt, TheSphereFollowsItsFourPoints) {
    Zustand z =
        beispiel(kugel_4_punkte_zeichnen, {{p, {2, 0, 0}}, {q, {-2, 0, 0}}, {r, {0, 2, 0}}, {s, {0, 0, 3}}});
    // With s at (0, 0, 4) the centre lies on the z axis, where 4 + c² = (4 - c)² gives c = 1.5 and
    // radius 2.5.
    schritt(z, NumberId(s, 2), 1);
    EXPECT_EQ(zahlen(z.objekte, k1_m), (Zahlen{0, 0, 1.5, 2.5}));
}

TEST(Schritt, ClickingBothFormsOfAPlaneInTurnDoesNotOverflow) {
    for (const Zahlen& ebene : {Zahlen{2.5, 3.7, 5.1, 1}, Zahlen{0.1, 0.2, 0.3, 1}}) {
        Zustand z = beispiel(ebene_zeichnen, {{e1_nf, ebene}});
        for (int i = 0; i < 20; ++i) {
            schritt(z, NumberId(e1_pf, 0), 1);
            schritt(z, NumberId(e1_nf, 3), 1);
        }
        // A factor gained in each conversion would multiply up over the 40 steps. isnormal()
        // rejects zero and subnormal lengths as well as infinity and NaN.
        EXPECT_TRUE(std::isnormal(laenge(z.objekte.e1.n())));
    }
}

}  // namespace
}  // namespace lumarith
