/*
 * Turns numbers, vectors, lines, planes and spheres into the formulas of the worked solutions. A
 * TVstr is three rows high: columns fill all of them, while a plain string joined to it stands on
 * the middle one. Larger formulas are put together from ortsvektor and vektor, of which the second
 * adds decimals for short directions. Where a value is still too small to read, it is multiplied
 * by a factor, and the factor is written beside it so that the equation stays true. normalenform
 * and hesse_form supply the planes that the pages calculate with.
 */
#include "results/rechenweg/formeln.h"

#include <algorithm>

#include "core/kuerzen.h"
#include "core/lesbar.h"
#include "core/winkel.h"

namespace lumarith::rechenweg {
namespace {

/// A bar on the middle line alone, which marks the length of the vector beside it.
TVstr betrag(const TVstr& vektor) {
    return "|" + vektor + "|";
}

/// In a quotient no coordinate looks like 0 unless it is.
TVstr im_bruch(const Vektor& v) {
    // The coordinate that needs the most decimals sets the number for all three.
    return vektor(v, std::max({stellen_fuer(v.x), stellen_fuer(v.y), stellen_fuer(v.z)}));
}

TVstr bis_spalte(const TVstr& formel, int column) {
    // The formula must not be longer than the column, since the difference is the number of blanks
    // added.
    return formel + linie(column - formel.length());
}

}  // namespace

std::string operand(double w, int stellen) {
    const std::string text = zstr(w, stellen);
    // The written text is asked for the sign, not w, so the brackets depend on a minus sign that
    // really appears: -3 becomes "(-3)".
    return text.starts_with('-') ? "(" + text + ")" : text;
}

std::string quadrat(double w, int stellen) {
    return operand(w, stellen) + "²";
}

std::string linearform(const Vektor& koeffizienten, const Tripel<std::string>& namen, int stellen) {
    const auto summand = [&](Achse c) { return operand(koeffizienten[c], stellen) + namen[c]; };
    return summand(Achse::x) + " + " + summand(Achse::y) + " + " + summand(Achse::z);
}

std::string probe(bool richtig) {
    return richtig ? "  (richtig)" : "  (falsch)";
}

std::string vergroessert(double faktor) {
    return faktor == 1 ? "" : "  (mal " + zstr(faktor) + ")";
}

Text ausgabe_punkt(const Vektor& p, const std::string& s, int stellen) {
    return s + punkt_text(p, {}, stellen);
}

TVstr ortsvektor(const Vektor& p, int stellen) {
    return spalte(p, {}, stellen);
}

TVstr vektor(const Vektor& v, int stellen) {
    return spalte(v, {}, stellen_fuer_richtung(v, stellen));
}

TVstr geradenterm(const Gerade& g, const std::string& parameter, int stellen) {
    return ortsvektor(g.p, stellen) + " + " + parameter + " " + vektor(g.a, stellen);
}

TVstr ausgabe_gerade(const Gerade& g, const std::string& s, int stellen) {
    return s + " x = " + ortsvektor(g.p, stellen) + " + r" + vektor(g.a, stellen);
}

TVstr ausgabe_ebene(const Ebene& e, const std::string& s, int stellen) {
    return s + geradenterm({e.p(), e.a()}, "r", stellen) + " + s " + vektor(e.b(), stellen);
}

TVstr ausgabe_nf_ebene(const Ebene& e, const std::string& s, int stellen) {
    // Factor and equation belong together: n and d are multiplied alike, so the plane stays the
    // same. With a factor of 1000, n = (0.001,0,0.002) and d = 0.003 read (1,0,2) x = 3. For a
    // Hesse form the note behind it matters, because the printed normal no longer has length 1.
    const double faktor = faktor_zum_lesen(e.n(), e.d());
    return s + vektor(faktor * e.n(), stellen) + " x = " + zstr(faktor * e.d(), stellen) +
           vergroessert(faktor);
}

TVstr ausgabe_kugel(const Kugel& k, const std::string& s, int stellen) {
    const std::string radius = quadrat(k.r(), std::max(stellen, stellen_fuer(k.r())));
    // The exponent goes into the top row, the radius into the middle one.
    return s + in_strichen(" x - " + ortsvektor(k.m(), stellen)) + TVstr{"²", " = " + radius};
}

TVstr ausgabe_vekt_betrag(const Vektor& v, const std::string& s) {
    return s + betrag(vektor(v)) + " = " + zstr(laenge(v), stellen_fuer_richtung(v));
}

TVstr ausgabe_vektorprodukt(const Vektor& a, const Vektor& b, const std::string& s) {
    return s + vektor(a) + " * " + vektor(b) + " = " + vektor(normalen_vektor(a, b));
}

TVstr ausgabe_normale(const Vektor& a, const Vektor& b, const std::string& s) {
    const double faktor = faktor_zum_lesen(normalen_vektor(a, b));
    // The factor also stands before the product on the left, since the right side is n times that
    // factor.
    const std::string davor = faktor == 1 ? s : s + zstr(faktor) + " · ";
    return davor + vektor(a) + " * " + vektor(b) + " = " + spalte(lesbare_normale(a, b));
}

Vektor lesbare_normale(const Vektor& a, const Vektor& b) {
    const Vektor n = normalen_vektor(a, b);
    return faktor_zum_lesen(n) * n;
}

TVstr ausgabe_differenz(const Vektor& a, const Vektor& b, const std::string& s, int stellen) {
    // More decimals are taken if the difference needs them, and then for all three columns. With
    // two decimals, 1.004 - 1 would look like a difference of equal numbers.
    stellen = std::max(stellen, stellen_fuer(a - b));
    return s + ortsvektor(a, stellen) + " - " + ortsvektor(b, stellen) + " = " + ortsvektor(a - b, stellen);
}

Lines ausgabe_wurzel(const std::string& s, const std::string& radikand, const std::string& danach) {
    const Text zeichen = s + "-/";
    const Text inhalt = "(" + radikand + ")";
    // The bar starts above the bracket: for "d = " and "9+16" the lower line is "d = -/(9+16)",
    // and above it stand six blanks and six underscores.
    return {linie(zeichen.length()) + linie(inhalt.length(), '_'), zeichen + inhalt + danach};
}

Lines ausgabe_skalar_produkt(const std::string& s, const Vektor& v1, const Vektor& v2, Winkelart art) {
    const bool spitz = art == Winkelart::spitz;
    const TVstr produkt = im_bruch(v1) + " ° " + im_bruch(v2);
    const TVstr zaehler = spitz ? in_strichen(produkt) : " " + produkt;
    const TVstr nenner = betrag(im_bruch(v1)) + " " + betrag(im_bruch(v2));
    const double wert = skalar_produkt(v1, v2);
    const Bruch zahlen = bruch(wert, laenge(v1) * laenge(v2));
    // For the acute angle a negative product keeps its sign between bars. (1,0,0) and (-1,1,0)
    // have the product -1: as |-1| it leads to 45 degrees, while between vectors it stays -1 and
    // gives 135.
    const Text z = spitz && wert < 0 ? "|" + zahlen.zaehler + "|" : zahlen.zaehler;
    const Text n = zahlen.nenner;
    const Text links = "cos(" + s + ") = ";
    const Text erster_bruch = links + linie(nenner.length() + 1, '-') + "=";
    const int breite = std::max({8, z.length(), n.length()});
    const auto mittig = [&](const Text& zahl) { return linie((breite + 1 - zahl.length()) / 2) + zahl; };
    const std::string einzug = linie(links.length());
    // The two fractions share one long line of bars. The numbers sit directly on it: the numerator
    // in the bottom row of the block above, the denominator in the top row of the block below,
    // both centred on the wider of them or at least eight characters.
    return {
        bis_spalte(einzug + zaehler, erster_bruch.length()) + TVstr{.z = mittig(z)},
        erster_bruch + linie(breite, '-') + "  ==> " + s + "=" +
            zstr(spitz ? winkel(v1, v2) : winkel_vektoren(v1, v2)),
        bis_spalte(einzug + nenner, erster_bruch.length()) + TVstr{.x = mittig(n)},
    };
}

Ebene normalenform(const Ebene& e) {
    // For a plane given in normal form this is a multiple of its equation. Unless that is whole, it has more
    // decimals than are shown, and the given equation serves better.
    const Ebene nf = Ebene::nf_ebene(e.p(), e.a(), e.b());
    const bool ganz =
        std::all_of(achsen.begin(), achsen.end(), [&](Achse c) { return gehtauf(nf.n()[c], 1); });
    return ganz ? nf : lesbare_ebene(e.n(), e.d());
}

Ebene hesse_form(const Ebene& e) {
    return Ebene::hnf_ebene(e.p(), e.a(), e.b());
}

}  // namespace lumarith::rechenweg
