/*
 * Writes the worked solutions for a single point and for the segment between two points. Both
 * choose one number of decimals for the lengths and coordinates, write the distance as a root, and
 * add axis angles and a unit vector only if there is a direction. The segment ends with its
 * midpoint.
 */
#include <algorithm>

#include "results/rechenweg/formeln.h"
#include "results/rechenweg/loesungen.h"

namespace lumarith::rechenweg {
namespace {

Lines richtungswinkel(const Vektor& v) {
    const Tripel<std::string> namen{"a", "ß", "g"};
    Lines lines;
    for (const Achse c : achsen) {
        lines += {ausgabe_skalar_produkt(namen[c], v, achsenvektor(c), Winkelart::spitz), leer()};
    }
    return lines;
}

/// 1/|v| times v.
TVstr ausgabe_einheitsvektor(const Vektor& v, const std::string& name) {
    // Needs a vector other than the null vector, as its length is the divisor.
    const Text nenner = " " + bruch(1, laenge(v)).nenner;
    // The rule is one longer than the denominator with its blank, but at least 8: a text of 9
    // characters gets 10.
    const TVstr kehrwert{"   1", linie(std::max(8, nenner.length() + 1), '-'), nenner};
    return "Einheitsvektor " + name + " = " + kehrwert + vektor(v);
}

Lines ausgabe_mittelpunkt(const Vektor& p, const Vektor& q) {
    const Text links = "Mittelpunkt: m = ";
    const TVstr zaehler = " " + spalte(p) + "+" + spalte(q) + " ";
    const std::string einzug = linie(links.length());
    const TVstr oben = einzug + zaehler;
    // The fraction takes five rows, since its numerator is itself three rows high. The third row
    // of the numerator moves into this block, which puts the rule in the middle row, level with
    // the equals sign.
    const TVstr haelfte{oben.z, links + linie(zaehler.length(), '-'),
                        einzug + linie(zaehler.length() / 2) + "2"};
    return {oben.x, oben.y, haelfte + " = " + spalte(mittelpunkt(p, q))};
}

}  // namespace

Lines punkt_ergebnisse(const Objekte& o) {
    const Vektor& p = o.p;
    const int stellen = stellen_fuer(p);
    const auto summand = [&](Achse c) { return quadrat(p[c], stellen); };
    Lines lines{
        leer(),
        ausgabe_punkt(p, "Geg: Punkt P", stellen),
        ausgabe_wurzel("Abstand vom Ursprung: d = ",
                       summand(Achse::x) + " + " + summand(Achse::y) + " + " + summand(Achse::z)),
        "                      d = " + zstr(laenge(p), stellen),
        leer(),
    };
    // The null vector has no direction, so for the origin the solution ends with the distance.
    if (!ist_nullvektor(p)) {
        lines += {richtungswinkel(p), ausgabe_einheitsvektor(p, "OPe")};
    }
    return lines;
}

Lines strecke_ergebnisse(const Objekte& o) {
    const Vektor v = o.p - o.q;
    // The difference decides, not the coordinates: for x = 1.0002 and x = 1, otherwise equal, it
    // is 0.0002, which needs 6 decimals. With three, both points would look the same.
    const int stellen = stellen_fuer(v);
    const auto summand = [&](Achse c) {
        return "(" + zstr(o.p[c], stellen) + "-" + operand(o.q[c], stellen) + ")²";
    };
    Lines lines{
        leer(),
        ausgabe_punkt(o.p, "Geg: Punkt P", stellen),
        leer(),
        ausgabe_punkt(o.q, "     Punkt Q", stellen),
        leer(2),
        "QP = p-q = " + ortsvektor(v, stellen),
        leer(3),
        "Länge der Strecke [P,Q]:",
        ausgabe_wurzel("d = ", summand(Achse::x) + " + " + summand(Achse::y) + " + " + summand(Achse::z),
                       "  = " + zstr(laenge(v), stellen)),
        leer(),
    };
    if (!ist_nullvektor(v)) {
        // The angles belong to p - q, the unit vector to the opposite direction, from P to Q.
        lines += {richtungswinkel(v), ausgabe_einheitsvektor(o.q - o.p, "PQe"), leer()};
    }
    return {lines, ausgabe_mittelpunkt(o.p, o.q)};
}

}  // namespace lumarith::rechenweg
