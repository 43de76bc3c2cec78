/*
 * Feeds the same given data into the results page, the report and the figure, and compares what
 * they say or draw with numbers worked out by hand. The texts are searched as strings, while the
 * Drawing from mit_konstruktion is searched by the place, colour or wording of its markers,
 * strokes and labels. Expected places are plane coordinates turned into pixels by a Massstab with
 * the side length that figur was given. The last test uses random data instead and asks for
 * readable numbers and for agreement with berechne_ellipse.
 */
#include <random>

#include <gmock/gmock.h>

#include "core/zahltext.h"
#include "plane/ellipse/ausgabe.h"
#include "plane/ellipse/berechnung.h"
#include "plane/ellipse/bericht.h"
#include "plane/ellipse/figur.h"
#include "plane/ellipse/gewuerfelt.h"
#include "plane/plot.h"
#include "support/strokes.h"

namespace lumarith::ellipse {
namespace {

using enum Aufgabe;
using testing::HasSubstr;
using testing::Not;

constexpr int side = 660;
// Half axes 5 and 3 give the eccentricity √(25 - 9) = 4. b lies on this ellipse, since 9/25 +
// 5.76/9 = 0.36 + 0.64 = 1, and t touches it there: 0.45·3 + 2.4 = 3.75.
const Ellipse standard{{}, 5, 3};
const TPunkt2 b{3, 2.4};
const TGeradeXyd t{0.45, 1, 3.75};

std::string ergebnisse(Aufgabe aufgabe, const Gegeben& gegeben) {
    return ausgabe(aufgabe, gegeben, 14).str();
}

Drawing mit_konstruktion(Aufgabe aufgabe, const Gegeben& gegeben) {
    Zustand zustand;
    zustand.optionen.konstruktion_zeigen = true;
    return figur(aufgabe, gegeben, zustand, side);
}

TEST(EllipseAusgabe, TheWholePage) {
    // The comparison covers the whole text, so blanks, rules and the order of the blocks count as
    // well. With e = 4 the foci lie at x = 2 ± 4, the vertices at x = 2 ± 5 and y = -1 ± 3.
    EXPECT_EQ(ergebnisse(ellipse_mab_zeichnen, {{{2, -1}, 5, 3}}), R"(Auswertung:
Geg:
Ellipse E:
     2       2
(x-2)   (y+1)
----- + ----- = 1
  2        2
 5       3
------------------------------
Ergebnisse:
Ellipsenparameter:
gr.Halbachse: a=5
kl.Halbachse: b=3
Exzentrizität:e=4
------------------------------
Mittelpunkt:
M(2/-1)
------------------------------
Brennpunkte:
F1(6/-1)
F2(-2/-1)
------------------------------
Scheitel:
S1(7/-1)
S2(-3/-1)
S3(2/2)
S4(2/-4)
------------------------------
)");
}

TEST(EllipseBericht, TheWholeReportOfAStandingEllipse) {
    // P is 2.6 from F1 and 7.4 from F2, so the long half axis is 10/2 = 5. The foci are 8 apart,
    // so e = 4 and the short one is √(25 - 16) = 3. As the foci stand above one another, the long
    // axis is b, and gr. and kl. change places.
    EXPECT_EQ(bericht(ellipse_fp_zeichnen, {.p = {2.4, 2}, .f1 = {0, 3}, .f2 = {0, -5}}).str(),
              "Gegeben:\n"
              "Ellipse durch Brennpunkte und Punkt\n"
              "  F1(0/3)\n"
              "  F2(0/-5)\n"
              "   P(2.4/2)\n \n"
              "     Ellipse:\n"
              "          2       2\n"
              "     (x-0)   (y+1)\n"
              "     ----- + ----- = 1\n"
              "        2      2\n"
              "       3      5\n \n"
              "     Ellipsenparameter:\n"
              "     kl.Halbachse:  a = 3\n"
              "     gr.Halbachse:  b = 5\n"
              "     Exzentrizität: e = 4\n \n"
              "     Mittelpunkt:  M(0/-1)\n \n"
              "     Brennpunkte:  F1(0/3)\n"
              "                   F2(0/-5)\n \n"
              "     Scheitel:     S1(3/-1)\n"
              "                   S2(-3/-1)\n"
              "                   S3(0/4)\n"
              "                   S4(0/-6)\n \n"
              "     Tangente im Punkt B=P:  t:y=-2.222*x + 7.333\n"
              "     Berührpunkt:  B(2.4/2)\n \n");
}

TEST(EllipseAusgabe, ResultsAndReportWordEachCase) {
    struct Case {
        Aufgabe aufgabe;
        Gegeben gegeben;
        std::string seite;
        std::string bericht;
    };
    // Tasks recur where the wording depends on the data: which half axis is longer, whether a
    // tangent is vertical, where a point or line lies, whether there is an ellipse at all. For
    // P(5/3) the line through the points of contact is 5x/25 + 3y/9 = 1, or y = -0.6x + 3, which
    // meets the ellipse in (5/0) and (0/3). The crossed ellipses 5, 3 and 3, 5 meet where x² = y²
    // = 225/34, so at ±2.572.
    const std::vector<Case> cases{
        {ellipse_mab_zeichnen,
         {{{}, 1234.567, 2000}},
         "kl.Halbachse: a=1234.567\ngr.",
         "  1234.567    2000\n"},
        {ellipse_mab_zeichnen, {{{}, 1234.567, 3}}, " 1234.567 3\n", "gr.Halbachse:  a = 1234.567"},
        {ellipse_mab_zeichnen, {{{}, 0, 3}}, "Ellipse unmöglich !", "Ellipse unmöglich !"},
        {ellipse_ep_zeichnen,
         {.e = 4, .p = b},
         "t:y=-0.45*x + 3.75\nBerührpunkt:\nB(3/2.4)",
         "B:     t:y=-0.45*x + 3.75"},
        {ellipse_ep_zeichnen, {.e = 4, .p = {-5, 0}}, "t: x = -5\n", "B:     t: x = -5\n"},
        {ellipse_mpq_zeichnen,
         {.p = {5, 0}, .q = {0, 3}},
         "Tangente in P:\ntp:x = 5\n",
         "in Q:  tq:y=0*x + 3\n"},
        {ellipse_mpq_zeichnen, {.p = b, .q = b}, "Ellipse unmöglich !", "Werten nicht möglich !"},
        {ellipse_ftp_zeichnen,
         {.p = {2, 4}, .g = {-1, 1, 2}},
         "B(2/4)\n" + linie(30, '-') + "\nExakte Ellipse unmöglich !",
         "B(2/4)\n \nExakte Ellipse unmöglich, da"},
        {ellipse_ft_zeichnen, {.f1 = {4, 0}, .g = t}, "Berührpunkt:\nB(3/2.4)", "Berührpunkt:\n  B(3/2.4)"},
        {ellipse_hat_zeichnen, {.e1 = standard, .g = t}, "Berührpunkt:\nB(3/2.4)", "Berührpunkt:  B(3/2.4)"},
        {ellipse_hat_zeichnen, {.e1 = standard, .g = {2, 0, 12}}, "t: x=6\n", "Berührpunkt:\n  B(6/0)"},
        {ellipse_hat_zeichnen,
         {.e1 = standard, .g = t},
         "gr.HA: a=5",
         "große Halbachse und Tangente:\n  gr.HA: a = 5"},
        {ellipse_hat_zeichnen,
         {.e1 = {{}, 2}, .g = {1, 1, 5}},
         "kl.HA: a=2",
         "kleine Halbachse und Tangente:\n  kl.HA"},
        {ellipse_mat_zeichnen,
         {.e1 = {{}, 2}, .g = {1, 1, 5}},
         "kl.HA: a=2",
         "kleine Halbachse und Tangente:\n  M(0/0)\n  kl.HA"},
        {ellipse_mat_zeichnen,
         {.e1 = {{1, 1}, 2}, .g = {1, 0, -1}},
         "Berührpunkt:\nB(-1/1)",
         "  Tangente t: x = -1\n"},
        {ellipse_punkt_zeichnen,
         {.e1 = standard, .p = {1, 1}},
         "P innerhalb Ellipse:",
         "  P innerhalb Ellipse:"},
        {ellipse_punkt_zeichnen,
         {.e1 = standard, .p = {4, 1.8}},
         "auf der Ellipse:\nTangente:\ny = -0.8*x + 5\n",
         "  Tangente:  y = -0.8*x + 5\n"},
        {ellipse_punkt_zeichnen,
         {.e1 = standard, .p = {5, 3}},
         "y = -0.6*x + 3\nTangentenpunkte:\nB1(5/0)\nB2(0/3)\nTangenten von P:\nt1: x = 5\nt2:y = 0*x + 3\n",
         "  B1(5/0)\n  B2(0/3)\n  Tangenten von P:\n  t1: x = 5\n  t2:y = 0*x + 3\n"},
        {ellipse_gerade_zeichnen,
         {.e1 = standard, .g = t},
         "g ist Tangente:\nBerührpunkt: B(3/2.4)",
         "  Gerade   g:y=-0.45*x + 3.75\n  g ist Tangente:"},
        {ellipse_gerade_zeichnen,
         {.e1 = standard, .g = {0, -1, 1.8}},
         "B1(4/-1.8)\nB2(-4/-1.8)",
         "mit E    B1(4/-1.8)\n" + linie(25) + "B2(-4/-1.8)"},
        {ellipse_gerade_zeichnen,
         {.e1 = standard, .g = {-1, 0, 3}},
         "B1(-3/2.4)\nB2(-3/-2.4)",
         "Ergebnisse:\n  Schnittpunkte: g mit E\n  B1(-3/2.4)"},
        {ellipse_gerade_zeichnen,
         {.e1 = standard, .g = {1, 1, 9}},
         "g außerhalb Ellipse:",
         "  g außerhalb Ellipse:"},
        {ellipse_ellipse_zeichnen,
         {standard, {{}, 3, 5}},
         "B1(2.572/2.572)\nB2(-2.572/2.572)",
         linie(26) + "B4(2.572/-2.572)"},
        {ellipse_ellipse_zeichnen, {standard, {{}, 3, -1}}, "Ellipse unmöglich !", "Ellipse unmöglich !"},
    };
    for (const Case& c : cases) {
        // Both texts come from the same data, so a case worded in one view and forgotten in the
        // other fails here.
        EXPECT_THAT(ergebnisse(c.aufgabe, c.gegeben), HasSubstr(c.seite));
        EXPECT_THAT(bericht(c.aufgabe, c.gegeben).str(), HasSubstr(c.bericht));
    }
}

// A line typed as close to a tangent as a field allows still cuts the ellipse in two points. Near y = 3 they
// lie ±5·√(1 - (2.99999999/3)²) ≈ ±0.0004 from the y axis, near x = 5 ±3·√(1 - (4.99999999/5)²) ≈ ±0.0002
// from the x axis, and differ in that coordinate alone.
TEST(EllipseAusgabe, TwoPointsOfIntersectionLookDifferent) {
    // The trailing point in 3. and 5. sets a rounded number apart from an exact one: 2.99999999
    // appears as "3.", while a true 3 appears as "3", as in B2(0/3) above.
    const struct {
        TGeradeXyd g;
        const char *b1, *b2;
    } faelle[] = {
        {{0, 1, 2.99999999}, "B1(0.0004/3.)\n", "B2(-0.0004/3.)\n"},
        {{1, 0, 4.99999999}, "B1(5./0.0002)\n", "B2(5./-0.0002)\n"},
    };
    for (const auto& [g, b1, b2] : faelle) {
        const Gegeben fast_tangente{.e1 = standard, .g = g};
        for (const std::string& text : {ergebnisse(ellipse_gerade_zeichnen, fast_tangente),
                                        bericht(ellipse_gerade_zeichnen, fast_tangente).str()}) {
            EXPECT_THAT(text, HasSubstr(b1));
            EXPECT_THAT(text, HasSubstr(b2));
        }
    }
    const Gegeben waagerecht{.e1 = standard, .g = {0, 1, 2.99999999}};
    EXPECT_THAT(ergebnisse(ellipse_gerade_zeichnen, waagerecht),
                HasSubstr("Schnittpunkte: g mit E\nB1(0.0004/3.)\nB2(-0.0004/3.)\n"));
    EXPECT_THAT(
        bericht(ellipse_gerade_zeichnen, waagerecht).str(),
        HasSubstr("Schnittpunkte: g mit E    B1(0.0004/3.)\n                         B2(-0.0004/3.)\n"));
}

TEST(EllipseKonstruktion, ItsPointsLieWhereRulerAndCompassPutThem) {
    struct Case {
        Aufgabe aufgabe;
        Gegeben gegeben;
        std::vector<TPunkt2> punkte;
    };
    // cos 30°, while sin 30° is 0.5. The ray at 30° meets the circles of radius 5 and 3 in (5w,
    // 2.5) and (3w, 1.5). The ellipse point takes x from the circle of a and y from that of b:
    // (5w, 1.5), or (3w, 2.5) once a = 3 and b = 5.
    const double w = std::sqrt(0.75);
    const std::vector<Case> cases{
        {ellipse_mab_zeichnen, {standard}, {{5 * w, 2.5}, {5 * w, 0}, {3 * w, 1.5}, {5 * w, 1.5}}},
        {ellipse_mab_zeichnen, {{{}, 3, 5}}, {{5 * w, 2.5}, {0, 2.5}, {3 * w, 1.5}, {3 * w, 2.5}}},
        {ellipse_ep_zeichnen, {.e = 4, .p = {0, -3}}, {{4, -6}}},
        {ellipse_ep_zeichnen, {.e = 2, .p = {-2, 3}}, {{-2, 8}}},
        {ellipse_mpq_zeichnen,
         {.e1 = {{0, 1}}, .p = {3, 3.4}, .q = {4, 2.8}},
         {{7, 1}, {3, 5}, {4, 4}, {3.5, 4.5}, {2.4, 2.8}}},
        {ellipse_ftp_zeichnen, {.p = {0, -3}, .f1 = {4, 0}, .g = {0, 1, -3}}, {{0, 3}, {4, 6}}},
        {ellipse_ftp_zeichnen, {.p = {5, 1.5}, .f1 = {5, 0}, .g = {0.5, -1, 1}}, {{7, 0}, {3.8, 2.4}}},
        {ellipse_ft_zeichnen, {.f1 = {4, 0}, .g = {0, 1, 3}}, {{4, 3}, {4, 6}, {0, 3}}},
        {ellipse_hat_zeichnen, {.e1 = standard, .g = {0, 1, 3}}, {{4, 3}, {-4, 3}}},
        {ellipse_punkt_zeichnen, {.e1 = standard, .p = {5, 3}}, {{5, 5}, {2.5, 2.5}, {0, 5}}},
        {ellipse_gerade_zeichnen, {.e1 = standard, .g = {0.6, 1, 4.2}}, {{7, 0}, {0, 7}, {4, 3}, {3, 4}}},
        {ellipse_gerade_zeichnen, {.e1 = standard, .g = {0.8, -1, 0}}, {{3, 4}, {-3, -4}}},
    };
    // c has to be a reference into cases, since the failure message gets the row number from &c -
    // cases.data().
    for (const Case& c : cases) {
        const Drawing drawing = mit_konstruktion(c.aufgabe, c.gegeben);
        for (const TPunkt2 p : c.punkte) {
            const Pixel soll = Massstab({}, side).transform2(p);
            // One marker within a millionth of a pixel is enough, but not one in the colour
            // gerade1, so that such a mark on the same spot cannot stand in for a missing
            // construction point.
            EXPECT_TRUE(std::ranges::any_of(drawing.markers(),
                                            [&](const Drawing::Spot& spot) {
                                                return spot.farbe != Farbe::gerade1 &&
                                                       std::hypot(spot.at.x - soll.x, spot.at.y - soll.y) <
                                                           1e-6;
                                            }))
                << &c - cases.data() << ": " << punkt_text(p).str();
        }
    }
}

TEST(EllipseKonstruktion, ItsCirclesAndLinesPassThroughThePointsThatDefineThem) {
    struct Case {
        Aufgabe aufgabe;
        Gegeben gegeben;
        // Each inner list belongs to a single stroke that must pass through all its points. Three
        // points fix a circle, so listing three pins down both centre and radius.
        std::vector<std::vector<TPunkt2>> striche;
    };
    // The ellipse has a = 5 and b = 3 about M(1/2), or about the origin where the task has no other centre.
    const Ellipse e{{1, 2}, 5, 3};
    const std::vector<Case> cases{
        // The circles through the vertices.
        {ellipse_mab_zeichnen, {e}, {{{6, 2}, {-4, 2}, {1, 7}}, {{1, 5}, {1, -1}, {4, 2}}}},
        // About B through F1 and Q, about F2 through S3 and S4, and from F2 over B to Q.
        {ellipse_fp_zeichnen,
         {.p = {1, 5}, .f1 = {5, 2}, .f2 = {-3, 2}},
         {{{5, 2}, {5, 8}, {-4, 5}}, {{1, 5}, {1, -1}, {-8, 2}}, {{-3, 2}, {1, 5}, {5, 8}}}},
        // Thales over MH through Mt, and the stretched chord through H.
        {ellipse_mpq_zeichnen,
         {.e1 = e, .p = {4, 4.4}, .q = {5, 3.8}},
         {{{1, 2}, {8, 2}, {4.5, 5.5}}, {{4, 6}, {5, 5}, {8, 2}}}},
        // About F1 through S3 and S4, and from F2 over B to the mirror image of F1.
        {ellipse_ft_zeichnen,
         {.f1 = {4, 0}, .g = {0, 1, 3}},
         {{{0, 3}, {0, -3}, {9, 0}}, {{-4, 0}, {0, 3}, {4, 6}}}},
        // The major circle through H1 and H2, and that about F1.
        {ellipse_mat_zeichnen,
         {.e1 = e, .g = {0, 1, 5}},
         {{{5, 5}, {-3, 5}, {6, 2}}, {{1, 5}, {1, -1}, {0, 2}}}},
        // Thales over MP` through T1 and T2.
        {ellipse_punkt_zeichnen, {.e1 = e, .p = {6, 5}}, {{{1, 2}, {6, 7}, {6, 2}, {1, 7}}}},
        // The stretched line through H, T1, T2 and S`.
        {ellipse_gerade_zeichnen, {.e1 = e, .g = {0.6, 1, 6.8}}, {{{8, 2}, {5, 5}, {4, 6}, {1, 9}}}},
    };
    for (const Case& c : cases) {
        const Drawing drawing = mit_konstruktion(c.aufgabe, c.gegeben);
        for (const auto& punkte : c.striche) {
            EXPECT_TRUE(ein_strich_durch(drawing, {{}, side}, Farbe::koord, punkte))
                << &c - cases.data() << ": " << punkt_text(punkte[0]).str();
        }
    }
}

TEST(EllipseKonstruktion, ItsWordsNameWhatIsDrawn) {
    const auto erwaehnt = [](const std::string& text) {
        return testing::Contains(testing::Field(&Drawing::Label::text, HasSubstr(text)));
    };
    // A standing ellipse, with b = 5 longer than a = 3, must lead to the sentence that names K2.
    EXPECT_THAT(mit_konstruktion(ellipse_punkt_zeichnen, {.e1 = {{}, 3, 5}, .p = {6, 1}}).labels(),
                erwaehnt("schneidet K2"));
    EXPECT_THAT(
        mit_konstruktion(ellipse_ftp_zeichnen, {.p = {0, -3}, .f1 = {4, 0}, .g = {0, 1, -3}}).labels(),
        erwaehnt("an x` parallel zur x-Achse durch F"));
}

// A drag or a click checks nothing, so any data can reach the views.
TEST(EllipseDarstellung, AnyDataGiveFiniteNumbersAndAnEllipseOnlyIfThereIsOne) {
    // 0 stands twice so that degenerate cases are drawn more often. 1e15 - 1 is still exact in a
    // double, so two huge values can differ by just 1.
    const std::vector<double> werte{0, 0, 1, -1, 2, 0.1, 0.3, -5, 1e-15, -1e-15, 1e15, -1e15, 1e15 - 1, 1e7};
    // The fixed seed gives the same sequence in every run, so the index in the trace is enough to
    // find a failing case again.
    std::mt19937 zufall(2);
    const auto z = [&] { return werte[zufall() % werte.size()]; };
    // These are 400 rounds over eleven tasks. i % 11 is added to the first task, so the
    // enumerators from ellipse_mab_zeichnen on must be consecutive; i = 13 picks the third one.
    // HasFailure ends the loop at the first failure instead of reporting thousands.
    for (int i = 0; i < 11 * 400 && !HasFailure(); ++i) {
        SCOPED_TRACE(i);
        const auto aufgabe = static_cast<Aufgabe>(static_cast<int>(ellipse_mab_zeichnen) + i % 11);
        const Gegeben geg = gewuerfelt(aufgabe, z);
        if (ist_nullvektor(normale(geg.g)) && aufgabe != ellipse_gerade_zeichnen) {
            continue;  // no dialog lets such a tangent pass, and the mouse cannot change one
        }
        const std::string seite = ergebnisse(aufgabe, geg);
        // The page has to say unmöglich exactly when berechne_ellipse finds nothing, so that view
        // and calculation cannot disagree.
        EXPECT_EQ(seite.find("unmöglich") == std::string::npos, berechne_ellipse(aufgabe, geg).has_value());
        // Page, report and the words in the figure are joined so that one search finds a number
        // that failed in any of them.
        std::string texte = seite + bericht(aufgabe, geg).str();
        const Drawing drawing = mit_konstruktion(aufgabe, geg);
        for (const Drawing::Label& label : drawing.labels()) {
            texte += label.text;
        }
        EXPECT_THAT(texte, Not(HasSubstr(keine_zahl)));
    }
}

}  // namespace
}  // namespace lumarith::ellipse
