#include "core/abstand.h"
#include "core/zahltext.h"
#include "results/rechenweg/formeln.h"
#include "results/rechenweg/loesungen.h"

namespace lumarith::rechenweg {
namespace {

Lines lage_zur_koordinatenebene(const Kugel& k, Achse null) {
    const std::string koordinate = Tripel<std::string>{"Mx", "My", "Mz"}[null];
    const std::string ebene = Tripel<std::string>{"x2x3-Ebene", "x1x3-Ebene", "x1x2-Ebene"}[null];
    const std::string vergleich = "Vergleiche " + koordinate + " und r: " + zstr(std::abs(k.m()[null]));
    if (koord_kreis(k, null)) {
        return {vergleich + " <= " + zstr(k.r()), "==>   K schneidet oder berührt " + ebene + " !", leer()};
    }
    return {vergleich + " > " + zstr(k.r()), "==>   K schneidet oder die " + ebene + " nicht !", leer()};
}

Lines polarebene(const Kugel& k, const Vektor& p, KugelPunktLage lage) {
    const auto ebene = tangential_ebene(k, p);
    if (!ebene) {  // a sphere of radius 0 with P in its centre
        return {};
    }
    // Within the tolerance of "on the sphere" the plane may cut off a sliver.
    const Kreis kreis = lage == KugelPunktLage::auf ? Kreis{p, 0} : schnittkreis(*ebene, k);
    return {
        leer(),
        "Bestimmung der Tangential-bzw Polarebene:",
        "P in die Kugelgleichung eingesetzt, liefert:",
        leer(),
        "( x - " + spalte(k.m()) + ") (" + spalte(p) + " - " + spalte(k.m()) + ") =" + quadrat(k.r()),
        leer(),
        ausgabe_nf_ebene(*ebene, "Also Ebene E: "),
        leer(),
        "Bestimmung der Schnittkreisparameter:",
        "Setze Mittelpunkt M in die HNF von E ein:",
        "dies liefert den Abstand des Mittelpunktes",
        "M von E:",
        " e = " + zstr(abstand_ebene_nf_punkt(*ebene, k.m())),
        leer(),
        "Nach Pythagoras gilt: r`² = r² - e² = " + zstr(kreis.r * kreis.r),
        "==> Radius des Schnittkreises: r` = " + zstr(kreis.r),
        leer(),
        "Den Mittelpunkt M` erhält man, in dem man",
        "E mit der Geraden g(M,P) schneidet,",
        "also g in E einsetzt.",
        leer(),
        ausgabe_punkt(kreis.m, "M`"),
    };
}

Lines lage_des_punktes(const Kugel& k, const Vektor& p, KugelPunktLage lage) {
    if (lage == KugelPunktLage::innen) {
        return "Der Punkt liegt also im Innern der Kugel !";
    }
    return {
        lage == KugelPunktLage::auf ? "Der Punkt liegt also auf der Kugel !"
                                    : "Der Punkt liegt also außerhalb der Kugel !",
        polarebene(k, p, lage),
    };
}

/// The line put into the equation of the sphere.
std::string quadratische_gleichung(const Gerade& g, const Kugel& k) {
    const Vektor mp = g.p - k.m();
    return "  " + zstr(skalar_produkt(g.a, g.a)) + "r² + (" + zstr(2 * skalar_produkt(g.a, mp)) + ")r + (" +
           zstr(differenz(skalar_produkt(mp, mp), k.r() * k.r())) + ") = 0";
}

Lines gemeinsame_punkte(const GeradeKugelSchnitt& schnitt) {
    if (!schnitt.s1) {
        return {"Es gibt keine Lösungen der Gleichung ==>", "Die Gerade g schneidet die Kugel K nicht"};
    }
    if (!schnitt.s2) {
        return {
            "Es gibt genau eine Lösungen der Gleichung ==>",
            "Die Gerade g schneidet die Kugel K in einem",
            "Punkt S (==> Tangentenpunkt)",
            "Diesen erhält man, indem man den gefundenen",
            "Wert r in die Geradengleichung g einsetzt.",
            leer(),
            ausgabe_punkt(*schnitt.s1, "S"),
        };
    }
    return {
        "Es gibt zwei Lösungen der Gleichung ==>",
        "Die Gerade g schneidet die Kugel K in zwei",
        "Punkten S1 und S2 !",
        "Diese erhält man, indem man die beiden Werte",
        "für r in die Geradengleichung g einsetzt.",
        leer(),
        ausgabe_punkt(*schnitt.s1, "S1"),
        ausgabe_punkt(*schnitt.s2, "S2"),
        leer(),
    };
}

Lines schnitt_mit_der_ebene(const Ebene& e, const Kugel& k) {
    if (lage_ebene_kugel(e, k) == EbeneKugelLage::getrennt) {
        return {
            "Die Ebene E schneidet die Kugel nicht,",
            "da der Abstand e größer als der Kugel-",
            "radius r ist.",
        };
    }
    const Ebene nf = normalenform(e);
    const Gerade lot{k.m(), nf.n()};
    const double radius = schnittkreis(e, k).r;
    return {
        "Die Ebene E schneidet oder berührt die Kugel,",
        "da der Abstand e kleiner oder gleich dem Kugel-",
        "radius r ist.",
        "Bestimme die Gerade g durch M, senkrecht zur Ebene",
        leer(),
        ausgabe_gerade(lot, "Gerade g: "),
        leer(),
        "und setze diese in die Normalenform von E ein.",
        "  " + spalte(nf.n()) + " * (" + geradenterm(lot) + ") - " + operand(nf.d()) + " = 0",
        "Dies liefert den Mittelpunkt M` des Schnittkreises",
        "Mittels Pythagoras r`² = r² - e² erhält man den",
        "Radius des Schnittkreises:",
        leer(),
        "r`² = " + quadrat(k.r()) + " - " + quadrat(abstand_ebene_nf_punkt(e, k.m())) + " = " +
            zstr(radius * radius) + " ==> r`=" + zstr(radius),
    };
}

Lines begruendung(KugelnLage lage) {
    switch (lage) {
        case KugelnLage::aussen_beruehrend:
            return {
                "Die Kugeln berühren sich von außen, da der",
                "Abstand beider Mittelpunkte gleich der Summe",
                "der beiden Radien ist.",
            };
        case KugelnLage::aussen_getrennt:
            return {
                "Die Kugeln berühren sich nicht, da der",
                "Abstand beider Mittelpunkte größer als die",
                "Summe beider Radien ist.",
            };
        case KugelnLage::aussen_schneidend:
            return {
                "Die Kugeln schneiden sich in einem Kreis, da der",
                "Abstand beider Mittelpunkte kleiner als die",
                "Summe beider Radien ist.",
            };
        case KugelnLage::innen_getrennt:
            return {
                "Die Kugeln berühren sich nicht, da der",
                "Abstand beider Mittelpunkte kleiner als der",
                "Betrag der Differenz beider Radien ist.",
            };
        case KugelnLage::innen_beruehrend:
            return {
                "Die Kugeln berühren sich von innen, da der",
                "Abstand beider Mittelpunkte gleich dem Betrag",
                "der Differenz beider Radien ist.",
            };
        case KugelnLage::innen_schneidend:
            return {
                "Die Kugeln schneiden sich in einem Kreis, da der",
                "Abstand beider Mittelpunkte größer als der",
                "Betrag der Differen beider Radien ist.",
            };
    }
    return {};
}

std::string koordinatenform(const Kugel& k, const std::string& name) {
    return name + ": x² + y² + z² + " + linearform(-k.v(), {"x", "y", "z"}) + " = " + zstr(k.d());
}

Lines schnittebene(const Kugel& k1, const Kugel& k2) {
    const auto ebene = schnittebene_kugel_kugel(k1, k2);
    if (!ebene) {
        return " K1 = K2  (Gleichheit !)";
    }
    return {
        "Bestimmung des Schnittkreises:",
        "Stelle die Kugelgleichungen in Koordinatenform",
        "auf:",
        leer(),
        koordinatenform(k1, "K1"),
        koordinatenform(k2, "K2"),
        leer(),
        "und subtrahiere die beiden Gleichungen.",
        "Man erhält die Gleichung der Schnittebene !",
        leer(),
        ausgabe_nf_ebene(*ebene, "Normalenform der Schnittebene:"),
        leer(),
        "Alles weitere, wie unter \"Ebene und Kugel\" ",
        "beschrieben.",
    };
}

std::string eingesetzt(const Vektor& p) {
    return "   (" + zstr(p.x) + "- Mx)^2 + (" + zstr(p.y) + "-My)^2 + (" + zstr(p.z) + "-Mz)^2 = R^2";
}

/// The equation of the sphere for `p` less that for `q`.
std::string subtrahiert(const Vektor& p, const Vektor& q) {
    return "   " + linearform(2 * (p - q), {"*Mx", "*My", "*Mz"}) + " = " +
           zstr(skalar_produkt(p - q, p + q));
}

}  // namespace

Lines kugel_ergebnisse(const Objekte& o) {
    return {
        leer(),
        ausgabe_kugel(o.k1, "Geg: Kugel K: "),
        leer(),
        "Lage der Kugel K im Koordinatensystem:",
        "Die Lage ergibt sich sofort aus dem Radius r",
        "und dem Mittelpunkt M der Kugel K",
        lage_zur_koordinatenebene(o.k1, Achse::x),
        lage_zur_koordinatenebene(o.k1, Achse::y),
        lage_zur_koordinatenebene(o.k1, Achse::z),
        leer(),
        "Die Mittelpunktskoordinaten der jeweiligen",
        "Schnittkreise mit den Koordinatenachsen sind",
        "gleich den entsprechenden Koordinaten des",
        "Mittelpunktes M der Kugel !",
        leer(),
        "Radien der Schnittkreise",
        "(siehe erster Teil der Rechenhilfe)",
    };
}

Lines kugel_punkt_ergebnisse(const Objekte& o) {
    const Kugel& k = o.k1;
    const KugelPunktLage lage = lage_kugel_punkt(k, o.p);
    return {
        leer(),
        ausgabe_kugel(k, "Geg: Kugel K: "),
        leer(),
        ausgabe_punkt(o.p, "     Punkt P"),
        leer(),
        "P eingesetzt in die Kugelgleichung liefert: ",
        "    " + quadrat(abstand_pp(o.p, k.m())) + " = " + quadrat(k.r()) +
            probe(lage == KugelPunktLage::auf),
        lage_des_punktes(k, o.p, lage),
    };
}

Lines kugel_gerade_ergebnisse(const Objekte& o) {
    return {
        leer(2),
        "Geg: Gerade: ",
        ausgabe_gerade(o.g1, "g:"),
        leer(),
        "     Kugel : ",
        ausgabe_kugel(o.k1, "K:"),
        leer(),
        "Lage der Geraden g bzgl. der Kugel K:",
        "Setze die Geradengleichung in die Kugel-",
        "gleichung ein ==> Man erhält eine quadr.",
        "Gleichung für den Parameter r der Geraden:",
        leer(),
        quadratische_gleichung(o.g1, o.k1),
        leer(),
        gemeinsame_punkte(lage_gerade_kugel(o.g1, o.k1)),
        leer(),
        "Den Abstand des Mittelpunktes M der Kugel K von",
        "der Geraden g erhält man, wie unter",
        "\"Gerade-Punkt\" beschrieben. (siehe dort)",
    };
}

Lines ebene_kugel_ergebnisse(const Objekte& o) {
    const Ebene& e = o.e1;
    return {
        leer(),
        ausgabe_ebene(e, "Geg: Ebene E: "),
        leer(),
        ausgabe_kugel(o.k1, "     Kugel K: "),
        leer(),
        "Lage der Ebene E bzgl. der Kugel K:",
        "Bestimme die Hesse-Normalenform der ",
        "Ebene E über das Vektorprodukt der beiden",
        "Richtungsvektoren der Ebene E.",
        ausgabe_vektorprodukt(e.a(), e.b(), " n = "),
        leer(),
        ausgabe_nf_ebene(hesse_form(e), "HNF"),
        leer(),
        "Setze den Mittelpunkt M der Kugel K in diese ein.",
        "Somit erhält man den Abstand des Mittelpunktes von",
        "der Ebene E. Der Abstand gibt die Lage an !",
        "Abstand: e = " + zstr(abstand_ebene_nf_punkt(e, o.k1.m())),
        leer(),
        schnitt_mit_der_ebene(e, o.k1),
    };
}

Lines kugel_kugel_ergebnisse(const Objekte& o) {
    const KugelnLage lage = lage_kugel_kugel(o.k1, o.k2);
    return {
        leer(),
        ausgabe_kugel(o.k1, "Geg: Kugel K1: "),
        leer(),
        ausgabe_kugel(o.k2, "     Kugel K2: "),
        leer(),
        "Gegenseitige Lage beider Kugeln:",
        "Berechne den Abstand der beiden Mittelpunkte",
        ausgabe_differenz(o.k2.m(), o.k1.m(), "M1M2 = m2 - m1 = "),
        "Abstand:  d = |M1M2| = " + zstr(abstand_pp(o.k2.m(), o.k1.m())),
        leer(),
        begruendung(lage),
        leer(),
        beruehrend(lage) || schneidend(lage) ? schnittebene(o.k1, o.k2) : Lines(),
    };
}

Lines kugel_4_punkte_ergebnisse(const Objekte& o) {
    return {
        leer(),
        "Vier Punkte:",
        ausgabe_punkt(o.p, "     Punkt P"),
        ausgabe_punkt(o.q, "     Punkt Q"),
        ausgabe_punkt(o.r, "     Punkt R"),
        ausgabe_punkt(o.s, "     Punkt S"),
        leer(),
        "Setze diese Punkte in die allgemeine Kugelgleichung ein !",
        "Es ergibt sich:",
        leer(),
        farbig(Farbe::red, {eingesetzt(o.p), eingesetzt(o.q), eingesetzt(o.r), eingesetzt(o.s)}),
        leer(),
        "Dies sind 4 Gleichungen für die 4 Unbekannten Mx, My, Mz und R !",
        "Subtrahiert man (1) - (2), (1) - (3), (1) - (4),",
        "so erhält man drei Gleichungen für",
        "die Mittelpunktskoordinaten Mx, My und Mz. ",
        leer(),
        farbig(Farbe::red, {subtrahiert(o.p, o.q), subtrahiert(o.p, o.r), subtrahiert(o.p, o.s)}),
        leer(),
        "Löst man diese LGS, so erhält man die",
        "Mittelpunktskoordinaten der Kugel !",
        "Diese Mittelpunktskoordinaten in eine der",
        "4 ursprünglichen Gleichungen eingesetzt",
        "liefert den Radius r der Kugel !",
    };
}

}  // namespace lumarith::rechenweg
