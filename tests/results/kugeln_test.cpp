/*
 * Builds sphere tasks from a few numbers with beispiel() and compares the printed pages with
 * expected text character by character; only the last test searches for a single block.
 * nebeneinander() and nur_ergebnisse() put two renderings of the same state side by side, parted
 * by ¦, and the left one carries short tags in front of many lines. nebeneinander() also shows the
 * given objects, while nur_ergebnisse() begins at the results. The pages made with ausfuehrlich()
 * contain further sections, such as the circles in the coordinate planes. Blanks and empty lines
 * count in the comparison, so a change of layout fails here just like a wrong number.
 */
#include <gmock/gmock.h>

#include "results/beispiel.h"
#include "results/ergebnisse.h"

namespace lumarith {
namespace {

using enum Aufgabe;
using enum Rolle;
using testing::HasSubstr;

// Covers the three ways a sphere can lie to a coordinate plane. x = 0 is 3 away and cuts a circle
// of radius sqrt(25 - 9) = 4. y = 0 is 5 away and only touches, which is still listed, with radius
// 0. z = 0 is 12 away and gets no line at all.
TEST(ErgebnisseKugeln, ASphereWithItsCircles) {
    const Zustand z = beispiel(kugel_zeichnen, {{k1_m, {3, -5, 12, 5}}});
    // The second form of the sphere is multiplied out: the vector is twice the centre and the
    // right side is r² - |M|² = 25 - 178 = -153. The same 178 gives the distance from the origin,
    // sqrt(178) = 13.342.
    EXPECT_EQ(nebeneinander(ausfuehrlich(z)), R"(
   Geg:                                ¦Gegeben:
k1          |  | 3||2   2              ¦         |  | 3||2   2
k1 Kugel K: |x-|-5|| = 5               ¦Kugel K: |x-|-5|| = 5
k1          |  |12||                   ¦         |  |12||
k1           2 |  6|                   ¦
k1 Kugel K: x -|-10|x = -153           ¦          2 |  6|
k1             | 24|                   ¦Kugel K: x -|-10|x = -153
   ------------------------------      ¦            | 24|
   Ergebnisse:                         ¦
   Kugelschnitt mit Koordinatenebenen: ¦--------------------------------------------------
lo  M23(0/-5/12)                       ¦Ergebnisse:
lo  r23=4                              ¦Kugelschnitt mit Koordinatenebenen:
lo  M13(3/0/12)                        ¦ M23(0/-5/12)
lo  r13=0                              ¦ r23=4
                                       ¦ M13(3/0/12)
lo Abstand d(M,O)=13.342               ¦ r13=0
   ------------------------------      ¦
                                       ¦Abstand d(M,O)=13.342
)");
}

// The line runs parallel to the x axis, so it meets only the plane x = 0 and has a single trace
// point. For the same reason its projection onto x = 0 shrinks to a point, written with both y=3
// and z=6.
TEST(ErgebnisseKugeln, ASecant) {
    // The foot of the perpendicular from M is (6, 3, 6) at distance 3, and half the chord is
    // sqrt(25 - 9) = 4. That puts the intersections at x = 6 + 4 and x = 6 - 4, in this order,
    // with 8 between them.
    const Zustand z = beispiel(gerade_kugel_zeichnen, {{g1, {0, 3, 6, 2, 0, 0}}, {k1_m, {6, 6, 6, 5}}});
    // F1 and F2 lie on the sphere along the perpendicular through M: (6, 6, 6) shifted by 5
    // towards the line and by 5 away from it. The heading for the coordinate planes stays although
    // nothing follows it, since all three planes are 6 away and the radius is 5.
    EXPECT_EQ(nebeneinander(ausfuehrlich(z)), R"(
   Geg:                                ¦Gegeben:
g2             |0|    |2|              ¦            |0|    |2|
g2 Gerade: x = |3| + r|0|              ¦Gerade: x = |3| + r|0|
g2             |6|    |0|              ¦            |6|    |0|
k1          |  |6||2   2               ¦
k1 Kugel K: |x-|6|| = 5                ¦         |  |6||2   2
k1          |  |6||                    ¦Kugel K: |x-|6|| = 5
k1           2 |12|                    ¦         |  |6||
k1 Kugel K: x -|12|x = -83             ¦
k1             |12|                    ¦          2 |12|
   ------------------------------      ¦Kugel K: x -|12|x = -83
   Ergebnisse:                         ¦            |12|
   Spurpunkte von g:                   ¦
sp S23(0/3/6)                          ¦--------------------------------------------------
   Projektionsgeraden von g:           ¦Ergebnisse:
lo z=0;  y=3                           ¦Spurpunkte von g:
lo x=0;  y=3 z=6                       ¦ S23(0/3/6)
lo y=0;  z=6                           ¦
                                       ¦Projektionsgeraden von g:
   Kugelschnitt mit Koordinatenebenen: ¦ z=0;  y=3
                                       ¦ x=0;  y=3 z=6
    g schneidet K in 2 Punkten:        ¦ y=0;  z=6
lo  S1(10/3/6)                         ¦
lo  S2(2/3/6)                          ¦
   Abstand: S1S2 = 8                   ¦Kugelschnitt mit Koordinatenebenen:
                                       ¦
   ------------------------------      ¦g schneidet K in 2 Punkten:
   Entfernteste Punkte von g auf K:    ¦ S1(10/3/6)
sp  F1(6/1/6)                          ¦ S2(2/3/6)
sp  F2(6/11/6)                         ¦ Abstand S1S2 = 8
   ------------------------------      ¦
   Lotgerade von M auf g:              ¦--------------------------------------------------
sp      |6|    | 0|                    ¦Entfernteste Punkte von g auf K:
sp  l:x=|6| + r|-3|                    ¦ F1(6/1/6)
sp      |6|    | 0|                    ¦ F2(6/11/6)
g2  Lotfußpunkt L(6/3/6)               ¦--------------------------------------------------
                                       ¦Lotgerade von M auf g:
   Abstand g vom Kugelmittelpunkt:     ¦    |6|    | 0|
    d = 3                              ¦l:x=|6| + r|-3|
   ------------------------------      ¦    |6|    | 0|
                                       ¦
                                       ¦ Lotfußpunkt L(6/3/6)
                                       ¦Abstand g vom Kugelmittelpunkt: d = 3
                                       ¦--------------------------------------------------
                                       ¦
)");
}

// Both parts use the x axis and a centre 3 away from it; only the radius changes, from 3 to 2, and
// turns the tangent into a line that misses.
TEST(ErgebnisseKugeln, ATangentAndALineThatPasses) {
    Zustand z = beispiel(gerade_kugel_zeichnen, {{g1, {0, 0, 0, 1, 0, 0}}, {k1_m, {1, 3, 0, 3}}});
    // S is the foot of the perpendicular itself. Its mirror image in the centre is 2M - S = (2 -
    // 1, 6 - 0, 0) = (1, 6, 0), the opposite end of the diameter.
    EXPECT_EQ(nur_ergebnisse(z), R"(
   Ergebnisse:                    ¦Ergebnisse:
                                  ¦
   g berührt K in S:              ¦
lo  S(1/0/0)                      ¦g berührt K in S:
   ------------------------------ ¦S(1/0/0)
   Lotgerade von M auf g:         ¦
lo      |1|    | 0|               ¦SpiegelPunkt von S am Kugelmittelpunkt: S`(1/6/0)
lo  l:x=|3| + r|-3|               ¦
lo      |0|    | 0|               ¦Lotgerade von M auf g:
   ------------------------------ ¦    |1|    | 0|
sp  SpiegelPunkt: S`(1/6/0)       ¦l:x=|3| + r|-3|
   ------------------------------ ¦    |0|    | 0|
                                  ¦
                                  ¦--------------------------------------------------
                                  ¦
)");
    z = beispiel(gerade_kugel_zeichnen, {{g1, {0, 0, 0, 1, 0, 0}}, {k1_m, {1, 3, 0, 2}}});
    // With the radius 2 the foot F lies outside, and its distance from the sphere is 3 - 2 = 1. F1
    // and F2 are the centre moved by 2 along the perpendicular, the nearer one first.
    EXPECT_EQ(nur_ergebnisse(z), R"(
   Ergebnisse:                      ¦Ergebnisse:
                                    ¦
   g schneidet K nicht:             ¦
   Entfernteste Punkte von g auf K: ¦g schneidet K nicht:
sp  F1(1/1/0)                       ¦Entfernteste Punkte von g auf K:
sp  F2(1/5/0)                       ¦ F1(1/1/0)
   ------------------------------   ¦ F2(1/5/0)
   Lotgerade von M auf g:           ¦--------------------------------------------------
lo      |1|    | 0|                 ¦Lotgerade von M auf g:
lo  l:x=|3| + r|-3|                 ¦    |1|    | 0|
lo      |0|    | 0|                 ¦l:x=|3| + r|-3|
lo  Lotfußpunkt: F(1/0/0)           ¦    |0|    | 0|
                                    ¦
   Abstand (F) von der Kugel:       ¦Lotfußpunkt: F(1/0/0)
    d = 1                           ¦
                                    ¦Abstand von F zur Kugel:  d = 1
                                    ¦--------------------------------------------------
                                    ¦
)");
}

// The plane z = 3 is parallel to one coordinate plane, so there are only two trace lines, P23 and
// P13, and only the axis point S3. M lies in z = 0, which makes r12 the full radius; the other two
// coordinate planes are 6 away and are left out.
TEST(ErgebnisseKugeln, APlaneThatCutsASphere) {
    // The centre is 3 away from E, so the circle has the radius sqrt(25 - 9) = 4 and its centre is
    // M moved by 3 along the normal.
    const Zustand z = beispiel(ebene_kugel_zeichnen, {{e1_nf, {0, 0, 1, 3}}, {k1_m, {6, 6, 0, 5}}});
    // The pole lies on the same perpendicular at r² / d = 25 / 3 = 8.333 from M. The points Z1 to
    // Z4 are where E cuts a box that reaches from 0 to 8 in x and y.
    EXPECT_EQ(nebeneinander(ausfuehrlich(z)), R"(
   Geg:                                ¦Gegeben:
e2          |0|                        ¦         |0|
e2 Ebene E: |0|x  =  3                 ¦Ebene E: |0|x =  3
e2          |1|                        ¦         |1|
e2             |0|   |1|   |0|         ¦
e2 Ebene E:  x=|0|+ t|0|+ s|1|         ¦            |0|   |1|   |0|
e2             |3|   |0|   |0|         ¦Ebene E: x =|0|+ t|0|+ s|1|
k1          |  |6||2   2               ¦            |3|   |0|   |0|
k1 Kugel K: |x-|6|| = 5                ¦
k1          |  |0||                    ¦         |  |6||2   2
k1           2 |12|                    ¦Kugel K: |x-|6|| = 5
k1 Kugel K: x -|12|x = -47             ¦         |  |0||
k1             | 0|                    ¦
   ------------------------------      ¦          2 |12|
   Ergebnisse:                         ¦Kugel K: x -|12|x = -47
   Spurgeraden von E:                  ¦            | 0|
s1       |0|    |0|                    ¦
s1 P23:x=|0| + r|1|                    ¦--------------------------------------------------
s1       |3|    |0|                    ¦Ergebnisse:
   x=0;  z=3                           ¦Spurgeraden von E:
s1       |0|    |1|                    ¦      |0|    |0|
s1 P13:x=|0| + r|0|                    ¦P23:x=|0| + r|1|
s1       |3|    |0|                    ¦      |3|    |0|
   y=0;  z=3                           ¦
                                       ¦x=0;  z=3
   Koordinatenschnittpunkte von E:     ¦      |0|    |1|
s1  S3(0/0/3)                          ¦P13:x=|0| + r|0|
                                       ¦      |3|    |0|
   Kugelschnitt mit Koordinatenebenen: ¦
k1  M12(6/6/0)                         ¦y=0;  z=3
k1  r12=5                              ¦
                                       ¦Koordinatenschnittpunkte von E:
   E schneidet K in einem Kreis !      ¦ S3(0/0/3)
lo  Mk(6/6/3)                          ¦
lo  rk=4                               ¦Kugelschnitt mit Koordinatenebenen:
sp  Pol(6/6/8.333)                     ¦ M12(6/6/0)
    Quaderschnittpunkte von E          ¦ r12=5
e1  Z1(0/0/3)                          ¦
e1  Z2(8/0/3)                          ¦E schneidet K in einem Kreis !
e1  Z3(8/8/3)                          ¦ Mk(6/6/3)
e1  Z4(0/8/3)                          ¦ rk=4
   ------------------------------      ¦
                                       ¦ Pol(6/6/8.333)
                                       ¦ Quaderschnittpunkte von E
                                       ¦ Z1(0/0/3)
                                       ¦ Z2(8/0/3)
                                       ¦ Z3(8/8/3)
                                       ¦ Z4(0/8/3)
                                       ¦--------------------------------------------------
                                       ¦
)");
}

// Moves a plane away from the centre of one sphere of radius 5: through the centre, then at
// distance 5, then at distance 6.
TEST(ErgebnisseKugeln, APlaneThroughTheCentreTouchingAndApart) {
    Zustand z = beispiel(ebene_kugel_zeichnen, {{e1_nf, {0, 0, 1, 5}}, {k1_m, {1, 3, 5, 5}}});
    // At distance 0 the circle has the sphere's own centre and radius. The pole would be at 25 /
    // 0, so no line for it may appear.
    EXPECT_EQ(nur_ergebnisse(z), R"(
   Ergebnisse:                    ¦Ergebnisse:
                                  ¦
   E schneidet K in einem Kreis ! ¦
lo  Mk(1/3/5)                     ¦E schneidet K in einem Kreis !
lo  rk=5                          ¦ Mk(1/3/5)
   ------------------------------ ¦ rk=5
                                  ¦
)");
    // The normal (4, 0, 3) has length 5 and M gives 4 + 15 = 19, so the distance is (44 - 19) / 5
    // = 5, exactly the radius. The point of contact is M + (4, 0, 3) = (5, 3, 8).
    z = beispiel(ebene_kugel_zeichnen, {{e1_nf, {4, 0, 3, 44}}, {k1_m, {1, 3, 5, 5}}});
    EXPECT_EQ(nur_ergebnisse(z), R"(
   Ergebnisse:                    ¦Ergebnisse:
                                  ¦
   E berührt K in Mk !            ¦
lo  Mk(5/3/8)                     ¦E berührt K in Mk !
   ------------------------------ ¦ Mk(5/3/8)
                                  ¦
)");
    // Only the constant changes: (49 - 19) / 5 = 6, one more than the radius.
    z = beispiel(ebene_kugel_zeichnen, {{e1_nf, {4, 0, 3, 49}}, {k1_m, {1, 3, 5, 5}}});
    EXPECT_EQ(nur_ergebnisse(z), R"(
   Ergebnisse:                    ¦Ergebnisse:
                                  ¦
   E schneidet K nicht !          ¦
lo  Abstand d(M,E)=6              ¦E schneidet K nicht !
   ------------------------------ ¦ Abstand d(M,E)=6
                                  ¦
)");
}

// Outside the sphere the plane is the polar plane and cuts a circle; on the sphere it is the
// tangent plane. Both share one heading, so the section "Schnittkreis:" is what tells the two
// pages apart.
TEST(ErgebnisseKugeln, APointOutsideAndOnASphere) {
    // The polar plane lies r² / d = 225 / 25 = 9 from M, and the circle has the radius sqrt(225 -
    // 81) = 12. The normal (0, 0, 25) is written in its shortest form, (0, 0, 1).
    Zustand z = beispiel(kugel_punkt_zeichnen, {{p, {0, 0, 25}}, {k1_m, {0, 0, 0, 15}}});
    EXPECT_EQ(nebeneinander(ausfuehrlich(z)), R"(
   Geg:                                ¦Gegeben:
g2 P(0/0/25)                           ¦P(0/0/25)
k1          |  |0||2    2              ¦         |  |0||2    2
k1 Kugel K: |x-|0|| = 15               ¦Kugel K: |x-|0|| = 15
k1          |  |0||                    ¦         |  |0||
k1           2 |0|                     ¦
k1 Kugel K: x -|0|x = 225              ¦          2 |0|
k1             |0|                     ¦Kugel K: x -|0|x = 225
   ------------------------------      ¦            |0|
   Ergebnisse:                         ¦
   Kugelschnitt mit Koordinatenebenen: ¦--------------------------------------------------
k1  M12(0/0/0)                         ¦Ergebnisse:
k1  r12=15                             ¦Kugelschnitt mit Koordinatenebenen:
k1  M23(0/0/0)                         ¦ M12(0/0/0)
k1  r23=15                             ¦ r12=15
k1  M13(0/0/0)                         ¦ M23(0/0/0)
k1  r13=15                             ¦ r23=15
                                       ¦ M13(0/0/0)
   Polar-oder Tangentialebene:         ¦ r13=15
lo  |0|                                ¦
lo  |0|x  =  9                         ¦Polar-oder Tangentialebene:
lo  |1|                                ¦ |0|
   ------------------------------      ¦ |0|x =  9
   Schnittkreis:                       ¦ |1|
lo  M(0/0/9)                           ¦
lo  r = 12                             ¦--------------------------------------------------
   ------------------------------      ¦Schnittkreis: M(0/0/9)
   ------------------------------      ¦               r = 12
                                       ¦--------------------------------------------------
)");
    // P - M = (3, 4, 0) has length 5, so P is on the sphere. This vector is the normal, and with P
    // put in it gives 3 * 4 + 4 * 4 = 28.
    z = beispiel(kugel_punkt_zeichnen, {{p, {4, 4, 0}}, {k1_m, {1, 0, 0, 5}}});
    EXPECT_EQ(nur_ergebnisse(z), R"(
   Ergebnisse:                    ¦Ergebnisse:
                                  ¦
   Polar-oder Tangentialebene:    ¦Polar-oder Tangentialebene:
lo  |3|                           ¦ |3|
lo  |4|x  =  28                   ¦ |4|x =  28
lo  |0|                           ¦ |0|
   ------------------------------ ¦
   ------------------------------ ¦--------------------------------------------------
)");
}

// Three cases without a tangent or polar plane. The expected pages also fix that the left
// rendering has one closing rule more than the right one in each of them.
TEST(ErgebnisseKugeln, APointInsideAtTheCentreAndAtASphereOfRadius0) {
    // P is sqrt(5) from M, less than the radius 5. Instead of a plane the page gives the line
    // through M and P, with the direction P - M = (1, 2, 0).
    Zustand z = beispiel(kugel_punkt_zeichnen, {{p, {2, 2, 0}}, {k1_m, {1, 0, 0, 5}}});
    EXPECT_EQ(nur_ergebnisse(z), R"(
   Ergebnisse:                    ¦Ergebnisse:
                                  ¦
   Punkt innerhalb der Kugel !    ¦Punkt innerhalb der Kugel !
   Gerade g(MP):                  ¦                   |1|    |1|
sp      |1|    |1|                ¦ Gerade g(MP): x = |0| + r|2|
sp  x = |0| + r|2|                ¦                   |0|    |0|
sp      |0|    |0|                ¦
   ------------------------------ ¦--------------------------------------------------
   ------------------------------
)");
    // P is the centre, so P - M is the zero vector and gives no direction. The verdict stays, but
    // the line must be missing.
    z = beispiel(kugel_punkt_zeichnen, {{p, {1, 0, 0}}, {k1_m, {1, 0, 0, 5}}});
    EXPECT_EQ(nur_ergebnisse(z), R"(
   Ergebnisse:                    ¦Ergebnisse:
                                  ¦
   Punkt innerhalb der Kugel !    ¦Punkt innerhalb der Kugel !
   ------------------------------
)");
    // This role takes the multiplied-out form, twice the centre and then the right side: x² - 2x =
    // -1 is (x - 1)² = 0, a sphere of radius 0 around (1, 0, 0).
    z = beispiel(kugel_punkt_zeichnen, {{p, {1, 0, 0}}, {k1_v, {2, 0, 0, -1}}});
    // P coincides with this one point. It is not inside, because 0 is not less than 0, and a
    // tangent plane would have the zero vector as its normal. So neither verdict is printed.
    EXPECT_EQ(nur_ergebnisse(z), R"(
   Ergebnisse:                    ¦Ergebnisse:
                                  ¦
   ------------------------------
)");
}

// Looks for points on the sphere that share two coordinates with P; the third is solved for. Each
// coordinate can give two solutions or none.
TEST(ErgebnisseKugeln, PossiblePointsOfASphere) {
    // Keeping x = 1 and y = 2 gives z = 3 ± 2.5, the two points expected. Keeping z = 6 already
    // uses up (6 - 3)² = 9, more than r² = 6.25, so neither x nor y can be solved for.
    Zustand z = beispiel(punkt_auf_kugel_zeichnen, {{p, {1, 2, 6}}, {k1_m, {1, 2, 3, 2.5}}});
    EXPECT_EQ(nebeneinander(z), R"(
   Geg:                            ¦Gegeben:
g2 P(1/2/6)                        ¦P(1/2/6)
k1          |  |1||2     2         ¦         |  |1||2     2
k1 Kugel K: |x-|2|| = 2.5          ¦Kugel K: |x-|2|| = 2.5
k1          |  |3||                ¦         |  |3||
k1           2 |2|                 ¦
k1 Kugel K: x -|4|x = -7.75        ¦          2 |2|
k1             |6|                 ¦Kugel K: x -|4|x = -7.75
   ------------------------------  ¦            |6|
   Ergebnisse:                     ¦
   Mögliche Punkte auf der Kugel ! ¦--------------------------------------------------
g2  Z1(1/2/0.5)                    ¦Ergebnisse:
g2  Z2(1/2/5.5)                    ¦ Mögliche Punkte auf der Kugel K !
   ------------------------------  ¦ Z1(1/2/0.5)
                                   ¦ Z2(1/2/5.5)
                                   ¦--------------------------------------------------
                                   ¦
)");
    // With P in the centre every coordinate has two solutions, which makes six points. Their order
    // is part of the check: z first, then y, then x, the smaller value before the larger.
    z = beispiel(punkt_auf_kugel_zeichnen, {{p, {1, 2, 3}}, {k1_m, {1, 2, 3, 2}}});
    EXPECT_EQ(nur_ergebnisse(z), R"(
   Ergebnisse:                     ¦Ergebnisse:
   Mögliche Punkte auf der Kugel ! ¦ Mögliche Punkte auf der Kugel K !
g2  Z1(1/2/1)                      ¦ Z1(1/2/1)
g2  Z2(1/2/5)                      ¦ Z2(1/2/5)
g2  Z3(1/0/3)                      ¦ Z3(1/0/3)
g2  Z4(1/4/3)                      ¦ Z4(1/4/3)
g2  Z5(-1/2/3)                     ¦ Z5(-1/2/3)
g2  Z6(3/2/3)                      ¦ Z6(3/2/3)
   ------------------------------  ¦--------------------------------------------------
                                   ¦
)");
}

// Equal radii put the plane of intersection halfway between the centres, at z = 4. Each centre is
// 4 away from it, so the circle has the radius sqrt(25 - 16) = 3.
TEST(ErgebnisseKugeln, IntersectingSpheres) {
    const Zustand z = beispiel(kugel_kugel_zeichnen, {{k1_m, {6, 6, 0, 5}}, {k2_m, {6, 6, 8, 5}}});
    // The section for the coordinate planes is printed once per sphere. K2 is 6, 6 and 8 away from
    // them, all more than 5, so its heading stands alone. The left rendering numbers the spheres
    // K1 and K2, while the right one calls both K.
    EXPECT_EQ(nebeneinander(ausfuehrlich(z)), R"(
   Geg:                                       ¦Gegeben:
k1           |  |6||2   2                     ¦         |  |6||2   2
k1 Kugel K1: |x-|6|| = 5                      ¦Kugel K: |x-|6|| = 5
k1           |  |0||                          ¦         |  |0||
k1            2 |12|                          ¦
k1 Kugel K1: x -|12|x = -47                   ¦          2 |12|
k1              | 0|                          ¦Kugel K: x -|12|x = -47
k2           |  |6||2   2                     ¦            | 0|
k2 Kugel K2: |x-|6|| = 5                      ¦
k2           |  |8||                          ¦         |  |6||2   2
k2            2 |12|                          ¦Kugel K: |x-|6|| = 5
k2 Kugel K2: x -|12|x = -111                  ¦         |  |8||
k2              |16|                          ¦
   ------------------------------             ¦          2 |12|
   Ergebnisse:                                ¦Kugel K: x -|12|x = -111
   Kugelschnitt mit Koordinatenebenen:        ¦            |16|
k1  M12(6/6/0)                                ¦
k1  r12=5                                     ¦--------------------------------------------------
                                              ¦Ergebnisse:
   Kugelschnitt mit Koordinatenebenen:        ¦Kugelschnitt mit Koordinatenebenen:
                                              ¦ M12(6/6/0)
   Die Kugeln schneiden sich in einem Kreis ! ¦ r12=5
   Schnittebene:                              ¦
sp      |0|                                   ¦Kugelschnitt mit Koordinatenebenen:
sp  Es: |0|x  =  4                            ¦
sp      |1|                                   ¦Die Kugeln schneiden sich in einem Kreis !
                                              ¦Schnittebene:
   Schnittkreisdaten:                         ¦     |0|
lo  Mittelpunkt: Mk(6/6/4)                    ¦ Es: |0|x =  4
lo  Radius:      rk=3                         ¦     |1|
   ------------------------------             ¦
                                              ¦
                                              ¦Schnittkreisdaten:
                                              ¦ Mittelpunkt: Mk(6/6/4)
                                              ¦ Radius:      rk=3
)");
}

// The verdict depends on the distance of the centres against the sum and the difference of the
// radii, and a sphere can also lie wholly inside the other.
TEST(ErgebnisseKugeln, SpheresThatTouchAreEqualOrLieApart) {
    // The distance 2 equals 3 - 1, so the small sphere touches from inside at (3, 0, 0), and the
    // common tangent plane is x = 3.
    Zustand z = beispiel(kugel_kugel_zeichnen, {{k1_m, {0, 0, 0, 3}}, {k2_m, {2, 0, 0, 1}}});
    EXPECT_EQ(nur_ergebnisse(z), R"(
   Ergebnisse:                    ¦Ergebnisse:
                                  ¦
   Die Kugeln berühren sich !     ¦
   Gem. Tangentialebene:          ¦Die Kugeln berühren sich !
sp     |1|                        ¦Gem. Tangentialebene:
sp  T: |0|x  =  3                 ¦    |1|
sp     |0|                        ¦ T: |0|x =  3
   ------------------------------ ¦    |0|
                                  ¦
)");
    // For equal spheres the distance 0 also equals the difference of the radii, 3 - 3, which is
    // the condition for touching inside. The page must report equality instead, since there is no
    // single tangent plane.
    z = beispiel(kugel_kugel_zeichnen, {{k1_m, {1, 2, 3, 3}}, {k2_m, {1, 2, 3, 3}}});
    EXPECT_EQ(nur_ergebnisse(z), R"(
   Ergebnisse:                    ¦Ergebnisse:
                                  ¦
    K1 = K2  (Gleichheit !)       ¦
   ------------------------------ ¦ K1 = K2  (Gleichheit !)
)");
    // The distance is sqrt(9 + 16) = 5, less than 9 - 1 = 8, so the small sphere lies inside
    // without contact. It gets the same verdict as spheres that are apart, with the distance of
    // the centres.
    z = beispiel(kugel_kugel_zeichnen, {{k1_m, {0, 0, 0, 9}}, {k2_m, {3, 4, 0, 1}}});
    EXPECT_EQ(nur_ergebnisse(z), R"(
   Ergebnisse:                      ¦Ergebnisse:
                                    ¦
   Die Kugeln scheiden sich nicht ! ¦
lo Abstand d(M1,M2)=5               ¦Die Kugeln scheiden sich nicht !
   ------------------------------   ¦Abstand d(M1,M2)=5
)");
}

// The input holds the sphere along with the points, and the two have to agree: P, Q, R and S are
// each 2 away from (1, 0, 0).
TEST(ErgebnisseKugeln, TheSphereThroughFourPoints) {
    const Zustand z =
        beispiel(kugel_4_punkte_zeichnen,
                 {{p, {3, 0, 0}}, {q, {-1, 0, 0}}, {r, {1, 2, 0}}, {s, {1, 0, 2}}, {k1_m, {1, 0, 0, 2}}});
    // The right side of the multiplied-out form is 4 - 1 = 3. In the left rendering the sphere
    // follows the points without a heading for results, while the right one puts it under
    // "Ergebnisse:".
    EXPECT_EQ(nebeneinander(z), R"(
   Geg:                           ¦Gegeben:
   Kugel durch 4 Punkte:          ¦Kugel durch 4 Punkte:
g2  P(3/0/0)                      ¦
g2  Q(-1/0/0)                     ¦P(3/0/0)
g2  R(1/2/0)                      ¦Q(-1/0/0)
g2  S(1/0/2)                      ¦R(1/2/0)
   ------------------------------ ¦S(1/0/2)
k1        |  |1||2   2            ¦--------------------------------------------------
k1 Kugel: |x-|0|| = 2             ¦Ergebnisse:
k1        |  |0||                 ¦         |  |1||2   2
   ------------------------------ ¦Kugel K: |x-|0|| = 2
k1         2 |2|                  ¦         |  |0||
k1 Kugel: x -|0|x = 3             ¦
k1           |0|                  ¦          2 |2|
   ------------------------------ ¦Kugel K: x -|0|x = 3
                                  ¦            |0|
                                  ¦
                                  ¦--------------------------------------------------
                                  ¦
)");
}

// M is the line's point at r = 1: (5, 5, 5) + (1, 2, 3) = (6, 7, 8). The vector from M to its foot
// on g is therefore zero and cannot serve as the direction of the perpendicular.
TEST(ErgebnisseKugeln, ThePerpendicularToALineThroughTheCentreHasADirection) {
    const Zustand z = beispiel(gerade_kugel_zeichnen, {{g1, {5, 5, 5, 1, 2, 3}}, {k1_m, {6, 7, 8, 1}}});
    // Many directions would be perpendicular to g; the page has to show this one, and (-2, 1, 0) ·
    // (1, 2, 3) = -2 + 2 = 0 confirms it. The search covers the three lines of the formula with
    // their line breaks, so the alignment of the columns is checked too.
    EXPECT_THAT(ergebnisse(z).str(), HasSubstr(R"(
     |6|    |-2|
 l:x=|7| + r| 1|
     |8|    | 0|
)"));
}

}  // namespace
}  // namespace lumarith
