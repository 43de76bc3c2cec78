/*
 * Writes the sections for a single point, a segment and the tasks built around lines. The given
 * objects come first with their roles, then a rule, then the results. Where the outcome depends on
 * position, a test such as lage_zweier_geraden or punkt_auf_gerade picks the helper, and the
 * helper relies on that choice without testing again.
 */
#include "core/abstand.h"
#include "core/kandidaten.h"
#include "core/transversale.h"
#include "core/winkel.h"
#include "results/abschnitte.h"
#include "results/bloecke.h"
#include "results/formen.h"
#include "results/transversalensatz.h"

namespace lumarith::auswertung {
namespace {

// Expects v not to be the zero vector, which has no direction to measure; both callers test that
// first. For v = (0,0,2) Alpha and Beta are right angles and Gamma is 0.
void richtungswinkel(Ausgabe aus, const Vektor& v, const std::string& wozu, Farbe farbe) {
    aus.zahl(" (x-" + wozu + "): Alpha=", winkel(v, achsenvektor(Achse::x)), farbe);
    aus.zahl(" (y-" + wozu + "): Beta =", winkel(v, achsenvektor(Achse::y)), farbe);
    aus.zahl(" (z-" + wozu + "): Gamma=", winkel(v, achsenvektor(Achse::z)), farbe);
}

// Either block may be switched off; the closing empty line comes regardless and keeps the results
// of g1 and g2 apart.
void spuren(Ausgabe aus, const Optionen& optionen, const std::string& name, const Gerade& g) {
    const std::string titel = "Spurpunkte von " + name + ":";
    spurpunkte_ausgeben(aus, optionen, {titel, " " + titel}, g);
    projektionsgeraden_ausgeben(aus, optionen, "Projektionsgeraden von " + name + ":", g);
    aus.line_feed();
}

void schneidende_geraden(Ausgabe aus, const Gerade& g, const Gerade& h) {
    aus.text(" g1 und g2 scheiden sich !");
    punkt_ausgeben(aus, " Schnittpunkt: S", schnittpunkt_zweier_geraden(g, h), Farbe::lot_gerade);
    aus.underline();
    aus.zahl({"Schnittwinkel: ß = ", " Schnittwinkel: ß = "}, winkel_gerade_gerade(g, h));
}

// The common perpendicular starts at F1 on g1 and runs along n to F2 on g2. For the x axis and a
// line through (0,0,4) along y, F1 is (0,0,0), F2 is (0,0,4) and the distance is 4.
void windschiefe_geraden(Ausgabe aus, const Gerade& g, const Gerade& h) {
    const auto [n, f1, f2] = gemeinsame_lotgerade(g, h);
    aus.text(" g1 und g2 sind winschief !");
    aus.text(" Gemeinsame Lotgerade:");
    gerade_ausgeben(aus, " l:x=", {f1, n}, Farbe::lot_gerade);
    aus.line_feed();
    aus.text(" Lotfußpunkte:");
    punkt_ausgeben(aus, " F1", f1, Farbe::lot_gerade);
    punkt_ausgeben(aus, " F2", f2, Farbe::lot_gerade);
    aus.zahl(" Abstand: d(g1,g2)=", abstand_gerade_gerade(g, h), Farbe::lot_gerade);
}

// Parallel lines have infinitely many common perpendiculars, so no single one is written, just the
// distance.
void parallele_geraden(Ausgabe aus, const Gerade& g, const Gerade& h) {
    aus.text(" g1 und g2 sind parallel !");
    aus.zahl(" Abstand: d(g1,g2)=", abstand_gerade_gerade(g, h), Farbe::lot_gerade);
}

// Shared by the two tasks with one line and one point, so that their given part and its roles stay
// alike.
void gerade_und_punkt(Ausgabe aus, const Objekte& o) {
    gerade_ausgeben(aus, "Gerade g: x = ", o.g1, Farbe::gerade1, Rolle::g1);
    gegebene_punkte(aus, o, 1, Farbe::gerade2);
    ergebnisse_beginnen(aus);
}

// The perpendicular must have its foot as support point, because lot.p is written as F. For g on
// the x axis and P(2,3,0), F is (2,0,0), the distance is 3 and P` is (2,-3,0).
void punkt_neben_gerade(Ausgabe aus, const Gerade& g, const Vektor& p) {
    const Gerade lot = lot_gerade_gerade_punkt(g, p);
    aus.text(" P liegt nicht auf g !");
    aus.zahl(" Abstand: d(P,g)=", abstand_gerade_punkt(g, p), Farbe::lot_gerade);
    aus.line_feed();
    aus.text(" Lotgerade von P auf g:");
    gerade_ausgeben(aus, " l: x=", lot, Farbe::red);
    aus.line_feed();
    aus.text(" Fußpunkt von P auf g:");
    punkt_ausgeben(aus, " F", lot.p, Farbe::lot_gerade);
    aus.line_feed();
    aus.text(" Spiegelpunkt P`:");
    punkt_ausgeben(aus, " P`", spiegel_punkt_gerade_punkt(g, p), Farbe::gerade2);
}

// Copes with partial results: F2 may be written by itself, while F1 appears just together with the
// common line. If transversalensatz has no sentence for the case, a neutral heading takes its
// place.
void transversale(Ausgabe aus, const Transversale& t) {
    aus.text(transversalensatz(t).value_or("Fußpunkte auf g1 und g2"));
    if (t.f2) {
        punkt_ausgeben(aus, "F2", *t.f2, Farbe::spurpunkt);
    }
    if (t.gerade && t.f1) {
        punkt_ausgeben(aus, "F1", *t.f1, Farbe::spurpunkt);
        aus.underline();
        aus.text("Gemeinsame Gerade von P aus:");
        gerade_ausgeben(aus, {"l: x = ", " l: x = "}, *t.gerade, Farbe::lot_gerade);
    }
    aus.underline();
}

}  // namespace

void ausgabe_punkt(Ausgabe aus, const Zustand& z) {
    const Vektor& p = z.objekte.p;
    gegebene_punkte(aus, z.objekte, 1, Farbe::spurpunkt);
    ergebnisse_beginnen(aus);
    aus.zahl("Abstand OP: d = ", abstand_pp(p, ursprung), Farbe::gerade2);
    // At the origin the distance is 0 and there is no direction, so the heading and the angles are
    // both left out.
    if (!ist_nullvektor(p)) {
        aus.text("Winkel zu den Achsen:");
        richtungswinkel(aus, p, "Achse", Farbe::gerade2);
    }
    aus.underline();
}

void ausgabe_strecke(Ausgabe aus, const Zustand& z) {
    const Objekte& o = z.objekte;
    gegebene_punkte(aus, o, 2, Farbe::gerade1);
    ergebnisse_beginnen(aus);
    punkt_ausgeben(aus, "M", mittelpunkt(o.p, o.q), Farbe::gerade1);
    aus.line_feed();
    aus.text("Streckenlänge:");
    aus.zahl(" Abstand PQ: d = ", abstand_pp(o.p, o.q), Farbe::gerade1);
    aus.line_feed();
    aus.text("Steigungswinkel:");
    // If P equals Q the segment has no direction; the angles are left out and the heading stands
    // alone.
    if (!ist_nullvektor(o.q - o.p)) {
        richtungswinkel(aus, o.q - o.p, "Richt.", Farbe::gerade1);
    }
    aus.underline();
}

void ausgabe_gerade(Ausgabe aus, const Zustand& z) {
    const Gerade& g = z.objekte.g1;
    gerade_ausgeben(aus, "Gerade: x = ", g, Farbe::gerade1, Rolle::g1);
    ergebnisse_beginnen(aus);
    spurpunkte_ausgeben(aus, z.optionen, {"Spurpunkte von g:", " Spurpunkte von g:"}, g);
    aus.im_bericht().line_feed();
    projektionsgeraden_ausgeben(aus, z.optionen, {"Projektionsgeraden von g:", " Projektionsgeraden von g:"},
                                g);
    aus.underline();
}

void ausgabe_gerade_gerade(Ausgabe aus, const Zustand& z) {
    const Objekte& o = z.objekte;
    gerade_ausgeben(aus, "Gerade g1: x = ", o.g1, Farbe::gerade1, Rolle::g1);
    gerade_ausgeben(aus, "Gerade g2: x = ", o.g2, Farbe::gerade2, Rolle::g2);
    ergebnisse_beginnen(aus);
    spuren(aus, z.optionen, "g1", o.g1);
    spuren(aus, z.optionen, "g2", o.g2);
    // There is no default, so a further GeradenLage value would pass without a sentence until it
    // gets a case here.
    switch (lage_zweier_geraden(o.g1, o.g2)) {
        case GeradenLage::schneidend: schneidende_geraden(aus, o.g1, o.g2); break;
        case GeradenLage::windschief: windschiefe_geraden(aus, o.g1, o.g2); break;
        case GeradenLage::parallel: parallele_geraden(aus, o.g1, o.g2); break;
        case GeradenLage::identisch: aus.text(" g1 und g2 sind gleich !"); break;
    }
    aus.underline();
}

void ausgabe_gerade_punkt(Ausgabe aus, const Zustand& z) {
    const Objekte& o = z.objekte;
    gerade_und_punkt(aus, o);
    spurpunkte_ausgeben(aus, z.optionen, "Spurpunkte von g:", o.g1);
    projektionsgeraden_ausgeben(aus, z.optionen, "Projektionsgeraden von g:", o.g1);
    aus.line_feed();
    // On g, the foot and the mirror point would both be P itself, so one sentence is enough.
    if (punkt_auf_gerade(o.g1, o.p)) {
        aus.text(" P liegt auf g !");
    } else {
        punkt_neben_gerade(aus, o.g1, o.p);
    }
    aus.underline();
}

void ausgabe_punkt_auf_gerade(Ausgabe aus, const Zustand& z) {
    const Objekte& o = z.objekte;
    gerade_und_punkt(aus, o);
    aus.text({"Mögliche Punkte auf g !", " Mögliche Punkte auf der Geraden g !"});
    z_punkte_ausgeben(aus, moegliche_punkte(o.g1, o.p));
    aus.im_bericht().underline();
    aus.im_bericht().line_feed();
}

void ausgabe_punkt_gerade_gerade(Ausgabe aus, const Zustand& z) {
    const Objekte& o = z.objekte;
    aus.text("Punkt-Gerade-Gerade");
    gerade_ausgeben(aus, "g1: x = ", o.g1, Farbe::gerade1, Rolle::g1);
    gerade_ausgeben(aus, "g2: x = ", o.g2, Farbe::gerade2, Rolle::g2);
    gegebene_punkte(aus, o, 1, Farbe::lot_gerade);
    // Rule and heading are separate calls because the page goes without the heading here;
    // ergebnisse_beginnen would write it to both targets.
    aus.underline();
    aus.im_bericht().erg();
    transversale(aus, bestimme_transversale(o.p, o.g1, o.g2));
    aus.text("Abstand beider Geraden:");
    // Lines that meet are 0 apart; for one line twice over the heading stands alone.
    if (lage_zweier_geraden(o.g1, o.g2) != GeradenLage::identisch) {
        aus.zahl(" d(g1,g2) = ", abstand_gerade_gerade(o.g1, o.g2));
        aus.im_fenster().underline();
    }
    aus.im_bericht().line_feed();
}

}  // namespace lumarith::auswertung
