#include "results/rechenweg/formeln.h"

#include <algorithm>

#include "core/kuerzen.h"
#include "core/winkel.h"
#include "core/zahltext.h"

namespace lumarith::rechenweg {
namespace {

/// A bar on the middle line alone, which marks the length of the vector beside it.
TVstr betrag(const Vektor& v) {
    return "|" + spalte(v) + "|";
}

TVstr bis_spalte(const TVstr& formel, int column) {
    return formel + linie(column - formel.length());
}

}  // namespace

std::string operand(double w) {
    const std::string text = zstr(w);
    return text.starts_with('-') ? "(" + text + ")" : text;
}

std::string quadrat(double w) {
    return operand(w) + "²";
}

std::string linearform(const Vektor& koeffizienten, const Tripel<std::string>& namen) {
    return operand(koeffizienten.x) + namen.x + " + " + operand(koeffizienten.y) + namen.y + " + " +
           operand(koeffizienten.z) + namen.z;
}

std::string probe(bool richtig) {
    return richtig ? "  (richtig)" : "  (falsch)";
}

Text ausgabe_punkt(const Vektor& p, const std::string& s) {
    return s + punkt_text(p);
}

TVstr geradenterm(const Gerade& g, const std::string& parameter) {
    return spalte(g.p) + " + " + parameter + " " + spalte(g.a);
}

TVstr ausgabe_gerade(const Gerade& g, const std::string& s) {
    return s + " x = " + spalte(g.p) + " + r" + spalte(g.a);
}

TVstr ausgabe_ebene(const Ebene& e, const std::string& s) {
    return s + geradenterm({e.p(), e.a()}) + " + s " + spalte(e.b());
}

TVstr ausgabe_nf_ebene(const Ebene& e, const std::string& s) {
    return s + spalte(e.n()) + " x = " + zstr(e.d());
}

TVstr ausgabe_kugel(const Kugel& k, const std::string& s) {
    return s + in_strichen(" x - " + spalte(k.m())) + TVstr{"²", " = " + quadrat(k.r())};
}

TVstr ausgabe_vekt_betrag(const Vektor& v, const std::string& s) {
    return s + betrag(v) + " = " + zstr(vektor_betrag(v));
}

TVstr ausgabe_vektorprodukt(const Vektor& a, const Vektor& b, const std::string& s) {
    return s + spalte(a) + " * " + spalte(b) + " = " + spalte(normalen_vektor(a, b));
}

TVstr ausgabe_differenz(const Vektor& a, const Vektor& b, const std::string& s) {
    return s + spalte(a) + " - " + spalte(b) + " = " + spalte(a - b);
}

Lines ausgabe_wurzel(const std::string& s, const std::string& radikand, const std::string& danach) {
    const Text zeichen = s + "-/";
    const Text inhalt = "(" + radikand + ")";
    return {linie(zeichen.length()) + linie(inhalt.length(), '_'), zeichen + inhalt + danach};
}

Lines ausgabe_skalar_produkt(const std::string& s, const Vektor& v1, const Vektor& v2, Winkelart art) {
    const bool spitz = art == Winkelart::spitz;
    const TVstr produkt = spalte(v1) + " ° " + spalte(v2);
    const TVstr zaehler = spitz ? in_strichen(produkt) : " " + produkt;
    const TVstr nenner = betrag(v1) + " " + betrag(v2);
    const double wert = skalar_produkt(v1, v2);
    const Text z = spitz && wert < 0 ? "|" + zstr(wert) + "|" : zstr(wert);
    const Text n = zstr(laenge(v1) * laenge(v2));

    const Text links = "cos(" + s + ") = ";
    const Text erster_bruch = links + linie(nenner.length() + 1, '-') + "=";
    const int breite = std::max({8, z.length(), n.length()});
    const auto mittig = [&](const Text& zahl) { return linie((breite + 1 - zahl.length()) / 2) + zahl; };
    const std::string einzug = linie(links.length());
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
    return ganz ? nf : e;
}

Ebene hesse_form(const Ebene& e) {
    return Ebene::hnf_ebene(e.p(), e.a(), e.b());
}

}  // namespace lumarith::rechenweg
