/*
 * Checks the texts that list the results of a triangle: the equation of a single line, the page
 * and the saved report. One uneven triangle fixes the page word for word, and the report is then
 * put together from the lines of that page, so both have to agree. The remaining tests cover
 * triangles for which some results do not exist, shown as dashes, and random or extreme input.
 */
#include "plane/triangle/ausgabe.h"

#include <cmath>
#include <numeric>
#include <random>
#include <regex>

#include <gmock/gmock.h>

#include "core/zufall.h"
#include "plane/triangle/geradenstring.h"

namespace lumarith::dreieck {
namespace {

using testing::HasSubstr;
using testing::Not;

// No two sides are equal and no angle is right, so no two centres coincide and a mix-up of
// vertices shows in the text.
constexpr Dreieck ungleichseitig{{{-2, 1}, {5, -1}, {1, 6}}};

Daten mit(const Dreieck& d) {
    Daten daten;
    daten.dreieck = d;
    return daten;
}

std::string seite(const Dreieck& d) {
    return ausgabe_der_daten(mit(d)).str();
}

// The written coefficients are those of the direction turned by a right angle: from (0,0) to (2,1)
// it is (2,1), which gives -1·x +2·y, and the right side is that normal times the first point. A
// very short direction is scaled up first, else 0.0001 would be written as 0. Points that differ
// only by rounding, as 0.1 + 0.2 and 0.3, give no line.
TEST(DreieckAusgabe, Geradenstring) {
    struct Case {
        TPunkt2 p;
        TPunkt2 q;
        const char* text;
    };
    for (const auto& [p, q, text] : std::initializer_list<Case>{
             {{0, 0}, {2, 1}, "-1·x +2·y = 0 | y=0.5·x +(0)"},
             {{1, 0}, {1, 2}, "-2·x +0·y = -2 | x=1"},
             {{-3, -1}, {3, -1}, "0·x +6·y = -6 | y=0·x +(-1)"},
             {{1, 2}, {1, 2}, " ----"},
             {{0.1 + 0.2, 2}, {0.3, 2}, " ----"},
             {{1.0002, 3.0001}, {1, 3}, "0.5·x -1·y = -2.5 | y=0.5·x +(2.5)"},
             {{1e-9, 2}, {0, 0}, "2·x +0·y = 0 | x=0"},
         }) {
        EXPECT_EQ(geradenstring(gerade_durch(p, q)), text);
    }
}

// The coefficients depend on the two points from which a line was built, not on the line alone.
// Another way to find the same line therefore changes this text, even though the part after the
// bar stays.
TEST(DreieckAusgabe, Page) {
    EXPECT_EQ(seite(ungleichseitig), R"(D R E I E C K:
  A(-2/1)
  B(5/-1)
  C(1/6)
--------------------
Seitenlängen: a=8.062
              b=5.831
              c=7.28
--------------------
Seitengeraden:
  a:7·x +4·y = 31 | y=-1.75·x +(7.75)
  b:-5·x +3·y = 13 | y=1.667·x +(4.333)
  c:2·x +7·y = 3 | y=-0.286·x +(0.429)
--------------------
Mittelsenkrechte:
  ma:-0.537·x +0.939·y = 0.738 | y=0.571·x +(0.786)
  mb:-1.537·x -2.561·y = -8.195 | y=-0.6·x +(3.2)
  mc:1.963·x -0.561·y = 2.945 | y=3.5·x +(-5.25)
  Ma(3/2.5)
  Mb(-0.5/3.5)
  Mc(1.5/0)
  Umkreismittelpunkt M(2.061/1.963)
  UmkreisRadius:     R=4.174
--------------------
Seitenhalbierende:
  sa:-1.5·x +5·y = 8 | y=0.3·x +(1.6)
  sb:-4.5·x -5.5·y = -17 | y=-0.818·x +(3.091)
  sc:6·x +0.5·y = 9 | y=-12·x +(18)
  Schwerpunkt S(1.333/2)
--------------------
Höhen:
  ha:-2.523·x +4.415·y = 9.462 | y=0.571·x +(2.143)
  hb:-3.618·x -6.029·y = -12.059 | y=-0.6·x +(2)
  hc:5.415·x -1.547·y = -3.868 | y=3.5·x +(2.5)
  Ha(2.415/3.523)
  Hb(-1.029/2.618)
  Hc(-0.547/0.585)
    H(-0.122/2.073)
--------------------
Winkelhalbierende:
  wa:-1.887·x +4.779·y = 8.553 | y=0.395·x +(1.79)
  wb:-4.373·x -5.576·y = -16.286 | y=-0.784·x +(2.921)
  wc:5.839·x -0.062·y = 5.467 | y=94.011·x +(-88.011)
  Wa(2.779/2.887)
  Wb(-0.576/3.373)
  Wc(0.938/0.161)
  Inkreismittelpunkt: W(0.959/2.168)
  Inkreisradius:      r=1.936
--------------------
Dreieckswinkel:
  Alpha =74.982
  Beta  =44.31
  Gamma =60.709
--------------------
Eulergerade:
  e:0.11·x +2.183·y = 4.512 | y=-0.05·x +(2.067)
)");
}

TEST(DreieckAusgabe, ReportHasTheLinesOfThePageInItsOwnLayout) {
    // One entry per line of the page, so the indices below count its lines from 0, with headings
    // and rules included. A line added to the page shifts all the indices after it.
    std::vector<std::string> zeilen;
    const Page page = ausgabe_der_daten(mit(ungleichseitig));
    for (const Page::Run& run : page.runs()) {
        zeilen.push_back(run.text.str() + '\n');
    }
    const auto von_bis = [&](std::size_t von, std::size_t bis) {
        // The line `bis` is included, hence the + 1. Both at() calls fail the test if the page has
        // too few lines.
        return std::accumulate(&zeilen.at(von), &zeilen.at(bis) + 1, std::string());
    };
    const std::string strich = linie(50, '-') + '\n';
    const auto abschnitt = [&](std::size_t titel, const std::string& inhalt) {
        return zeilen.at(titel) + " \n" + inhalt + strich;
    };
    // The report names centre and radius first and then puts each bisector beside its foot, wa,
    // Wa, wb, Wb, wc, Wc, where the page lists three lines and then three points.
    const std::string winkelhalbierende =
        von_bis(46, 47) + zeilen[40] + zeilen[43] + zeilen[41] + zeilen[44] + zeilen[42] + zeilen[45];

    EXPECT_EQ(save_daten(mit(ungleichseitig)).str(),
              von_bis(0, 3) + strich + " \n" + von_bis(5, 7) + strich + " \n" +
                  abschnitt(9, von_bis(10, 12)) + abschnitt(14, von_bis(15, 22)) +
                  abschnitt(24, von_bis(25, 28)) + abschnitt(30, von_bis(31, 37)) +
                  abschnitt(39, winkelhalbierende) + abschnitt(49, von_bis(50, 52)) +
                  abschnitt(54, zeilen[55]) + " \n");
}

// Reads the equation back and holds it against the line it was written for, as rounding the
// coefficients of a short direction could turn the line.
TEST(DreieckAusgabe, TheWrittenEquationIsTheLineHoweverShortItsDirection) {
    const std::regex form(R"((\S+)·x (\S+)·y = (\S+) \|.*)");
    Zufall zufall;
    for (int i = 0; i < 1000; ++i) {
        // Directions of ordinary length and of lengths near or below the last written decimal
        // place take turns.
        const double groesse = std::array{1.0, 0.01, 1 / 600.0, 1e-6}[i % 4];
        const Gerade2 g{{zufall.zahl(), zufall.zahl()},
                        groesse * TPunkt2{zufall.nicht_null(), zufall.zahl()}};
        const std::string text = geradenstring(g);
        std::smatch m;
        ASSERT_TRUE(std::regex_match(text, m, form)) << text;
        const TPunkt2 n{std::stod(m[1]), std::stod(m[2])};
        // The written normal must be at right angles to the direction, up to a cosine of 0.01. The
        // strict comparison also fails for a normal written as 0 and 0, since 0 < 0 is false.
        ASSERT_LT(std::abs(s_produkt(n, g.richtung)), 0.01 * laenge(n) * laenge(g.richtung)) << text;
        // The rounding error of the normal is multiplied by the distance of the point from the
        // origin, so the tolerance grows with it; the 0.5 leaves room for points near the origin.
        ASSERT_NEAR(s_produkt(n, g.p), std::stod(m[3]), 0.01 * laenge(n) * (0.5 + laenge(g.p))) << text;
    }
}

TEST(DreieckAusgabe, SpecialTriangles) {
    struct Case {
        Dreieck d;
        std::vector<const char*> texte;
    };
    // In turn: a right angle in A, so H = A and r = (3 + 4 - 5)/2 = 1; two equilateral triangles,
    // one with a rounded height, which have no Euler line, and one just different enough to have x
    // = 2; vertices on a line; and B = C. Each text runs to the end of its line or to the bar, so
    // a number with further digits does not match.
    for (const auto& [d, texte] : std::initializer_list<Case>{
             {{{{0, 0}, {4, 0}, {0, 3}}}, {"  ma:4·x -3·y = 3.5 |", "    H(0/0)\n", "Alpha =90\n", "r=1\n"}},
             {{{{0, 0}, {4, 0}, {2, 2 * std::sqrt(3.0)}}}, {"  e: ----\n"}},
             {{{{0, 0}, {4, 0}, {2, 3.46410162}}}, {"  e: ----\n"}},
             {{{{0, 0}, {4, 0}, {2, 3.464}}}, {"  e:1·x +0·y = 2 | x=2\n"}},
             {{{{0, 0}, {4, 0}, {1, 0}}},
              {"  mc:-4·x +0·y = -8 | x=2\n", "punkt M ----\n", "R= ----\n", "S ----\n", "  ha: ----\n",
               "    H ----\n", "  wa: ----\n", "  Wc ----\n", ": W ----\n", "r= ----\n", "Gamma =180\n",
               "  e: ----\n"}},
             {{{{0, 0}, {4, 0}, {4, 0}}},
              {"  a: ----\n", "  ma: ----\n", "  Ha ----\n", "  wb: ----\n", "  Wc ----\n", "r= ----\n",
               "Alpha =0\n  Beta  = ----\n"}},
         }) {
        for (const char* text : texte) {
            EXPECT_THAT(seite(d), HasSubstr(text));
            EXPECT_THAT(save_daten(mit(d)).str(), HasSubstr(text));
        }
    }
}

TEST(DreieckAusgabe, ExtremeVerticesGiveOnlyNumbers) {
    const std::array werte{0.0, 1.0, -1.0, 0.3, 1e-15, -1e-15, 1e-8, 1e8, 1e15, -1e15};
    std::mt19937 random(1);
    const auto punkt = [&] {
        // Braces evaluate from left to right, so with the fixed seed the same points come up in
        // every run.
        return TPunkt2{werte[random() % werte.size()], werte[random() % werte.size()]};
    };
    for (int i = 0; i < 3000; ++i) {
        // The ten values also give coinciding vertices and vertices on a line, for which results
        // must be left out rather than calculated.
        ASSERT_THAT(seite({punkt(), punkt(), punkt()}), Not(HasSubstr(keine_zahl)));
    }
}

}  // namespace
}  // namespace lumarith::dreieck
