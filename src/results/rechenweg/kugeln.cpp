/*
 * Turns sphere tasks into worked solutions in German: a sphere alone, with a point, line, plane or
 * second sphere, or through four given points. Where a position is to be decided, it also steers
 * the number of decimals, because rounded numbers must not contradict the sentence beside them.
 * The functions at the end take the objects, fix those decimals and join sentences with formatted
 * values into one Lines passage. The helpers before them keep no state and receive position or
 * decimals as arguments.
 */
#include <algorithm>

#include "core/abstand.h"
#include "core/lesbar.h"
#include "results/rechenweg/formeln.h"
#include "results/rechenweg/loesungen.h"

namespace lumarith::rechenweg {
namespace {

/// The decimals that tell a coordinate of the centre from a smaller radius.
int stellen_fuer_lage(const Kugel& k, Achse null) {
    // Without a circle in the plane the text claims that the coordinate exceeds r, so both must
    // still differ once rounded. With |Mx| = 2.001 and r = 2, two decimals would print the same
    // value on both sides of the >.
    return koord_kreis(k, null) ? dezimalen : stellen_fuer_unterschied(std::abs(k.m()[null]), k.r());
}

// `null` is the axis whose coordinate is 0 on the plane, so that component of M is the signed
// distance to it: Achse::x pairs Mx with the x2x3-Ebene. For Mx = -3 and r = 5 the text compares 3
// with 5.
Lines lage_zur_koordinatenebene(const Kugel& k, Achse null) {
    const std::string koordinate = Tripel<std::string>{"Mx", "My", "Mz"}[null];
    const std::string ebene = Tripel<std::string>{"x2x3-Ebene", "x1x3-Ebene", "x1x2-Ebene"}[null];
    const int stellen = stellen_fuer_lage(k, null);
    const std::string vergleich =
        "Vergleiche " + koordinate + " und r: " + zstr(std::abs(k.m()[null]), stellen);
    if (koord_kreis(k, null)) {
        return {vergleich + " <= " + zstr(k.r()), "==>   K schneidet oder berührt " + ebene + " !", leer()};
    }
    return {vergleich + " > " + zstr(k.r(), stellen), "==>   K schneidet oder die " + ebene + " nicht !",
            leer()};
}

/// The decimals that tell the radius from the distance of P, and from that of its polar plane.
int stellen_fuer_lage(const Kugel& k, const Vektor& p) {
    const KugelPunktLage lage = lage_kugel_punkt(k, p);
    if (lage == KugelPunktLage::auf) {
        return stellen_fuer(k.r());
    }
    const double d = laenge(p - k.m());
    const int stellen = std::max(stellen_fuer(k.r()), stellen_fuer_unterschied(d, k.r()));
    // The polar plane lies r²/d from M, for r = 5 and d = 10 at 2.5, and for an outer point this
    // must read as less than r. An inner point gets no polar plane, and its d may be 0, so the
    // division stays in the outer case.
    return lage == KugelPunktLage::innen
               ? stellen
               : std::max(stellen, stellen_fuer_unterschied(k.r() * k.r() / d, k.r()));
}

// Expects a point on or outside the sphere. For an inner point r²/d exceeds r, so the plane would
// miss the sphere and leave no circle to describe. With r = 5 and P at distance 10 from M, e is
// 2.5 and r`² is 25 - 6.25 = 18.75.
Lines polarebene(const Kugel& k, const Vektor& p, KugelPunktLage lage) {
    const auto ebene = tangential_ebene(k, p);
    if (!ebene) {  // a sphere of radius 0 with P in its centre
        return {};
    }
    // Within the tolerance of "on the sphere" the plane may cut off a sliver.
    const Kreis kreis = lage == KugelPunktLage::auf ? Kreis{p, 0} : schnittkreis(*ebene, k);
    const int stellen = stellen_fuer_lage(k, p);
    const TVstr m = ortsvektor(k.m(), stellen);
    return {
        leer(),
        "Bestimmung der Tangential-bzw Polarebene:",
        "P in die Kugelgleichung eingesetzt, liefert:",
        leer(),
        "( x - " + m + ") (" + ortsvektor(p, stellen) + " - " + m + ") =" + quadrat(k.r(), stellen),
        leer(),
        ausgabe_nf_ebene(*ebene, "Also Ebene E: "),
        leer(),
        "Bestimmung der Schnittkreisparameter:",
        "Setze Mittelpunkt M in die HNF von E ein:",
        "dies liefert den Abstand des Mittelpunktes",
        "M von E:",
        " e = " + zstr(abstand_ebene_nf_punkt(*ebene, k.m()), stellen),
        leer(),
        "Nach Pythagoras gilt: r`² = r² - e² = " + sichtbar(kreis.r * kreis.r),
        "==> Radius des Schnittkreises: r` = " + sichtbar(kreis.r),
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

/// The line put into the equation of the sphere: a·r² + b·r + c = 0.
struct QuadratischeGleichung {
    // Comes from inserting x = p + r·a into the sphere's equation, so the r of the result is the
    // line's parameter, not the radius. A line through (0,0,3) along (1,0,0) and a sphere of
    // radius 5 about the origin give r² + 0r - 16 = 0, hence r = 4 and r = -4. A zero direction
    // would make a vanish.
    QuadratischeGleichung(const Gerade& g, const Kugel& k)
        : a(skalar_produkt(g.a, g.a)),
          b(2 * skalar_produkt(g.a, g.p - k.m())),
          c(differenz(skalar_produkt(g.p - k.m(), g.p - k.m()), k.r() * k.r())) {}

    /// With these decimals it stays quadratic, and keeps its two solutions or its lack of any.
    int stellen(GeradeKugelLage lage) const {
        // The discriminant b² - 4ac is formed from the rounded coefficients, the ones the reader
        // sees, and must keep the sign that the position calls for. A tangent is exempt, because
        // rounding seldom leaves exactly 0; there the test on a decides alone.
        return noetige_stellen([&](int n) {
            const double d = differenz(gerundet(b, n) * gerundet(b, n), 4 * gerundet(a, n) * gerundet(c, n));
            return nahe_genug(gerundet(a, n), a, a) &&
                   (lage == GeradeKugelLage::tangente || (lage == GeradeKugelLage::sekante ? d > 0 : d < 0));
        });
    }

    std::string text(int stellen) const {
        return "  " + zstr(a, stellen) + "r² + (" + zstr(b, stellen) + ")r + (" + zstr(c, stellen) + ") = 0";
    }

    double a;
    double b;
    double c;
};

Lines gemeinsame_punkte(const GeradeKugelSchnitt& schnitt) {
    // No s1 means no solution, and s1 without s2 means the tangent point, so s1 has to be tested
    // before either point is read.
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
    // Taken from the gap between the points, not from their coordinates: on a short chord, too few
    // digits would make S1 and S2 look alike.
    const int stellen = stellen_fuer(*schnitt.s1 - *schnitt.s2);
    return {
        "Es gibt zwei Lösungen der Gleichung ==>",
        "Die Gerade g schneidet die Kugel K in zwei",
        "Punkten S1 und S2 !",
        "Diese erhält man, indem man die beiden Werte",
        "für r in die Geradengleichung g einsetzt.",
        leer(),
        ausgabe_punkt(*schnitt.s1, "S1", stellen),
        ausgabe_punkt(*schnitt.s2, "S2", stellen),
        leer(),
    };
}

// Touching shares the second text with cutting. `stellen` comes from ebene_kugel_ergebnisse, so
// that e has the same digits here as in the distance printed before.
Lines schnitt_mit_der_ebene(const Ebene& e, const Kugel& k, int stellen) {
    if (lage_ebene_kugel(e, k) == EbeneKugelLage::getrennt) {
        return {
            "Die Ebene E schneidet die Kugel nicht,",
            "da der Abstand e größer als der Kugel-",
            "radius r ist.",
        };
    }
    const Ebene nf = normalenform(e);
    // The perpendicular through M meets the plane in M`, so inserting it into n·x - d = 0 yields
    // the parameter of M`. With M at the origin, n = (0,0,1), d = 3 and radius 5, M` is (0,0,3)
    // and r`² = 25 - 9 = 16, so r` = 4.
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
        "r`² = " + quadrat(k.r(), stellen) + " - " + quadrat(abstand_ebene_nf_punkt(e, k.m()), stellen) +
            " = " + sichtbar(radius * radius) + " ==> r`=" + sichtbar(radius),
    };
}

/// With these decimals the distance of the centres stands to the radii as `begruendung` says.
int stellen_fuer_lage(const Kugel& k1, const Kugel& k2, KugelnLage lage) {
    using enum KugelnLage;
    // The outer positions hold the distance against r1 + r2, the inner ones against |r1 - r2|;
    // `groesser` marks those where the distance is the larger side. aussen_beruehrend sets neither
    // flag, which has no effect because the sign of the gap is not asked for when the spheres
    // touch.
    const bool aussen = lage == aussen_schneidend || lage == aussen_getrennt;
    const bool groesser = lage == aussen_getrennt || lage == innen_schneidend;
    return noetige_stellen([&](int stellen) {
        const double r1 = gerundet(k1.r(), stellen);
        const double r2 = gerundet(k2.r(), stellen);
        // Rounds before comparing, since the printed numbers have to bear out the reason. Radii 2
        // and 1.04 at distance 3.02 intersect: one decimal gives 3.0 against 3.0, a gap of 0 that
        // fails, while two give 3.02 - 3.04 < 0.
        const double luecke = differenz(gerundet(laenge(k2.m() - k1.m()), stellen),
                                        aussen ? r1 + r2 : std::abs(differenz(r1, r2)));
        return stellen >= stellen_fuer(k2.m() - k1.m()) &&
               (beruehrend(lage) || (groesser ? luecke > 0 : luecke < 0));
    });
}

// For radii 5 and 3 the limits are 8 and 2: the spheres touch at distance 8 or 2, are apart at 9,
// and lie one inside the other at 1. Between 2 and 8 both wordings for intersecting spheres hold,
// and `lage` picks the limit that is named.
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
    // The cases above all return, so a value that none of them names ends here and adds no lines.
    return {};
}

// Both equations begin with the same squares, so subtracting them leaves (v2 - v1)·x = d1 - d2,
// the equation of a plane.
std::string koordinatenform(const Kugel& k, const std::string& name, int stellen) {
    return name + ": x² + y² + z² + " + linearform(-k.v(), {"x", "y", "z"}, stellen) + " = " +
           zstr(k.d(), stellen);
}

Lines schnittebene(const Kugel& k1, const Kugel& k2, const Ebene& ebene) {
    const int stellen = stellen_fuer_faktor(faktor_zum_lesen(ebene.n(), ebene.d()));
    return {
        "Bestimmung des Schnittkreises:",
        "Stelle die Kugelgleichungen in Koordinatenform",
        "auf:",
        leer(),
        koordinatenform(k1, "K1", stellen),
        koordinatenform(k2, "K2", stellen),
        leer(),
        "und subtrahiere die beiden Gleichungen.",
        "Man erhält die Gleichung der Schnittebene !",
        leer(),
        ausgabe_nf_ebene(ebene, "Normalenform der Schnittebene:"),
        leer(),
        "Alles weitere, wie unter \"Ebene und Kugel\" ",
        "beschrieben.",
    };
}

Lines lage_der_kugeln(const Kugel& k1, const Kugel& k2, KugelnLage lage) {
    if (!beruehrend(lage) && !schneidend(lage)) {
        return {begruendung(lage), leer()};
    }
    const auto ebene = schnittebene_kugel_kugel(k1, k2);
    // For equal spheres the subtraction gives 0 = 0 and no plane, so a missing plane is read as
    // equality and the reason is dropped. Their distance and radius difference are both 0, which
    // fits touching from inside.
    return ebene ? Lines{begruendung(lage), leer(), schnittebene(k1, k2, *ebene)}
                 : " K1 = K2  (Gleichheit !)";
}

std::string eingesetzt(const Vektor& p, int stellen) {
    return "   (" + zstr(p.x, stellen) + "- Mx)^2 + (" + zstr(p.y, stellen) + "-My)^2 + (" +
           zstr(p.z, stellen) + "-Mz)^2 = R^2";
}

/// The equation of the sphere for `p` less that for `q`.
std::string subtrahiert(const Vektor& p, const Vektor& q) {
    // In (p - M)² - (q - M)² = 0 the square of M cancels, leaving 2(p - q)·M = p² - q², with the
    // right side written as (p - q)·(p + q). For p = (3,0,0) and q = (1,0,0) this is 4Mx = 8, so
    // Mx = 2, midway between the points.
    const Vektor n = 2 * (p - q);
    const double d = skalar_produkt(p - q, p + q);
    const double faktor = faktor_zum_lesen(n, d);
    return "   " + linearform(faktor * n, {"*Mx", "*My", "*Mz"}) + " = " + zstr(faktor * d) +
           vergroessert(faktor);
}

}  // namespace

Lines kugel_ergebnisse(const Objekte& o) {
    // The sphere is printed once but compared with three planes, so the largest of the three
    // counts is used.
    const auto stellen = [&](Achse null) { return stellen_fuer_lage(o.k1, null); };
    return {
        leer(),
        ausgabe_kugel(o.k1,
                      "Geg: Kugel K: ", std::max({stellen(Achse::x), stellen(Achse::y), stellen(Achse::z)})),
        leer(),
        "Lage der Kugel K im Koordinatensystem:",
        "Die Lage ergibt sich sofort aus dem Radius r",
        "und dem Mittelpunkt M der Kugel K",
        lage_zur_koordinatenebene(o.k1, Achse::x),
        lage_zur_koordinatenebene(o.k1, Achse::y),
        lage_zur_koordinatenebene(o.k1, Achse::z),
        leer(),
        "Die Mittelpunktskoordinaten der jeweiligen",
        "Schnittkreise mit den Koordinatenebenen sind",
        "gleich den entsprechenden Koordinaten des",
        "Mittelpunktes M der Kugel !",
        leer(),
        "Radien der Schnittkreise",
        "(siehe erster Teil der Rechenhilfe)",
    };
}

Lines kugel_punkt_ergebnisse(const Objekte& o) {
    const Kugel& k = o.k1;
    // One position feeds both the probe behind the equation and the sentence below it; judging the
    // rounded squares instead could contradict it near the surface.
    const KugelPunktLage lage = lage_kugel_punkt(k, o.p);
    const int stellen = stellen_fuer_lage(k, o.p);
    return {
        leer(),
        ausgabe_kugel(k, "Geg: Kugel K: ", stellen),
        leer(),
        ausgabe_punkt(o.p, "     Punkt P", stellen),
        leer(),
        "P eingesetzt in die Kugelgleichung liefert: ",
        "    " + quadrat(laenge(o.p - k.m()), stellen) + " = " + quadrat(k.r(), stellen) +
            probe(lage == KugelPunktLage::auf),
        lage_des_punktes(k, o.p, lage),
    };
}

Lines kugel_gerade_ergebnisse(const Objekte& o) {
    // Comes first because its position tells the equation how many decimals it needs. The number
    // of solutions announced also stems from `schnitt`, not from solving the rounded equation.
    const GeradeKugelSchnitt schnitt = lage_gerade_kugel(o.g1, o.k1);
    const QuadratischeGleichung gleichung(o.g1, o.k1);
    const int stellen = gleichung.stellen(schnitt.lage);
    return {
        leer(2),
        "Geg: Gerade: ",
        ausgabe_gerade(o.g1, "g:", stellen),
        leer(),
        "     Kugel : ",
        ausgabe_kugel(o.k1, "K:", stellen),
        leer(),
        "Lage der Geraden g bzgl. der Kugel K:",
        "Setze die Geradengleichung in die Kugel-",
        "gleichung ein ==> Man erhält eine quadr.",
        "Gleichung für den Parameter r der Geraden:",
        leer(),
        gleichung.text(stellen),
        leer(),
        gemeinsame_punkte(schnitt),
        leer(),
        "Den Abstand des Mittelpunktes M der Kugel K von",
        "der Geraden g erhält man, wie unter",
        "\"Gerade-Punkt\" beschrieben. (siehe dort)",
    };
}

Lines ebene_kugel_ergebnisse(const Objekte& o) {
    const Ebene& e = o.e1;
    const double abstand = abstand_ebene_nf_punkt(e, o.k1.m());
    // When the plane touches, e and r agree and there is no difference to bring out. Otherwise a
    // distance of 2.999 against r = 3 has to stay visibly smaller, for the sentence about the
    // position rests on it.
    const int stellen = lage_ebene_kugel(e, o.k1) == EbeneKugelLage::beruehrend
                            ? stellen_fuer(abstand)
                            : stellen_fuer_unterschied(abstand, o.k1.r());
    return {
        leer(),
        ausgabe_ebene(e, "Geg: Ebene E: "),
        leer(),
        ausgabe_kugel(o.k1, "     Kugel K: ", stellen),
        leer(),
        "Lage der Ebene E bzgl. der Kugel K:",
        "Bestimme die Hesse-Normalenform der ",
        "Ebene E über das Vektorprodukt der beiden",
        "Richtungsvektoren der Ebene E.",
        ausgabe_normale(e.a(), e.b(), " n = "),
        leer(),
        ausgabe_nf_ebene(hesse_form(e), "HNF"),
        leer(),
        "Setze den Mittelpunkt M der Kugel K in diese ein.",
        "Somit erhält man den Abstand des Mittelpunktes von",
        "der Ebene E. Der Abstand gibt die Lage an !",
        "Abstand: e = " + zstr(abstand, stellen),
        leer(),
        schnitt_mit_der_ebene(e, o.k1, stellen),
    };
}

Lines kugel_kugel_ergebnisse(const Objekte& o) {
    const KugelnLage lage = lage_kugel_kugel(o.k1, o.k2);
    const int stellen = stellen_fuer_lage(o.k1, o.k2, lage);
    return {
        leer(),
        ausgabe_kugel(o.k1, "Geg: Kugel K1: ", stellen),
        leer(),
        ausgabe_kugel(o.k2, "     Kugel K2: ", stellen),
        leer(),
        "Gegenseitige Lage beider Kugeln:",
        "Berechne den Abstand der beiden Mittelpunkte",
        ausgabe_differenz(o.k2.m(), o.k1.m(), "M1M2 = m2 - m1 = ", stellen),
        "Abstand:  d = |M1M2| = " + zstr(laenge(o.k2.m() - o.k1.m()), stellen),
        leer(),
        lage_der_kugeln(o.k1, o.k2, lage),
    };
}

// M and R are not computed here: the text stops at three linear equations and describes the rest.
// These settle M when the four points do not share a plane, as p - q, p - r and p - s are then
// independent.
Lines kugel_4_punkte_ergebnisse(const Objekte& o) {
    // These are the differences behind (1) - (2), (1) - (3) and (1) - (4); Q, R and S are not
    // compared with each other.
    const int stellen = std::max({stellen_fuer(o.p - o.q), stellen_fuer(o.p - o.r), stellen_fuer(o.p - o.s)});
    return {
        leer(),
        "Vier Punkte:",
        ausgabe_punkt(o.p, "     Punkt P", stellen),
        ausgabe_punkt(o.q, "     Punkt Q", stellen),
        ausgabe_punkt(o.r, "     Punkt R", stellen),
        ausgabe_punkt(o.s, "     Punkt S", stellen),
        leer(),
        "Setze diese Punkte in die allgemeine Kugelgleichung ein !",
        "Es ergibt sich:",
        leer(),
        farbig(Farbe::red, {eingesetzt(o.p, stellen), eingesetzt(o.q, stellen), eingesetzt(o.r, stellen),
                            eingesetzt(o.s, stellen)}),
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
