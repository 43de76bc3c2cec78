/*
 * Checks the worked solutions of geometry tasks against numbers that can be worked out by hand. A
 * task and its objects go through loesung, which joins the runs of the page into one string; check
 * then looks for expected pieces in their order and for pieces that must be missing. Two tests
 * compare whole pages, which fixes the layout as well. The last two tests draw random objects from
 * fixed or logged sources of numbers and read the printed figures back, so that what a page claims
 * must agree with what it shows.
 */
#include "results/rechenweg/rechenweg.h"

#include <numeric>
#include <random>
#include <regex>

#include <gmock/gmock.h>

#include "core/gueltigkeit.h"
#include "core/zahltext.h"
#include "core/zufall.h"

namespace lumarith::rechenweg {
namespace {

using enum Aufgabe;
using testing::HasSubstr;
using testing::Not;

/// The worked solution from its title on, without blanks at the ends of its lines.
std::string loesung(Aufgabe aufgabe, const Objekte& objekte) {
    const Page page = rechenverfahren_ausgeben({.aufgaben = {aufgabe}, .objekte = objekte}, "");
    std::string text;
    // The first and the last run are left out. Writing i + 1 < size instead of i < size - 1 keeps
    // the unsigned size from wrapping on a page without runs.
    for (std::size_t i = 1; i + 1 < page.runs().size(); ++i) {
        const std::string& line = page.runs()[i].text.str();
        // On a line of blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so the line
        // becomes empty but keeps its line break.
        text += line.substr(0, line.find_last_not_of(' ') + 1) + '\n';
    }
    return text;
}

// The plane n · x = d. The normal need not have length 1: {1, -2, 2} with d = 6 has |n| = 3 and
// appears in unit form with x = 2.
Ebene ebene(const Vektor& n, double d) {
    return Ebene::koord_param_ebene(n, d);
}

Kugel kugel(const Vektor& m, double r) {
    return Kugel::kugel_m_koord(m, r);
}

struct Case {
    Objekte objekte;
    /// In this order. The last of them ends the page if it ends with a line break.
    std::vector<std::string> texts;
    // Must appear nowhere on the page, whatever their order. The default lets a case leave them
    // out.
    std::vector<std::string> absent = {};
};

// Each case needs at least one text, since back() is called on the list. A text that is not found
// ends the whole call, so later cases are not tried.
void check(Aufgabe aufgabe, const std::vector<Case>& cases) {
    for (const auto& [objekte, texts, absent] : cases) {
        const std::string page = loesung(aufgabe, objekte);
        std::size_t at = 0;
        for (const std::string& text : texts) {
            // The search goes on from the start of the last hit, not from its end. Neighbouring
            // texts may therefore overlap, and the same text given twice is met by a single
            // occurrence.
            at = page.find(text, at);
            ASSERT_NE(at, std::string::npos) << text << " is not at its place in\n" << page;
        }
        // find alone would accept the text in the middle of the page, so a closing line break asks
        // for the stricter check.
        if (texts.back().ends_with('\n')) {
            EXPECT_THAT(page, testing::EndsWith(texts.back()));
        }
        for (const std::string& text : absent) {
            EXPECT_THAT(page, Not(HasSubstr(text)));
        }
    }
}

// p-q = (-3, 4, 0) has length 5. The angles to the axes use the amount of the product, 3/5 and not
// -3/5, so a is 53.13 and not 126.87. The unit vector runs the other way, from P to Q, hence (3,
// -4, 0).
TEST(Rechenweg, TheWholePageOfASegment) {
    // The angles are those of the triangle 3, 4, 5.
    EXPECT_EQ(loesung(strecke_zeichnen, {.p = {-2, 1, 5}, .q = {1, -3, 5}}), R"(
Strecke:


Geg: Punkt P(-2/1/5)

     Punkt Q(1/-3/5)


           |-3|
QP = p-q = | 4|
           | 0|



Länge der Strecke [P,Q]:
      ______________________________
d = -/((-2-1)² + (1-(-3))² + (5-5)²)  = 5

         ||-3|   |1||
         || 4| ° |0||
         || 0|   |0||    |-3|
cos(a) = -------------=--------  ==> a=53.13
          |-3|   |1|       5
         || 4|| ||0||
          | 0|   |0|

         ||-3|   |0||
         || 4| ° |1||
         || 0|   |0||      4
cos(ß) = -------------=--------  ==> ß=36.87
          |-3|   |0|       5
         || 4|| ||1||
          | 0|   |0|

         ||-3|   |0||
         || 4| ° |0||
         || 0|   |1||      0
cos(g) = -------------=--------  ==> g=90
          |-3|   |0|       5
         || 4|| ||0||
          | 0|   |1|

                        1    | 3|
Einheitsvektor PQe = --------|-4|
                      5      | 0|

                  |-2| | 1|
                  | 1|+|-3|
                  | 5| | 5|    |-0.5|
Mittelpunkt: m = ----------- = |  -1|
                      2        |   5|
)");
}

// Here the sign of the product is kept, unlike in the angles to the axes: -1/1.414 gives 135
// degrees. The projections divide by the squared length of the vector projected onto, so p = -1/2
// · b with |b|² = 2, and q = -1/1 · a with |a|² = 1.
TEST(Rechenweg, TheWholePageOfAScalarProductWithAnObtuseAngle) {
    EXPECT_EQ(loesung(skalar_produkt_zeichnen, {.v = {{{1, 0, 0}, {-1, 1, 0}}}}), R"(Skalarprodukt


Geg: Zwei Vektoren:
    |1|        |-1|
a = |0|;   b = | 1|
    |0|        | 0|

Skalarprodukt: p = 1·(-1) + 0·1 + 0·0 = -1


Vektorbeträge:
  |1|
 ||0|| = 1
  |0|

  |-1|
 || 1|| = 1.414
  | 0|

Winkel zwischen den Vektoren:
          |1|   |-1|
          |0| ° | 1|
          |0|   | 0|      -1
cos(à) = -------------=--------  ==> à=135
          |1|   |-1|     1.414
         ||0|| || 1||
          |0|   | 0|

Senkrechte Projektionen:
a) Senkrechte Projektion p von a auf b:

           |-1|   | 0.5|
p = -1/2 · | 1| = |-0.5|
           | 0|   |   0|

b) Senkrechte Projektion q von b auf a:

           |1|   |-1|
q = -1/1 · |0| = | 0|
           |0|   | 0|
)");
}

TEST(Rechenweg, ANullVectorHasNoAnglesAndNoUnitVector) {
    // An angle and a unit vector both divide by the length, so for the point at the origin they
    // have to be dropped while d = 0 stays. For (-1, 1, 0) the length is 1.414 and the first angle
    // 45, again from the amount |-1|.
    check(punkt_zeichnen, {{{.p = {-1, 1, 0}},
                            {"d = -/((-1)² + 1² + 0²)", "d = 1.414", "|-1|\ncos(a)", "a=45",
                             "OPe = --------| 1|", "1.414  | 0|\n"}},
                           {{}, {"d = 0"}, {"cos", "Einheitsvektor"}}});
    // With P = Q the midpoint still exists and must stay on the page.
    check(strecke_zeichnen,
          {{{.p = {1, 2, 3}, .q = {1, 2, 3}}, {"= 0", "Mittelpunkt"}, {"cos", "Einheitsvektor"}}});
}

TEST(Rechenweg, OnlyPointsAndLinesThatExistAreNamed) {
    // The trace point S12 comes from setting the third coordinate to 0. 3 + (-6)r = 0 has one
    // solution, 3 + 0r = 0 has none, and a line with third coordinate 0 throughout has no single
    // one. A line along the x3 axis has a point as its projection, (1/2/0), so no line p12 may be
    // named.
    check(gerade_zeichnen,
          {{{.g1 = {{1, 2, 3}, {4, 5, -6}}},
            {"p12: x = |2| + r|5|\n         |0|    |0|", "3 + (-6)r = 0", "liefert den Spurpunkt S12"},
            {"nicht"}},
           {{.g1 = {{1, 2, 3}, {4, 5, 0}}}, {"3 + 0r = 0", "keinen Spurpunkt S12"}, {"liefert"}},
           {{.g1 = {{1, 2, 0}, {4, 5, 0}}}, {"g liegt in der x1x2-Ebene", "keinen einzelnen"}, {"liefert"}},
           {{.g1 = {{1, 2, 3}, {0, 0, 2}}},
            {"nur der Punkt (1/2/0)", "S13 gibt es hier nicht", "S23 gibt es hier nicht"},
            {"p12"}}});
    // An axis point solves one equation in r: 1r = 6 has a solution, 0r = 3 has none, and with 0r
    // = 0 the axis lies in the plane. In the last case 4r = 200 gives r = 50, which is the first
    // coordinate of the point shown in the normal form.
    check(ebene_zeichnen,
          {{{.e1 = ebene({1, -2, 2}, 6)}, {"|n| = 3", "|-0.667| x = 2", "S1:  (1r = 6)"}, {"nicht", "keine"}},
           {{.e1 = ebene({0, 0, 1}, 3)},
            {"keine einzelne Spurgerade", "0r = 3", "keinen Punkt S1", "S2 gibt es hier nicht.\n"},
            {"S1:"}},
           {{.e1 = ebene({0, 1, 1}, 0)}, {"Die x1-Achse liegt in E"}, {"S1:"}},
           // The point S1 follows from the normal form just above it, which is 200 times the given one.
           {{.e1 = ebene({1.0 / 50, 1.0 / 40, 1.0 / 60}, 1)},
            {"|    4|        |    4|   |50|\nNF: |    5|", "S1:  (4r = 200)"}}});
}

TEST(Rechenweg, ALineAndAPoint) {
    const Gerade g{{1, 0, 0}, {0, 0, 2}};
    // The plane through P at right angles to g is 2·x3 = 6, which g meets at r = 1.5 in F(1/0/3).
    // FP = (3, -4, 0) has length 5, and the mirror point is 2F - P = (-2, 4, 3). The second point
    // is reached with r = -1 from decimals that binary numbers mostly cannot hold exactly, so
    // rounding must not move it off the line.
    check(gerade_punkt_zeichnen,
          {{{.p = {4, -4, 3}, .g1 = g},
            {"für kein r", "|0| x = 6", "F(1/0/3)", " x = |-4| + r|-4|", "|FP| = 5", "P`(-2/4/3)\n"}},
           {{.p = {6.8, 0.1, 3.9}, .g1 = {{7, 6, 5.7}, {0.2, 5.9, 1.8}}}, {"liegt auf Geraden !\n"}}});
}

TEST(Rechenweg, TheLineThroughAPointThatMeetsTwoLines) {
    // With the x1 axis, P spans the x1x3 plane.
    const Vektor p{0, 0, 2};
    const Gerade g1{{0, 0, 0}, {1, 0, 0}};
    const std::string keine = "Keine Gerade durch P trifft g1 und g2 !\n";
    const std::string offen =
        "nicht eindeutig festgelegt !\nUnendlich viele Geraden durch P treffen g1 und g2 !\n";
    // Only the first case has a single answer. g2 meets the plane x2 = 0 in F2(3/0/1), and the
    // line from P(0/0/2) through F2 falls by 1 for every 3 along x1, so it meets g1 at (6/0/0).
    // After that come a line parallel to g1, a g2 that misses the plane, a g2 inside it, and P on
    // g2 or on g1. With P on g1 there is no plane to span, so Eh must not appear.
    check(
        punkt_gerade_gerade_zeichnen,
        {{{.p = p, .g1 = g1, .g2 = {{3, 5, 1}, {0, 1, 0}}}, {"F2(3/0/1)", "|2|     |-1|", "F1(6/0/0)"}},
         {{.p = p, .g1 = g1, .g2 = {{3, 5, 2}, {0, 1, 0}}},
          {"F2(3/0/2)", "lin.abh.", "von l mit g1 !", keine}},
         {{.p = p, .g1 = g1, .g2 = {{3, 5, 1}, {0, 0, 1}}}, {"g2 nicht !", "und g2 schneidet !", keine}},
         {{.p = p, .g1 = g1, .g2 = {{3, 0, 1}, {0, 0, 1}}}, {"g2 liegt ganz in der Ebene Eh", offen}},
         {{.p = p, .g1 = g1, .g2 = {{0, 5, 2}, {0, 1, 0}}}, {"P liegt auf der Geraden g2", offen}},
         {{.p = {4, 0, 0}, .g1 = g1, .g2 = {{3, 5, 1}, {0, 1, 0}}}, {"auf der Geraden g1", offen}, {"Eh"}}});
}

TEST(Rechenweg, TwoLines) {
    const Gerade g{{1, 0, 0}, {2, 0, 0}};
    // The lines meet at x1 = 5 with cos = 2/2.828, thus 45 degrees; lowering g2 by 3 makes them
    // skew with distance 3. For the parallel pair only the offset across g counts: (3, -4) gives
    // 5. Directions of length 1e-5 must still count as directions and not as null vectors.
    check(gerade_gerade_zeichnen,
          {{{.g1 = g, .g2 = {{4, 1, 0}, {-1, 1, 0}}},
            {"S(5/0/0)", "|-2|\ncos", "à=45", "2.828", "|0|    |2|\n"}},
           {{.g1 = g, .g2 = {{4, 1, -3}, {-1, 1, 0}}}, {"windschief", "Abstand d = 3\n", "rechts\n"}},
           {{.g1 = g, .g2 = {{7, 3, -4}, {-1, 0, 0}}},
            {"echt parallel", "|0| x = 2", "F1(1/0/0)", "F2(1/3/-4)", "==> e = 5\n"}},
           {{.g1 = {{0, 0, 0}, {1e-5, 0, 0}}, .g2 = {{7, 3, -4}, {1e-5, 0, 0}}}, {"F2(0/3/-4)", "e = 5\n"}},
           {{.g1 = g, .g2 = {{7, 0, 0}, {-1, 0, 0}}}, {"identisch !\n"}}});
}

TEST(Rechenweg, APlaneAndAPointALineOrAPlane) {
    // |n| = 3, so each distance below is the difference of the two sides of the equation divided
    // by 3.
    const Ebene e = ebene({1, -2, 2}, -3);
    // P gives 2 + 2 + 2 = 6, so the distance is (6 + 3)/3 = 3 and the foot is P - n = (1, 1, -1).
    // In the last case 0.01 * 200 + 0 + 0 must count as equal to 2.
    check(ebene_punkt_zeichnen,
          {{{.p = {2, -1, 1}, .e1 = e},
            {"1*2+(-2)*(-1)+2*1 = -3  (falsch)", "e = 3", "- (-3) = 0", "F(1/1/-1)"}},
           {{.p = {1, 1, -1}, .e1 = e}, {"(richtig)\nDer Punkt P liegt auf der Ebene E !\n"}},
           {{.p = {200, 0, 0}, .e1 = ebene({0.01, 1, 1}, 2)}, {"0.01*200+1*0+1*0 = 2  (richtig)"}}});
    // The page first finds the angle to the normal, 70.529 from cos = 1/3, and then takes it from
    // 90. The direction (2, 1, 0) is at right angles to n, so the start point alone decides: (3 +
    // 3)/3 = 2 away, or 0 and inside the plane.
    check(gerade_ebene_zeichnen,
          {{{.g1 = {{5, 0, 0}, {-1, 0, 0}}, .e1 = e},  // sin = 1/3
            {"S(-3/0/0)", "|-1|\ncos", "à`=70.529", "à = 90 - 70.529 = 19.471\n"}},
           {{.g1 = {{3, 0, 0}, {2, 1, 0}}, .e1 = e}, {"parallel zur Ebene", "Abstand e = 2\n"}},
           {{.g1 = {{-3, 0, 0}, {2, 1, 0}}, .e1 = e}, {"ganz in der Ebene E.\n"}}});
    // The second normal may be a multiple of the first, so both sides are halved before they are
    // compared: 18 becomes 9, and (9 + 3)/3 = 4, while -6 becomes -3 and gives the same plane.
    check(ebene_ebene_zeichnen,
          {{{.e1 = e, .e2 = ebene({0, 1, 0}, 0)},
            {"1·x1 + (-2)·x2 + 2·x3 = -3", "Schnittgerade g:", "à=48.19"}},
           {{.e1 = e, .e2 = ebene({2, -4, 4}, 18)}, {"2·x3 = 9", "parallel !", "Abstand: e = 4\n"}},
           {{.e1 = e, .e2 = ebene({2, -4, 4}, -6)}, {"identisch !\n"}}});
}

TEST(Rechenweg, ASphereAndAPointALineOrAPlane) {
    const Kugel k = kugel({1, 3, 5}, 5);
    // The amount of each centre coordinate is compared with r: 4 > 3 misses the plane, and 3 <= 3
    // shows that equality counts as reaching it.
    check(kugel_zeichnen, {{{.k1 = kugel({-4, 3, -1}, 3)},
                            {"Mx und r: 4 > 3", "x2x3-Ebene nicht", "My und r: 3 <= 3", "berührt x1x3-Ebene",
                             "Mz und r: 1 <= 3", "berührt x1x2-Ebene"}}});
    // From the outer point, 6.25 away from M, the plane of contact lies e = 25/6.25 = 4 from M, so
    // r`² = 25 - 16 = 9 and M` = (1, 3, 5 - 4). A point that is off by only 0.00000005 still
    // counts as on the sphere, as does the centre of a sphere with radius 0.
    check(kugel_punkt_zeichnen,
          {{{.p = {1, 3, 6}, .k1 = k}, {"1² = 5²  (falsch)", "im Innern der Kugel !\n"}},
           {{.p = {1, 3, -1.25}, .k1 = k}, {"außerhalb", " e = 4", "e² = 9", "r` = 3", "M`(1/3/1)\n"}},
           {{.p = {1, 3, 10.00000005}, .k1 = k}, {"(richtig)", "auf der Kugel", "r` = 0\n", "M`(1/3/10.)\n"}},
           {{.k1 = kugel({}, 0)}, {"auf der Kugel !\n"}}});
    // At height 8 the equation is (2r - 1)² + 9 = 25, with r = 2.5 and r = -1.5, hence x1 = 5 and
    // -3. Height 10 leaves a double root at r = 0.5, and height 11 leaves none.
    check(gerade_kugel_zeichnen,
          {{{.g1 = {{0, 3, 8}, {2, 0, 0}}, .k1 = k}, {"4r² + (-4)r + (-15) = 0", "S1(5/3/8)", "S2(-3/3/8)"}},
           {{.g1 = {{0, 3, 10}, {2, 0, 0}}, .k1 = k}, {"4r² + (-4)r + (1) = 0", "genau eine", "S(1/3/10)"}},
           {{.g1 = {{0, 3, 11}, {2, 0, 0}}, .k1 = k}, {"keine Lösungen", "(siehe dort)\n"}}});
    // The three planes lie 3, 5 and 6 from M with r = 5: a circle of radius 4, a touching point
    // written as a circle of radius 0, and no contact.
    check(ebene_kugel_zeichnen,
          {{{.e1 = ebene({1, 0, 0}, -2), .k1 = k}, {"e = 3", "- (-2) = 0", "5² - 3² = 16 ==> r`=4\n"}},
           {{.e1 = ebene({4, 0, 3}, 44), .k1 = k}, {"e = 5", "5² - 5² = 0 ==> r`=0\n"}},
           {{.e1 = ebene({1, 0, 0}, 7), .k1 = k}, {"e = 6", "die Kugel nicht", "radius r ist.\n"}}});
}

TEST(Rechenweg, TwoSpheres) {
    const Kugel k = kugel({1, 0, 0}, 3);
    // The distance of the centres is held against the sum and the difference of the radii.
    // Subtracting the two sphere equations removes the squares: (-2 - 8)x = 8 - 0. In the second
    // case 0.1 + 0.2 comes out slightly above 0.3 in binary and must still count as touching. The
    // last two cases share a centre and so have no plane of intersection.
    check(kugel_kugel_zeichnen,
          {{{.k1 = k, .k2 = kugel({-4, 0, 0}, 4)},
            {"|M1M2| = 5", "kleiner als die\nSumme", "K1: x² + y² + z² + (-2)x + 0y + 0z = 8",
             "K2: x² + y² + z² + 8x + 0y + 0z = 0", "|-10|\nNormalenform der Schnittebene:|  0| x = 8"}},
           {{.k1 = kugel({}, 0.1), .k2 = kugel({0.3, 0, 0}, 0.2)}, {"von außen", "Schnittebene"}},
           {{.k1 = k, .k2 = kugel({9, 0, 0}, 4)}, {"sich nicht", "größer als die"}, {"Schnittebene"}},
           {{.k1 = k, .k2 = kugel({3, 0, 0}, 2)}, {"in einem Kreis", "größer als der", "Schnittebene"}},
           {{.k1 = k, .k2 = kugel({3, 0, 0}, 1)}, {"von innen", "Schnittebene"}},
           {{.k1 = k, .k2 = kugel({1, 0, 0}, 1)}, {"sich nicht", "kleiner als der"}, {"Schnittebene"}},
           {{.k1 = k, .k2 = k}, {" K1 = K2  (Gleichheit !)\n"}, {"Schnittebene", "berühren"}}});
}

TEST(Rechenweg, AreasVolumesAndTheSphereThroughFourPoints) {
    const Objekte o{.p = {-1, 0, 1},
                    .q = {2, 0, 1},
                    .r = {-1, -3, 1},
                    .s = {4, 5, -3},
                    .v = {{{1, -2, 3}, {-4, 5, 6}, {1, 1, 0}}}};
    // n has length 32.588, the root of 729 + 324 + 9 = 1062.
    check(vektorprodukt_zeichnen, {{o,
                                    {"n1 = (-2)·6 - 3·5 = -27", "n2 = 3·(-4) - 1·6 = -18",
                                     "n3 = 1·5 - (-2)·(-4) = -3", "ne = 1/32.588", "4\ncos", "à=83.002"}}});
    check(spat_produkt_zeichnen, {{o, {"|-18| · |1| = -45", "V = |s| = 45\n"}}});
    // PQ = (3, 0, 0) and PR = (0, -3, 0) span an area of 9, half of which is the triangle. S lies
    // 4 below its plane, so the tetrahedron has the volume 1/3 · 4.5 · 4 = 6.
    check(dreiecksflaeche_zeichnen, {{o, {"|| = 9", "A = 4.5", "= 1/3|-3|", "==> S(0/-1/1)\n"}}});
    check(tetraeder_zeichnen, {{o, {"A = 4.5", "h = 4", "1/3 · 4.5 · 4\nV = 6", "H(4/5/1)\n"}}});
    // Subtracting the equation of P from that of another point removes R² and the squares of the
    // centre: Q gives 3 - 6·Mx = 0, shown as (-6)*Mx = -3.
    check(kugel_4_punkte_zeichnen,
          {{o,
            {"   (-1- Mx)^2 + (-3-My)^2 + (1-Mz)^2 = R^2", "(-6)*Mx + 0*My + 0*Mz = -3",
             "0*Mx + 6*My + 0*Mz = -9", "(-10)*Mx + (-10)*My + 8*Mz = -48"}}});
}

TEST(Rechenweg, NumbersThatAreSaidToDifferLookDifferent) {
    // The roots of 14 and 3 are 3.741657 and 1.732051.
    const Ebene e = ebene({1, 1, 1}, 3);
    const Gerade g{{0, 0, 1}, {1, 0, 0}};
    const Kugel k = kugel({}, 1);
    // With three decimals both 3.74166 and 3.7417 would read 3.742, and the page would call equal
    // numbers different. Digits are therefore added until the two sides differ.
    check(
        kugel_punkt_zeichnen,
        {{{.p = {1, 2, 3}, .k1 = kugel({}, 3.7417)}, {"= 3.7417²", "3.74166² = 3.7417²  (falsch)"}},
         {{.p = {1.0001, 0, 0}, .k1 = k}, {"1.0001² = 1²", " e = 0.9999\n", "e² = 0.0002\n", "r` = 0.014"}}});
    check(ebene_kugel_zeichnen,
          {{{.e1 = e, .k1 = kugel({}, 1.732)}, {"= 1.732²", "e = 1.7321\n", "größer als"}},
           {{.e1 = e, .k1 = kugel({}, 1.7321)}, {"1.7321² - 1.73205² = 0.00017 ==> r`=0.013"}}});
    check(kugel_zeichnen, {{{.k1 = kugel({1.0001, 0, 0}, 1)}, {"1.0001 > 1\n", "0 <= 1"}}});
    // The third pair has centres only 0.0000333 apart, so the coefficients need eight decimals to
    // differ. Their small difference is shown 100000 times enlarged, as 6.667 and 2.222.
    check(kugel_kugel_zeichnen,
          {{{.k1 = k, .k2 = kugel({1, 1, 1}, 0.732)}, {"0.732²", "|M1M2| = 1.7321\n", "größer als die"}},
           {{.k1 = k, .k2 = kugel({}, 1.0001)}, {"1.0001²", "|M1M2| = 0\n", "kleiner als der"}},
           {{.k1 = kugel({0.3333, 1, 1}, 2), .k2 = kugel({1 / 3.0, 1, 1}, 2)},
            {"|M1M2| = 0.0000333\n", "(-0.6666)x", "(-0.66666667)x", "|6.667|", "x = 2.222  (mal 100000)"}}});
    // The constant term is 1 - 0.9999² = 0.0002. Shown as 0 it would suggest a solution at r = 0.
    check(gerade_kugel_zeichnen,
          {{{.g1 = g, .k1 = kugel({}, 0.9999)}, {"1r² + (0)r + (0.0002) = 0", "keine"}},
           {{.g1 = {{}, {0.01, 0, 0}}, .k1 = k}, {"0.0001r² + (0)r + (-1) = 0"}}});
    check(ebene_punkt_zeichnen,
          {{{.p = {1, 1, 1.0001}, .e1 = e}, {"+1*1.0001 = 3  (falsch)", "e = 0.0000577\n", "dort"}}});
    check(gerade_punkt_zeichnen,
          {{{.p = {2, 0, 1.0001}, .g1 = g}, {"|1.0001|", "kein r", "|FP| = 0.0001\n", "P`"}}});
    check(
        gerade_gerade_zeichnen,
        {{{.g1 = g, .g2 = {{0, 0, 1.0001}, {2, 0, 0}}}, {"|1.0001|", "echt parallel", "e = 0.0001\n"}},
         {{.g1 = g, .g2 = {{0, 0, 1.0001}, {0, 1, 0}}}, {"|1.0001|", "windschief", "d = 0.0001\n", "Lot"}}});
    check(gerade_ebene_zeichnen,
          {{{.g1 = g, .e1 = ebene({0, 0, 1}, 1.0001)}, {"x = 1.0001", "parallel", "e = 0.0001\n"}}});
    // The second pair differs only in one part of the normal by 0.0001, which has to be enough for
    // the planes to intersect and not be called parallel.
    check(ebene_ebene_zeichnen,
          {{{.e1 = e, .e2 = ebene({1, 1, 1}, 3.0001)}, {"x3 = 3\n", "x3 = 3.0001\n", "e = 0.0000577\n"}},
           {{.e1 = e, .e2 = ebene({1, 1, 1.0001}, 2)}, {"1.0001·x3", "schneiden sich"}}});
}

TEST(Rechenweg, AQuotientGivesItsValue) {
    const Objekte klein{.v = {{{0.01, 0.02, 0}, {0.02, 0.01, 0}}}};
    // The product 0.0004 over the lengths' product 0.0005 is 0.8, hence 36.87 degrees. Rounded to
    // three decimals the fraction would lose its value altogether.
    check(skalar_produkt_zeichnen,
          {{klein, {"= 0.0004\n", " 0.0004\ncos", "à=36.87", " 0.0005\n", "p = 0.0004/0.0005 ·"}},
           // Three decimals would give 0.001/0.001.
           {{.v = {{{0.03, 0, 0}, {0.02, 0.03, 0}}}}, {" 0.0006\ncos", " 0.00108\n", "Projektionen"}}});
    check(vektorprodukt_zeichnen,
          {{klein, {"|-0.0003|", "0.02·0.02 = -0.0003", "ne = 1/0.0003 ·", "|| = 0.0003"}}});
    check(punkt_zeichnen, {{{.p = {1, 0.0001, 0}}, {"||0.0001| °", " 0.0001\ncos(ß)"}},
                           {{.p = {0.00003, 0.00004, 0}}, {"d = 0.00005", "OPe", " 0.00005 |"}}});
}

/// Objects that every task accepts, made of the given numbers.
Objekte zufaellige_objekte(std::mt19937& random, const std::vector<double>& vorrat) {
    std::array<int, anzahl_rollen> rollen{};
    std::iota(rollen.begin(), rollen.end(), 0);
    // Of the two forms of a plane or sphere, the later one is the given one.
    std::shuffle(rollen.begin(), rollen.end(), random);
    Objekte o;
    // The outer loop draws every role anew until the four points and the two vectors pass as well,
    // because those rules span several roles that setze takes one at a time. The loops end only if
    // vorrat can produce accepted values.
    do {
        for (const int rolle : rollen) {
            std::array<double, 9> werte{};
            do {
                std::generate(werte.begin(), werte.end(), [&] { return vorrat[random() % vorrat.size()]; });
            } while (!setze(o, static_cast<Rolle>(rolle), werte));
        }
    } while (!data_valid_4_punkte(o.p, o.q, o.r, o.s) || !data_valid_2_vektoren(o.v[0], o.v[1]));
    return o;
}

/// The numbers after `muster` on the page, in order: the first group of each match.
std::vector<double> zahlen_nach(const std::string& page, const std::string& muster) {
    // muster is regex source, so characters such as | must arrive escaped. It may hold no group of
    // its own, or group 1 would no longer be the number.
    const std::regex zahl(muster + R"((-?[\d.]+))");
    std::vector<double> zahlen;
    for (std::sregex_iterator m(page.begin(), page.end(), zahl), ende; m != ende; ++m) {
        zahlen.push_back(std::stod((*m)[1]));
    }
    return zahlen;
}

TEST(Rechenweg, EveryComparisonHoldsForTheNumbersAsShown) {
    // A length w that is a root, and a radius typed as w rounded, which three decimals may show alike.
    Zufall zufall;
    const auto getippt = [&](double wahr) {
        // Rounding to a random step puts the typed radius just above or just below the true
        // length: 1.73205 becomes 1.732 or 1.7321. The lower bound of one step keeps a tiny length
        // from becoming radius 0.
        const double stufe = std::pow(10.0, -zufall.ganz(2, 5));
        return std::max(stufe, std::round(wahr / stufe) * stufe);
    };
    const std::regex vergleich(R"(: (-?[\d.]+) (>|<=) (-?[\d.]+)\n)");
    const std::regex quadrate(R"(([\d.]+)² = ([\d.]+)²  \(falsch\))");
    const std::regex gleichung(R"(  (-?[\d.]+)r² \+ \((-?[\d.]+)\)r \+ \((-?[\d.]+)\) = 0)");
    // Stops after the first round with a failure, since each failure prints a whole page.
    for (int i = 0; i < 300 && !testing::Test::HasFailure(); ++i) {
        const double w = std::sqrt(zufall.ganz(2, 2000)) / 10;
        const double r = getippt(w);
        const Vektor m = zufall.punkt();
        const Vektor u = zufall.einheit();
        // With a at right angles to u, m + w * u is the point of the line nearest to m, so w is
        // the line's distance too.
        const Vektor a = normalen_vektor(u, zufall.richtung_neben(u));

        // The three coordinates cover the open case w against r, the clear case 0 <= r, and exact
        // equality under a minus sign, |-r| <= r.
        const std::string kugel_page = loesung(kugel_zeichnen, {.k1 = kugel({w, 0, -r}, r)});
        for (std::sregex_iterator v(kugel_page.begin(), kugel_page.end(), vergleich), ende; v != ende; ++v) {
            EXPECT_EQ((*v)[2] == ">", std::stod((*v)[1]) > std::stod((*v)[3])) << kugel_page;
        }

        const std::string punkt = loesung(kugel_punkt_zeichnen, {.p = m + w * u, .k1 = kugel(m, r)});
        std::smatch q;
        // The pattern matches only where the page says falsch; the two numbers must then differ as
        // text.
        if (std::regex_search(punkt, q, quadrate)) {
            EXPECT_NE(q[1], q[2]) << punkt;
        }

        // For u of length 1 this plane lies w from m. If a number is missing on the page, at(0)
        // throws and the test fails.
        const std::string ebene_page =
            loesung(ebene_kugel_zeichnen, {.e1 = ebene(u, skalar_produkt(u, m) + w), .k1 = kugel(m, r)});
        const double e = zahlen_nach(ebene_page, "Abstand: e = ").at(0);
        const double radius = zahlen_nach(ebene_page, R"(\|\| = )").at(0);
        EXPECT_EQ(ebene_page.find("größer als der Kugel") != std::string::npos, e > radius) << ebene_page;

        const std::string gerade = loesung(gerade_kugel_zeichnen, {.g1 = {m + w * u, a}, .k1 = kugel(m, r)});
        ASSERT_TRUE(std::regex_search(gerade, q, gleichung)) << gerade;
        // b² - 4ac from the printed coefficients: 4, -4 and -15 give 16 + 240 = 256. Only the
        // answers none and two are checked, because rounded coefficients need not give exactly 0
        // for a touching line.
        const double diskriminante =
            std::stod(q[2]) * std::stod(q[2]) - 4 * std::stod(q[1]) * std::stod(q[3]);
        if (gerade.find("keine Lösungen") != std::string::npos) {
            EXPECT_LT(diskriminante, 0) << gerade;
        } else if (gerade.find("zwei Lösungen") != std::string::npos) {
            EXPECT_GT(diskriminante, 0) << gerade;
        }

        const double r1 = zufall.positiv();
        // Puts the spheres close to touching: r2 near w + r1 for contact from inside, or near |w -
        // r1| for contact from outside if w is larger and from inside if r1 is.
        const double r2 = getippt(zufall.ganz(0, 1) == 0 ? w + r1 : std::abs(w - r1));
        const std::string kugeln =
            loesung(kugel_kugel_zeichnen, {.k1 = kugel(m, r1), .k2 = kugel(m + w * u, r2)});
        const double d = zahlen_nach(kugeln, R"(\|M1M2\| = )").at(0);
        const std::vector<double> radien = zahlen_nach(kugeln, R"(\|\| = )");
        const double summe = radien.at(0) + radien.at(1);
        const double differenz = std::abs(radien[0] - radien[1]);
        // Each reason is paired with its truth for the printed numbers; a reason that is not on
        // the page passes.
        for (const auto& [begruendung, stimmt] : std::initializer_list<std::pair<std::string, bool>>{
                 {"größer als die\nSumme", d > summe},
                 {"kleiner als die\nSumme", d < summe},
                 {"größer als der\nBetrag", d > differenz},
                 {"kleiner als der\nBetrag", d < differenz}}) {
            EXPECT_TRUE(kugeln.find(begruendung) == std::string::npos || stimmt) << kugeln;
        }
    }
}

TEST(Rechenweg, AnyInputGivesNumbersAndNoSignFollowsAnOperator) {
    // Finds an operator directly before a negative number, as in 3 - -2, and a bare negative
    // square such as -3², which has to be written (-3)².
    const std::regex missverstaendlich(R"([-+*·] ?-\d|-[\d.]+²)");
    std::mt19937 random(7);
    // The first supply is small and holds 0 twice, which favours null vectors and parallel
    // objects. The second mixes 1e-15 with 1e15 to strain rounding and the width of numbers.
    for (const auto& vorrat :
         {std::vector<double>{-2, -1, 0, 0, 1, 1.5}, {0, 1, -0.1, 1e-15, -1e-15, 1e15, -1e15}}) {
        for (int round = 0; round < 100; ++round) {
            const Objekte o = zufaellige_objekte(random, vorrat);
            // Relies on the order of the enumerators: tasks from lin_abh_zeichnen on are not run.
            for (int aufgabe = 0; aufgabe < static_cast<int>(lin_abh_zeichnen); ++aufgabe) {
                const std::string page = loesung(static_cast<Aufgabe>(aufgabe), o);
                ASSERT_THAT(page, Not(HasSubstr(std::string(keine_zahl))));
                ASSERT_FALSE(std::regex_search(page, missverstaendlich)) << page;
            }
        }
    }
}

}  // namespace
}  // namespace lumarith::rechenweg
