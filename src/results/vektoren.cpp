/*
 * Writes the results for products of vectors, the triangle, the tetrahedron and linear dependence
 * to two outputs, a narrow pane and a report. An exported function computes or picks its operands,
 * writes what both outputs share through `aus`, and passes `aus.im_fenster()` and
 * `aus.im_bericht()` to helpers for what differs. The order of the calls is the order of the
 * lines. The state is only read.
 */
#include <array>

#include "core/inhalt.h"
#include "core/nullkombination.h"
#include "core/spuren.h"
#include "core/winkel.h"
#include "core/zahltext.h"
#include "results/abschnitte.h"
#include "results/formen.h"

// Here pane and report have little in common but the given objects, so most results have a function for each.

namespace lumarith::auswertung {
namespace {

constexpr const char* nicht_massstabstreu = "Normalenvektor nicht maßstabstreu !";

std::string betrag_text(const Vektor& v) {
    return zstr(vektor_betrag(v));
}

std::string laengen(const Vektor& p, const Vektor& q) {
    return "     |p| = " + betrag_text(p) + "     |q| = " + betrag_text(q);
}

/// "1/3" before the sum of the corners.
TVstr ein_drittel(const Objekte& o) {
    // The factor is not multiplied out: corners with the sum (3,6,9) are shown as 1/3 times
    // (3,6,9). The report appends the centroid, here (1,2,3), while the pane leaves it at this.
    return TVstr{" 1", "---", " 3"} + spalte(o.p + o.q + o.r);
}

void skalarprodukt_fenster(Ausgabe aus, const Vektor& p, const Vektor& q) {
    ergebnisse_beginnen(aus);
    aus.zahl(" Skalarprodukt = ", skalar_produkt(p, q));
    aus.underline();
    aus.text("Längen:");
    aus.zahl("|p| = ", vektor_betrag(p));
    aus.zahl("|q| = ", vektor_betrag(q));
    aus.underline();
    aus.zahl("Winkel = ", winkel_vektoren(p, q));
    aus.underline();
    aus.text("Senkrechte Projektionen:");
    // The arrow leads from the vector that is projected to the one it is projected on, so "q->p"
    // takes q as the first argument. Swapping the arguments would give a vector along q instead of
    // p.
    vektor_ausgeben(aus, "q->p = ", projektion(q, p), Farbe::ebene1);
    vektor_ausgeben(aus, "p->q = ", projektion(p, q), Farbe::ebene2);
    aus.zahl("|p->q| = ", vektor_betrag(projektion(p, q)));
    aus.zahl("|q->p| = ", vektor_betrag(projektion(q, p)));
    aus.underline();
}

void skalarprodukt_bericht(Ausgabe aus, const Vektor& p, const Vektor& q) {
    aus.erg();
    aus.zahl("    Skalarprodukt: p * q = ", skalar_produkt(p, q));
    aus.line_feed();
    aus.text("     Längen der Vektoren:");
    aus.text(laengen(p, q));
    aus.line_feed();
    aus.text("     Senkrechte. Projektionen:");
    vektor_ausgeben(aus, "     q->p = ", projektion(q, p));
    vektor_ausgeben(aus, "     p->q = ", projektion(p, q));
    aus.text("     |p->q| = " + betrag_text(projektion(p, q)) +
             "     |q->p| = " + betrag_text(projektion(q, p)));
    aus.line_feed();
}

void vektorprodukt_fenster(Ausgabe aus, const Vektor& p, const Vektor& q) {
    const Vektor n = normalen_vektor(p, q);
    aus.underline();
    vektor_ausgeben(aus, "Normale: n=", n, Farbe::spurgerade1);
    vektor_ausgeben(aus, "Einheit: ne=", einheitsvektor(n), Farbe::spurgerade2);
    aus.underline();
    aus.text("Längen:");
    aus.zahl(" |p| = ", vektor_betrag(p));
    aus.zahl(" |q| = ", vektor_betrag(q));
    // The length of the normal is the area of the parallelogram that p and q span: (2,0,0) and
    // (0,3,0) give n = (0,0,6) and 6.
    aus.text("|n| = " + betrag_text(n) + " = Fläche");
    aus.underline();
    aus.text(nicht_massstabstreu);
}

void vektorprodukt_bericht(Ausgabe aus, const Vektor& p, const Vektor& q) {
    // p and q must not be parallel, or n is the null vector and has no unit vector.
    const Vektor n = normalen_vektor(p, q);
    aus.erg();
    aus.text("     Vektorprodukt:");
    vektor_ausgeben(aus, "     Normalenvektor: n=", n);
    vektor_ausgeben(aus, "     Normalen-Einheitsvektor: ne=", einheitsvektor(n));
    aus.line_feed();
    aus.text("     Längen:");
    aus.text(laengen(p, q) + "     |n| = " + betrag_text(n) + " = Fläche");
    aus.line_feed();
}

void dreieck_fenster(Ausgabe aus, const Objekte& o) {
    ergebnisse_beginnen(aus);
    aus.zahl("Fläche: ", dreiecksflaeche(o.p, o.q, o.r));
    aus.underline();
    vektor_ausgeben(aus, "Normale: N=", dreiecksnormale(o.p, o.q, o.r), Farbe::gerade1);
    aus.text(nicht_massstabstreu);
    aus.underline();
    aus.text("Schwerpunkt S:");
    aus.formel(" s =", ein_drittel(o));
    aus.underline();
    // The plane is built from the same three corners as the area, so these must not lie on one
    // line.
    ebene_nf_ausgeben(aus, "NF (Ebene(PQR))", dreiecksebene(o.p, o.q, o.r), Farbe::lot_gerade);
    aus.underline();
}

void dreieck_bericht(Ausgabe aus, const Objekte& o) {
    aus.erg();
    aus.zahl("     Dreiecksfläche: A = ", dreiecksflaeche(o.p, o.q, o.r));
    aus.line_feed();
    vektor_ausgeben(aus, "     Normalenvektor: N=", dreiecksnormale(o.p, o.q, o.r));
    aus.line_feed();
    // Unlike the pane, the report carries the formula on to the finished centroid.
    aus.formel("     Schwerpunkt s =", ein_drittel(o) + " = " + spalte(schwer_punkt(o.p, o.q, o.r)));
    aus.line_feed();
    ebene_nf_ausgeben(aus, "     Normalenform der Ebene(PQR)", dreiecksebene(o.p, o.q, o.r));
    aus.line_feed();
}

// Takes the finished tetrahedron, as the report does, so that both show results of the same
// calculation. The 4 asks for the points P to S.
void tetraeder_fenster(Ausgabe aus, const Objekte& o, const Tetraeder& t) {
    aus.text("Tetraeder");
    gegebene_punkte(aus, o, 4, Farbe::gerade1);
    ergebnisse_beginnen(aus);
    aus.text("Grundfläche(P,Q,R):");
    aus.zahl("A = ", t.grundflaeche);
    aus.underline();
    aus.text("Dreiecksebene(P,Q,R):");
    ebene_nf_ausgeben(aus, " ", t.grundebene, Farbe::spurpunkt);
    aus.underline();
    aus.text("Lotgerade durch S:");
    // The perpendicular starts at S and has the normal of the base plane as its direction, so it
    // meets the plane in the foot H that is written next.
    gerade_ausgeben(aus, "l:x=", {o.s, t.grundebene.n()}, Farbe::lot_gerade);
    aus.underline();
    aus.text("Höhenfußpunkt von S:");
    punkt_ausgeben(aus, "H", t.hoehenfusspunkt, Farbe::lot_gerade);
    aus.underline();
    aus.zahl("Tetraederhöhe: h=", t.hoehe);
    aus.underline();
    aus.zahl("Volumen: V=", t.volumen);
    aus.underline();
}

// Puts the points where the plane meets the axes on one line, each with five blanks before it.
Text achsenpunkte_nebeneinander(const Ebene& e) {
    Text zeile;
    for (const Achse achse : achsen) {
        // An axis without a single point of intersection is left out: the plane z = 2 yields only
        // the entry for the z axis.
        if (const auto s = achsenpunkt(e, achse)) {
            const auto [x, y, z] = vekt_str(*s);
            zeile += "     " + achsenpunkt_name(achse) + "(" + x + "/" + y + "/" + z + ")";
        }
    }
    return zeile + " ";
}

void tetraeder_bericht(Ausgabe aus, const Objekte& o, const Tetraeder& t) {
    aus.text("Tetraeder durch 4 Punkte:");
    gegebene_punkte(aus, o, 4, Farbe::gerade1, "  ");
    aus.erg();
    aus.line_feed();
    ebene_nf_ausgeben(aus, "     Dreiecksebene(P,Q,R) E:", t.grundebene);
    aus.line_feed();
    aus.text("     Koordinatenschnittpunkte der Ebene:");
    aus.text(achsenpunkte_nebeneinander(t.grundebene).str());
    aus.line_feed();
    // Same line as in the pane, but here the label ends in "x" without the equals sign.
    gerade_ausgeben(aus, "     Lotgerade durch S: x", {o.s, t.grundebene.n()});
    aus.line_feed();
    punkt_ausgeben(aus, "     Höhenfußpunkt von S: H", t.hoehenfusspunkt);
    aus.line_feed();
    aus.zahl("     Grundfläche(P,Q,R) A = ", t.grundflaeche);
    aus.zahl("     Tetraederhöhe:     h = ", t.hoehe);
    aus.zahl("     Tetraedervolumen:  V = ", t.volumen);
    aus.line_feed();
    aus.line_feed();
}

/// One line of the report, two of the narrow pane.
void umbrochen(Ausgabe aus, const std::string& anfang, const Wortlaut& ende) {
    // The pane gets the beginning as a line of its own. The next call then gives it only the
    // ending, and gives the report both parts joined, so the ending for the report has to bring
    // its own blank.
    aus.im_fenster().text(anfang);
    aus.text({ende.fenster, anfang + ende.bericht});
}

/// r·a + s·b + ... = o
TVstr linearkombination(std::span<const Vektor> v, const std::vector<double>& faktoren) {
    TVstr summe;
    for (std::size_t i = 0; i < v.size(); ++i) {
        // The first factor has no sign in front unless it is negative; the later ones use the
        // signed form, which also joins the terms. The factors 2 and -1 thus read as 2a - 1b.
        // `faktoren` needs an entry for each vector.
        summe = summe + (i == 0 ? zstr(faktoren[i]) : vz_zstr(faktoren[i])) + spalte(v[i]);
    }
    return summe + "=" + spalte(ursprung);
}

// Expects at least two vectors, as the caller deals with a single one.
void abhaengigkeit(Ausgabe aus, std::span<const Vektor> v) {
    const std::string anfang = v.size() == 2 ? " Die beiden Vektoren sind" : " Die drei Vektoren sind";
    // An empty result is the verdict "independent". Otherwise the factors prove the dependence and
    // are printed below: (1,0,0) and (2,0,0) admit 2a - b = o, and so would any multiple of it.
    const auto faktoren = nullkombination(v);
    if (!faktoren) {
        umbrochen(aus, anfang, {"linear unabhängig !", " linear unabhängig !"});
        return;
    }
    // Four vectors in three dimensions are dependent whatever their numbers, so the sentence
    // states the general rule instead of a finding about these.
    if (v.size() == 4) {
        umbrochen(aus, " Vier Vektoren sind im dreidim. Vektorraum", " stets linear abhängig !");
    } else {
        umbrochen(aus, anfang, " linear abhängig !");
    }
    aus.line_feed();
    umbrochen(aus, " Mögliche, nichttriviale Darstellung", " des Nullvektors:");
    aus.formel({" ", "  "}, linearkombination(v, *faktoren));
}

/// The given vector with that index, with `vor` and `nach` around its letter.
void gegebener_vektor(Ausgabe aus, const Objekte& o, int index, const char* vor, const char* nach) {
    // The two arrays and the letters run in parallel: index 2 means the letter c, Rolle::v3 and
    // the colour lot_gerade. The index must lie between 0 and 3.
    constexpr std::array rollen{Rolle::v1, Rolle::v2, Rolle::v3, Rolle::v4};
    constexpr std::array farben{Farbe::gerade1, Farbe::gerade2, Farbe::lot_gerade, Farbe::spurpunkt};
    vektor_ausgeben(aus, std::string(vor) + "abcd"[index] + nach, o.v[index], farben[index], rollen[index]);
}

}  // namespace

void ausgabe_skalar_produkt(Ausgabe aus, const Zustand& z) {
    const Vektor& p = z.objekte.v[0];
    const Vektor& q = z.objekte.v[1];
    // Where two texts stand in braces, the first is for the pane and the second for the report.
    aus.text({"Skalarprodukt:", "Zwei Vektoren:"});
    vektor_ausgeben(aus, {"Vektor p=", "Vektor p = "}, p, Farbe::gerade1, Rolle::v1);
    vektor_ausgeben(aus, {"Vektor q=", "Vektor q = "}, q, Farbe::gerade2, Rolle::v2);
    skalarprodukt_fenster(aus.im_fenster(), p, q);
    skalarprodukt_bericht(aus.im_bericht(), p, q);
}

void ausgabe_vektor_produkt(Ausgabe aus, const Zustand& z) {
    const Vektor& p = z.objekte.v[0];
    const Vektor& q = z.objekte.v[1];
    aus.text({"Vektorprodukt:", "Zwei Vektoren:"});
    vektor_ausgeben(aus, "Vektor p=", p, Farbe::ebene1, Rolle::v1);
    vektor_ausgeben(aus, "Vektor q=", q, Farbe::ebene2, Rolle::v2);
    vektorprodukt_fenster(aus.im_fenster(), p, q);
    vektorprodukt_bericht(aus.im_bericht(), p, q);
}

void ausgabe_spat_daten(Ausgabe aus, const Zustand& z) {
    const Objekte& o = z.objekte;
    aus.text({"Spat aus 3 Vektoren:", "Spat aus drei Vektoren:"});
    // The triple product uses three vectors, whatever `anz_vekt` says.
    for (int i = 0; i < 3; ++i) {
        gegebener_vektor(aus, o, i, "Vektor ", "=");
    }
    aus.im_fenster().underline();
    aus.erg();
    aus.im_bericht().text("     Spat aus 3 Vektoren:");
    // One call serves both outputs, as only the label differs. The rules for the pane and the line
    // feeds for the report are sent separately.
    aus.zahl({"Volumen des Spats: ", "     Volumen: "}, spatvolumen(o.v[0], o.v[1], o.v[2]));
    aus.im_fenster().underline();
    aus.im_bericht().line_feed();
}

void ausgabe_dreiecksdaten(Ausgabe aus, const Zustand& z) {
    aus.text({"Dreiecksfläche:", "Drei Dreieckspunkte:"});
    gegebene_punkte(aus, z.objekte, 3, Farbe::gerade1);
    dreieck_fenster(aus.im_fenster(), z.objekte);
    dreieck_bericht(aus.im_bericht(), z.objekte);
}

void ausgabe_tetraeder(Ausgabe aus, const Zustand& z) {
    const Objekte& o = z.objekte;
    // Computed once and handed to both outputs.
    const Tetraeder tetraeder = berechne_tetraeder(o.p, o.q, o.r, o.s);
    tetraeder_fenster(aus.im_fenster(), o, tetraeder);
    tetraeder_bericht(aus.im_bericht(), o, tetraeder);
}

void ausgabe_lin_abh(Ausgabe aus, const Zustand& z) {
    const Objekte& o = z.objekte;
    // `anz_vekt` must not exceed 4, since letters, roles and colours exist for four vectors only.
    for (int i = 0; i < o.anz_vekt; ++i) {
        gegebener_vektor(aus, o, i, "", " = ");
        aus.im_bericht().line_feed();
    }
    aus.im_fenster().underline();
    aus.erg();
    // The sentences about dependence speak of two or more vectors, so a single one gets a notice
    // instead.
    if (o.anz_vekt == 1) {
        aus.text(" Sie haben nur einen Vektor eingegeben !");
    } else {
        // Only the first `anz_vekt` entries take part. Passing the whole array would let vectors
        // decide that are not shown above.
        abhaengigkeit(aus, std::span(o.v).first(o.anz_vekt));
    }
    aus.im_fenster().underline();
}

}  // namespace lumarith::auswertung
