#include <algorithm>

#include "core/abstand.h"
#include "core/zahltext.h"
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
    const Text nenner = " " + zstr(laenge(v));
    const TVstr bruch{"   1", linie(std::max(8, nenner.length() + 1), '-'), nenner};
    return "Einheitsvektor " + name + " = " + bruch + spalte(v);
}

Lines ausgabe_mittelpunkt(const Vektor& p, const Vektor& q) {
    const Text links = "Mittelpunkt: m = ";
    const TVstr zaehler = " " + spalte(p) + "+" + spalte(q) + " ";
    const std::string einzug = linie(links.length());
    const TVstr oben = einzug + zaehler;
    const TVstr bruch{oben.z, links + linie(zaehler.length(), '-'),
                      einzug + linie(zaehler.length() / 2) + "2"};
    return {oben.x, oben.y, bruch + " = " + spalte(mittelpunkt(p, q))};
}

}  // namespace

Lines punkt_ergebnisse(const Objekte& o) {
    const Vektor& p = o.p;
    Lines lines{
        leer(),
        ausgabe_punkt(p, "Geg: Punkt P"),
        ausgabe_wurzel("Abstand vom Ursprung: d = ",
                       quadrat(p.x) + " + " + quadrat(p.y) + " + " + quadrat(p.z)),
        "                      d = " + zstr(vektor_betrag(p)),
        leer(),
    };
    if (!ist_nullvektor(p)) {
        lines += {richtungswinkel(p), ausgabe_einheitsvektor(p, "OPe")};
    }
    return lines;
}

Lines strecke_ergebnisse(const Objekte& o) {
    const auto summand = [&](Achse c) { return "(" + zstr(o.p[c]) + "-" + operand(o.q[c]) + ")²"; };
    const Vektor v = o.p - o.q;
    Lines lines{
        leer(),
        ausgabe_punkt(o.p, "Geg: Punkt P"),
        leer(),
        ausgabe_punkt(o.q, "     Punkt Q"),
        leer(2),
        "QP = p-q = " + spalte(v),
        leer(3),
        "Länge der Strecke [P,Q]:",
        ausgabe_wurzel("d = ", summand(Achse::x) + " + " + summand(Achse::y) + " + " + summand(Achse::z),
                       "  = " + zstr(abstand_pp(o.p, o.q))),
        leer(),
    };
    if (!ist_nullvektor(v)) {
        lines += {richtungswinkel(v), ausgabe_einheitsvektor(o.q - o.p, "PQe"), leer()};
    }
    return {lines, ausgabe_mittelpunkt(o.p, o.q)};
}

}  // namespace lumarith::rechenweg
