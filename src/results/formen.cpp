/*
 * Turns points, vectors, lines, planes and spheres into labelled rows for an Ausgabe. A role marks
 * a given object: its numbers then get ids that count through the object's values, the first
 * column from 0, what follows it from 3, a third column from 6. Without a role the same functions
 * write plain results.
 */
#include "results/formen.h"

#include <array>

#include "core/lesbar.h"

namespace lumarith::auswertung {
namespace {

/// The number with that index among the `zahlen` of a given object.
Clickable id(Gegeben rolle, int index = 0) {
    return rolle ? Clickable(NumberId(*rolle, index)) : std::nullopt;
}

void gleichung(Ausgabe aus, const Wortlaut& label, const TVstr& inhalt, Farbe farbe) {
    aus.formel(label, inhalt, farbe);
    aus.im_bericht().line_feed();
}

}  // namespace

void punkt_ausgeben(Ausgabe aus, const Wortlaut& label, const Vektor& p, Farbe farbe, Gegeben rolle) {
    aus.zeile(label, punkt_text(p, id(rolle)), farbe);
}

void vektor_ausgeben(Ausgabe aus, const Wortlaut& label, const Vektor& v, Farbe farbe, Gegeben rolle) {
    aus.formel(label, spalte(v, id(rolle)), farbe);
}

void gerade_ausgeben(Ausgabe aus, const Wortlaut& label, const Gerade& g, Farbe farbe, Gegeben rolle) {
    // A given direction is shown just as it is stored, since its numbers can be clicked; a
    // computed one goes through lesbare_richtung first.
    const Vektor richtung = rolle ? g.a : lesbare_richtung(g.a);
    gleichung(aus, label, spalte(g.p, id(rolle)) + " + r" + spalte(richtung, id(rolle, 3)), farbe);
}

void ebene_nf_ausgeben(Ausgabe aus, const Wortlaut& label, const Ebene& e, Farbe farbe, Gegeben rolle) {
    const TVstr n = spalte(e.n(), id(rolle));
    const Text d = zahl_text(e.d(), id(rolle, 3));
    // The targets differ in the blanks before the equals sign. Each of the two calls reaches one
    // target, so the report still gets a single empty line.
    gleichung(aus.im_fenster(), label, n + "x  =  " + d, farbe);
    gleichung(aus.im_bericht(), label, n + "x =  " + d, farbe);
}

void ebene_pf_ausgeben(Ausgabe aus, const Wortlaut& label, const Ebene& e, Farbe farbe, Gegeben rolle) {
    const TVstr form =
        spalte(e.p(), id(rolle)) + "+ t" + spalte(e.a(), id(rolle, 3)) + "+ s" + spalte(e.b(), id(rolle, 6));
    gleichung(aus, label, form, farbe);
}

void kugel_m_ausgeben(Ausgabe aus, const Wortlaut& label, const Kugel& k, Farbe farbe, Gegeben rolle) {
    const TVstr betrag = in_strichen("x-" + spalte(k.m(), id(rolle)));
    // The radius is not multiplied out: for r = 4 the clickable number is 4, not 16.
    gleichung(aus, label, betrag + TVstr{"2", " = "} + zahl_text(k.r(), id(rolle, 3)) + TVstr{"2"}, farbe);
}

void kugel_v_ausgeben(Ausgabe aus, const Wortlaut& label, const Kugel& k, Farbe farbe, Gegeben rolle) {
    // Reads as x² - v·x = d. A sphere with centre (1,0,0) and radius 2 has v = (2,0,0) and d = 4 -
    // 1 = 3.
    const TVstr links = TVstr{" 2", "x -"} + spalte(k.v(), id(rolle)) + "x";
    gleichung(aus, label, links + " = " + zahl_text(k.d(), id(rolle, 3)), farbe);
}

// anzahl must not exceed 4, as it indexes four points, roles and letters unchecked. A value of 2
// writes P and Q, 0 writes nothing.
void gegebene_punkte(Ausgabe aus, const Objekte& o, int anzahl, Farbe farbe, const std::string& einzug) {
    const std::array punkte{o.p, o.q, o.r, o.s};
    constexpr std::array rollen{Rolle::p, Rolle::q, Rolle::r, Rolle::s};
    for (int i = 0; i < anzahl; ++i) {
        punkt_ausgeben(aus, einzug + "PQRS"[i], punkte[i], farbe, rollen[i]);
    }
}

void gegebene_ebene(Ausgabe aus, const Objekte& o, const Wortlaut& label_pf, Farbe farbe) {
    ebene_nf_ausgeben(aus, "Ebene E: ", o.e1, farbe, Rolle::e1_nf);
    ebene_pf_ausgeben(aus, label_pf, o.e1, farbe, Rolle::e1_pf);
}

void gegebene_kugel(Ausgabe aus, const Objekte& o) {
    kugel_m_ausgeben(aus, "Kugel K: ", o.k1, Farbe::kugel1, Rolle::k1_m);
    kugel_v_ausgeben(aus, "Kugel K: ", o.k1, Farbe::kugel1, Rolle::k1_v);
}

void ergebnisse_beginnen(Ausgabe aus) {
    aus.underline();
    aus.erg();
}

}  // namespace lumarith::auswertung
