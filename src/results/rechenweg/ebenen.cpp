/*
 * Builds the worked solutions for a plane alone and for a plane with a point, a line or a second
 * plane. The ..._ergebnisse functions return the page as Lines, in which strings, formulas three
 * rows high and nested Lines are strung together in reading order. They write the given objects,
 * set up the equation, and leave the conclusion to a helper chosen by the relative position. That
 * position comes from the exact objects, not from the rounded numbers on the page. So the
 * stellen_fuer_ functions first look for enough decimals that the printed numbers do not
 * contradict it, and the same number is then used for the given objects and the equation.
 */
#include "core/abstand.h"
#include "core/lesbar.h"
#include "core/spuren.h"
#include "core/winkel.h"
#include "results/rechenweg/formeln.h"
#include "results/rechenweg/loesungen.h"

namespace lumarith::rechenweg {
namespace {

Lines spurgerade_x1x2(const Ebene& e) {
    // The axis names the coordinate that is 0, so Achse::z stands for the x1x2-plane. No trace
    // line means that E is parallel to that plane or equal to it.
    if (!spurgerade(e, Achse::z)) {
        return {
            "In der x1x2-Ebene ist x3 = 0. E ist zu ihr",
            "parallel oder fällt mit ihr zusammen.",
            "Es gibt dort keine einzelne Spurgerade.",
        };
    }
    return {
        "In der x1x2-Ebene ist x3 = 0. ==> aus der",
        "Normalenform erhält man damit sofort eine",
        "Koordinatenform der Spurgeraden in der x1-x2-Ebene",
    };
}

/// Read from the normal form n·x = n·P that the page has shown.
Lines achsenpunkt_x1(const Ebene& e, const Vektor& n) {
    // A point of the x1-axis is (r,0,0), so n·x = n·P shrinks to n.x r = n·P. For n = (2,0,1) and
    // P = (1,1,4) this gives 2r = 6, hence r = 3. The n must be the one already shown, or the
    // numbers would not match the normal form above.
    const std::string gleichung = sichtbar(n.x) + "r = " + sichtbar(skalar_produkt(n, e.p()));
    if (achsenpunkt(e, Achse::x)) {
        return {
            "Normalenform von E erhält man sofort den",
            "Koordinatenschnittpunkt S1:  (" + gleichung + ")",
        };
    }
    return {
        "Normalenform von E wird " + gleichung + ".",
        e.d() == 0 ? "Die x1-Achse liegt in E: Es gibt keinen einzelnen Punkt S1."
                   : "Die x1-Achse ist parallel zu E: Es gibt keinen Punkt S1.",
    };
}

Lines weitere_achsenpunkte(const Ebene& e) {
    Lines lines{"(analog erhält man die restlichen Koordinaten-", "Schnittpunkte S2, S3 !)"};
    for (const Achse c : {Achse::y, Achse::z}) {
        // Just the missing points get a line of their own; the sentence about the analogous
        // calculation covers the others.
        if (!achsenpunkt(e, c)) {
            lines += "Einen einzelnen Punkt " + achsenpunkt_name(c) + " gibt es hier nicht.";
        }
    }
    return lines;
}

/// With these decimals a point outside the plane does not seem to satisfy its normal form.
int stellen_fuer_abstand(const Ebene& e, const Vektor& p) {
    // The normal form is what the reader puts the point into, so that form is tested, rounded like
    // the point. If z = 0.004 were shown with two decimals, a point above the plane x3 = 0 would
    // seem to lie in it. P must really be outside E: for a point of E the test may fail at any
    // number of decimals, so the callers decide that case before.
    const Ebene nf = normalenform(e);
    return noetige_stellen(
        [&](int stellen) { return !gelesen(nf, stellen).eingesetzt(gelesen(p, stellen)).ist_null(); });
}

std::string punktprobe(const Ebene& nf, const Vektor& p, int stellen) {
    // Negative factors get brackets. For n = (2,-3,1), P = (1,4,5) and d = 7 the result is "
    // 2*1+(-3)*4+1*5 = 7", which the caller marks as false, since the left side is -5.
    const auto summand = [&](Achse c) { return operand(nf.n()[c], stellen) + "*" + operand(p[c], stellen); };
    return " " + summand(Achse::x) + "+" + summand(Achse::y) + "+" + summand(Achse::z) + " = " +
           zstr(nf.d(), stellen);
}

Lines punkt_ausserhalb(const Ebene& e, const Vektor& p) {
    const Ebene nf = normalenform(e);
    const Vektor f = lotfusspunkt(e, p);
    // The normal itself is the direction, rescaled to be readable. It may differ from nf.n() by a
    // factor, which changes the r of the foot but not the foot F.
    const Gerade lot{p, lesbare_richtung(e.n())};
    return {
        "Der Punkt P liegt außerhalb von E !",
        leer(),
        "Abstand des Punktes P von E:",
        "Bestimme Hesse-Normalenform von E:",
        ausgabe_nf_ebene(hesse_form(e), ""),
        leer(),
        "und setze den Punkt P dort ein. Dies",
        "liefert sofort den gesuchten Abstand.",
        "e = " + sichtbar(abstand_ebene_nf_punkt(e, p)),
        leer(),
        "Lotgerade auf E von P:",
        "Der Normalenvektor n von E ist ein Richtungs-",
        "vektor, der Punkt P ein bel. Punkte der Lot-",
        "geraden l. Dies liefert sofort die Gleichung",
        "der Lotgeraden !",
        leer(),
        ausgabe_gerade(lot, "l:"),
        leer(),
        "Setzt man die Lotgerade in die Normalenform",
        "von E ein, erhält man den Lotfußpunkt F.",
        spalte(nf.n()) + "* (" + spalte(p) + "+ r " + spalte(lot.a) + ") - " + operand(nf.d()) + " = 0",
        ausgabe_punkt(f, " ==> F"),
        leer(),
        "Spiegelpunkt von P an E:",
        "- erhält man auf dieselbe Weise wie bei",
        "  \"Gerade und Punkt\" (siehe dort)",
    };
}

Lines schneidende_gerade(const Gerade& g, const Ebene& e, const Vektor& s) {
    return {
        "Die Gleichung hat genau eine Lösung !",
        "Setze den gefundenen Zahlenwert r in",
        "g ein ==> Schnittpunkt S",
        ausgabe_punkt(s, "S"),
        leer(),
        "Schnittwinkel von E und g:",
        "Den Schnittwinkel erhält man über das ",
        "Skalarprodukt des Normalenvektors n von E",
        "und dem Richrungsvektor von g.",
        ausgabe_skalar_produkt("à`", normalenform(e).n(), g.a, Winkelart::spitz),
        "Dies ist jedoch der falsche Winkel.",
        "Den richtigen Winkel erhält man durch à = 90-à` !",
        leer(),
        "à = 90 - " + zstr(winkel(e.n(), g.a)) + " = " + zstr(winkel_gerade_ebene(g, e)),
    };
}

Lines parallele_gerade(const Gerade& g, const Ebene& e) {
    return {
        "Die Gleichung hat keine Lösung !",
        "==> Die Gerade g ist parallel zur Ebene E",
        leer(),
        "Berechnung des Abstandes:",
        "Bestimme aus der Normalenform von E",
        "die Hess-Normalenform ",
        ausgabe_nf_ebene(hesse_form(e), "E:"),
        leer(),
        "und setze den Anfangspunkt von g in diese ein.",
        " ==> Abstand e = " + sichtbar(abstand_ebene_nf_punkt(e, g.p)),
    };
}

/// With these decimals the line does not seem to run along the plane, or in it, unless it does.
int stellen_fuer_lage(const Gerade& g, const Ebene& e) {
    const GeradeEbeneLage lage = schnitt_gerade_ebene(g, e).lage;
    // A parallel line must not seem to lie in E, which is the same question as for its starting
    // point outside E.
    if (lage == GeradeEbeneLage::parallel) {
        return stellen_fuer_abstand(e, g.p);
    }
    return noetige_stellen([&](int stellen) {
        // A line inside E passes with any decimals. A line that cuts E must keep n·a different
        // from 0 after rounding: if n = (1,-1,0) and a = (1,0.999,0) were read as (1,1,0), the
        // product would be 0 and the line would look parallel.
        return lage == GeradeEbeneLage::enthalten ||
               skalar_produkt(gelesen(normalenform(e), stellen).n(), gelesen(g, stellen).a) != 0;
    });
}

Lines lage_der_geraden(const Gerade& g, const Ebene& e) {
    const auto [lage, punkt] = schnitt_gerade_ebene(g, e);
    // The point exists just for a line that cuts E, so it is tested first; what remains after the
    // parallel case is a line contained in E.
    if (punkt) {
        return schneidende_gerade(g, e, *punkt);
    }
    if (lage == GeradeEbeneLage::parallel) {
        return parallele_gerade(g, e);
    }
    return {
        leer(),
        "Die Gleichung hat unendlich viele Lösungen !",
        "==> Die Gerade g liegt ganz in der Ebene E.",
    };
}

/// With these decimals the planes do not seem to be parallel, or the same, unless they are.
int stellen_fuer_lage(const Ebene& e1, const Ebene& e2) {
    const EbenenLage lage = schnitt_ebene_ebene(e1, e2).lage;
    return noetige_stellen([&](int stellen) {
        const EbenenLage schein =
            schnitt_ebene_ebene(gelesen(normalenform(e1), stellen), gelesen(normalenform(e2), stellen)).lage;
        // Rounding may make planes look less related than they are, but not more. Parallel planes
        // may seem to cut each other but not to be identical, cutting planes must still seem to
        // cut, and for identical planes any number of decimals will do.
        return schein == lage || schein == EbenenLage::schneidend || lage == EbenenLage::identisch;
    });
}

std::string koordinatengleichung(const Ebene& e, int stellen) {
    const Ebene nf = normalenform(e);
    // A coefficient of 0 is written out as well, so that the two equations of the system stand in
    // matching columns of unknowns. For n = (2,-3,1) and d = 7 the line is "  2·x1 + (-3)·x2 +
    // 1·x3 = 7".
    return "  " + linearform(nf.n(), {"·x1", "·x2", "·x3"}, stellen) + " = " + zstr(nf.d(), stellen);
}

Lines schneidende_ebenen(const Ebene& e1, const Ebene& e2, const Gerade& s) {
    return {
        "Es existiert eine eindim. Lösungsmenge !",
        "==> Die beiden Ebenen schneiden sich in einer",
        "    Schnittgeraden g. Die Lösungsmenge in Vektor-",
        "    form geschrieben, ist die Gleichnug von g !",
        leer(),
        "Schnittgerade g:",
        ausgabe_gerade(s, "s:"),
        leer(),
        "Schnittwinkel der beiden Ebenen:",
        "-erhält man über das Skalarprodukt der beiden",
        " Normalenvektoren n1 und n2 der Ebenen E1, E2:",
        ausgabe_skalar_produkt("à", normalenform(e1).n(), normalenform(e2).n(), Winkelart::spitz),
    };
}

Lines parallele_ebenen(const Ebene& e1, const Ebene& e2) {
    return {
        "Es gibt keine Lösung des LGS !",
        "==> Die beiden Ebenen sind parallel !",
        leer(),
        "Abstand der parallelen Ebenen:",
        "Bestimme die Hesse-Normalenform von E1.",
        ausgabe_nf_ebene(hesse_form(e1), "E:"),
        leer(),
        "und setze einen bel. Punkt der Ebene E2 ein.",
        "Dies liefert sofort den Abstand der beiden",
        "parallelen Ebenen.",
        "Abstand: e = " + sichtbar(abstand_ebene_nf_punkt(e1, e2.p())),
    };
}

Lines lage_der_ebenen(const Ebene& e1, const Ebene& e2) {
    const auto [lage, gerade] = schnitt_ebene_ebene(e1, e2);
    if (gerade) {
        return schneidende_ebenen(e1, e2, *gerade);
    }
    if (lage == EbenenLage::parallel) {
        return parallele_ebenen(e1, e2);
    }
    return {"Es gibt eine zweidim. Lösungsmenge !", "==> die beiden Ebenen E1 und E2 sind identisch !"};
}

}  // namespace

Lines ebene_ergebnisse(const Objekte& o) {
    const Ebene& e = o.e1;
    // This one n is used for the normal form, its length and the axis points. ausgabe_normale ends
    // with the same vector, so what the reader sees computed is what the later lines go on with.
    const Vektor n = lesbare_normale(e.a(), e.b());
    return {
        leer(),
        ausgabe_ebene(e, "Ebene: E: x = "),
        leer(),
        "Umrechnung in die Normalenform:",
        leer(),
        "Berechne einen Normalenvektor n von E:",
        "Am einfachsen geschieht dies über das Vektor-",
        "produkt der beiden Richtungsvektoren:",
        leer(),
        ausgabe_normale(e.a(), e.b(), " n = "),
        leer(),
        "Die Normalenform erhält man durch:",
        "NF: " + spalte(n) + " * x  = " + spalte(n) + " * " + spalte(e.p()),
        leer(),
        "Die Hesse-Normalenform ist bei Abstands-",
        "berechnungen wichtig. Dazu ist der Betrag",
        "des Normalenvektors zu berechnen und die ",
        "Normalenform durch diesen Betrag zu dividieren.",
        "|n| = " + bruch(1, laenge(n)).nenner + "     ==>",
        ausgabe_nf_ebene(hesse_form(e), "HNF von E:"),
        leer(),
        "Spurgeraden der Ebene:",
        spurgerade_x1x2(e),
        "(analoge erhält man die restlichen Spurgeraden !)",
        leer(),
        "Koordinatenschnittpunkte",
        "Auf der x1-Achse ist x2 = x3 = 0. ==> aus der",
        achsenpunkt_x1(e, n),
        weitere_achsenpunkte(e),
    };
}

Lines ebene_punkt_ergebnisse(const Objekte& o) {
    const bool in_ebene = lage_ebene_punkt(o.e1, o.p) == EbenePunktLage::in_ebene;
    // The search for decimals is skipped for a point in E, where there is no difference to make
    // visible.
    const int stellen = in_ebene ? dezimalen : stellen_fuer_abstand(o.e1, o.p);
    return {
        leer(),
        ausgabe_ebene(o.e1, "Geg: Ebene E: ", stellen),
        leer(),
        ausgabe_punkt(o.p, "     Punkt P", stellen),
        leer(),
        "Berechne eine Normalenform der Ebene E.",
        "Punkt P eingesetzt in diese Ebenengleichung",
        "liefert eine wahre oder falsche Aussage !",
        punktprobe(normalenform(o.e1), o.p, stellen) + probe(in_ebene),
        in_ebene ? "Der Punkt P liegt auf der Ebene E !" : punkt_ausserhalb(o.e1, o.p),
    };
}

Lines gerade_ebene_ergebnisse(const Objekte& o) {
    // The line, the plane and the normal form get the same number of decimals, so that putting one
    // printed equation into the other leads to the case that is written below.
    const int stellen = stellen_fuer_lage(o.g1, o.e1);
    return {
        leer(),
        "Geg: Gerade: ",
        ausgabe_gerade(o.g1, "g:", stellen),
        leer(),
        "     Ebene : ",
        ausgabe_ebene(o.e1, "E: x = ", stellen),
        leer(),
        "Schnittpunkt und Schnittwinkel:",
        "Berechne eine Koordinatengleichung",
        "(Normalenform) der Ebene E und setze g in diese ein:",
        ausgabe_nf_ebene(normalenform(o.e1), " Normalenform von E:", stellen),
        leer(),
        "Man erhält eine Gleichung für den Parameter r",
        "der Geraden g:",
        lage_der_geraden(o.g1, o.e1),
    };
}

Lines ebene_ebene_ergebnisse(const Objekte& o) {
    const int stellen = stellen_fuer_lage(o.e1, o.e2);
    return {
        leer(),
        ausgabe_ebene(o.e1, "Geg: Ebene E1: ", stellen),
        leer(),
        ausgabe_ebene(o.e2, "     Ebene E2: ", stellen),
        leer(2),
        "Berechne die Normalenform der beiden Ebenen",
        "E1 und E2.",
        "Die Koordinatendarstellungen liefern ein LGS:",
        leer(),
        koordinatengleichung(o.e1, stellen),
        koordinatengleichung(o.e2, stellen),
        leer(),
        "Löse diese LGS:",
        leer(),
        lage_der_ebenen(o.e1, o.e2),
    };
}

}  // namespace lumarith::rechenweg
