/*
 * Compares the complete printed results of the vector tasks with expected text. beispiel() builds
 * a state from a task and its numbers, and nebeneinander() renders it as two layouts of the same
 * results, separated by "¦"; nur_ergebnisse() gives the part from "Ergebnisse:" on. The inputs are
 * small enough to work out by hand, so a difference in a number can be told from a difference in
 * spacing, line breaks or wording.
 */
#include <gtest/gtest.h>

#include "results/beispiel.h"

namespace lumarith {
namespace {

using enum Aufgabe;
using enum Rolle;

// An obtuse angle makes the product negative, which also turns both projections against the vector
// they fall on.
TEST(ErgebnisseVektoren, TheScalarProductShowsAnObtuseAngle) {
    const Zustand z = beispiel(skalar_produkt_zeichnen, {{v1, {1, 0, 0}}, {v2, {-1, 1, 0}}});
    // The product is -1 and |q| = sqrt(2), so the cosine is -1 / 1.414 and the angle 135 degrees.
    // Projecting q onto p gives -1 * (1, 0, 0), with length 1. Projecting p onto q gives -1/2 *
    // (-1, 1, 0) = (0.5, -0.5, 0), with length 0.707. The angle appears in the left layout only.
    // Where the right layout has run out of lines, the left one goes on without the separator.
    EXPECT_EQ(nebeneinander(z), R"(
   Geg:                           ¦Gegeben:
   Skalarprodukt:                 ¦Zwei Vektoren:
g1          |1|                   ¦           |1|
g1 Vektor p=|0|                   ¦Vektor p = |0|
g1          |0|                   ¦           |0|
g2          |-1|                  ¦           |-1|
g2 Vektor q=| 1|                  ¦Vektor q = | 1|
g2          | 0|                  ¦           | 0|
   ------------------------------ ¦Ergebnisse:
   Ergebnisse:                    ¦    Skalarprodukt: p * q = -1
    Skalarprodukt = -1            ¦
   ------------------------------ ¦     Längen der Vektoren:
   Längen:                        ¦     |p| = 1     |q| = 1.414
   |p| = 1                        ¦
   |q| = 1.414                    ¦     Senkrechte. Projektionen:
   ------------------------------ ¦            |-1|
   Winkel = 135                   ¦     q->p = | 0|
   ------------------------------ ¦            | 0|
   Senkrechte Projektionen:       ¦            | 0.5|
e1        |-1|                    ¦     p->q = |-0.5|
e1 q->p = | 0|                    ¦            |   0|
e1        | 0|                    ¦     |p->q| = 0.707     |q->p| = 1
e2        | 0.5|                  ¦
e2 p->q = |-0.5|
e2        |   0|
   |p->q| = 0.707
   |q->p| = 1
   ------------------------------
)");
}

TEST(ErgebnisseVektoren, TheVectorProduct) {
    // The second vector is chosen for its whole length, sqrt(9 + 16) = 5, and it is perpendicular
    // to the first, so the area is simply 2 * 5 = 10.
    const Zustand z = beispiel(vektorprodukt_zeichnen, {{v1, {2, 0, 0}}, {v2, {0, 3, 4}}});
    // The cross product is (0*4 - 0*3, 0*0 - 2*4, 2*3 - 0*0) = (0, -8, 6). Its length 10 is the
    // area of the parallelogram, and dividing by it gives the unit normal (0, -0.8, 0.6). The
    // remark that the normal is not to scale belongs to the left layout only.
    EXPECT_EQ(nebeneinander(z), R"(
   Geg:                                ¦Gegeben:
   Vektorprodukt:                      ¦Zwei Vektoren:
e1          |2|                        ¦         |2|
e1 Vektor p=|0|                        ¦Vektor p=|0|
e1          |0|                        ¦         |0|
e2          |0|                        ¦         |0|
e2 Vektor q=|3|                        ¦Vektor q=|3|
e2          |4|                        ¦         |4|
   ------------------------------      ¦Ergebnisse:
s1            | 0|                     ¦     Vektorprodukt:
s1 Normale: n=|-8|                     ¦                       | 0|
s1            | 6|                     ¦     Normalenvektor: n=|-8|
s2             |   0|                  ¦                       | 6|
s2 Einheit: ne=|-0.8|                  ¦                                 |   0|
s2             | 0.6|                  ¦     Normalen-Einheitsvektor: ne=|-0.8|
   ------------------------------      ¦                                 | 0.6|
   Längen:                             ¦
    |p| = 2                            ¦     Längen:
    |q| = 5                            ¦     |p| = 2     |q| = 5     |n| = 10 = Fläche
   |n| = 10 = Fläche                   ¦
   ------------------------------
   Normalenvektor nicht maßstabstreu !
)");
}

TEST(ErgebnisseVektoren, TheTripleProductIsNotNegative) {
    // The order of these vectors gives a negative product: (0, 2, 0) x (3, 1, 0) = (0, 0, -6), and
    // its product with (1, 1, 4) is -24. The volume has to be printed as 24, so this test fails if
    // the absolute value is lost.
    const Zustand z = beispiel(spat_produkt_zeichnen, {{v1, {0, 2, 0}}, {v2, {3, 1, 0}}, {v3, {1, 1, 4}}});
    EXPECT_EQ(nebeneinander(z), R"(
   Geg:                           ¦Gegeben:
   Spat aus 3 Vektoren:           ¦Spat aus drei Vektoren:
g1          |0|                   ¦         |0|
g1 Vektor a=|2|                   ¦Vektor a=|2|
g1          |0|                   ¦         |0|
g2          |3|                   ¦         |3|
g2 Vektor b=|1|                   ¦Vektor b=|1|
g2          |0|                   ¦         |0|
lo          |1|                   ¦         |1|
lo Vektor c=|1|                   ¦Vektor c=|1|
lo          |4|                   ¦         |4|
   ------------------------------ ¦Ergebnisse:
   Ergebnisse:                    ¦     Spat aus 3 Vektoren:
   Volumen des Spats: 24          ¦     Volumen: 24
   ------------------------------ ¦
)");
}

TEST(ErgebnisseVektoren, ATriangle) {
    // The triangle lies in the plane z = 1, away from the origin, so the right-hand side of the
    // plane's equation is not 0.
    const Zustand z = beispiel(dreiecksflaeche_zeichnen, {{p, {0, 0, 1}}, {q, {3, 0, 1}}, {r, {0, 3, 1}}});
    // The sides (3, 0, 0) and (0, 3, 0) have the cross product (0, 0, 9), half of whose length is
    // the area 4.5. That normal is printed unreduced, while the plane's equation uses the reduced
    // (0, 0, 1) with 1 on the right. The corners add up to (3, 3, 3), a third of which is the
    // centroid; only the right layout also writes out the result (1, 1, 1).
    EXPECT_EQ(nebeneinander(z), R"(
   Geg:                                ¦Gegeben:
   Dreiecksfläche:                     ¦Drei Dreieckspunkte:
g1 P(0/0/1)                            ¦P(0/0/1)
g1 Q(3/0/1)                            ¦Q(3/0/1)
g1 R(0/3/1)                            ¦R(0/3/1)
   ------------------------------      ¦Ergebnisse:
   Ergebnisse:                         ¦     Dreiecksfläche: A = 4.5
   Fläche: 4.5                         ¦
   ------------------------------      ¦                       |0|
g1            |0|                      ¦     Normalenvektor: N=|0|
g1 Normale: N=|0|                      ¦                       |9|
g1            |9|                      ¦
   Normalenvektor nicht maßstabstreu ! ¦                     1 |3|   |1|
   ------------------------------      ¦     Schwerpunkt s =---|3| = |1|
   Schwerpunkt S:                      ¦                     3 |3|   |1|
        1 |3|                          ¦
    s =---|3|                          ¦                                |0|
        3 |3|                          ¦     Normalenform der Ebene(PQR)|0|x =  1
   ------------------------------      ¦                                |1|
lo                |0|                  ¦
lo NF (Ebene(PQR))|0|x  =  1           ¦
lo                |1|
   ------------------------------
)");
}

TEST(ErgebnisseVektoren, ATetrahedron) {
    // P, Q and R lie on the axes, so they reappear as the intersections of their plane with the
    // axes. S is placed so that the height and its foot come out whole.
    const Zustand z =
        beispiel(tetraeder_zeichnen, {{p, {12, 0, 0}}, {q, {0, 12, 0}}, {r, {0, 0, 24}}, {s, {6, 6, 9}}});
    // PQ x PR = (288, 288, 144) has length 432, hence the area 216 and the reduced normal (2, 2,
    // 1) with 24 on the right. Putting S into the equation gives 33, so the height is (33 - 24) /
    // 3 = 3 and the foot is S - (2, 2, 1) = (4, 4, 8). The volume 216 * 3 / 3 equals the area only
    // because the height is 3.
    EXPECT_EQ(nebeneinander(z), R"(
   Geg:                           ¦Gegeben:
   Tetraeder                      ¦Tetraeder durch 4 Punkte:
g1 P(12/0/0)                      ¦  P(12/0/0)
g1 Q(0/12/0)                      ¦  Q(0/12/0)
g1 R(0/0/24)                      ¦  R(0/0/24)
g1 S(6/6/9)                       ¦  S(6/6/9)
   ------------------------------ ¦Ergebnisse:
   Ergebnisse:                    ¦
   Grundfläche(P,Q,R):            ¦                            |2|
   A = 216                        ¦     Dreiecksebene(P,Q,R) E:|2|x =  24
   ------------------------------ ¦                            |1|
   Dreiecksebene(P,Q,R):          ¦
sp  |2|                           ¦
sp  |2|x  =  24                   ¦     Koordinatenschnittpunkte der Ebene:
sp  |1|                           ¦     S1(12/ 0/ 0)     S2( 0/12/ 0)     S3( 0/ 0/24)
   ------------------------------ ¦
   Lotgerade durch S:             ¦                         |6|    |2|
lo     |6|    |2|                 ¦     Lotgerade durch S: x|6| + r|2|
lo l:x=|6| + r|2|                 ¦                         |9|    |1|
lo     |9|    |1|                 ¦
   ------------------------------ ¦
   Höhenfußpunkt von S:           ¦     Höhenfußpunkt von S: H(4/4/8)
lo H(4/4/8)                       ¦
   ------------------------------ ¦     Grundfläche(P,Q,R) A = 216
   Tetraederhöhe: h=3             ¦     Tetraederhöhe:     h = 3
   ------------------------------ ¦     Tetraedervolumen:  V = 216
   Volumen: V=216                 ¦
   ------------------------------ ¦
)");
}

TEST(ErgebnisseVektoren, DependentVectors) {
    // The second vector is half the first, so -0.5 * v1 + 1 * v2 is the zero vector. This also
    // covers a coefficient that is not whole.
    Zustand z = beispiel(lin_abh_zeichnen, {{v1, {2, 4, 6}}, {v2, {1, 2, 3}}});
    EXPECT_EQ(nur_ergebnisse(z), R"(
   Ergebnisse:                          ¦Ergebnisse:
    Die beiden Vektoren sind            ¦ Die beiden Vektoren sind linear abhängig !
    linear abhängig !                   ¦
                                        ¦ Mögliche, nichttriviale Darstellung des Nullvektors:
    Mögliche, nichttriviale Darstellung ¦      |2|  |1| |0|
    des Nullvektors:                    ¦  -0.5|4|+1|2|=|0|
        |2|  |1| |0|                    ¦      |6|  |3| |0|
    -0.5|4|+1|2|=|0|
        |6|  |3| |0|
   ------------------------------
)");
    // Here v3 = 2 * v1 - v2, which gives the coefficients 2, -1 and -1. No two of the three are
    // parallel, so comparing them in pairs would not find the dependence. The expected text also
    // pins that a negative coefficient takes the place of the plus sign and that a column is as
    // wide as its longest entry.
    z = beispiel(lin_abh_zeichnen, {{v1, {2, 0, 0}}, {v2, {0, 2, 0}}, {v3, {4, -2, 0}}});
    EXPECT_EQ(nur_ergebnisse(z), R"(
   Ergebnisse:                          ¦Ergebnisse:
    Die drei Vektoren sind              ¦ Die drei Vektoren sind linear abhängig !
    linear abhängig !                   ¦
                                        ¦ Mögliche, nichttriviale Darstellung des Nullvektors:
    Mögliche, nichttriviale Darstellung ¦   |2|  |0|  | 4| |0|
    des Nullvektors:                    ¦  2|0|-1|2|-1|-2|=|0|
     |2|  |0|  | 4| |0|                 ¦   |0|  |0|  | 0| |0|
    2|0|-1|2|-1|-2|=|0|
     |0|  |0|  | 0| |0|
   ------------------------------
)");
    // The first three vectors are independent, but a fourth in three dimensions always depends on
    // them: v4 = v1 - 2 * v2 + v3, printed with the coefficients -1, 2, -1 and 1. The wording
    // differs from the cases above, since it states a general rule. The whole output is compared
    // here, so the listing of the given vectors a to d is covered too.
    z = beispiel(lin_abh_zeichnen, {{v1, {2, 0, 0}}, {v2, {0, 2, 0}}, {v3, {0, 0, 2}}, {v4, {2, -4, 2}}});
    EXPECT_EQ(nebeneinander(z), R"(
   Geg:                                       ¦Gegeben:
g1     |2|                                    ¦    |2|
g1 a = |0|                                    ¦a = |0|
g1     |0|                                    ¦    |0|
g2     |0|                                    ¦
g2 b = |2|                                    ¦    |0|
g2     |0|                                    ¦b = |2|
lo     |0|                                    ¦    |0|
lo c = |0|                                    ¦
lo     |2|                                    ¦    |0|
sp     | 2|                                   ¦c = |0|
sp d = |-4|                                   ¦    |2|
sp     | 2|                                   ¦
   ------------------------------             ¦    | 2|
   Ergebnisse:                                ¦d = |-4|
    Vier Vektoren sind im dreidim. Vektorraum ¦    | 2|
    stets linear abhängig !                   ¦
                                              ¦Ergebnisse:
    Mögliche, nichttriviale Darstellung       ¦ Vier Vektoren sind im dreidim. Vektorraum stets linear abhängig !
    des Nullvektors:                          ¦
      |2|  |0|  |0|  | 2| |0|                 ¦ Mögliche, nichttriviale Darstellung des Nullvektors:
    -1|0|+2|2|-1|0|+1|-4|=|0|                 ¦    |2|  |0|  |0|  | 2| |0|
      |0|  |0|  |2|  | 2| |0|                 ¦  -1|0|+2|2|-1|0|+1|-4|=|0|
   ------------------------------             ¦    |0|  |0|  |2|  | 2| |0|
)");
}

TEST(ErgebnisseVektoren, IndependentVectorsAndASingleOne) {
    // Independent vectors get the verdict alone, without a representation of the zero vector. In
    // the left layout the second line of the verdict is indented one space less than the first,
    // and the comparison includes that space.
    Zustand z = beispiel(lin_abh_zeichnen, {{v1, {1, 0, 0}}, {v2, {0, 1, 0}}});
    EXPECT_EQ(nur_ergebnisse(z), R"(
   Ergebnisse:                    ¦Ergebnisse:
    Die beiden Vektoren sind      ¦ Die beiden Vektoren sind linear unabhängig !
   linear unabhängig !
   ------------------------------
)");
    // The third unit vector is outside the plane of the first two, so the verdict stays the same
    // and only the number word changes.
    z = beispiel(lin_abh_zeichnen, {{v1, {1, 0, 0}}, {v2, {0, 1, 0}}, {v3, {0, 0, 1}}});
    EXPECT_EQ(nur_ergebnisse(z), R"(
   Ergebnisse:                    ¦Ergebnisse:
    Die drei Vektoren sind        ¦ Die drei Vektoren sind linear unabhängig !
   linear unabhängig !
   ------------------------------
)");
    // With a single vector there is nothing to compare, so a notice takes the place of a verdict.
    z = beispiel(lin_abh_zeichnen, {{v1, {1, 0, 0}}});
    EXPECT_EQ(nur_ergebnisse(z), R"(
   Ergebnisse:                              ¦Ergebnisse:
    Sie haben nur einen Vektor eingegeben ! ¦ Sie haben nur einen Vektor eingegeben !
   ------------------------------
)");
}

}  // namespace
}  // namespace lumarith
