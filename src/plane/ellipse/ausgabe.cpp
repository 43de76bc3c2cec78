/*
 * Writes the results page for the ellipse tasks. ausgabe creates the page, and schreibe computes
 * the solution and hands it with the given values to the function for the task. Those functions
 * list the given values first, with ids that make them clickable, and then either report that no
 * ellipse exists or describe it through shared helpers. Derived numbers are written without an id,
 * so what can be clicked depends on the task and not on the kind of number.
 */
#include "plane/ellipse/ausgabe.h"

#include <algorithm>
#include <span>

#include "plane/ellipse/berechnung.h"
#include "plane/ellipse/texte.h"

namespace lumarith::ellipse {
namespace {

constexpr Farbe schlicht = Farbe::underline;
constexpr Farbe gelb = Farbe::gerade1;
constexpr Farbe rot = Farbe::lot_gerade;
constexpr Farbe blau = Farbe::spurpunkt;
/// The line of a point has this height in every font.
constexpr int punktzeile = 15;

/// Which numbers in the description of an ellipse are given ones.
struct Klickbar {
    // The first of four consecutive ids, for the x and y of the centre and then a and b.
    Clickable gleichung;
    Clickable a;
    Clickable b;
    Clickable e;
};

void punkt(Page& page, const std::string& name, TPunkt2 p, Farbe farbe, const Clickable& id = {},
           int stellen = dezimalen) {
    page.line(name + punkt_text(p, id, stellen), farbe, punktzeile);
}

/// A title, and the points numbered from 1.
void punkte(Page& page, const std::string& titel, const std::string& name, std::span<const TPunkt2> alle,
            Farbe farbe) {
    page.text(titel, farbe);
    // The decimals are chosen once from all the points, so that the list has one precision
    // throughout.
    const int stellen = stellen_fuer_verschiedene(alle);
    int nummer = 0;
    for (const TPunkt2 p : alle) {
        punkt(page, name + std::to_string(++nummer), p, farbe, {}, stellen);
    }
}

// Closes a section with a last line and the rule. It returns nothing, which lets callers leave
// with it in a single return statement.
void abschluss(Page& page, const std::string& text, Farbe farbe = schlicht) {
    page.text(text, farbe);
    page.underline();
}

void ausgabe_beruehrpunkt(Page& page, TPunkt2 b, Farbe farbe = rot) {
    page.text("Berührpunkt:", farbe);
    punkt(page, "B", b, farbe);
    page.underline();
}

void ausgabe_brennpunkte(Page& page, const Ellipse& e) {
    punkte(page, "Brennpunkte:", "F", brennpunkte(e), blau);
    page.underline();
}

void ausgabe_ellipse(Page& page, const Ellipse& e, const Clickable& id, Farbe farbe = gelb) {
    const Text x(klammer('x', e.m.x), id);
    const Text y(klammer('y', e.m.y), id + 1);
    const Text a = zahl_text(e.a, id + 2);
    const Text b = zahl_text(e.b, id + 3);
    // However long a is, it must not run into b.
    const int luecke = std::max(x.length() + 3 - a.length(), 1);
    page.text("Ellipse E:", farbe);
    // The exponents get a line of their own above the terms, padded by the length of the term that
    // each one follows.
    page.text(linie(x.length()) + "2  " + linie(y.length()) + "2", farbe);
    page.text(x + "   " + y, farbe);
    page.text(bruchstriche(x.str(), y.str()), farbe);
    page.text(linie(a.length() + 1) + "2" + linie(luecke + b.length()) + "2", farbe);
    page.text(" " + a + linie(luecke) + b, farbe);
    // Covers the five lines of the formula, from the exponents to a and b, but not the title. The
    // number has to change with the layout.
    page.keep_together(5);
    page.underline();
}

void ausgabe_ellipse_ab(Page& page, const Ellipse& e, const Klickbar& ids = {}) {
    // Writes the headings for given values and results itself, so a caller that has no other given
    // values need not add them.
    page.geg();
    ausgabe_ellipse(page, e, ids.gleichung);
    // Foci, vertices and eccentricity are computed below, so an impossible ellipse has to leave
    // here. Its equation still shows the numbers that were entered.
    if (!e.moeglich()) {
        return abschluss(page, ellipse_unmoeglich, gelb);
    }
    page.erg();
    page.text("Ellipsenparameter:");
    // a and b get opposite arguments, so the two lines never name the same axis. Which one a
    // belongs to depends on whether the ellipse is upright.
    page.text(halbachse(!e.stehend()) + " a=" + zahl_text(e.a, ids.a), gelb);
    page.text(halbachse(e.stehend()) + " b=" + zahl_text(e.b, ids.b), gelb);
    page.text("Exzentrizität:e=" + zahl_text(exzentr(e), ids.e), gelb);
    page.underline();
    page.text("Mittelpunkt:", blau);
    punkt(page, "M", e.m, blau);
    page.underline();
    ausgabe_brennpunkte(page, e);
    punkte(page, "Scheitel:", "S", scheitel(e), gelb);
    page.underline();
}

void ausgabe_loesung(Page& page, const Ellipse& e, const Klickbar& ids = {}) {
    ausgabe_ellipse_ab(page, e, ids);
    // ausgabe_ellipse_ab has already ended with a rule, so this second one sets the solution off
    // from what follows.
    page.underline();
}

void ausgabe_durch_punkt(Page& page, const Loesung& e, TPunkt2 p, const Klickbar& ids = {}) {
    if (!e) {
        return abschluss(page, ellipse_unmoeglich);
    }
    ausgabe_loesung(page, *e, ids);
    page.text("Tangente im Punkt:", rot);
    // The given point lies on the solution, so the tangent there needs no search for a point of
    // contact, and p itself is listed as that point.
    page.text("t:" + geraden_text(e_tangente(*e, p)), rot);
    ausgabe_beruehrpunkt(page, p);
}

void ausgabe_ellipse_ep(Page& page, const Loesung& e, const Gegeben& geg) {
    page.text("Ellipse aus Exzentrizität und Punkt", gelb);
    page.text("Exztr. e = " + zahl_text(geg.e, NumberId(Objekt::e)), gelb);
    punkt(page, "P", geg.p, gelb, NumberId(Objekt::p));
    page.underline();
    // The eccentricity appears again among the results under the same id, so it can be clicked in
    // both places.
    ausgabe_durch_punkt(page, e, geg.p, {.e = NumberId(Objekt::e)});
}

void ausgabe_ellipse_mpq(Page& page, const Loesung& e, const Gegeben& geg) {
    page.text("Ellipse aus M u. 2 Punkten:");
    punkt(page, "M", geg.e1.m, schlicht, NumberId(Objekt::m));
    punkt(page, "P", geg.p, schlicht, NumberId(Objekt::p));
    punkt(page, "Q", geg.q, schlicht, NumberId(Objekt::q));
    page.underline();
    // The given points are already on the page at this point, so they can still be clicked when no
    // ellipse passes through them.
    if (!e) {
        return abschluss(page, ellipse_unmoeglich);
    }
    page.erg();
    ausgabe_loesung(page, *e);
    page.text("Tangente in P:", rot);
    abschluss(page, "tp:" + geraden_text(e_tangente(*e, geg.p), "x = "), rot);
    page.text("Tangente in Q:");
    abschluss(page, "tq:" + geraden_text(e_tangente(*e, geg.q), "x = "));
}

void ausgabe_ellipse_fp(Page& page, const Loesung& e, const Gegeben& geg) {
    page.text("Ellipse aus Brennpunkt und Punkt");
    punkt(page, "F1", geg.f1, schlicht, NumberId(Objekt::f1));
    punkt(page, "F2", geg.f2, schlicht, NumberId(Objekt::f2));
    punkt(page, " P", geg.p, schlicht, NumberId(Objekt::p));
    page.underline();
    // Written before the solution is known to exist, so the heading stands above the message about
    // an impossible ellipse as well.
    page.erg();
    ausgabe_durch_punkt(page, e, geg.p);
}

void ausgabe_ellipse_ftp(Page& page, const Loesung& e, const Gegeben& geg) {
    page.text("Ellipse aus F1, Tangente, Pkt:", gelb);
    punkt(page, "F", geg.f1, gelb, NumberId(Objekt::f1));
    page.text("Tangente:", rot);
    page.text("t:" + geraden_text(geg.g), rot);
    // The given point P is where the tangent touches, so it appears under the letter B but keeps
    // the id of P.
    punkt(page, "B", geg.p, rot, NumberId(Objekt::p));
    page.underline();
    if (!e) {
        return abschluss(page, "Exakte Ellipse unmöglich !", gelb);
    }
    ausgabe_loesung(page, *e);
}

void ausgabe_ellipse_ft(Page& page, const Loesung& e, const Gegeben& geg) {
    page.text("Ellipse aus Brennpunkt u.Tangente:");
    punkt(page, "F", geg.f1, blau, NumberId(Objekt::f1));
    page.text("Tangente:", rot);
    abschluss(page, "t:" + geraden_text(geg.g), rot);
    if (!e) {
        return abschluss(page, ellipse_unmoeglich);
    }
    ausgabe_loesung(page, *e);
    // Here the point of contact is not given and has to be found from the solution and the line,
    // which is possible only after the check above.
    ausgabe_beruehrpunkt(page, beruehrpunkt(*e, geg.g), ist_senkrecht(geg.g) ? schlicht : rot);
}

// The common end of the two tasks with a given semi-axis and a tangent. Only a was given, so b and
// the equation stay without ids.
void ausgabe_mit_halbachse(Page& page, const Loesung& e, const TGeradeXyd& t) {
    if (!e) {
        return abschluss(page, ellipse_unmoeglich, gelb);
    }
    ausgabe_loesung(page, *e, {.a = NumberId(Objekt::a)});
    ausgabe_beruehrpunkt(page, beruehrpunkt(*e, t));
}

void ausgabe_ellipse_hat(Page& page, const Loesung& e, const Gegeben& geg) {
    page.text("Ellipse aus Achse und Tangente:", gelb);
    // The label of the axis is taken from the solution, which may be empty here, since the check
    // comes later in ausgabe_mit_halbachse. The value comes from the input and is shown in either
    // case.
    page.text(gegebene_halbachse(e).kurz + " a=" + zahl_text(geg.e1.a, NumberId(Objekt::a)), gelb);
    page.underline();
    page.text("Tangente:", rot);
    abschluss(page, "t:" + geraden_text(geg.g, " x="), rot);
    ausgabe_mit_halbachse(page, e, geg.g);
}

void ausgabe_ellipse_mat(Page& page, const Loesung& e, const Gegeben& geg) {
    page.text("Ellipse aus M, a, Tangente:");
    punkt(page, "M", geg.e1.m, schlicht, NumberId(Objekt::m));
    page.text(gegebene_halbachse(e).kurz + " a=" + zahl_text(geg.e1.a, NumberId(Objekt::a)), gelb);
    abschluss(page, "t:" + geraden_text(geg.g), gelb);
    // Without a solution there is no heading for results, and the message follows the given values
    // directly.
    if (e) {
        page.erg();
    }
    ausgabe_mit_halbachse(page, e, geg.g);
}

void ausgabe_punkt_aussen(Page& page, const Ellipse& e, TPunkt2 p) {
    const auto [b1, b2] = tangenten_von(e, p);
    page.text("P liegt außerhalb der Ellipse:");
    page.text("Polare:", rot);
    // For a point outside, the equation that gives the tangent at a point of the ellipse gives the
    // polar instead, the line through both points of contact.
    page.text(tangenten_text(e_tangente(e, p)), rot);
    punkte(page, "Tangentenpunkte:", "B", std::array{b1.punkt, b2.punkt}, rot);
    page.text("Tangenten von P:", rot);
    page.text("t1:" + tangenten_text(b1.tangente, " x = "), rot);
    abschluss(page, "t2:" + tangenten_text(b2.tangente, " x = "), rot);
}

void ausgabe_ellipse_punkt(Page& page, const Ellipse& e, TPunkt2 p) {
    ausgabe_ellipse(page, e, NumberId(Objekt::e1));
    punkt(page, "P", p, rot, NumberId(Objekt::p));
    page.underline();
    // The position of P is examined only for an ellipse that exists. The equation and P are
    // printed before, so their numbers remain clickable.
    if (!e.moeglich()) {
        return abschluss(page, ellipse_unmoeglich, gelb);
    }
    // The three cases all return, and the rule at the end of the section is written by each branch
    // through abschluss.
    switch (lage_ellipse_punkt(e, p)) {
        case PunktLage::innen: return abschluss(page, "P innerhalb Ellipse:");
        case PunktLage::aussen: return ausgabe_punkt_aussen(page, e, p);
        case PunktLage::auf:
            page.text("P liegt auf der Ellipse:");
            page.text("Tangente:", rot);
            return abschluss(page, tangenten_text(e_tangente(e, p)), rot);
    }
}

void ausgabe_schnitt(Page& page, const Ellipse& e, const TGeradeXyd& g) {
    const auto [lage, b] = schnitt_ellipse_gerade(e, g);
    const Farbe titel = ist_senkrecht(g) ? schlicht : rot;
    if (lage == GeradenLage::passante) {
        page.text("g außerhalb Ellipse:");
    } else if (lage == GeradenLage::tangente) {
        page.text("g ist Tangente:", titel);
        // A tangent has a single point of contact, which is read from the first entry alone.
        punkt(page, "Berührpunkt: B", b[0], rot);
    } else {
        page.text("Schnittpunkte: g mit E", titel);
        // Both points share their decimals, which are chosen from the pair.
        const int stellen = stellen_fuer_verschiedene(b);
        punkt(page, "B1", b[0], rot, {}, stellen);
        punkt(page, "B2", b[1], rot, {}, stellen);
    }
    page.underline();
}

void ausgabe_ellipse_gerade(Page& page, const Ellipse& e, const TGeradeXyd& g) {
    ausgabe_ellipse(page, e, NumberId(Objekt::e1));
    if (!e.moeglich()) {
        return abschluss(page, ellipse_unmoeglich, gelb);
    }
    ausgabe_brennpunkte(page, e);
    page.text("Gerade g:", rot);
    // Without a normal the coefficients describe no line, so the section ends after its heading,
    // with neither an equation nor an intersection.
    if (hat_normale(g)) {
        abschluss(page, "g:" + geraden_text(g), rot);
        page.erg();
        ausgabe_schnitt(page, e, g);
    }
}

void ausgabe_ellipse_ellipse(Page& page, const Loesung& e, const Gegeben& geg) {
    page.text("Zwei Ellipsen:");
    ausgabe_ellipse(page, geg.e1, NumberId(Objekt::e1));
    ausgabe_ellipse(page, geg.e2, NumberId(Objekt::e2), Farbe::gerade2);
    page.erg();
    // Both ellipses have been printed from the given values by now, so an impossible one can still
    // be corrected by clicking its numbers.
    if (!e) {
        abschluss(page, ellipse_unmoeglich, gelb);
    } else if (const auto schnitt = lage_ellipse_ellipse(*e, geg.e2)) {
        punkte(page, "Schnittpunkte:", "B", *schnitt, rot);
        page.underline();
    }
}

void schreibe(Page& page, Aufgabe aufgabe, const Gegeben& geg) {
    using enum Aufgabe;
    // Handled before the switch because ausgabe_ellipse_ab writes the heading for given values
    // itself, and because this task shows geg.e1 directly without computing a solution.
    if (aufgabe == ellipse_mab_zeichnen) {
        const NumberId id(Objekt::e1);
        // a and b get the ids they already have in the equation, first + 2 and first + 3, so a
        // click in either place refers to the same number.
        return ausgabe_ellipse_ab(page, geg.e1, {.gleichung = id, .a = id + 2, .b = id + 3});
    }
    const Loesung e = berechne_ellipse(aufgabe, geg);
    page.geg();
    switch (aufgabe) {
        case ellipse_ep_zeichnen: return ausgabe_ellipse_ep(page, e, geg);
        case ellipse_mpq_zeichnen: return ausgabe_ellipse_mpq(page, e, geg);
        case ellipse_fp_zeichnen: return ausgabe_ellipse_fp(page, e, geg);
        case ellipse_ftp_zeichnen: return ausgabe_ellipse_ftp(page, e, geg);
        case ellipse_ft_zeichnen: return ausgabe_ellipse_ft(page, e, geg);
        case ellipse_hat_zeichnen: return ausgabe_ellipse_hat(page, e, geg);
        case ellipse_mat_zeichnen: return ausgabe_ellipse_mat(page, e, geg);
        case ellipse_punkt_zeichnen: return ausgabe_ellipse_punkt(page, geg.e1, geg.p);
        case ellipse_gerade_zeichnen: return ausgabe_ellipse_gerade(page, geg.e1, geg.g);
        // Tasks without a case above are treated as two ellipses, so a new one needs its own case
        // before this.
        default: return ausgabe_ellipse_ellipse(page, e, geg);
    }
}

}  // namespace

Page ausgabe(Aufgabe aufgabe, const Gegeben& gegeben, int font_height) {
    Page page = Page::auswertung(font_height);
    schreibe(page, aufgabe, gegeben);
    return page;
}

}  // namespace lumarith::ellipse
