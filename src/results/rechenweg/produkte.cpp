/*
 * Writes out, step by step and with the user's numbers, the dot and cross products, the triangle,
 * the triple product and the tetrahedron. Each exported function reads its operands from the given
 * Objekte and returns one Lines value whose entries follow the order of the calculation. Small
 * helpers supply passages that recur, such as the given vectors, their lengths and the angle
 * between them. Results are computed from the operands themselves, not from the rounded texts
 * beside them.
 */
#include "core/inhalt.h"
#include "results/rechenweg/formeln.h"
#include "results/rechenweg/loesungen.h"

namespace lumarith::rechenweg {
namespace {

/// The coordinate u of `a` times the coordinate v of `b`.
std::string produkt(const Vektor& a, Achse u, const Vektor& b, Achse v) {
    // The decimals come from the whole vector, not from the single coordinate, so a vector looks
    // the same in every product of a sum. With a reading factor of 100, for instance, its
    // coordinates get 3 + 2 = 5 decimals.
    return operand(a[u], stellen_fuer_richtung(a)) + "·" + operand(b[v], stellen_fuer_richtung(b));
}

Lines zwei_vektoren(const Vektor& a, const Vektor& b) {
    return {leer(), "Geg: Zwei Vektoren: ", "a = " + vektor(a) + ";   b = " + vektor(b), leer()};
}

Lines vektorbetraege(const Vektor& a, const Vektor& b) {
    return {"Vektorbeträge: ", ausgabe_vekt_betrag(a, " "), leer(), ausgabe_vekt_betrag(b, " "), leer()};
}

Lines zwischenwinkel(const Vektor& a, const Vektor& b) {
    return {"Winkel zwischen den Vektoren:", ausgabe_skalar_produkt("à", a, b, Winkelart::vektoren)};
}

TVstr ausgabe_projektion(const Vektor& v, const Vektor& auf, const std::string& name) {
    // The quotient is (v·auf)/(auf·auf): v = (1,2,3) and auf = (0,0,2) give 6/4 · (0,0,2) =
    // (0,0,3). `auf` must not be the null vector, as its squared length is the denominator.
    const auto [zaehler, nenner] = bruch(skalar_produkt(v, auf), skalar_produkt(auf, auf));
    const Vektor ergebnis = projektion(v, auf);
    return name + " = " + zaehler + "/" + nenner + " · " + vektor(auf) + " = " +
           spalte(ergebnis, {}, stellen_fuer(ergebnis));
}

/// The component `c` of a × b, from the components u and v of the factors.
std::string komponente(const Vektor& a, const Vektor& b, Achse c, Achse u, Achse v) {
    // The axes must come in cyclic order, such as (x,y,z) or (z,x,y), or the difference gets the
    // opposite sign to the component printed after it. For a = (1,0,0) and b = (0,1,0) the z line
    // is 1·1 - 0·0 = 1.
    const Vektor n = normalen_vektor(a, b);
    return produkt(a, u, b, v) + " - " + produkt(a, v, b, u) + " = " + zstr(n[c], stellen_fuer_richtung(n));
}

// `s` has to be 18 columns wide, as "geg: Drei Punkte: " is, because Q and R are indented by that
// much to stand below P.
Lines dreieckspunkte(const Objekte& o, const std::string& s) {
    return {
        ausgabe_punkt(o.p, s + "P"),
        ausgabe_punkt(o.q, "                  Q"),
        ausgabe_punkt(o.r, "                  R"),
    };
}

}  // namespace

Lines skalar_produkt_ergebnisse(const Objekte& o) {
    using enum Achse;
    const Vektor& a = o.v[0];
    const Vektor& b = o.v[1];
    return {
        zwei_vektoren(a, b),
        "Skalarprodukt: p = " + produkt(a, x, b, x) + " + " + produkt(a, y, b, y) + " + " +
            produkt(a, z, b, z) + " = " + sichtbar(skalar_produkt(a, b)),
        leer(2),
        vektorbetraege(a, b),
        zwischenwinkel(a, b),
        leer(),
        "Senkrechte Projektionen:",
        "a) Senkrechte Projektion p von a auf b:",
        leer(),
        ausgabe_projektion(a, b, "p"),
        leer(),
        "b) Senkrechte Projektion q von b auf a:",
        leer(),
        ausgabe_projektion(b, a, "q"),
    };
}

Lines vektor_produkt_ergebnisse(const Objekte& o) {
    using enum Achse;
    const Vektor& a = o.v[0];
    const Vektor& b = o.v[1];
    // Needs vectors that are not parallel. Otherwise n is the null vector, and its length, by
    // which the unit vector is divided, is 0.
    const Vektor n = normalen_vektor(a, b);
    return {
        zwei_vektoren(a, b),
        "Vektorprodukt: ",
        ausgabe_vektorprodukt(a, b, "n = a * b = "),
        leer(),
        "Hilfe: n1 = " + komponente(a, b, x, y, z),
        "       n2 = " + komponente(a, b, y, z, x),
        "       n3 = " + komponente(a, b, z, x, y),
        leer(),
        vektorbetraege(a, b),
        "Normaleneinheitsvektor ne:",
        "ne = 1/" + bruch(1, laenge(n)).nenner + " · " + vektor(n) + " = " + spalte(einheitsvektor(n)),
        "Betrag des Normalenvektors:",
        ausgabe_vekt_betrag(n, "|n| = "),
        leer(),
        zwischenwinkel(a, b),
        "Der Betrag des Vektorprodukts zweier Vektoren ist",
        "ist ein Maß für die von den beiden Vektoren auf-",
        "gespannte Parallelogrammfläche !",
    };
}

Lines dreiecks_ergebnisse(const Objekte& o) {
    // The length of n is twice the area: p = (0,0,0), q = (2,0,0) and r = (0,3,0) give n = (0,0,6)
    // and A = 3. Both edges start at p, so the order of the points decides which way n points.
    const Vektor n = dreiecksnormale(o.p, o.q, o.r);
    return {
        dreieckspunkte(o, "geg: Drei Punkte: "),
        leer(),
        "Berechnung der Dreiecksfläche:",
        ausgabe_differenz(o.q, o.p, " - berechne q - p = "),
        leer(),
        ausgabe_differenz(o.r, o.p, " - berechne r - p = "),
        leer(),
        " - berechne das Vektorprodukt: ",
        "   n=(q-p)*(r-p)=" + vektor(o.q - o.p) + "*" + vektor(o.r - o.p) + " = " + vektor(n),
        leer(),
        " - berechne davon den Betrag:",
        leer(),
        ausgabe_vekt_betrag(n, "   |n| = "),
        leer(),
        " - die Hälfte dieses Betrages ist der",
        "   gesuchte Flächeninhalt: A = " + sichtbar(dreiecksflaeche(o.p, o.q, o.r)),
        leer(),
        "Schwerpunkt des Dreiecks PQR:",
        "s = 1/3 · (" + spalte(o.p) + "+" + spalte(o.q) + "+" + spalte(o.r) + ") = 1/3" +
            spalte(o.p + o.q + o.r),
        leer(),
        ausgabe_punkt(schwer_punkt(o.p, o.q, o.r), " ==> S"),
    };
}

Lines spat_ergebnisse(const Objekte& o) {
    const Vektor& a = o.v[0];
    const Vektor& b = o.v[1];
    const Vektor& c = o.v[2];
    // The value of s is the determinant of the three vectors, which equals (a × b)·c, the product
    // shown before it. It may be negative, the volume not: a = (1,0,0), b = (0,2,0), c = (0,0,-3)
    // give s = -6 and V = 6.
    return {
        leer(),
        "Geg: 3 Vektoren: a=" + vektor(a) + "; b=" + vektor(b) + ";  c=" + vektor(c),
        leer(),
        "Berechnung des Spatprodukts:",
        leer(),
        " - berechne das Vektorprodukt n = a*b  ==>",
        ausgabe_vektorprodukt(a, b, "n = a*b = "),
        leer(),
        " - berechne das Skalarprodukt s = n·c  ==>",
        "s = n·c = " + vektor(normalen_vektor(a, b)) + " · " + vektor(c) + " = " +
            sichtbar(determinante(a, b, c)),
        leer(),
        "Der Betrag des Spatprodukts s = (a,b,c) der drei",
        "Vektoren a,b und c ist ein Maß für das Volumen",
        "des durch die drei Vektoren aufgespannten Spats !",
        leer(),
        "V = |s| = " + sichtbar(spatvolumen(a, b, c)),
    };
}

Lines tetraeder_ergebnisse(const Objekte& o) {
    // Area, height, foot and volume all come from this one result, so the steps agree with each
    // other. `e` refers into it.
    const Tetraeder t = berechne_tetraeder(o.p, o.q, o.r, o.s);
    const Ebene& e = t.grundebene;
    const TVstr p = spalte(o.p);
    // The sentence that starts with "schneide diese Lotgerade" is finished by the label of H, so
    // these last two entries must stay together.
    return {
        dreieckspunkte(o, "geg: Vier Punkte: "),
        ausgabe_punkt(o.s, "                  S"),
        leer(),
        "Berechnung der Fläche des Deiecks PQR:",
        "(siehe Menüpunkt \"Dreiecksfläche\")",
        "wie dort gezeigt ergibt sich: A = " + sichtbar(t.grundflaeche),
        leer(),
        "Bestimmung der Gleichung der Dreiecksebene PQR:",
        "E: x=" + p + "+r(" + spalte(o.q) + "-" + p + ")+s(" + spalte(o.r) + "-" + p + ")",
        leer(),
        ausgabe_ebene(e, "==> E: x = "),
        leer(),
        ausgabe_nf_ebene(e, "und in Normalenform bzw. Hesse-NF:"),
        leer(),
        ausgabe_nf_ebene(hesse_form(e), ""),
        leer(),
        "Den vierten Punkt S in diese Gleichung",
        "eingesetzt liefert den Abstand von S von",
        "der Dreiecksebene PQR und damit die Höhe des",
        "Tetraeders: h = " + sichtbar(t.hoehe),
        leer(),
        "Volumen des Tetraeders PQRS:",
        leer(),
        "V = 1/3 · A · h = 1/3 · " + sichtbar(t.grundflaeche) + " · " + sichtbar(t.hoehe),
        "V = " + sichtbar(t.volumen),
        leer(),
        "Berechnung des Höhenfußpunktes H:",
        "Lotgerade l von S auf die Dreiecksfläche:",
        "Normalenvektor von E ist Richtungsvektor von l:",
        "==>  l: x = " + geradenterm({o.s, e.n()}),
        "schneide diese Lotgerade l mit der Dreiecks-",
        ausgabe_punkt(t.hoehenfusspunkt, "ebene E(PQR) ==>  H"),
    };
}

}  // namespace lumarith::rechenweg
