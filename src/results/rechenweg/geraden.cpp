/*
 * Builds the worked solutions for a line alone, a line with a point, two lines, and a point with
 * two lines that a third line through it is to meet. The ..._ergebnisse functions write the given
 * objects and the opening equation, then add the part for the case at hand. The case is found from
 * the exact objects, while the printed numbers are rounded. For a line with a point and for two
 * lines, decimals are therefore chosen first that do not suggest a different case. Directions that
 * are results are rescaled to be readable, which changes the parameter but not the line.
 */
#include "core/abstand.h"
#include "core/lesbar.h"
#include "core/spuren.h"
#include "core/transversale.h"
#include "results/rechenweg/formeln.h"
#include "results/rechenweg/loesungen.h"
#include "results/transversalensatz.h"

namespace lumarith::rechenweg {
namespace {

/// A line whose direction is computed.
Gerade berechnet(const Gerade& g) {
    // The starting point stays, because it is a point the page has named; just the direction may
    // be multiplied.
    return {g.p, lesbare_richtung(g.a)};
}

/// With these decimals the lines do not seem to have more in common than they have.
int stellen_fuer_lage(const Gerade& g, const Gerade& h) {
    using enum GeradenLage;
    const GeradenLage lage = lage_zweier_geraden(g, h);
    return noetige_stellen([&](int stellen) {
        const GeradenLage schein = lage_zweier_geraden(gelesen(g, stellen), gelesen(h, stellen));
        // Rounding may hide a relation but must not invent one. Skew lines have to look skew,
        // cutting lines may look cutting or skew, and parallel lines anything but identical.
        // Identical lines pass with any decimals, since nothing closer exists that they could be
        // mistaken for.
        return schein == lage || schein == windschief || lage == identisch ||
               (lage == parallel && schein == schneidend);
    });
}

Lines projektion_x1x2(const Gerade& g) {
    // The axis is the coordinate that is dropped. A direction such as (0,0,2) has nothing left
    // after that, so the projection is a single point and no equation of a line can be written.
    const Gerade p12 = projektionsgerade(g, Achse::z);
    if (ist_nullvektor(p12.a)) {
        return {
            "Hier steht g senkrecht auf der x1x2-Ebene.",
            ausgabe_punkt(p12.p, "Die Projektion ist nur der Punkt "),
        };
    }
    return {"p12: ", ausgabe_gerade(berechnet(p12), "p12:")};
}

Lines spurpunkt_x1x2(const Gerade& g) {
    if (spurpunkt(g, Achse::z)) {
        return "r in g eingesetzt liefert den Spurpunkt S12.";
    }
    // Without a trace point the direction has no x3 part, so x3 is the same all along g. The
    // starting point then decides whether g lies in the plane or runs beside it.
    if (g.p.z == 0) {
        return {
            "Jedes r ist Lösung: g liegt in der x1x2-Ebene.",
            "Es gibt keinen einzelnen Spurpunkt S12.",
        };
    }
    return {
        "Kein r ist Lösung: g ist parallel zur x1x2-Ebene.",
        "Es gibt keinen Spurpunkt S12.",
    };
}

Lines weitere_spurpunkte(const Gerade& g) {
    Lines lines{"Auf analoge Weise erhält man S13 und S23 !", "(siehe rechts)"};
    // The order y, x gives the names S13 and S23 in turn, as the coordinate that is 0 is the one
    // missing from the index.
    for (const Achse null : {Achse::y, Achse::x}) {
        if (!spurpunkt(g, null)) {
            lines += "Einen einzelnen Spurpunkt S" + ebenen_index(null) + " gibt es hier nicht.";
        }
    }
    return lines;
}

/// The plane through `p` that is perpendicular to `a`.
Lines hilfsebene(const Vektor& a, const Vektor& p, const std::string& s) {
    // The plane is written twice, first as a·x - a·p = 0 and then with the product worked out. For
    // a = (1,2,2) and p = (3,0,1) the right side is 3 + 0 + 2 = 5. The vector a must not be null,
    // which holds for the direction of a line.
    return {
        "Eh: " + vektor(a) + " * x - " + vektor(a) + " * " + spalte(p) + " = 0",
        leer(),
        ausgabe_nf_ebene(Ebene::koord_param_ebene(a, skalar_produkt(a, p)), s),
    };
}

Lines lot_und_spiegelpunkt(const Gerade& g, const Vektor& p) {
    const Gerade lot = lot_gerade_gerade_punkt(g, p);
    // The perpendicular starts at its foot, so its starting point is F. The reference stays valid
    // because lot lives until the end of the function.
    const Vektor& f = lot.p;
    const Vektor bild = spiegel_punkt_gerade_punkt(g, p);
    return {
        "Berechnung der Lotgeraden von P auf g:",
        "Hilfsebene Eh senkrecht zu g durch P:",
        hilfsebene(g.a, p, " "),
        leer(4),
        "Gerade g eingesetzt in Eh liefert den Lot-",
        "fußpunkt F: ==>",
        ausgabe_punkt(f, "F"),
        leer(),
        "Die Gerade durch F und P ist die Lotgerade:",
        "Lotgerade l:",
        ausgabe_gerade(berechnet({p, -lot.a}), ""),
        leer(3),
        "Die Länge des Vektors FP = p-f ergibt den",
        "Abstand des Punktes P von g !",
        ausgabe_differenz(p, f, " FP = "),
        "Abstand: d = |FP| = " + sichtbar(laenge(p - f)),
        leer(),
        "Spiegelpunkt P` von P an g:",
        " p` = p + 2*PF = 2f - p",
        "p` = 2" + spalte(f) + " - " + spalte(p) + " = " + spalte(bild),
        "==>",
        ausgabe_punkt(bild, "P`"),
    };
}

Lines nicht_eindeutig(const std::string& grund) {
    return {
        grund,
        "Also ist eine Gerade von P aus, die g1 und g2",
        "schneidet, nicht eindeutig festgelegt !",
    };
}

Lines fusspunkt_auf_g1(const std::optional<Vektor>& f1) {
    // The line l runs through P and F2, which both lie in the plane Eh, and so does g1. Two lines
    // in one plane meet unless they are parallel, so a missing F1 can be put down to dependent
    // directions.
    if (!f1) {
        return {
            "Die Richtungsvektoren von l und g1 sind lin.abh.",
            "Also gibt es keinen eindeutig festgelegten",
            "Schnittpunkt F1 von l mit g1 !",
        };
    }
    return {
        "Man erhält den zweiten Schnittpunkt F1:",
        leer(),
        ausgabe_punkt(*f1, "F1"),
        leer(),
        "Die gesuchte Gerade von P aus zu F1 bzw. F2 ist",
        "die oben angegebene Gerade l (siehe (*))",
    };
}

/// What follows from the plane through P and g1, which is written as `eh`.
Lines schnitt_mit_g2(const Objekte& o, const Transversale& t, const TVstr& eh) {
    // This case is tested before f2, so that a plane containing g2 is not described as one that
    // misses it. The first leaves the line undetermined, the second rules it out.
    if (t.fall == Transversale::Fall::g2_in_ebene) {
        return nicht_eindeutig("Die Gerade g2 liegt ganz in der Ebene Eh.");
    }
    if (!t.f2) {
        return {
            "Die Ebene Eh schneidet die Gerade g2 nicht !",
            "Also gibt es keine Gerade von P aus, die g1",
            "und g2 schneidet !",
        };
    }
    return {
        "Diese Ebene schneidet die zweite Gerade g2 in F2.",
        leer(),
        " " + eh + " = " + geradenterm(o.g2, "t"),
        leer(),
        ausgabe_punkt(*t.f2, "Man erhält als Schnittpunkt: F2"),
        leer(2),
        "Bestimme die Gleichung der Geraden l(P,F2):",
        "l: x = " + geradenterm(berechnet({o.p, *t.f2 - o.p})) + "   (*)",
        "und schneide diese mit der Geraden g1:",
        fusspunkt_auf_g1(t.f1),
    };
}

Lines transversale(const Objekte& o, const Transversale& t) {
    // This must be settled before Eh is built. With P on g1 the vector from P to the starting
    // point of g1 is null or parallel to g1, and the two do not span a plane.
    if (t.fall == Transversale::Fall::p_auf_g1) {
        return nicht_eindeutig("Der Punkt P liegt auf der Geraden g1.");
    }
    if (t.fall == Transversale::Fall::p_auf_g2) {
        return nicht_eindeutig("Der Punkt P liegt auf der Geraden g2.");
    }
    // The text is kept without a label, so that the same right side can follow "Ebene Eh:" here
    // and stand in the equation with g2 later.
    const TVstr eh = ausgabe_ebene(Ebene::nf_ebene(o.p, o.g1.a, lesbare_richtung(o.g1.p - o.p)), "");
    return {
        "Bestimme eine Gleichung der Ebene Eh durch P und g1:",
        "Wähle P als Anfangspunkt und den Richtungsvektor",
        "von g1 als einen Richtungsvektor von Eh.",
        "Einen zweiten Richtungsvektor von Eh erhält man ",
        "durch den Vektor P zum Anfangspunkt von g1.",
        leer(),
        "Ebene Eh:" + eh,
        leer(),
        schnitt_mit_g2(o, t, eh),
    };
}

Lines schneidende_geraden(const Gerade& g, const Gerade& h) {
    const Vektor s = schnittpunkt_zweier_geraden(g, h);
    return {
        "Das LGS hat genau eine Lösung: ==> Schnittpunkt S",
        "Setze r in g1 oder s in g2 ein ==> S",
        ausgabe_punkt(s, "S"),
        leer(),
        "Der Schnittwinkel ergibt sich durch das Skalar-",
        "produkt der Richtungsvektoren:",
        ausgabe_skalar_produkt("à", g.a, h.a, Winkelart::spitz),
        "Gemeinsame Lotgerade:",
        "Berechne einen Normalenvektor n von g1 und g2",
        "Beispielsweise über das Vektorprodukt:",
        ausgabe_normale(g.a, h.a, " ") + " event. vereinfachen !",
        leer(),
        "Die Lotgerade geht durch S und hat den Normalen-",
        "vektor n als Richtungsvektor:",
        "Lotgerade l: x = " + spalte(s) + "+ r " + spalte(lesbare_normale(g.a, h.a)),
    };
}

Lines windschiefe_geraden(const Gerade& g, const Gerade& h) {
    // The plane contains g and takes the direction of h as its second one, so h runs parallel to
    // it. The distance of any point of h from it is therefore the distance of the two lines. Skew
    // lines have independent directions, so the plane exists.
    const Ebene eh = Ebene::nf_ebene(g.p, g.a, h.a);
    return {
        "Das LGS hat keine Lösung und die Richtungs-",
        "vektoren von g1 und g2 sind linear unabhängig !",
        "==> Die beiden Geraden sind windschief !",
        leer(),
        "Abstand der beiden Geraden:",
        "Gleichung der Hilfsebene Eh in der g1 liegt",
        "und die parallel zu g2 ist:",
        ausgabe_ebene(eh, "Eh: x = "),
        "Berechne daraus die Normalen- und die Hesse-",
        "Normalenform von Eh:",
        ausgabe_nf_ebene(eh, ""),
        leer(),
        ausgabe_nf_ebene(hesse_form(eh), ""),
        leer(4),
        "Setze den Ortsvektor des Anfangspunktes der ",
        "zweiten Geraden g2 ein: ==> Abstand d = " + sichtbar(abstand_gerade_gerade(g, h)),
        leer(),
        "Gemeinsame Lotgerade und Lotfußpunkte:",
        "Die Lotfußpunkte und die gemeinsame Lotgerade",
        "erhält man, wie im ersten Teil der Rechenhilfe",
        "beschrieben:  ==> siehe auch Ergebnisse rechts",
    };
}

Lines parallele_geraden(const Gerade& g, const Gerade& h) {
    // The auxiliary plane meets g in its own starting point, and h in the foot of that point.
    const Vektor& f1 = g.p;
    const Vektor f2 = lotfusspunkt(h, f1);
    // Lines that are close together need more decimals here, or F1 and F2 would be printed as the
    // same point and the distance below would seem to come from nowhere.
    const int stellen = stellen_fuer(f2 - f1);
    return {
        "Das LGS hat keine Lösung und die Richtungs-",
        "vektoren von g1 und g2 sind linear abhängig !",
        "==> Die beiden Geraden sind echt parallel !",
        leer(),
        "Abstand der beiden Geraden:",
        "Gleichung der Hilfsebene Eh, die senkrecht zu g1",
        "(oder g2) steht und durch den Anfangspunkt P von",
        "g1 (oder g2) geht; Normalenvektor von Eh ist",
        "der Richtungsvektor von g1 (bzw. g2) !",
        hilfsebene(g.a, g.p, ""),
        leer(3),
        "Setze g1 bzw. g2 in diese Ebenengleichung ein ==>",
        "Man erhält zwei Schnittpunkte F1, F2",
        ausgabe_punkt(f1, "F1", stellen),
        leer(),
        ausgabe_punkt(f2, "F2", stellen),
        leer(),
        "Der Betrag des Vektors F1F2 = f2 - f1 ist der",
        "Abstand der beiden parallen Geraden !",
        ausgabe_differenz(f2, f1, "F1F2 = "),
        leer(),
        "==> e = " + sichtbar(laenge(f2 - f1)),
    };
}

Lines lage_der_geraden(const Gerade& g, const Gerade& h) {
    switch (lage_zweier_geraden(g, h)) {
        case GeradenLage::schneidend: return schneidende_geraden(g, h);
        case GeradenLage::windschief: return windschiefe_geraden(g, h);
        case GeradenLage::parallel: return parallele_geraden(g, h);
        case GeradenLage::identisch: break;
    }
    // Identical lines leave the switch by break and end here, as there is no point, angle or
    // distance to work out.
    return {"Das LGS hat unendlich viele Lösungen:", "==> Die beiden Geraden sind identisch !"};
}

}  // namespace

Lines gerade_ergebnisse(const Objekte& o) {
    const Gerade& g = o.g1;
    return {
        "Geg: Gerade  ",
        ausgabe_gerade(g, "g: "),
        leer(2),
        "Bestimmung der Projektionsgeraden:",
        "Auf der x1x2-Ebene ist x3 = 0;",
        "Daraus ergibt sich sofort die Projektions-",
        "gerade in der x1x2-Ebene:",
        leer(2),
        projektion_x1x2(g),
        leer(3),
        "Auf analoge Weise erhält man die restlichen",
        "Projektionsgeraden: --> siehe rechts",
        "Durch Eliminierung von r erhält man die ",
        "Koordinatengleichungen der Projektionsgeraden.",
        leer(2),
        "Bestimmung der Spurpunkte:",
        "Für den Spurpunkt in der x1x2-Ebene gilt: x3=0",
        "Daraus ergibt sich eine Gleichung für r !",
        leer(),
        "  " + sichtbar(g.p.z) + " + " + operand(g.a.z, stellen_fuer(g.a.z)) + "r = 0",
        leer(),
        spurpunkt_x1x2(g),
        leer(2),
        weitere_spurpunkte(g),
    };
}

Lines gerade_punkt_ergebnisse(const Objekte& o) {
    const Gerade& g = o.g1;
    const bool auf_g = punkt_auf_gerade(g, o.p);
    const int stellen =
        noetige_stellen([&](int n) { return auf_g || !punkt_auf_gerade(gelesen(g, n), gelesen(o.p, n)); });
    const Lines ansatz{
        leer(),
        "Geg: Gerade  ",
        ausgabe_gerade(g, "g: ", stellen),
        leer(),
        ausgabe_punkt(o.p, "     Punkt P", stellen),
        leer(2),
        "Punkt P eingesetzt in die Geradengleichung von g:",
        " " + ortsvektor(o.p, stellen) + " = " + geradenterm(g, "r", stellen),
        "Dies liefert drei Gleichungen für r !",
    };
    // The perpendicular, the distance and the mirrored point are worked out just for a point off
    // g. For a point on g the foot would be P itself and the vector FP would be null.
    if (auf_g) {
        return {ansatz, "Diese sind alle für ein r erfüllt !", "==> Der Punkt liegt auf Geraden !"};
    }
    return {ansatz, "Diese sind für kein r alle erfüllt ! ", leer(), lot_und_spiegelpunkt(g, o.p)};
}

Lines punkt_gerade_gerade_ergebnisse(const Objekte& o) {
    // Found once and used for both the worked steps and the closing sentence, so the two cannot
    // disagree about the case.
    const Transversale t = bestimme_transversale(o.p, o.g1, o.g2);
    const auto satz = transversalensatz(t);
    return {
        leer(),
        "Geg:   ",
        ausgabe_gerade(o.g1, "Gerade g1:"),
        leer(3),
        ausgabe_gerade(o.g2, "Gerade g2:"),
        leer(),
        ausgabe_punkt(o.p, "     Punkt P"),
        leer(),
        transversale(o, t),
        satz ? *satz : Lines(),
    };
}

Lines gerade_gerade_ergebnisse(const Objekte& o) {
    const Gerade& g = o.g1;
    const Gerade& h = o.g2;
    // Both lines are printed with this number of decimals, in the given data and again in the
    // equation, so that solving the printed system does not show more in common than the answer
    // below it.
    const int stellen = stellen_fuer_lage(g, h);
    return {
        leer(2),
        "Geg:  ",
        ausgabe_gerade(g, "Gerade g1:", stellen),
        leer(2),
        ausgabe_gerade(h, "Gerade g2:", stellen),
        leer(),
        "Setze die beiden Gleichungen gleich !",
        " " + geradenterm(g, "r", stellen) + " = " + geradenterm(h, "s", stellen),
        lage_der_geraden(g, h),
    };
}

}  // namespace lumarith::rechenweg
