/*
 * Checks that a difference of one unit still changes the verdict when coordinates or radii are
 * about 1e9. The cases in space start as typed text, which seite() turns into numbers and then
 * into a result page; the page must contain one verdict and must not contain a rival one. The
 * ellipse and triangle tests skip the typed text and hand doubles straight to their output
 * functions. Every check searches the finished text, so a changed wording on a page breaks these
 * tests as surely as a changed calculation.
 */
#include <gmock/gmock.h>

#include "core/dialogtexte.h"
#include "plane/ellipse/ausgabe.h"
#include "plane/triangle/ausgabe.h"
#include "results/beispiel.h"
#include "results/ergebnisse.h"

namespace lumarith {
namespace {

using enum Aufgabe;
using enum Rolle;
using testing::HasSubstr;
using testing::Not;

// A field takes ten characters, so two typed coordinates near the largest of them differ by one unit at
// least. That unit must decide each verdict as it does near the origin.

const std::string g = "1000000000";
// One unit in 1e9 is a relative difference of 1e-9. A tolerance that grows with the coordinates
// has to stay below that, or the neighbours of g would count as g.
const std::string g_minus_1 = "999999999";
const std::string g_plus_1 = "1000000001";
const std::string h = "9999999999";
// The distance at which two spheres of radius g touch from outside, g + g.
const std::string zwei_g = "2000000000";

// One input with the verdict it must give. The strings in gilt and gilt_nicht are searched for as
// parts of the page, so gilt_nicht must not occur inside gilt or elsewhere on a correct page; was
// only names the case when a check fails.
struct Fall {
    const char* was;
    Aufgabe aufgabe;
    std::map<Rolle, Texte> getippt;
    std::string gilt;
    std::string gilt_nicht;
};

// Takes the way of real input: each typed text, fractions such as 999999999/1 included, goes
// through werte() before the task is built. Numbers written directly into the test would leave
// that conversion out.
std::string seite(const Fall& fall) {
    std::map<Rolle, std::vector<double>> objekte;
    for (const auto& [rolle, texte] : fall.getippt) {
        objekte[rolle] = werte(texte);
    }
    return ergebnisse(beispiel(fall.aufgabe, objekte)).str();
}

TEST(Grenzen, OneUnitDecidesEveryVerdictInSpaceAtTheLargestCoordinates) {
    const std::string auf_e = " P liegt auf E !";
    // In the plane x + y + z = 3e9 the point (g, g + 1, g - 1) has exactly the sum 3e9 and lies on
    // E. For (g, g, g - 1) the sum is 2999999999, one short, which puts P only 1 / sqrt(3) = 0.577
    // away from E.
    const std::string nicht_auf_e = " P liegt nicht auf E !";
    const std::string auf_g = " P liegt auf g !";
    // P(g, g, g - 1) misses the diagonal by sqrt(2/3) = 0.816, although it is about 1.7e9 from the
    // origin.
    const std::string nicht_auf_g = " P liegt nicht auf g !";
    // Cases come in groups that step across a limit: one unit short of it, on it, one unit beyond.
    // For spheres the distance of the centres is set against the sum and the difference of the
    // radii: with centres 1 apart, radii g and g - 1 touch inside, while g and g - 2 do not meet.
    // The directions (g, g, g) and (g, g, g - 1) differ by a sine of only sqrt(2) / (3g), about
    // 4.7e-10, yet the lines must count as crossing and not as equal.
    const std::vector<Fall> faelle{
        {"x = 1e9",
         ebene_punkt_zeichnen,
         {{e1_nf, {"1", "0", "0", g}}, {p, {g_minus_1, "0", "0"}}},
         nicht_auf_e,
         auf_e},
        {"x = 1e9",
         ebene_punkt_zeichnen,
         {{e1_nf, {"1", "0", "0", g}}, {p, {g, h, "-" + h}}},
         auf_e,
         nicht_auf_e},
        {"x + y + z = 3e9",
         ebene_punkt_zeichnen,
         {{e1_nf, {"1", "1", "1", "3000000000"}}, {p, {g, g_plus_1, g_minus_1 + "/1"}}},
         auf_e,
         nicht_auf_e},
        {"x + y + z = 3e9",
         ebene_punkt_zeichnen,
         {{e1_nf, {"1", "1", "1", "3000000000"}}, {p, {g, g, g_minus_1}}},
         nicht_auf_e,
         auf_e},
        {"E through (1e9, 0, 0)",
         ebene_punkt_zeichnen,
         {{e1_pf, {g, "0", "0", "0", h, "0", "0", "0", h}}, {p, {g_plus_1, h, h}}},
         nicht_auf_e,
         auf_e},
        {"g along y at x = 1e9",
         gerade_punkt_zeichnen,
         {{g1, {g, "0", "0", "0", "1", "0"}}, {p, {g_minus_1, h, "0"}}},
         nicht_auf_g,
         auf_g},
        {"g along y at x = 1e9",
         gerade_punkt_zeichnen,
         {{g1, {g, "0", "0", "0", "1", "0"}}, {p, {g, h, "0"}}},
         auf_g,
         nicht_auf_g},
        {"the diagonal",
         gerade_punkt_zeichnen,
         {{g1, {"0", "0", "0", h, h, h}}, {p, {g, g, g_minus_1}}},
         nicht_auf_g,
         auf_g},
        {"parallel",
         gerade_gerade_zeichnen,
         {{g1, {"0", "0", "0", "1", "0", "0"}}, {g2, {h, "1", "0", g, "0", "0"}}},
         " g1 und g2 sind parallel !",
         " g1 und g2 sind gleich !"},
        {"the same",
         gerade_gerade_zeichnen,
         {{g1, {"0", "0", "0", h, h, h}}, {g2, {g, g, g, "-1", "-1", "-1"}}},
         " g1 und g2 sind gleich !",
         " g1 und g2 sind parallel !"},
        {"nearly parallel",
         gerade_gerade_zeichnen,
         {{g1, {"0", "0", "0", g, g, g}}, {g2, {"0", "0", "0", g, g, g_minus_1}}},
         " g1 und g2 scheiden sich !",
         " g1 und g2 sind gleich !"},
        {"skew",
         gerade_gerade_zeichnen,
         {{g1, {"0", "0", "0", "1", "0", "0"}}, {g2, {h, "0", "1", "0", "1", "0"}}},
         " g1 und g2 sind winschief !",
         " g1 und g2 scheiden sich !"},
        {"parallel planes",
         ebene_ebene_zeichnen,
         {{e1_nf, {"1", "0", "0", g}}, {e2_nf, {"1", "0", "0", g_minus_1}}},
         "Die Ebenen sind parallel !",
         "Die Ebenen sind gleich !"},
        {"the same plane",
         ebene_ebene_zeichnen,
         {{e1_nf, {"1", "1", "0", g}}, {e2_nf, {"-2", "-2", "0", "-" + zwei_g}}},
         "Die Ebenen sind gleich !",
         "Die Ebenen sind parallel !"},
        {"g beside E",
         gerade_ebene_zeichnen,
         {{g1, {"0", g, "0", "1", "0", "0"}}, {e1_nf, {"0", "1", "0", g_minus_1}}},
         " g ist parallel zu E !",
         " g liegt in E !"},
        {"g in E",
         gerade_ebene_zeichnen,
         {{g1, {h, g, "0", "1", "0", "1"}}, {e1_nf, {"0", "1", "0", g}}},
         " g liegt in E !",
         " g ist parallel zu E !"},
        {"P just outside K",
         kugel_punkt_zeichnen,
         {{k1_m, {"0", "0", "0", g}}, {p, {g_plus_1, "0", "0"}}},
         "Schnittkreis:",
         "Punkt innerhalb der Kugel !"},
        {"P just inside K",
         kugel_punkt_zeichnen,
         {{k1_m, {"0", "0", "0", g}}, {p, {"0", g_minus_1, "0"}}},
         "Punkt innerhalb der Kugel !",
         "Polar"},
        {"P on K",
         kugel_punkt_zeichnen,
         {{k1_m, {"0", "0", "0", g}}, {p, {"0", "0", "-" + g}}},
         "Polar",
         "Schnittkreis:"},
        {"P on a far K",
         kugel_punkt_zeichnen,
         {{k1_m, {g, g, g, "1"}}, {p, {g, g, g_plus_1}}},
         "Polar",
         "Schnittkreis:"},
        {"P beside a far K",
         kugel_punkt_zeichnen,
         {{k1_m, {g, g, g, "1"}}, {p, {g, g_plus_1, g_plus_1}}},
         "Schnittkreis:",
         "Punkt innerhalb der Kugel !"},
        {"E beside K",
         ebene_kugel_zeichnen,
         {{e1_nf, {"1", "0", "0", g_plus_1}}, {k1_m, {"0", "0", "0", g}}},
         "E schneidet K nicht !",
         "E berührt K"},
        {"E touching K",
         ebene_kugel_zeichnen,
         {{e1_nf, {"1", "0", "0", g}}, {k1_m, {"0", "0", "0", g}}},
         "E berührt K in Mk !",
         "E schneidet K"},
        {"E into K",
         ebene_kugel_zeichnen,
         {{e1_nf, {"1", "0", "0", g_minus_1}}, {k1_m, {"0", "0", "0", g}}},
         "E schneidet K in einem Kreis !",
         "E berührt K"},
        {"g beside K",
         gerade_kugel_zeichnen,
         {{g1, {"0", g_plus_1, "0", "1", "0", "0"}}, {k1_m, {"0", "0", "0", g}}},
         "g schneidet K nicht:",
         "g berührt K"},
        {"g touching K",
         gerade_kugel_zeichnen,
         {{g1, {h, g, "0", "1", "0", "0"}}, {k1_m, {"0", "0", "0", g}}},
         "g berührt K in S:",
         "g schneidet K"},
        {"g into K",
         gerade_kugel_zeichnen,
         {{g1, {"0", g_minus_1, "0", "1", "0", "0"}}, {k1_m, {"0", "0", "0", g}}},
         "g schneidet K in 2 Punkten:",
         "g berührt K"},
        {"spheres apart",
         kugel_kugel_zeichnen,
         {{k1_m, {"0", "0", "0", g}}, {k2_m, {"2000000001", "0", "0", g}}},
         "Die Kugeln scheiden sich nicht !",
         "Die Kugeln berühren sich !"},
        {"spheres touching",
         kugel_kugel_zeichnen,
         {{k1_m, {"0", "0", "0", g}}, {k2_m, {zwei_g, "0", "0", g}}},
         "Die Kugeln berühren sich !",
         "Die Kugeln s"},
        {"a sphere inside",
         kugel_kugel_zeichnen,
         {{k1_m, {"0", "0", "0", g}}, {k2_m, {"1", "0", "0", "999999998"}}},
         "Die Kugeln scheiden sich nicht !",
         "Die Kugeln berühren sich !"},
        {"a sphere touching inside",
         kugel_kugel_zeichnen,
         {{k1_m, {"0", "0", "0", g}}, {k2_m, {"1", "0", "0", g_minus_1}}},
         "Die Kugeln berühren sich !",
         "Die Kugeln s"},
        {"independent",
         lin_abh_zeichnen,
         {{v1, {g, g, g}}, {v2, {g, g, g_minus_1}}},
         "linear unabhängig !",
         "linear abhängig !"},
        {"dependent",
         lin_abh_zeichnen,
         {{v1, {g, g, g_minus_1}}, {v2, {"-" + zwei_g, "-" + zwei_g, "-1999999998"}}},
         "linear abhängig !",
         "linear unabhängig !"},
        {"independent",
         lin_abh_zeichnen,
         {{v1, {g, "0", "0"}}, {v2, {"0", g, "0"}}, {v3, {g, g, "1"}}},
         "linear unabhängig !",
         "linear abhängig !"},
    };
    // Some texts are cut short on purpose. "Die Kugeln s" rules out both the cutting and the
    // separate spheres, and "E schneidet K" rules out a cut as well as a miss. "Polar" is on the
    // page for a point on K and for one outside, so the cases on K also exclude "Schnittkreis:".
    for (const Fall& fall : faelle) {
        const std::string text = seite(fall);
        EXPECT_THAT(text, HasSubstr(fall.gilt)) << fall.was;
        // Without this a page that printed both verdicts would pass.
        EXPECT_THAT(text, Not(HasSubstr(fall.gilt_nicht))) << fall.was;
    }
}

TEST(Grenzen, OneUnitDecidesWhereAFarOrAHugeEllipseIsMet) {
    using ellipse::Gegeben;
    const double weit = 1e9;
    // Small ellipse, distant centre: relative to it the points are (5, 0), (5, 1) and (4, 1). They
    // give 25/25 = 1, then 1 + 1/9 = 1.11, then 16/25 + 1/9 = 0.75, so they lie on, outside and
    // inside.
    const ellipse::Ellipse fern{{weit, weit}, 5, 3};
    // Here the centre is the origin and the half axes are huge. One unit beyond the vertex changes
    // the sum of squares from 1 to about 1 + 2e-9, so the verdict hangs on that small a
    // difference.
    const ellipse::Ellipse riesig{{}, weit, weit};
    // A line is given as a, b, c of ax + by = c. For the distant ellipse y = 1e9 + 3 touches at
    // the half axis 3 and y = 1e9 + 4 passes by, while x = 1e9 + 4 still cuts because that half
    // axis is 5.
    const std::vector<std::tuple<Aufgabe, Gegeben, std::string>> faelle{
        {ellipse_punkt_zeichnen, {.e1 = fern, .p = {weit + 5, weit}}, "P liegt auf der Ellipse:"},
        {ellipse_punkt_zeichnen, {.e1 = fern, .p = {weit + 5, weit + 1}}, "P liegt außerhalb der Ellipse:"},
        {ellipse_punkt_zeichnen, {.e1 = fern, .p = {weit + 4, weit + 1}}, "P innerhalb Ellipse:"},
        {ellipse_punkt_zeichnen, {.e1 = riesig, .p = {0, -weit}}, "P liegt auf der Ellipse:"},
        {ellipse_punkt_zeichnen, {.e1 = riesig, .p = {weit + 1, 0}}, "P liegt außerhalb der Ellipse:"},
        {ellipse_punkt_zeichnen, {.e1 = riesig, .p = {0, weit - 1}}, "P innerhalb Ellipse:"},
        {ellipse_gerade_zeichnen, {.e1 = fern, .g = {0, 1, weit + 3}}, "g ist Tangente:"},
        {ellipse_gerade_zeichnen, {.e1 = fern, .g = {0, 1, weit + 4}}, "g außerhalb Ellipse:"},
        {ellipse_gerade_zeichnen, {.e1 = fern, .g = {1, 0, weit + 4}}, "Schnittpunkte: g mit E"},
        {ellipse_gerade_zeichnen, {.e1 = riesig, .g = {0, 1, weit}}, "g ist Tangente:"},
        {ellipse_gerade_zeichnen, {.e1 = riesig, .g = {0, 1, weit + 1}}, "g außerhalb Ellipse:"},
        {ellipse_gerade_zeichnen, {.e1 = riesig, .g = {1, 0, weit - 1}}, "Schnittpunkte: g mit E"},
    };
    for (const auto& [aufgabe, gegeben, urteil] : faelle) {
        const std::string text = ellipse::ausgabe(aufgabe, gegeben, 14).str();
        EXPECT_THAT(text, HasSubstr(urteil)) << text;
    }
}

// The expected centres are written with all their digits; a page that rounded to fewer would lose
// the offset from 1e9 that is being tested.
TEST(Grenzen, OneUnitMakesATriangleFarOut) {
    const double weit = 1e9;
    dreieck::Daten daten;
    // Relative to the first corner this is (0, 0), (2, 0), (0, 2), a right angle, so the centre is
    // the middle of the longest side, (1, 1).
    daten.dreieck = {{{weit, weit}, {weit + 2, weit}, {weit, weit + 2}}};
    EXPECT_THAT(dreieck::ausgabe_der_daten(daten).str(),
                HasSubstr("Umkreismittelpunkt M(1000000001/1000000001)"));
    // Third corner at (4, 1), one unit off the line through the other two. The centre has x = 1,
    // and 1 + y² = 9 + (y - 1)² gives y = 4.5.
    daten.dreieck[2] = {weit + 4, weit + 1};
    EXPECT_THAT(dreieck::ausgabe_der_daten(daten).str(),
                HasSubstr("Umkreismittelpunkt M(1000000001/1000000004.5)"));
    // Now all three corners lie on y = 1e9 and no circle passes through them. A centre calculated
    // anyway near 1e9 would begin with the digit 1, which is what the search looks for.
    daten.dreieck[2] = {weit + 4, weit};
    EXPECT_THAT(dreieck::ausgabe_der_daten(daten).str(), Not(HasSubstr("Umkreismittelpunkt M(1")));
}

}  // namespace
}  // namespace lumarith
