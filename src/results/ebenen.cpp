/*
 * Writes the sections of the tasks built around planes: the given objects, then
 * ergebnisse_beginnen, then the results. The public functions take the objects from the state, and
 * where the outcome depends on position, a core function finds the case and a branch writes it. A
 * helper such as punkt_neben_ebene therefore relies on P being off the plane and does not test it
 * again. Page and report share one pass; calls through im_bericht or im_fenster fit spacing, rules
 * and a few lines to one target.
 */
#include "core/abstand.h"
#include "core/kandidaten.h"
#include "core/winkel.h"
#include "results/abschnitte.h"
#include "results/bloecke.h"
#include "results/formen.h"

namespace lumarith::auswertung {
namespace {

// The optional point s settles the first case; without it, lage tells a parallel line from one
// inside E. For E: z = 0, a line through (0,0,2) along x is parallel, and one through (0,0,0)
// along x lies in E.
void lage_der_geraden(Ausgabe aus, const Gerade& g, const Ebene& e) {
    const Wortlaut gerade{" g", " Die Gerade g"};
    const auto [lage, s] = schnitt_gerade_ebene(g, e);
    if (s) {
        aus.zeile(gerade, " scheidet E !");
        aus.text(" Schnittpunkt:");
        punkt_ausgeben(aus, " S", *s, Farbe::red);
        aus.underline();
        aus.zahl(" Schnittwinkel: ß = ", winkel_gerade_ebene(g, e));
    } else if (lage == GeradeEbeneLage::parallel) {
        aus.zeile(gerade, " ist parallel zu E !");
        // Every point of a parallel line is equally far from E, so the support point g.p will do.
        aus.zahl(" Abstand: d(g,E)=", abstand_ebene_nf_punkt(e, g.p), Farbe::lot_gerade);
    } else {
        aus.zeile(gerade, " liegt in E !");
    }
}

void spiegelgerade(Ausgabe aus, const Gerade& g, const Ebene& e) {
    aus.text(" Spiegelgerade von g an E:");
    gerade_ausgeben(aus, " g`: x = ", bestimme_spiegelgerade(g, e), Farbe::lot_gerade);
    aus.underline();
}

// The line s exists just when the planes cross. Otherwise lage separates parallel from equal
// planes, and for parallel ones any point of E2 gives the distance, here its support point.
void lage_der_ebenen(Ausgabe aus, const Ebene& e1, const Ebene& e2) {
    const auto [lage, s] = schnitt_ebene_ebene(e1, e2);
    if (s) {
        aus.text("E1 schneidet E2 !");
        aus.text("Schnittgerade:");
        gerade_ausgeben(aus, "s: x =", *s, Farbe::lot_gerade);
        aus.line_feed();
        aus.zahl("Schnittwinkel=", winkel_ebene_ebene(e1, e2), Farbe::lot_gerade);
    } else if (lage == EbenenLage::parallel) {
        aus.text("Die Ebenen sind parallel !");
        aus.zahl("Abstand: d(E1,E2)=", abstand_ebene_nf_punkt(e1, e2.p()), Farbe::lot_gerade);
    } else {
        aus.text("Die Ebenen sind gleich !");
    }
}

// Expects P off E. With E: z = 0 and P(1,2,3) the foot F is (1,2,0), the mirror point P` is
// (1,2,-3) and the distance is 3.
void punkt_neben_ebene(Ausgabe aus, const Ebene& e, const Vektor& p) {
    const Vektor f = lotfusspunkt(e, p);
    aus.text(" P liegt nicht auf E !");
    aus.im_bericht().line_feed();
    aus.text(" Spiegelpunkt von P bzgl. E:");
    punkt_ausgeben(aus, {" P`", "  P`"}, spiegel_punkt_ebene_punkt(e, p), Farbe::spurpunkt);
    aus.im_bericht().line_feed();
    aus.text(" Lotfußpunkt von P zu E:");
    punkt_ausgeben(aus, {" F", "  F"}, f, Farbe::lot_gerade);
    aus.im_bericht().line_feed();
    aus.text({" Lotgerade zu E durch PP`:", " Lotgerade zu E durch P und P`:"});
    // The normal of E is the direction of the perpendicular, so P and n fix the line; F and P` lie
    // on it too.
    gerade_ausgeben(aus, {" l:x=", "  l:x="}, {p, e.n()}, Farbe::lot_gerade);
    aus.im_fenster().line_feed();
    // F is the point of E nearest to P, so the length of PF is the distance.
    aus.im_fenster().zahl(" Abstand: d(P,E) = ", abstand_pp(f, p));
}

void zentrum_in_ebene(Ausgabe aus, const Ebene& e, const Vektor& p) {
    aus.text({"P liegt auf E !", "  Der gegebene Punkt P liegt auf E !"});
    aus.im_bericht().line_feed();
    aus.text({"Lotgerade zu E durch P:", "  Lotgerade zu E durch P:"});
    gerade_ausgeben(aus, {" l: x=", "    l: x="}, {p, e.n()}, Farbe::lot_gerade);
}

// P is the centre of symmetry here, so F is carried to the far side of P. For E: z = 0 and
// P(1,2,3), F(1,2,0) becomes F`(1,2,6), which lies on the mirror plane z = 6.
void zentrum_neben_ebene(Ausgabe aus, const Ebene& e, const Vektor& p) {
    const Vektor f = lotfusspunkt(e, p);
    aus.text({"P liegt nicht auf E !", "  Der Punkt P liegt nicht auf E !"});
    aus.text({"Lotfußpunkt von P zu E:", "  Lotfußpunkt von P zu E:"});
    punkt_ausgeben(aus, {"F", "    F"}, f, Farbe::ebene1);
    aus.im_bericht().line_feed();
    aus.text({"Lotgerade zu E durch P und F`:", "  Lotgerade zu E durch P, F und F`:"});
    gerade_ausgeben(aus, {" l:x=", "    l:x="}, {p, e.n()}, Farbe::lot_gerade);
    aus.line_feed();
    aus.zahl({"Abstand: d(P,E) = ", "  Abstand: d(P,E) = "}, abstand_pp(f, p));
    aus.line_feed();
    aus.text({"Lotfußpunkt von P auf E`:", "  Lotfußpunkt F` von P auf Spiegelebene E`:"});
    punkt_ausgeben(aus, {"F`", "    F`"}, spiegel_punkt_pp(f, p), Farbe::ebene2);
    aus.underline();
}

void spiegelebene(Ausgabe aus, const Ebene& bild) {
    aus.text({"Spiegelebene E`:", "  Spiegelebene E`:"});
    ebene_nf_ausgeben(aus, {"E`:", "    E`:"}, bild, Farbe::ebene2);
    ebene_pf_ausgeben(aus, {"E`: x=", "    E`: x="}, bild, Farbe::ebene2);
    aus.underline();
    aus.im_bericht().line_feed();
}

}  // namespace

void ausgabe_gerade_ebene(Ausgabe aus, const Zustand& z) {
    const Objekte& o = z.objekte;
    gerade_ausgeben(aus, "Gerade g: x = ", o.g1, Farbe::gerade2, Rolle::g1);
    gegebene_ebene(aus, o, {"Ebene E: x=", "Ebene E: x = "});
    ergebnisse_beginnen(aus);
    spurpunkte_ausgeben(aus, z.optionen, {"Spurpunkte von g:", " Spurpunkte von g:"}, o.g1);
    projektionsgeraden_ausgeben(aus, z.optionen, {"Projektionsgeraden von g:", " Projektionsgeraden von g:"},
                                o.g1);
    aus.line_feed();
    alle_spurgeraden_ausgeben(aus, z.optionen, o.e1, {"Spurgeraden von E:", " Spurgeraden von E:"},
                              "Koordinatenschnittpunkte von E");
    lage_der_geraden(aus, o.g1, o.e1);
    aus.underline();
    // With the option off a report still gets the mirror line. On the page im_bericht then leaves
    // no target, so the whole call writes nothing.
    spiegelgerade(z.optionen.spiegelgerade_zeigen ? aus : aus.im_bericht(), o.g1, o.e1);
    quaderschnittpunkte_ausgeben(aus, z);
    // The box block ends with a rule in the report but not on the page, so the page gets its rule
    // here. It hangs on the same option: without the block, the rule drawn further up would be
    // followed directly by a second one.
    if (z.optionen.quader_schnitte_zeigen) {
        aus.im_fenster().underline();
    }
    aus.im_bericht().line_feed();
}

void ausgabe_ebene(Ausgabe aus, const Zustand& z) {
    const Ebene& e = z.objekte.e1;
    gegebene_ebene(aus, z.objekte, {"Ebene E: x=", "Ebene E: x = "});
    ergebnisse_beginnen(aus);
    alle_spurgeraden_ausgeben(aus, z.optionen, e);
    aus.line_feed();
    aus.text("Abstand vom Ursprung:");
    aus.zahl("d(O,E)=", abstand_ebene_nf_punkt(e, ursprung), Farbe::ebene1);
    aus.line_feed();
    aus.text("Schnittwinkel mit den Achsen");
    constexpr Tripel<const char*> labels{" x-Achse: ", " y-Achse: ", " z-Achse: "};
    for (const Achse achse : achsen) {
        // Each axis is taken as a line through the origin. For E: z = 5 the x and y axes run
        // parallel to E and give 0, while the z axis meets it at a right angle.
        aus.zahl(labels[achse], winkel_gerade_ebene({ursprung, achsenvektor(achse)}, e), Farbe::ebene1);
    }
    aus.underline();
    quaderschnittpunkte_ausgeben(aus, z);
    aus.im_bericht().line_feed();
}

void ausgabe_ebene_ebene(Ausgabe aus, const Zustand& z) {
    const Objekte& o = z.objekte;
    // gegebene_ebene is tied to e1 and the label E, so with two planes each form is written by its
    // own call. The four roles keep the clickable numbers of E1 and E2 apart.
    ebene_nf_ausgeben(aus, "Ebene E1: ", o.e1, Farbe::ebene1, Rolle::e1_nf);
    ebene_pf_ausgeben(aus, {"Ebene E1: x=", "Ebene E1: x = "}, o.e1, Farbe::ebene1, Rolle::e1_pf);
    ebene_nf_ausgeben(aus, "Ebene E2: ", o.e2, Farbe::ebene2, Rolle::e2_nf);
    ebene_pf_ausgeben(aus, {"Ebene E2: x=", "Ebene E2: x = "}, o.e2, Farbe::ebene2, Rolle::e2_pf);
    ergebnisse_beginnen(aus);
    alle_spurgeraden_ausgeben(aus, z.optionen, o.e1,
                              "Spurgeraden von E1:", "Koordinatenschnittpunkte von E1:");
    aus.line_feed();
    alle_spurgeraden_ausgeben(aus, z.optionen, o.e2,
                              "Spurgeraden von E2:", "Koordinatenschnittpunkte von E2:", Farbe::spurgerade2);
    aus.line_feed();
    lage_der_ebenen(aus, o.e1, o.e2);
    aus.im_fenster().underline();
}

void ausgabe_ebene_punkt(Ausgabe aus, const Zustand& z) {
    const Objekte& o = z.objekte;
    gegebene_ebene(aus, o, {"Ebene E:  x=", "Ebene E: x = "});
    gegebene_punkte(aus, o, 1, Farbe::ebene2);
    ergebnisse_beginnen(aus);
    alle_spurgeraden_ausgeben(aus, z.optionen, o.e1);
    aus.line_feed();
    if (lage_ebene_punkt(o.e1, o.p) == EbenePunktLage::in_ebene) {
        aus.text(" P liegt auf E !");
        aus.text(" Lotgerade zu E durch P:");
        gerade_ausgeben(aus, {" l: x=", "  l: x="}, {o.p, o.e1.n()}, Farbe::red);
    } else {
        punkt_neben_ebene(aus, o.e1, o.p);
    }
    aus.underline();
    quaderschnittpunkte_ausgeben(aus, z);
    aus.underline();
    aus.im_bericht().line_feed();
}

void ausgabe_sym_ebene_punkt(Ausgabe aus, const Zustand& z) {
    const Objekte& o = z.objekte;
    gegebene_ebene(aus, o, {"Ebene E:  x=", "Ebene E: x = "});
    gegebene_punkte(aus, o, 1, Farbe::lot_gerade);
    ergebnisse_beginnen(aus);
    aus.im_bericht().line_feed();
    // If P lies on E, reflection in P maps E onto itself, so no mirror plane is written.
    if (lage_ebene_punkt(o.e1, o.p) == EbenePunktLage::in_ebene) {
        zentrum_in_ebene(aus, o.e1, o.p);
    } else {
        zentrum_neben_ebene(aus, o.e1, o.p);
        spiegelebene(aus, symmetrische_ebene(o.e1, o.p));
    }
}

void ausgabe_punkt_auf_ebene(Ausgabe aus, const Zustand& z) {
    const Objekte& o = z.objekte;
    gegebene_ebene(aus, o, {"Ebene E:  x=", "Ebene E: x ="});
    gegebene_punkte(aus, o, 1, Farbe::ebene2);
    ergebnisse_beginnen(aus);
    aus.text({"Mögliche Punkte auf der Ebene !", " Mögliche Punkte auf der Ebene E !"});
    // An empty list of candidates leaves just the heading.
    z_punkte_ausgeben(aus, moegliche_punkte(o.e1, o.p));
    aus.im_bericht().underline();
    aus.im_bericht().line_feed();
    quaderschnittpunkte_ausgeben(aus, z);
    aus.im_fenster().underline();
    aus.im_bericht().line_feed();
}

}  // namespace lumarith::auswertung
