/*
 * Checks the complete results text for points, segments and lines, using small examples that can
 * be worked out by hand. Each test builds a state with beispiel from a task and the numbers of its
 * objects, then compares two renderings of it, joined line by line at the broken bar, with a raw
 * string. nebeneinander shows the given values and the results, nur_ergebnisse leaves the given
 * values out, and ausfuehrlich yields a state whose text also has the trace points and
 * projections. Spaces and blank lines count in the comparison, and the raw strings start with a
 * line break.
 */
#include <gtest/gtest.h>

#include "results/beispiel.h"

namespace lumarith {
namespace {

using enum Aufgabe;
using enum Rolle;

TEST(ErgebnisseGeraden, APointAndTheOriginWhichHasNoAngles) {
    Zustand z = beispiel(punkt_zeichnen, {{p, {2, -3, 6}}});
    // The distance is the root of 4 + 9 + 36, which is 7. The angles use the absolute value of
    // each coordinate, so Beta is acos(3/7) = 64.623 although y is -3, and not 115.377.
    EXPECT_EQ(nebeneinander(z), R"(
   Geg:                           ¦Gegeben:
sp P(2/-3/6)                      ¦P(2/-3/6)
   ------------------------------ ¦--------------------------------------------------
   Ergebnisse:                    ¦Ergebnisse:
g2 Abstand OP: d = 7              ¦Abstand OP: d = 7
   Winkel zu den Achsen:          ¦Winkel zu den Achsen:
g2  (x-Achse): Alpha=73.398       ¦ (x-Achse): Alpha=73.398
g2  (y-Achse): Beta =64.623       ¦ (y-Achse): Beta =64.623
g2  (z-Achse): Gamma=31.003       ¦ (z-Achse): Gamma=31.003
   ------------------------------ ¦--------------------------------------------------
)");
    z = beispiel(punkt_zeichnen, {{p, {0, 0, 0}}});
    // With length 0 the quotients for the angles are undefined, so the angle lines and their
    // heading must both be absent, while the distance is still written.
    EXPECT_EQ(nur_ergebnisse(z), R"(
   Ergebnisse:                    ¦Ergebnisse:
g2 Abstand OP: d = 0              ¦Abstand OP: d = 0
   ------------------------------ ¦--------------------------------------------------
)");
}

TEST(ErgebnisseGeraden, ASegmentAndOneOfNoLength) {
    Zustand z = beispiel(strecke_zeichnen, {{p, {1, 2, 3}}, {q, {-1, 4, 4}}});
    // Q - P is (-2, 2, 1), of length 3. Alpha and Beta are both acos(2/3) = 48.19 because the sign
    // of the -2 is dropped, and Gamma is acos(1/3) = 70.529. M is the mean of both ends, so its z
    // is (3 + 4) / 2 = 3.5.
    EXPECT_EQ(nebeneinander(z), R"(
   Geg:                           ¦Gegeben:
g1 P(1/2/3)                       ¦P(1/2/3)
g1 Q(-1/4/4)                      ¦Q(-1/4/4)
   ------------------------------ ¦--------------------------------------------------
   Ergebnisse:                    ¦Ergebnisse:
g1 M(0/3/3.5)                     ¦M(0/3/3.5)
                                  ¦
   Streckenlänge:                 ¦Streckenlänge:
g1  Abstand PQ: d = 3             ¦ Abstand PQ: d = 3
                                  ¦
   Steigungswinkel:               ¦Steigungswinkel:
g1  (x-Richt.): Alpha=48.19       ¦ (x-Richt.): Alpha=48.19
g1  (y-Richt.): Beta =48.19       ¦ (y-Richt.): Beta =48.19
g1  (z-Richt.): Gamma=70.529      ¦ (z-Richt.): Gamma=70.529
   ------------------------------ ¦--------------------------------------------------
)");
    z = beispiel(strecke_zeichnen, {{p, {1, 2, 3}}, {q, {1, 2, 3}}});
    // Both ends coincide, so M equals P and there is no direction to measure. Unlike the text for
    // a single point, this one keeps the heading for the angles and leaves out just the three
    // lines under it.
    EXPECT_EQ(nur_ergebnisse(z), R"(
   Ergebnisse:                    ¦Ergebnisse:
g1 M(1/2/3)                       ¦M(1/2/3)
                                  ¦
   Streckenlänge:                 ¦Streckenlänge:
g1  Abstand PQ: d = 0             ¦ Abstand PQ: d = 0
                                  ¦
   Steigungswinkel:               ¦Steigungswinkel:
   ------------------------------ ¦--------------------------------------------------
)");
}

TEST(ErgebnisseGeraden, ALineWithAndWithoutItsTraces) {
    // The six numbers of a line are a point followed by a direction, here (1/2/3) and (1, -2, 0).
    const Zustand z = beispiel(gerade_zeichnen, {{g1, {1, 2, 3, 1, -2, 0}}});
    // x becomes 0 at r = -1, which gives S23(0/4/3), and y becomes 0 at r = 1, which gives
    // S13(2/0/3). z stays 3, so there is no third trace point. The projection onto z=0 can be
    // checked with the point (1/2): -2*1 - 1*2 = -4. Blank lines fall differently in the two
    // columns, so equal results need not stand side by side.
    EXPECT_EQ(nebeneinander(ausfuehrlich(z)), R"(
   Geg:                           ¦Gegeben:
g1             |1|    | 1|        ¦            |1|    | 1|
g1 Gerade: x = |2| + r|-2|        ¦Gerade: x = |2| + r|-2|
g1             |3|    | 0|        ¦            |3|    | 0|
   ------------------------------ ¦
   Ergebnisse:                    ¦--------------------------------------------------
   Spurpunkte von g:              ¦Ergebnisse:
sp S23(0/4/3)                     ¦ Spurpunkte von g:
sp S13(2/0/3)                     ¦ S23(0/4/3)
   Projektionsgeraden von g:      ¦ S13(2/0/3)
lo z=0; -2x-1y =-4                ¦
lo x=0;  z=3                      ¦
lo y=0;  z=3                      ¦ Projektionsgeraden von g:
                                  ¦ z=0; -2x-1y =-4
   ------------------------------ ¦ x=0;  z=3
                                  ¦ y=0;  z=3
                                  ¦
                                  ¦--------------------------------------------------
)");
    // This uses the plain state, so trace points and projections are missing. The heading of the
    // results remains even though nothing follows it.
    EXPECT_EQ(nur_ergebnisse(z), R"(
   Ergebnisse:                    ¦Ergebnisse:
   ------------------------------ ¦
                                  ¦--------------------------------------------------
)");
}

TEST(ErgebnisseGeraden, SkewLines) {
    const Zustand z = beispiel(gerade_gerade_zeichnen, {{g1, {1, 0, 0, 2, 0, 0}}, {g2, {3, 1, 5, 0, 1, 0}}});
    // g1 runs along the x-axis and g2 parallel to the y-axis at x=3, z=5, so they neither meet nor
    // share a direction. The cross product of (2, 0, 0) and (0, 1, 0) is (0, 0, 2), the direction
    // of the common perpendicular. It joins F1(3/0/0) and F2(3/0/5), hence the distance 5. Seen
    // along its own direction g2 shrinks to a point, which is why its projection onto y=0 has two
    // equations.
    EXPECT_EQ(nebeneinander(ausfuehrlich(z)), R"(
   Geg:                           ¦Gegeben:
g1                |1|    |2|      ¦               |1|    |2|
g1 Gerade g1: x = |0| + r|0|      ¦Gerade g1: x = |0| + r|0|
g1                |0|    |0|      ¦               |0|    |0|
g2                |3|    |0|      ¦
g2 Gerade g2: x = |1| + r|1|      ¦               |3|    |0|
g2                |5|    |0|      ¦Gerade g2: x = |1| + r|1|
   ------------------------------ ¦               |5|    |0|
   Ergebnisse:                    ¦
   Spurpunkte von g1:             ¦--------------------------------------------------
sp S23(0/0/0)                     ¦Ergebnisse:
   Projektionsgeraden von g1:     ¦ Spurpunkte von g1:
lo z=0;  y=0                      ¦ S23(0/0/0)
lo z=0;  x=0 y=0                  ¦
lo z=0;  y=0                      ¦Projektionsgeraden von g1:
                                  ¦ z=0;  y=0
   Spurpunkte von g2:             ¦ z=0;  x=0 y=0
sp S13(3/0/5)                     ¦ z=0;  y=0
   Projektionsgeraden von g2:     ¦
lo z=0;  x=3                      ¦
lo x=0;  z=5                      ¦ Spurpunkte von g2:
lo y=0;  x=3 z=5                  ¦ S13(3/0/5)
                                  ¦
    g1 und g2 sind winschief !    ¦Projektionsgeraden von g2:
    Gemeinsame Lotgerade:         ¦ z=0;  x=3
lo      |3|    |0|                ¦ x=0;  z=5
lo  l:x=|0| + r|0|                ¦ y=0;  x=3 z=5
lo      |0|    |2|                ¦
                                  ¦
    Lotfußpunkte:                 ¦ g1 und g2 sind winschief !
lo  F1(3/0/0)                     ¦ Gemeinsame Lotgerade:
lo  F2(3/0/5)                     ¦     |3|    |0|
lo  Abstand: d(g1,g2)=5           ¦ l:x=|0| + r|0|
   ------------------------------ ¦     |0|    |2|
                                  ¦
                                  ¦
                                  ¦ Lotfußpunkte:
                                  ¦ F1(3/0/0)
                                  ¦ F2(3/0/5)
                                  ¦ Abstand: d(g1,g2)=5
                                  ¦--------------------------------------------------
)");
}

TEST(ErgebnisseGeraden, IntersectingParallelAndEqualLines) {
    Zustand z = beispiel(gerade_gerade_zeichnen, {{g1, {1, 1, 0, 1, 0, 0}}, {g2, {0, 4, 0, -1, 1, 0}}});
    // On g1 y is always 1, which g2 reaches at r = -3, so they meet in S(3/1/0). The scalar
    // product of the directions is -1, and its absolute value gives the acute angle of 45 degrees
    // instead of 135.
    EXPECT_EQ(nur_ergebnisse(z), R"(
   Ergebnisse:                    ¦Ergebnisse:
                                  ¦
    g1 und g2 scheiden sich !     ¦
lo  Schnittpunkt: S(3/1/0)        ¦ g1 und g2 scheiden sich !
   ------------------------------ ¦ Schnittpunkt: S(3/1/0)
   Schnittwinkel: ß = 45          ¦--------------------------------------------------
   ------------------------------ ¦ Schnittwinkel: ß = 45
                                  ¦--------------------------------------------------
)");
    z = beispiel(gerade_gerade_zeichnen, {{g1, {0, 0, 0, 1, 0, 0}}, {g2, {0, 3, 4, 2, 0, 0}}});
    // The directions (1, 0, 0) and (2, 0, 0) differ in length but are parallel. The point (0/3/4)
    // of g2 lies 5 away from the x-axis, since 9 + 16 = 25.
    EXPECT_EQ(nur_ergebnisse(z), R"(
   Ergebnisse:                    ¦Ergebnisse:
                                  ¦
    g1 und g2 sind parallel !     ¦
lo  Abstand: d(g1,g2)=5           ¦ g1 und g2 sind parallel !
   ------------------------------ ¦ Abstand: d(g1,g2)=5
                                  ¦--------------------------------------------------
)");
    z = beispiel(gerade_gerade_zeichnen, {{g1, {0, 0, 0, 1, 0, 0}}, {g2, {5, 0, 0, -3, 0, 0}}});
    // The same line is given by another point and an opposite, longer direction. The two must be
    // recognised as equal, without a distance line as in the parallel case.
    EXPECT_EQ(nur_ergebnisse(z), R"(
   Ergebnisse:                    ¦Ergebnisse:
                                  ¦
    g1 und g2 sind gleich !       ¦
   ------------------------------ ¦ g1 und g2 sind gleich !
                                  ¦--------------------------------------------------
)");
}

TEST(ErgebnisseGeraden, APointBesideAndOnALine) {
    Zustand z = beispiel(gerade_punkt_zeichnen, {{g1, {0, 1, 0, 1, 0, 0}}, {p, {2, 4, 4}}});
    // The foot of P on the line is F(2/1/0), and P - F is (0, 3, 4), so the distance is 5. The
    // perpendicular starts at F and has the direction F - P = (0, -3, -4). The mirror point is 2F
    // - P = (2/-2/-4). The line keeps y=1 and z=0, so S23 is the one trace point written.
    EXPECT_EQ(nebeneinander(ausfuehrlich(z)), R"(
   Geg:                           ¦Gegeben:
g1               |0|    |1|       ¦              |0|    |1|
g1 Gerade g: x = |1| + r|0|       ¦Gerade g: x = |1| + r|0|
g1               |0|    |0|       ¦              |0|    |0|
g2 P(2/4/4)                       ¦
   ------------------------------ ¦P(2/4/4)
   Ergebnisse:                    ¦--------------------------------------------------
   Spurpunkte von g:              ¦Ergebnisse:
sp S23(0/1/0)                     ¦Spurpunkte von g:
   Projektionsgeraden von g:      ¦ S23(0/1/0)
lo z=0;  y=1                      ¦
lo z=0;  x=0 y=1                  ¦Projektionsgeraden von g:
lo z=0;  y=0                      ¦ z=0;  y=1
                                  ¦ z=0;  x=0 y=1
    P liegt nicht auf g !         ¦ z=0;  y=0
lo  Abstand: d(P,g)=5             ¦
                                  ¦
    Lotgerade von P auf g:        ¦ P liegt nicht auf g !
rd       |2|    | 0|              ¦ Abstand: d(P,g)=5
rd  l: x=|1| + r|-3|              ¦
rd       |0|    |-4|              ¦ Lotgerade von P auf g:
                                  ¦      |2|    | 0|
    Fußpunkt von P auf g:         ¦ l: x=|1| + r|-3|
lo  F(2/1/0)                      ¦      |0|    |-4|
                                  ¦
    Spiegelpunkt P`:              ¦
g2  P`(2/-2/-4)                   ¦ Fußpunkt von P auf g:
   ------------------------------ ¦ F(2/1/0)
                                  ¦
                                  ¦ Spiegelpunkt P`:
                                  ¦ P`(2/-2/-4)
                                  ¦--------------------------------------------------
)");
    // P is the point of the line at r = -1, but these decimals have no exact binary form. In
    // double arithmetic 6 - 5.9 comes out slightly below 0.1, so an exact comparison of
    // coordinates would miss that P lies on the line. The example therefore needs a tolerance.
    z = beispiel(gerade_punkt_zeichnen, {{g1, {7, 6, 5.7, 0.2, 5.9, 1.8}}, {p, {6.8, 0.1, 3.9}}});
    // For a point on the line the text ends after this statement, with no distance, perpendicular,
    // foot or mirror point.
    EXPECT_EQ(nur_ergebnisse(z), R"(
   Ergebnisse:                    ¦Ergebnisse:
                                  ¦
    P liegt auf g !               ¦ P liegt auf g !
   ------------------------------ ¦--------------------------------------------------
)");
}

TEST(ErgebnisseGeraden, PossiblePointsOfALine) {
    const Zustand z = beispiel(punkt_auf_gerade_zeichnen, {{g1, {1, 2, 3, 1, 0, 2}}, {p, {2, 9, 9}}});
    // Each suggested point keeps one coordinate of P and takes the others from the line. x=2 needs
    // r = 1 and gives Z1(2/2/5), while z=9 needs r = 3 and gives Z2(4/2/9). The line has y=2
    // throughout, so y=9 yields no point. The sentence above the points is worded differently in
    // the two columns.
    EXPECT_EQ(nebeneinander(z), R"(
   Geg:                           ¦Gegeben:
g1               |1|    |1|       ¦              |1|    |1|
g1 Gerade g: x = |2| + r|0|       ¦Gerade g: x = |2| + r|0|
g1               |3|    |2|       ¦              |3|    |2|
g2 P(2/9/9)                       ¦
   ------------------------------ ¦P(2/9/9)
   Ergebnisse:                    ¦--------------------------------------------------
   Mögliche Punkte auf g !        ¦Ergebnisse:
g2  Z1(2/2/5)                     ¦ Mögliche Punkte auf der Geraden g !
g2  Z2(4/2/9)                     ¦ Z1(2/2/5)
                                  ¦ Z2(4/2/9)
                                  ¦--------------------------------------------------
                                  ¦
)");
}

TEST(ErgebnisseGeraden, TheLineThroughAPointThatMeetsTwoLines) {
    const Zustand z = beispiel(punkt_gerade_gerade_zeichnen,
                               {{g1, {0, 0, 0, 1, 0, 0}}, {g2, {2, 0, 2, 0, 1, 0}}, {p, {1, 1, 1}}});
    // The plane through P and g1 is y = z, and g2 crosses it in F2(2/2/2). The line from F2
    // through P reaches g1 in F1(0/0/0), and the printed direction (-1, -1, -1) is F1 - P. The two
    // given lines lie in the heights z=0 and z=2, hence the distance 2. Here F2 is written before
    // F1.
    EXPECT_EQ(nebeneinander(z), R"(
   Geg:                           ¦Gegeben:
   Punkt-Gerade-Gerade            ¦Punkt-Gerade-Gerade
g1         |0|    |1|             ¦        |0|    |1|
g1 g1: x = |0| + r|0|             ¦g1: x = |0| + r|0|
g1         |0|    |0|             ¦        |0|    |0|
g2         |2|    |0|             ¦
g2 g2: x = |0| + r|1|             ¦        |2|    |0|
g2         |2|    |0|             ¦g2: x = |0| + r|1|
lo P(1/1/1)                       ¦        |2|    |0|
   ------------------------------ ¦
   Fußpunkte auf g1 und g2        ¦P(1/1/1)
sp F2(2/2/2)                      ¦--------------------------------------------------
sp F1(0/0/0)                      ¦Ergebnisse:
   ------------------------------ ¦Fußpunkte auf g1 und g2
   Gemeinsame Gerade von P aus:   ¦F2(2/2/2)
lo        |1|    |-1|             ¦F1(0/0/0)
lo l: x = |1| + r|-1|             ¦--------------------------------------------------
lo        |1|    |-1|             ¦Gemeinsame Gerade von P aus:
   ------------------------------ ¦        |1|    |-1|
   Abstand beider Geraden:        ¦ l: x = |1| + r|-1|
    d(g1,g2) = 2                  ¦        |1|    |-1|
   ------------------------------ ¦
                                  ¦--------------------------------------------------
                                  ¦Abstand beider Geraden:
                                  ¦ d(g1,g2) = 2
                                  ¦
)");
}

TEST(ErgebnisseGeraden, NoLineIsWrittenThatMissesG1OrHasNoDirection) {
    // The line through P and F2 is parallel to g1.
    Zustand z = beispiel(punkt_gerade_gerade_zeichnen,
                         {{g1, {0, 0, 0, 1, 0, 0}}, {g2, {2, 0, 1, 0, 1, 0}}, {p, {1, 1, 1}}});
    // The plane y = z through P and g1 meets g2 in F2(2/1/1). F2 - P is (1, 0, 0), the direction
    // of g1, so there is no F1 and no line to write. The distance of g1 and g2 is still given. The
    // first sentence is longer than usual and widens the whole left column.
    EXPECT_EQ(nur_ergebnisse(z), R"(
   Keine Gerade durch P trifft g1 und g2 ! ¦Ergebnisse:
sp F2(2/1/1)                               ¦Keine Gerade durch P trifft g1 und g2 !
   ------------------------------          ¦F2(2/1/1)
   Abstand beider Geraden:                 ¦--------------------------------------------------
    d(g1,g2) = 1                           ¦Abstand beider Geraden:
   ------------------------------          ¦ d(g1,g2) = 1
                                           ¦
)");
    // P lies on g2.
    z = beispiel(punkt_gerade_gerade_zeichnen,
                 {{g1, {0, 0, 0, 1, 0, 0}}, {g2, {1, 0, 1, 0, 1, 0}}, {p, {1, 1, 1}}});
    // F2 coincides with P, so F2 - P is the zero vector and gives no direction. Any line from P to
    // a point of g1 already meets both lines, hence the message about infinitely many.
    EXPECT_EQ(nur_ergebnisse(z), R"(
   Unendlich viele Geraden durch P treffen g1 und g2 ! ¦Ergebnisse:
sp F2(1/1/1)                                           ¦Unendlich viele Geraden durch P treffen g1 und g2 !
   ------------------------------                      ¦F2(1/1/1)
   Abstand beider Geraden:                             ¦--------------------------------------------------
    d(g1,g2) = 1                                       ¦Abstand beider Geraden:
   ------------------------------                      ¦ d(g1,g2) = 1
                                                       ¦
)");
    // P lies on g1, which g2 meets.
    z = beispiel(punkt_gerade_gerade_zeichnen,
                 {{g1, {0, 0, 0, 1, 0, 0}}, {g2, {2, 0, 0, 0, 1, 0}}, {p, {1, 0, 0}}});
    // P lies on g1, so the two span no single plane that could be cut with g2, and no foot is
    // written. Each line from P to a point of g2 meets both. The lines cross in (2/0/0), so the
    // distance is 0.
    EXPECT_EQ(nur_ergebnisse(z), R"(
   Unendlich viele Geraden durch P treffen g1 und g2 ! ¦Ergebnisse:
   ------------------------------                      ¦Unendlich viele Geraden durch P treffen g1 und g2 !
   Abstand beider Geraden:                             ¦--------------------------------------------------
    d(g1,g2) = 0                                       ¦Abstand beider Geraden:
   ------------------------------                      ¦ d(g1,g2) = 0
                                                       ¦
)");
}

TEST(ErgebnisseGeraden, OneLineGivenTwiceHasNoDistanceOfTheTwo) {
    const Zustand z = beispiel(punkt_gerade_gerade_zeichnen,
                               {{g1, {0, 0, 0, 1, 0, 0}}, {g2, {5, 0, 0, -3, 0, 0}}, {p, {1, 1, 1}}});
    // g2 starts at (5/0/0) and runs along the x-axis like g1, while P lies beside it. Every line
    // from P to a point of that axis meets both, so there are infinitely many. The heading for the
    // distance stays, but no value and no closing rule follow it, unlike the crossing lines above,
    // which report 0.
    EXPECT_EQ(nur_ergebnisse(z), R"(
   Unendlich viele Geraden durch P treffen g1 und g2 ! ¦Ergebnisse:
   ------------------------------                      ¦Unendlich viele Geraden durch P treffen g1 und g2 !
   Abstand beider Geraden:                             ¦--------------------------------------------------
                                                       ¦Abstand beider Geraden:
                                                       ¦
)");
}

}  // namespace
}  // namespace lumarith
