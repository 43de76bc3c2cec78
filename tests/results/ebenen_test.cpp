/*
 * Compares the complete output for tasks with planes, pane on the left and report on the right,
 * with text written out in full. A state from beispiel, with the optional blocks switched on where
 * they are wanted, goes to nebeneinander, or to nur_ergebnisse where the given objects are of no
 * interest. The numbers are simple enough to work out the results by hand. The bar stands one
 * column past the widest line of the pane, so a longer line there moves it in all rows of that
 * text.
 */
#include <gmock/gmock.h>

#include "results/beispiel.h"

namespace lumarith {
namespace {

using enum Aufgabe;
using enum Rolle;
using testing::HasSubstr;

TEST(ErgebnisseEbenen, APlaneWithAllItsBlocks) {
    // The plane 2x + 2y + z = 6 meets the axes at 3, 3 and 6, and its normal has length 3. That
    // gives the distance 6/3 = 2 and angles with the sines 2/3, 2/3 and 1/3, which are 41.81,
    // 41.81 and 19.471 degrees.
    const Zustand z = beispiel(ebene_zeichnen, {{e1_nf, {2, 2, 1, 6}}});
    // The parameter form starts at S1, and its directions (-1, 1, 0) and (-1, 0, 2) are the ways
    // to S2 and S3 divided by 3. For z = 0 the equation 2x + 2y = 6 is shortened to 1x+1y =3,
    // while 2y+1z =6 has no common factor to take out.
    EXPECT_EQ(nebeneinander(ausfuehrlich(z)), R"(
   Geg:                            ¦Gegeben:
e1          |2|                    ¦         |2|
e1 Ebene E: |2|x  =  6             ¦Ebene E: |2|x =  6
e1          |1|                    ¦         |1|
e1            |3|   |-1|   |-1|    ¦
e1 Ebene E: x=|0|+ t| 1|+ s| 0|    ¦             |3|   |-1|   |-1|
e1            |0|   | 0|   | 2|    ¦Ebene E: x = |0|+ t| 1|+ s| 0|
   ------------------------------  ¦             |0|   | 0|   | 2|
   Ergebnisse:                     ¦
   Spurgeraden von E:              ¦--------------------------------------------------
s1       |0|    | 0|               ¦Ergebnisse:
s1 P23:x=|3| + r|-1|               ¦Spurgeraden von E:
s1       |0|    | 2|               ¦      |0|    | 0|
   x=0; 2y+1z =6                   ¦P23:x=|3| + r|-1|
s1       |3|    |-1|               ¦      |0|    | 2|
s1 P13:x=|0| + r| 0|               ¦
s1       |0|    | 2|               ¦x=0; 2y+1z =6
   y=0; 2x+1z =6                   ¦      |3|    |-1|
s1       |3|    |-1|               ¦P13:x=|0| + r| 0|
s1 P12:x=|0| + r| 1|               ¦      |0|    | 2|
s1       |0|    | 0|               ¦
   z=0; 1x+1y =3                   ¦y=0; 2x+1z =6
                                   ¦      |3|    |-1|
   Koordinatenschnittpunkte von E: ¦P12:x=|0| + r| 1|
s1  S1(3/0/0)                      ¦      |0|    | 0|
s1  S2(0/3/0)                      ¦
s1  S3(0/0/6)                      ¦z=0; 1x+1y =3
                                   ¦
   Abstand vom Ursprung:           ¦Koordinatenschnittpunkte von E:
e1 d(O,E)=2                        ¦ S1(3/0/0)
                                   ¦ S2(0/3/0)
   Schnittwinkel mit den Achsen    ¦ S3(0/0/6)
e1  x-Achse: 41.81                 ¦
e1  y-Achse: 41.81                 ¦Abstand vom Ursprung:
e1  z-Achse: 19.471                ¦d(O,E)=2
   ------------------------------  ¦
    Quaderschnittpunkte von E      ¦Schnittwinkel mit den Achsen
e1  Z1(3/0/0)                      ¦ x-Achse: 41.81
e1  Z2(0/3/0)                      ¦ y-Achse: 41.81
e1  Z3(0/0/6)                      ¦ z-Achse: 19.471
                                   ¦--------------------------------------------------
                                   ¦ Quaderschnittpunkte von E
                                   ¦ Z1(3/0/0)
                                   ¦ Z2(0/3/0)
                                   ¦ Z3(0/0/6)
                                   ¦--------------------------------------------------
                                   ¦
)");
}

TEST(ErgebnisseEbenen, ALineThroughAPlane) {
    // The line (1, 2, 0) + r(0, 1, 1) reaches z = 3 at r = 3, hence S(1/5/3). Its direction has
    // length root 2 and the normal length 1, so the sine of the angle is 1/root 2, which is 45
    // degrees.
    const Zustand z = beispiel(gerade_ebene_zeichnen, {{g1, {1, 2, 0, 0, 1, 1}}, {e1_nf, {0, 0, 1, 3}}});
    // x stays 1 along the line, so it has trace points only for z = 0 and, at r = -2, for y = 0.
    // The plane is level and has neither a trace in z = 0 nor points S1 and S2. Mirroring takes
    // (1, 2, 0) to (1, 2, 6) and turns the sign of the last part of the direction. The pane shows
    // the line in the colour gerade2, though its role is g1.
    EXPECT_EQ(nebeneinander(ausfuehrlich(z)), R"(
   Geg:                           ¦Gegeben:
g2               |1|    |0|       ¦              |1|    |0|
g2 Gerade g: x = |2| + r|1|       ¦Gerade g: x = |2| + r|1|
g2               |0|    |1|       ¦              |0|    |1|
e1          |0|                   ¦
e1 Ebene E: |0|x  =  3            ¦         |0|
e1          |1|                   ¦Ebene E: |0|x =  3
e1            |0|   |1|   |0|     ¦         |1|
e1 Ebene E: x=|0|+ t|0|+ s|1|     ¦
e1            |3|   |0|   |0|     ¦             |0|   |1|   |0|
   ------------------------------ ¦Ebene E: x = |0|+ t|0|+ s|1|
   Ergebnisse:                    ¦             |3|   |0|   |0|
   Spurpunkte von g:              ¦
sp S12(1/2/0)                     ¦--------------------------------------------------
sp S13(1/0/-2)                    ¦Ergebnisse:
   Projektionsgeraden von g:      ¦ Spurpunkte von g:
lo z=0;  x=1                      ¦ S12(1/2/0)
lo x=0; 1y-1z =2                  ¦ S13(1/0/-2)
lo y=0;  x=1                      ¦
                                  ¦ Projektionsgeraden von g:
   Spurgeraden von E:             ¦ z=0;  x=1
s1       |0|    |0|               ¦ x=0; 1y-1z =2
s1 P23:x=|0| + r|1|               ¦ y=0;  x=1
s1       |3|    |0|               ¦
   x=0;  z=3                      ¦
s1       |0|    |1|               ¦ Spurgeraden von E:
s1 P13:x=|0| + r|0|               ¦      |0|    |0|
s1       |3|    |0|               ¦P23:x=|0| + r|1|
   y=0;  z=3                      ¦      |3|    |0|
                                  ¦
   Koordinatenschnittpunkte von E ¦x=0;  z=3
s1  S3(0/0/3)                     ¦      |0|    |1|
    g scheidet E !                ¦P13:x=|0| + r|0|
    Schnittpunkt:                 ¦      |3|    |0|
rd  S(1/5/3)                      ¦
   ------------------------------ ¦y=0;  z=3
    Schnittwinkel: ß = 45         ¦
   ------------------------------ ¦Koordinatenschnittpunkte von E
    Spiegelgerade von g an E:     ¦ S3(0/0/3)
lo          |1|    | 0|           ¦ Die Gerade g scheidet E !
lo  g`: x = |2| + r| 1|           ¦ Schnittpunkt:
lo          |6|    |-1|           ¦ S(1/5/3)
   ------------------------------ ¦--------------------------------------------------
    Quaderschnittpunkte von E     ¦ Schnittwinkel: ß = 45
e1  Z1(0/0/3)                     ¦--------------------------------------------------
e1  Z2(8/0/3)                     ¦ Spiegelgerade von g an E:
e1  Z3(8/8/3)                     ¦         |1|    | 0|
e1  Z4(0/8/3)                     ¦ g`: x = |2| + r| 1|
   ------------------------------ ¦         |6|    |-1|
                                  ¦
                                  ¦--------------------------------------------------
                                  ¦ Quaderschnittpunkte von E
                                  ¦ Z1(0/0/3)
                                  ¦ Z2(8/0/3)
                                  ¦ Z3(8/8/3)
                                  ¦ Z4(0/8/3)
                                  ¦--------------------------------------------------
                                  ¦
)");
}

// The states keep the default options, so the pane shows no mirrored line while the report has its
// block. Making the report obey the option as well would break both expectations.
TEST(ErgebnisseEbenen, ALineBesideOrInAPlaneIsMirroredInTheReportUnasked) {
    // The x-axis against 2z = 6, a plane at height 3: the right side divided by the length of the
    // normal is the distance, 6/2 = 3, and the mirrored line lies at z = 6.
    Zustand z = beispiel(gerade_ebene_zeichnen, {{g1, {0, 0, 0, 1, 0, 0}}, {e1_nf, {0, 0, 2, 6}}});
    EXPECT_EQ(nur_ergebnisse(z), R"(
   Ergebnisse:                    ¦Ergebnisse:
                                  ¦
    g ist parallel zu E !         ¦ Die Gerade g ist parallel zu E !
lo  Abstand: d(g,E)=3             ¦ Abstand: d(g,E)=3
   ------------------------------ ¦--------------------------------------------------
                                  ¦ Spiegelgerade von g an E:
                                  ¦         |0|    |1|
                                  ¦ g`: x = |0| + r|0|
                                  ¦         |6|    |0|
                                  ¦
                                  ¦--------------------------------------------------
                                  ¦
)");
    // With 0 on the right the same line lies in the plane. No distance is written, and the
    // mirrored line is the line itself.
    z = beispiel(gerade_ebene_zeichnen, {{g1, {0, 0, 0, 1, 0, 0}}, {e1_nf, {0, 0, 2, 0}}});
    EXPECT_EQ(nur_ergebnisse(z), R"(
   Ergebnisse:                    ¦Ergebnisse:
                                  ¦
    g liegt in E !                ¦ Die Gerade g liegt in E !
   ------------------------------ ¦--------------------------------------------------
                                  ¦ Spiegelgerade von g an E:
                                  ¦         |0|    |1|
                                  ¦ g`: x = |0| + r|0|
                                  ¦         |0|    |0|
                                  ¦
                                  ¦--------------------------------------------------
                                  ¦
)");
}

TEST(ErgebnisseEbenen, IntersectingPlanes) {
    // One plane comes in normal form and the other in parameter form, so both conversions are
    // covered. For E2 the cross product of (1, 0, 0) and (0, -1, 1) is the normal (0, -1, -1), and
    // with the point (0, 2, 0) the right side becomes -2.
    const Zustand z =
        beispiel(ebene_ebene_zeichnen, {{e1_nf, {0, 0, 1, 3}}, {e2_pf, {0, 2, 0, 1, 0, 0, 0, -1, 1}}});
    // The normal form of E2 keeps its signs, but the trace in x = 0 is written with them turned,
    // 1y+1z =2. E1 fixes z = 3 and E2 then y = -1, so s runs in the direction of the x-axis. The
    // normals (0, 0, 1) and (0, -1, -1) enclose 135 degrees, and the acute 45 is shown.
    EXPECT_EQ(nebeneinander(ausfuehrlich(z)), R"(
   Geg:                             ¦Gegeben:
e1           |0|                    ¦          |0|
e1 Ebene E1: |0|x  =  3             ¦Ebene E1: |0|x =  3
e1           |1|                    ¦          |1|
e1             |0|   |1|   |0|      ¦
e1 Ebene E1: x=|0|+ t|0|+ s|1|      ¦              |0|   |1|   |0|
e1             |3|   |0|   |0|      ¦Ebene E1: x = |0|+ t|0|+ s|1|
e2           | 0|                   ¦              |3|   |0|   |0|
e2 Ebene E2: |-1|x  =  -2           ¦
e2           |-1|                   ¦          | 0|
e2             |0|   |1|   | 0|     ¦Ebene E2: |-1|x =  -2
e2 Ebene E2: x=|2|+ t|0|+ s|-1|     ¦          |-1|
e2             |0|   |0|   | 1|     ¦
   ------------------------------   ¦              |0|   |1|   | 0|
   Ergebnisse:                      ¦Ebene E2: x = |2|+ t|0|+ s|-1|
   Spurgeraden von E1:              ¦              |0|   |0|   | 1|
s1       |0|    |0|                 ¦
s1 P23:x=|0| + r|1|                 ¦--------------------------------------------------
s1       |3|    |0|                 ¦Ergebnisse:
   x=0;  z=3                        ¦Spurgeraden von E1:
s1       |0|    |1|                 ¦      |0|    |0|
s1 P13:x=|0| + r|0|                 ¦P23:x=|0| + r|1|
s1       |3|    |0|                 ¦      |3|    |0|
   y=0;  z=3                        ¦
                                    ¦x=0;  z=3
   Koordinatenschnittpunkte von E1: ¦      |0|    |1|
s1  S3(0/0/3)                       ¦P13:x=|0| + r|0|
                                    ¦      |3|    |0|
   Spurgeraden von E2:              ¦
s2       |0|    | 0|                ¦y=0;  z=3
s2 P23:x=|2| + r|-1|                ¦
s2       |0|    | 1|                ¦Koordinatenschnittpunkte von E1:
   x=0; 1y+1z =2                    ¦ S3(0/0/3)
s2       |0|    |1|                 ¦
s2 P13:x=|0| + r|0|                 ¦Spurgeraden von E2:
s2       |2|    |0|                 ¦      |0|    | 0|
   y=0;  z=2                        ¦P23:x=|2| + r|-1|
s2       |0|    |1|                 ¦      |0|    | 1|
s2 P12:x=|2| + r|0|                 ¦
s2       |0|    |0|                 ¦x=0; 1y+1z =2
   z=0;  y=2                        ¦      |0|    |1|
                                    ¦P13:x=|0| + r|0|
   Koordinatenschnittpunkte von E2: ¦      |2|    |0|
s2  S2(0/2/0)                       ¦
s2  S3(0/0/2)                       ¦y=0;  z=2
                                    ¦      |0|    |1|
   E1 schneidet E2 !                ¦P12:x=|2| + r|0|
   Schnittgerade:                   ¦      |0|    |0|
lo       | 1|    |1|                ¦
lo s: x =|-1| + r|0|                ¦z=0;  y=2
lo       | 3|    |0|                ¦
                                    ¦Koordinatenschnittpunkte von E2:
lo Schnittwinkel=45                 ¦ S2(0/2/0)
   ------------------------------   ¦ S3(0/0/2)
                                    ¦
                                    ¦E1 schneidet E2 !
                                    ¦Schnittgerade:
                                    ¦      | 1|    |1|
                                    ¦s: x =|-1| + r|0|
                                    ¦      | 3|    |0|
                                    ¦
                                    ¦
                                    ¦Schnittwinkel=45
)");
}

TEST(ErgebnisseEbenen, ParallelAndEqualPlanes) {
    // The second equation is twice 2x + 2y + z = 9, so the planes are parallel, and with a normal
    // of length 3 the distance is (9 - 3)/3 = 2. The right sides 18 and 3 could not be compared
    // before the normals agree.
    Zustand z = beispiel(ebene_ebene_zeichnen, {{e1_nf, {2, 2, 1, 3}}, {e2_nf, {4, 4, 2, 18}}});
    EXPECT_EQ(nur_ergebnisse(z), R"(
   Ergebnisse:                    ¦Ergebnisse:
                                  ¦
   Die Ebenen sind parallel !     ¦
lo Abstand: d(E1,E2)=2            ¦Die Ebenen sind parallel !
   ------------------------------ ¦Abstand: d(E1,E2)=2
)");
    // All four numbers are doubled, the right side included, so both equations describe one plane.
    // No distance is written, and the pane still ends with a rule that the report does not have.
    z = beispiel(ebene_ebene_zeichnen, {{e1_nf, {1, 1, 1, 1}}, {e2_nf, {2, 2, 2, 2}}});
    EXPECT_EQ(nur_ergebnisse(z), R"(
   Ergebnisse:                    ¦Ergebnisse:
                                  ¦
   Die Ebenen sind gleich !       ¦
   ------------------------------ ¦Die Ebenen sind gleich !
)");
}

TEST(ErgebnisseEbenen, APointBesideAndInAPlane) {
    // The normal (0, 3, 4) has length 5 and P gives 3*3 + 4*4 = 25, so the distance is 25/5 = 5.
    // The foot is P less 25/25 of the normal, F(1/0/0), and the same step once more leads to
    // P`(1/-3/-4).
    Zustand z = beispiel(ebene_punkt_zeichnen, {{e1_nf, {0, 3, 4, 0}}, {p, {1, 3, 4}}});
    // Without ausfuehrlich there are no trace lines and no box points, but the mirrored point, the
    // foot and the perpendicular are still written. The two rules in a row belong to the expected
    // text.
    EXPECT_EQ(nebeneinander(z), R"(
   Geg:                           ¦Gegeben:
e1          |0|                   ¦         |0|
e1 Ebene E: |3|x  =  0            ¦Ebene E: |3|x =  0
e1          |4|                   ¦         |4|
e1             |0|   |1|   | 0|   ¦
e1 Ebene E:  x=|0|+ t|0|+ s| 4|   ¦             |0|   |1|   | 0|
e1             |0|   |0|   |-3|   ¦Ebene E: x = |0|+ t|0|+ s| 4|
e2 P(1/3/4)                       ¦             |0|   |0|   |-3|
   ------------------------------ ¦
   Ergebnisse:                    ¦P(1/3/4)
                                  ¦--------------------------------------------------
    P liegt nicht auf E !         ¦Ergebnisse:
    Spiegelpunkt von P bzgl. E:   ¦
sp  P`(1/-3/-4)                   ¦ P liegt nicht auf E !
    Lotfußpunkt von P zu E:       ¦
lo  F(1/0/0)                      ¦ Spiegelpunkt von P bzgl. E:
    Lotgerade zu E durch PP`:     ¦  P`(1/-3/-4)
lo      |1|    |0|                ¦
lo  l:x=|3| + r|3|                ¦ Lotfußpunkt von P zu E:
lo      |4|    |4|                ¦  F(1/0/0)
                                  ¦
    Abstand: d(P,E) = 5           ¦ Lotgerade zu E durch P und P`:
   ------------------------------ ¦      |1|    |0|
   ------------------------------ ¦  l:x=|3| + r|3|
                                  ¦      |4|    |4|
                                  ¦
                                  ¦--------------------------------------------------
                                  ¦--------------------------------------------------
                                  ¦
)");
    // P now has the height of the plane z = 3, so foot and mirrored point would coincide with it
    // and are left out. Only the perpendicular through P remains, in red instead of the colour
    // lot_gerade.
    z = beispiel(ebene_punkt_zeichnen, {{e1_nf, {0, 0, 1, 3}}, {p, {1, 2, 3}}});
    // With every block switched on, the traces stand before the verdict and the box points after
    // it. The plane is level, so S3 is its only axis point.
    EXPECT_EQ(nur_ergebnisse(ausfuehrlich(z)), R"(
   Ergebnisse:                     ¦Ergebnisse:
   Spurgeraden von E:              ¦Spurgeraden von E:
s1       |0|    |0|                ¦      |0|    |0|
s1 P23:x=|0| + r|1|                ¦P23:x=|0| + r|1|
s1       |3|    |0|                ¦      |3|    |0|
   x=0;  z=3                       ¦
s1       |0|    |1|                ¦x=0;  z=3
s1 P13:x=|0| + r|0|                ¦      |0|    |1|
s1       |3|    |0|                ¦P13:x=|0| + r|0|
   y=0;  z=3                       ¦      |3|    |0|
                                   ¦
   Koordinatenschnittpunkte von E: ¦y=0;  z=3
s1  S3(0/0/3)                      ¦
                                   ¦Koordinatenschnittpunkte von E:
    P liegt auf E !                ¦ S3(0/0/3)
    Lotgerade zu E durch P:        ¦
rd       |1|    |0|                ¦ P liegt auf E !
rd  l: x=|2| + r|0|                ¦ Lotgerade zu E durch P:
rd       |3|    |1|                ¦       |1|    |0|
   ------------------------------  ¦  l: x=|2| + r|0|
    Quaderschnittpunkte von E      ¦       |3|    |1|
e1  Z1(0/0/3)                      ¦
e1  Z2(8/0/3)                      ¦--------------------------------------------------
e1  Z3(8/8/3)                      ¦ Quaderschnittpunkte von E
e1  Z4(0/8/3)                      ¦ Z1(0/0/3)
   ------------------------------  ¦ Z2(8/0/3)
                                   ¦ Z3(8/8/3)
                                   ¦ Z4(0/8/3)
                                   ¦--------------------------------------------------
                                   ¦--------------------------------------------------
                                   ¦
)");
}

TEST(ErgebnisseEbenen, APlaneMirroredAtAPointBesideAndInIt) {
    // The equation 2z = 2 is the plane z = 1, and P lies 2 above it. The foot is F(1/2/1), and
    // mirroring it at P gives F`(1/2/5). E` keeps the normal (0, 0, 2), so its right side is 2*5 =
    // 10.
    Zustand z = beispiel(sym_ebene_punkt_zeichnen, {{e1_nf, {0, 0, 2, 2}}, {p, {1, 2, 3}}});
    // F has the colour of the given plane, F` that of the mirrored one, and P shares its colour
    // with the perpendicular. The direction of the perpendicular is the normal as given, (0, 0,
    // 2), and is not shortened.
    EXPECT_EQ(nebeneinander(z), R"(
   Geg:                           ¦Gegeben:
e1          |0|                   ¦         |0|
e1 Ebene E: |0|x  =  2            ¦Ebene E: |0|x =  2
e1          |2|                   ¦         |2|
e1             |0|   |1|   |0|    ¦
e1 Ebene E:  x=|0|+ t|0|+ s|1|    ¦             |0|   |1|   |0|
e1             |1|   |0|   |0|    ¦Ebene E: x = |0|+ t|0|+ s|1|
lo P(1/2/3)                       ¦             |1|   |0|   |0|
   ------------------------------ ¦
   Ergebnisse:                    ¦P(1/2/3)
   P liegt nicht auf E !          ¦--------------------------------------------------
   Lotfußpunkt von P zu E:        ¦Ergebnisse:
e1 F(1/2/1)                       ¦
   Lotgerade zu E durch P und F`: ¦  Der Punkt P liegt nicht auf E !
lo      |1|    |0|                ¦  Lotfußpunkt von P zu E:
lo  l:x=|2| + r|0|                ¦    F(1/2/1)
lo      |3|    |2|                ¦
                                  ¦  Lotgerade zu E durch P, F und F`:
   Abstand: d(P,E) = 2            ¦        |1|    |0|
                                  ¦    l:x=|2| + r|0|
   Lotfußpunkt von P auf E`:      ¦        |3|    |2|
e2 F`(1/2/5)                      ¦
   ------------------------------ ¦
   Spiegelebene E`:               ¦  Abstand: d(P,E) = 2
e2    |0|                         ¦
e2 E`:|0|x  =  10                 ¦  Lotfußpunkt F` von P auf Spiegelebene E`:
e2    |2|                         ¦    F`(1/2/5)
e2       |0|   |1|   |0|          ¦--------------------------------------------------
e2 E`: x=|0|+ t|0|+ s|1|          ¦  Spiegelebene E`:
e2       |5|   |0|   |0|          ¦       |0|
   ------------------------------ ¦    E`:|0|x =  10
                                  ¦       |2|
                                  ¦
                                  ¦          |0|   |1|   |0|
                                  ¦    E`: x=|0|+ t|0|+ s|1|
                                  ¦          |5|   |0|   |0|
                                  ¦
                                  ¦--------------------------------------------------
                                  ¦
)");
    // 2*3 = 6 puts P in the plane. Mirroring at such a point gives the same plane again, so
    // neither E` nor a distance appears and the perpendicular through P is all that is left.
    z = beispiel(sym_ebene_punkt_zeichnen, {{e1_nf, {0, 0, 2, 6}}, {p, {1, 2, 3}}});
    EXPECT_EQ(nur_ergebnisse(z), R"(
   Ergebnisse:             ¦Ergebnisse:
   P liegt auf E !         ¦
   Lotgerade zu E durch P: ¦  Der gegebene Punkt P liegt auf E !
lo       |1|    |0|        ¦
lo  l: x=|2| + r|0|        ¦  Lotgerade zu E durch P:
lo       |3|    |2|        ¦         |1|    |0|
                           ¦    l: x=|2| + r|0|
                           ¦         |3|    |2|
                           ¦
)");
}

TEST(ErgebnisseEbenen, PossiblePointsOfAPlane) {
    // Each point keeps two coordinates of P and takes the third from x + 2z = 6. From x = 4
    // follows z = (6 - 4)/2 = 1, hence Z1(4/5/1), and from z = 0 follows x = 6, hence Z2(6/5/0).
    // There is no third point, since y does not occur in the equation and x = 4 with z = 0 does
    // not satisfy it.
    const Zustand z = beispiel(punkt_auf_ebene_zeichnen, {{e1_nf, {1, 0, 2, 6}}, {p, {4, 5, 0}}});
    // Z1 and Z2 occur twice, first as possible points in the colour gerade2, then as box points in
    // that of the plane. The box points go round the cut, out along y = 0 and back along y = 8.
    // This task writes no trace lines though they are switched on.
    EXPECT_EQ(nebeneinander(ausfuehrlich(z)), R"(
   Geg:                            ¦Gegeben:
e1          |1|                    ¦         |1|
e1 Ebene E: |0|x  =  6             ¦Ebene E: |0|x =  6
e1          |2|                    ¦         |2|
e1             |6|   |0|   |-2|    ¦
e1 Ebene E:  x=|0|+ t|1|+ s| 0|    ¦            |6|   |0|   |-2|
e1             |0|   |0|   | 1|    ¦Ebene E: x =|0|+ t|1|+ s| 0|
e2 P(4/5/0)                        ¦            |0|   |0|   | 1|
   ------------------------------  ¦
   Ergebnisse:                     ¦P(4/5/0)
   Mögliche Punkte auf der Ebene ! ¦--------------------------------------------------
g2  Z1(4/5/1)                      ¦Ergebnisse:
g2  Z2(6/5/0)                      ¦ Mögliche Punkte auf der Ebene E !
    Quaderschnittpunkte von E      ¦ Z1(4/5/1)
e1  Z1(0/0/3)                      ¦ Z2(6/5/0)
e1  Z2(6/0/0)                      ¦--------------------------------------------------
e1  Z3(6/8/0)                      ¦
e1  Z4(0/8/3)                      ¦ Quaderschnittpunkte von E
   ------------------------------  ¦ Z1(0/0/3)
                                   ¦ Z2(6/0/0)
                                   ¦ Z3(6/8/0)
                                   ¦ Z4(0/8/3)
                                   ¦--------------------------------------------------
                                   ¦
)");
}

TEST(ErgebnisseEbenen, BoxPointsAreThoseOfTheBoxThatIsDrawn) {
    // Tells whether box points were written. Z1 can stand for that because the task is
    // ebene_zeichnen; punkt_auf_ebene_zeichnen uses the same name for its possible points.
    const auto hat_ecken = [](const Zustand& z) {
        // The heading is expected in each case, even when no points follow it.
        EXPECT_THAT(nebeneinander(z), HasSubstr("Quaderschnittpunkte von E"));
        return nebeneinander(z).find("Z1") != std::string::npos;
    };
    // The plane z = 30 lies above the default box, whose corners are at 8 in the other tests.
    Zustand z = ausfuehrlich(beispiel(ebene_zeichnen, {{e1_nf, {0, 0, 1, 30}}}));
    EXPECT_FALSE(hat_ecken(z));
    z.ansicht.einheiten = {40, 40, 40};
    EXPECT_TRUE(hat_ecken(z));
    // The units stay at 40, so the points can only be missing because the box is no longer drawn.
    // The option for the points themselves, set by ausfuehrlich, is still on.
    z.optionen.quader_darst_zeigen = false;
    EXPECT_FALSE(hat_ecken(z));
}

}  // namespace
}  // namespace lumarith
