/*
 * Turns a task and its given data into lines of text, appended to a `Report` in reading order.
 * `bericht` sends the plain ellipse straight to the printer of parameters; for the other tasks
 * `dataus` computes the solution once and picks the function that fits. That function writes the
 * given data first and then the result or a message that there is no ellipse. A `Loesung` may
 * arrive empty, so it is tested before it is dereferenced.
 */
#include "plane/ellipse/bericht.h"

#include <span>

#include "plane/ellipse/berechnung.h"
#include "plane/ellipse/texte.h"

namespace lumarith::ellipse {
namespace {

// Shared by two tasks that give the centre: the one with two points and the one with a semi-axis
// and a tangent.
constexpr const char* werte_unmoeglich = "Ellipse mit den angegebenen Werten nicht möglich !";
/// How far given data and computed ellipses are indented.
constexpr int einzug_gegeben = 2;
// Several literal texts below, such as "     Berührpunkt:  B", spell out these five blanks, so a
// new value has to be carried over to them.
constexpr int einzug_loesung = 5;

void punkt(Report& report, const std::string& name, TPunkt2 p, int stellen = dezimalen) {
    report.text(name + punkt_text(p, {}, stellen));
}

/// The points numbered from 1, one to a line: the first after `titel`, the others after `einzug` blanks.
void punkte(Report& report, const std::string& titel, int einzug, char name, std::span<const TPunkt2> alle) {
    // The number of places is chosen from the points together, so the lines of one group share it.
    const int stellen = stellen_fuer_verschiedene(alle);
    int nummer = 0;
    for (const TPunkt2 p : alle) {
        // `nummer` is tested before the next line raises it, so the first point gets the title and
        // the number 1. With the title "  ", an indent of 2 and the name F the lines begin "  F1"
        // and "  F2".
        const std::string anfang = nummer == 0 ? titel : linie(einzug);
        punkt(report, anfang + name + std::to_string(++nummer), p, stellen);
    }
}

void absatz(Report& report, const Text& letzte_zeile) {
    report.text(letzte_zeile);
    report.line_feed();
}

// Builds the equation from five lines of text: exponents, numerators, fraction bars, exponents,
// denominators. The columns are counted in characters, so they line up only in a font of fixed
// width.
void dataus_ellipse(Report& report, const Ellipse& e, int einzug = einzug_gegeben) {
    const Text i = linie(einzug);
    const Text x = klammer('x', e.m.x);
    const Text y = klammer('y', e.m.y);
    const Text a = zahl_text(e.a);
    const Text b = zahl_text(e.b);
    report.text(i + "Ellipse:");
    // Each 2 stands one column past its numerator. If x and y have 5 characters each, they fill
    // columns 0 to 4 and 8 to 12 after the indent, and the exponents land in columns 5 and 13.
    report.text(i + linie(x.length()) + "2" + linie(y.length()) + "  2");
    report.text(i + x + "   " + y);
    report.text(i + bruchstriche(x.str(), y.str()));
    // The exponent has to follow its centred semi-axis directly. With 5 characters for x and 3 for
    // a, a fills columns 1 to 3 and the 2 stands in (3 + 5) / 2 = 4. The 3 extra blanks here
    // belong to the 4 before b in the next line; change them together.
    report.text(i + linie((a.length() + x.length()) / 2) + "2" + linie((b.length() + y.length()) / 2 + 3) +
                "2");
    absatz(report,
           i + linie((x.length() - a.length()) / 2) + a + linie((y.length() - b.length()) / 2) + "    " + b);
}

// Writes the equation even if the ellipse is not possible, and then stops with the message. That
// check matters for the task in which the ellipse itself is given, because the value of a
// `Loesung` has already passed `moeglich`.
void dataus_ellipse_ab(Report& report, const Ellipse& e, int einzug = einzug_loesung) {
    const std::string i = linie(einzug);
    // 14 is the length of both "Brennpunkte:  " and "Scheitel:     ", so the later points stand
    // under the first: with an indent of 5, in column 19.
    const int spalte = einzug + 14;
    dataus_ellipse(report, e, einzug);
    if (!e.moeglich()) {
        return absatz(report, ellipse_unmoeglich);
    }
    report.text(i + "Ellipsenparameter:");
    // a and b pass opposite flags, so their labels swap when the ellipse is upright, while a stays
    // the semi-axis along x.
    report.zahl(i + halbachse(!e.stehend()) + "  a = ", e.a);
    report.zahl(i + halbachse(e.stehend()) + "  b = ", e.b);
    absatz(report, i + "Exzentrizität: e = " + zahl_text(exzentr(e)));
    absatz(report, i + "Mittelpunkt:  M" + punkt_text(e.m));
    punkte(report, i + "Brennpunkte:  ", spalte, 'F', brennpunkte(e));
    report.line_feed();
    punkte(report, i + "Scheitel:     ", spalte, 'S', scheitel(e));
    report.line_feed();
}

/// `tangente` leads up to the tangent in `p`.
void dataus_durch_punkt(Report& report, const Loesung& e, TPunkt2 p, const std::string& tangente) {
    report.line_feed();
    if (!e) {
        return report.text(ellipse_unmoeglich);
    }
    dataus_ellipse_ab(report, *e);
    // `p` lies on this ellipse by construction, so it is itself the point of contact and is
    // written as B without further computation.
    report.text(tangente + geraden_text(e_tangente(*e, p)));
    punkt(report, "     Berührpunkt:  B", p);
}

// For tasks that give a tangent but no point on it: the point of contact is worked out from the
// finished ellipse. `unmoeglich` is used only if `e` is empty.
void dataus_mit_tangente(Report& report, const Loesung& e, const TGeradeXyd& t,
                         const std::string& unmoeglich) {
    if (!e) {
        return report.text(unmoeglich);
    }
    dataus_ellipse_ab(report, *e);
    report.text("     Berührpunkt:");
    punkt(report, "  B", beruehrpunkt(*e, t));
}

void dataus_ellipse_ep(Report& report, const Loesung& e, const Gegeben& geg) {
    report.text("Ellipse durch Exzentrizität und Punkt");
    report.zahl("  Exztr. e = ", geg.e);
    punkt(report, "  P", geg.p);
    dataus_durch_punkt(report, e, geg.p, "     Tangente im Punkt B:     t:");
}

void dataus_ellipse_fp(Report& report, const Loesung& e, const Gegeben& geg) {
    report.text("Ellipse durch Brennpunkte und Punkt");
    punkt(report, "  F1", geg.f1);
    punkt(report, "  F2", geg.f2);
    punkt(report, "   P", geg.p);
    dataus_durch_punkt(report, e, geg.p, "     Tangente im Punkt B=P:  t:");
}

void dataus_ellipse_mpq(Report& report, const Loesung& e, const Gegeben& geg) {
    report.text("Ellipse durch Mittelpunkt und 2 Punkten:");
    // The centre is carried in `e1`, whose semi-axes play no part in this task.
    punkt(report, "  M", geg.e1.m);
    punkt(report, "  P", geg.p);
    punkt(report, "  Q", geg.q);
    report.line_feed();
    if (!e) {
        return report.text(werte_unmoeglich);
    }
    dataus_ellipse_ab(report, *e);
    report.text("     Tangente in P:  tp:" + geraden_text(e_tangente(*e, geg.p), "x = "));
    report.text("     Tangente in Q:  tq:" + geraden_text(e_tangente(*e, geg.q), "x = "));
}

// A vertical tangent also arrives here with an empty `e`, since the computation refuses it. B is
// part of the given data and is not repeated after the result.
void dataus_ellipse_ftp(Report& report, const Loesung& e, const Gegeben& geg) {
    report.text("Ellipse durch Brennpunkt F1,Tangente und Tangentenpunkt:");
    punkt(report, "  F", geg.f1);
    report.text("  Tangente:  t:" + geraden_text(geg.g));
    absatz(report, "  B" + punkt_text(geg.p));
    if (!e) {
        return report.text("Exakte Ellipse unmöglich, da Tangente oder Tangentenpunkt falsch !");
    }
    dataus_ellipse_ab(report, *e);
}

void dataus_ellipse_ft(Report& report, const Loesung& e, const Gegeben& geg) {
    report.text("Ellipse durch Brennpunkt und Tangente:");
    punkt(report, "  F", geg.f1);
    report.text("  Tangente:");
    absatz(report, "  t:" + geraden_text(geg.g));
    dataus_mit_tangente(report, e, geg.g,
                        "Achsensymmetrische Ellipse mit den angegebenen Werten nicht möglich");
}

void dataus_ellipse_hat(Report& report, const Loesung& e, const Gegeben& geg) {
    const bool senkrecht = ist_senkrecht(geg.g);
    // The heading needs these words before `e` is tested, so the solution is passed on even when
    // it is empty.
    const auto [kurz, lang] = gegebene_halbachse(e);
    report.text("Ellipse durch " + lang + " und Tangente:");
    report.zahl("  " + kurz + " a = ", geg.e1.a);
    report.text("  Tangente:");
    absatz(report, (senkrecht ? "t:" : "  t:") + geraden_text(geg.g));
    // For a vertical tangent the helper puts B on a line below its title; the other tangents get
    // both on one line further down. An empty `e` has to leave here too, since it is dereferenced
    // next.
    if (!e || senkrecht) {
        return dataus_mit_tangente(report, e, geg.g, "Achsensysmmetrische Ellipse nicht möglich !");
    }
    dataus_ellipse_ab(report, *e);
    punkt(report, "     Berührpunkt:  B", beruehrpunkt(*e, geg.g));
}

void dataus_ellipse_mat(Report& report, const Loesung& e, const Gegeben& geg) {
    const auto [kurz, lang] = gegebene_halbachse(e);
    report.text("Ellipse aus Mittelpunkt, " + lang + " und Tangente:");
    punkt(report, "  M", geg.e1.m);
    report.zahl("  " + kurz + " a = ", geg.e1.a);
    absatz(report, "  Tangente t:" + geraden_text(geg.g));
    dataus_mit_tangente(report, e, geg.g, werte_unmoeglich);
}

void dataus_punkt_aussen(Report& report, const Ellipse& e, TPunkt2 p) {
    const auto [b1, b2] = tangenten_von(e, p);
    report.text("  P außerhalb Ellipse:");
    // For a point outside, the tangent equation gives the polar, the line through both points of
    // contact. For x²/4 + y² = 1 and P (4/0) it is x = 1, which meets the ellipse where y² = 3/4.
    absatz(report, "  Polare:  " + tangenten_text(e_tangente(e, p)));
    report.text("  Tangentenpunkte:");
    punkte(report, "  ", einzug_gegeben, 'B', std::array{b1.punkt, b2.punkt});
    report.text("  Tangenten von P:");
    report.text("  t1:" + tangenten_text(b1.tangente, " x = "));
    report.text("  t2:" + tangenten_text(b2.tangente, " x = "));
}

// Takes the given ellipse and not the solution, so that its equation and P appear even if it is
// not possible. The position of P is asked for only after that check.
void dataus_ellipse_punkt(Report& report, const Ellipse& e, TPunkt2 p) {
    report.text("Ellipse und beliebiger Punkt:");
    dataus_ellipse(report, e);
    punkt(report, "  P", p);
    if (!e.moeglich()) {
        return report.text(ellipse_unmoeglich);
    }
    switch (lage_ellipse_punkt(e, p)) {
        case PunktLage::innen: return report.text("  P innerhalb Ellipse:");
        case PunktLage::aussen: return dataus_punkt_aussen(report, e, p);
        case PunktLage::auf:
            report.text("  P auf der Ellipse:");
            return absatz(report, "  Tangente:  " + tangenten_text(e_tangente(e, p)));
    }
}

// The position decides how much of `b` is read: nothing if the line misses the ellipse, `b[0]`
// alone for a tangent, otherwise the whole.
void dataus_schnitt(Report& report, const Ellipse& e, const TGeradeXyd& g) {
    const auto [lage, b] = schnitt_ellipse_gerade(e, g);
    if (lage == GeradenLage::passante) {
        report.text("  g außerhalb Ellipse:");
    } else if (lage == GeradenLage::tangente) {
        report.text("  g ist Tangente:");
        punkt(report, "  Berührpunkt: B", b[0]);
    } else if (ist_senkrecht(g)) {
        report.text("  Schnittpunkte: g mit E");
        punkte(report, "  ", einzug_gegeben, 'B', b);
    } else {
        punkte(report, "  Schnittpunkte: g mit E    ", 25, 'B', b);
    }
}

void dataus_ellipse_gerade(Report& report, const Ellipse& e, const TGeradeXyd& g) {
    report.text("Ellipse und beliebige Gerade:");
    dataus_ellipse(report, e);
    if (!e.moeglich()) {
        return report.text(ellipse_unmoeglich);
    }
    report.text("  Brennpunkte:");
    punkte(report, "  ", einzug_gegeben, 'F', brennpunkte(e));
    // If x and y both have the factor 0 there is no line. The report then ends with the bare
    // label, before a direction or an intersection is asked for.
    if (!hat_normale(g)) {
        return report.text("  Gerade   g:");
    }
    report.text("  Gerade   g:" + geraden_text(g));
    if (!ist_senkrecht(g)) {
        return dataus_schnitt(report, e, g);
    }
    report.underline();
    report.erg();
    dataus_schnitt(report, e, g);
    report.underline();
}

// `e` is empty if either ellipse is not possible; otherwise it equals `geg.e1`. If
// `lage_ellipse_ellipse` returns nothing, no further line is written.
void dataus_ellipse_ellipse(Report& report, const Loesung& e, const Gegeben& geg) {
    report.text("Zwei Ellipsen:");
    dataus_ellipse(report, geg.e1);
    dataus_ellipse(report, geg.e2);
    if (!e) {
        report.text(ellipse_unmoeglich);
    } else if (const auto schnitt = lage_ellipse_ellipse(*e, geg.e2)) {
        punkte(report, "     Schnittpunkte:      ", 26, 'B', *schnitt);
    }
}

void dataus(Report& report, Aufgabe aufgabe, const Gegeben& geg) {
    using enum Aufgabe;
    const Loesung e = berechne_ellipse(aufgabe, geg);
    switch (aufgabe) {
        case ellipse_ep_zeichnen: return dataus_ellipse_ep(report, e, geg);
        case ellipse_mpq_zeichnen: return dataus_ellipse_mpq(report, e, geg);
        case ellipse_fp_zeichnen: return dataus_ellipse_fp(report, e, geg);
        case ellipse_ftp_zeichnen: return dataus_ellipse_ftp(report, e, geg);
        case ellipse_ft_zeichnen: return dataus_ellipse_ft(report, e, geg);
        case ellipse_hat_zeichnen: return dataus_ellipse_hat(report, e, geg);
        case ellipse_mat_zeichnen: return dataus_ellipse_mat(report, e, geg);
        case ellipse_punkt_zeichnen: return dataus_ellipse_punkt(report, geg.e1, geg.p);
        case ellipse_gerade_zeichnen: return dataus_ellipse_gerade(report, geg.e1, geg.g);
        // Two ellipses. The plain ellipse does not get this far, but a new task without a case of
        // its own would also be reported here.
        default: return dataus_ellipse_ellipse(report, e, geg);
    }
}

}  // namespace

Report bericht(Aufgabe aufgabe, const Gegeben& gegeben) {
    Report report;
    if (aufgabe == Aufgabe::ellipse_mab_zeichnen) {
        // Here the given ellipse is already the result, so nothing is computed and it takes the
        // smaller indent of given data.
        dataus_ellipse_ab(report, gegeben.e1, einzug_gegeben);
    } else {
        report.geg();
        dataus(report, aufgabe, gegeben);
        report.line_feed();
    }
    return report;
}

}  // namespace lumarith::ellipse
