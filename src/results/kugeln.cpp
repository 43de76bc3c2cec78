/*
 * Writes the results for a sphere alone, for a sphere with a line, a plane, a point or a second
 * sphere, and for a sphere through four points. The ausgabe_ functions read the objects from
 * Zustand, write the given data first and then the results, where most of them choose a helper by
 * the relative position. Ausgabe goes by value through the helpers and writes to window and
 * report; im_fenster() and im_bericht() narrow it to one of the two. The output is running text,
 * so the order of calls is the layout. In a pair of wordings the first is for the window, the
 * second for the report.
 */
#include "core/abstand.h"
#include "core/kandidaten.h"
#include "results/abschnitte.h"
#include "results/bloecke.h"
#include "results/formen.h"

namespace lumarith::auswertung {
namespace {

void entfernteste_punkte(Ausgabe aus, const Gerade& g, const Kugel& k) {
    const auto [f1, f2] = entferntester_punkt(g, k);
    aus.text("Entfernteste Punkte von g auf K:");
    punkt_ausgeben(aus, " F1", f1, Farbe::spurpunkt);
    punkt_ausgeben(aus, " F2", f2, Farbe::spurpunkt);
    aus.underline();
}

void lot_vom_mittelpunkt(Ausgabe aus, const Gerade& g, const Kugel& k, Farbe farbe) {
    aus.text("Lotgerade von M auf g:");
    // The perpendicular from the helper starts at its foot on g. Just its direction is used here,
    // because the line is to start at M, as the heading says.
    gerade_ausgeben(aus, {" l:x=", "l:x="}, {k.m(), lot_gerade_gerade_punkt(g, k.m()).a}, farbe);
}

/// The pane has too little room to write the distance beside its heading.
void abstand_mit_titel(Ausgabe aus, const Wortlaut& titel, double abstand) {
    aus.im_fenster().text(titel);
    // The report gets heading and number in one line, so its heading is joined to the number here
    // and not written before. A title given as a single string serves both outputs.
    aus.zahl({" d = ", titel.bericht + " d = "}, abstand);
}

void sekante(Ausgabe aus, const Gerade& g, const Kugel& k, const Vektor& s1, const Vektor& s2) {
    aus.text({" g schneidet K in 2 Punkten:", "g schneidet K in 2 Punkten:"});
    punkt_ausgeben(aus, " S1", s1, Farbe::lot_gerade);
    punkt_ausgeben(aus, " S2", s2, Farbe::lot_gerade);
    aus.zahl({"Abstand: S1S2 = ", " Abstand S1S2 = "}, abstand_pp(s1, s2));
    aus.line_feed();
    aus.underline();
    entfernteste_punkte(aus, g, k);
    lot_vom_mittelpunkt(aus, g, k, Farbe::spurpunkt);
    punkt_ausgeben(aus, " Lotfußpunkt L", lotfusspunkt(g, k.m()), Farbe::gerade2);
    aus.im_fenster().line_feed();
    abstand_mit_titel(aus, "Abstand g vom Kugelmittelpunkt:", abstand_gerade_punkt(g, k.m()));
    aus.underline();
}

void tangente(Ausgabe aus, const Gerade& g, const Kugel& k, const Vektor& s) {
    // S mirrored at M is the other end of the diameter, 2M - S, and so the point of K farthest
    // from g. With M = (1,0,0) and S = (4,0,0) it is (-2,0,0). That is why a tangent does without
    // entfernteste_punkte.
    const Vektor gegenueber = spiegel_punkt_pp(s, k.m());
    aus.text("g berührt K in S:");
    punkt_ausgeben(aus, {" S", "S"}, s, Farbe::lot_gerade);
    aus.im_fenster().underline();
    aus.im_bericht().line_feed();
    // The report has the mirrored point before the perpendicular and the window has it after,
    // hence two calls that each go to one output.
    punkt_ausgeben(aus.im_bericht(), "SpiegelPunkt von S am Kugelmittelpunkt: S`", gegenueber);
    aus.im_bericht().line_feed();
    lot_vom_mittelpunkt(aus, g, k, Farbe::lot_gerade);
    aus.underline();
    punkt_ausgeben(aus.im_fenster(), " SpiegelPunkt: S`", gegenueber, Farbe::spurpunkt);
    aus.im_fenster().underline();
}

void passante(Ausgabe aus, const Gerade& g, const Kugel& k) {
    aus.text("g schneidet K nicht:");
    entfernteste_punkte(aus, g, k);
    lot_vom_mittelpunkt(aus, g, k, Farbe::lot_gerade);
    punkt_ausgeben(aus, {" Lotfußpunkt: F", "Lotfußpunkt: F"}, lotfusspunkt(g, k.m()), Farbe::lot_gerade);
    aus.line_feed();
    // F is the point of g nearest to M, so its distance from the surface is d(M,g) - r. For d = 5
    // and r = 3 that is 2. The value is positive because this branch is for a line that misses K.
    abstand_mit_titel(aus, {"Abstand (F) von der Kugel:", "Abstand von F zur Kugel: "},
                      abstand_gerade_punkt(g, k.m()) - k.r());
    aus.im_bericht().underline();
}

void lage_der_ebene(Ausgabe aus, const Ebene& e, const Kugel& k) {
    // When E touches K, the centre Mk of the circle is the point of contact and the radius is left
    // out. When the two are apart, neither value is used.
    const auto [mk, rk] = schnittkreis(e, k);
    switch (lage_ebene_kugel(e, k)) {
        case EbeneKugelLage::getrennt:
            aus.text("E schneidet K nicht !");
            // Measured from M and not from the surface: for a plane 7 away from the centre of a
            // sphere with r = 5 this shows 7, although the gap is 2.
            aus.zahl(" Abstand d(M,E)=", abstand_ebene_nf_punkt(e, k.m()), Farbe::lot_gerade);
            break;
        case EbeneKugelLage::beruehrend:
            aus.text("E berührt K in Mk !");
            punkt_ausgeben(aus, " Mk", mk, Farbe::lot_gerade);
            break;
        case EbeneKugelLage::schneidend:
            aus.text("E schneidet K in einem Kreis !");
            punkt_ausgeben(aus, " Mk", mk, Farbe::lot_gerade);
            aus.zahl(" rk=", rk, Farbe::lot_gerade);
            // The pole is the tip of the cone that touches K along this circle. A plane through M
            // has none, since the tangents along its circle are parallel, so the value has to be
            // tested before use.
            if (const auto pol = bestimme_pol(e, k)) {
                aus.im_bericht().line_feed();
                punkt_ausgeben(aus, " Pol", *pol, Farbe::spurpunkt);
            }
            break;
    }
}

void punkt_und_kugel(Ausgabe aus, const Objekte& o) {
    gegebene_punkte(aus, o, 1, Farbe::gerade2);
    gegebene_kugel(aus, o);
    ergebnisse_beginnen(aus);
}

void punkt_in_kugel(Ausgabe aus, const Kugel& k, const Vektor& p) {
    aus.text("Punkt innerhalb der Kugel !");
    // P = M gives no direction for g(MP). Then the sentence above is all that is written, without
    // an underline.
    if (!ist_nullvektor(p - k.m())) {
        aus.im_fenster().text("Gerade g(MP):");
        gerade_ausgeben(aus, {" x = ", " Gerade g(MP): x = "}, {k.m(), p - k.m()}, Farbe::spurpunkt);
        aus.underline();
    }
}

void polarebene(Ausgabe aus, const Ebene& e) {
    aus.text("Polar-oder Tangentialebene:");
    ebene_nf_ausgeben(aus, " ", e, Farbe::lot_gerade);
    aus.underline();
}

void polarkreis(Ausgabe aus, const Kreis& kreis) {
    aus.im_fenster().text("Schnittkreis:");
    punkt_ausgeben(aus, {" M", "Schnittkreis: M"}, kreis.m, Farbe::lot_gerade);
    aus.zahl({" r = ", "               r = "}, kreis.r, Farbe::lot_gerade);
    aus.underline();
}

/// Spheres with one centre touch only if they are the same, and then they have more in common than a point.
void beruehrende_kugeln(Ausgabe aus, const std::optional<KugelnSchnitt>& schnitt) {
    if (!schnitt) {
        return aus.text(" K1 = K2  (Gleichheit !)");
    }
    aus.text("Die Kugeln berühren sich !");
    aus.text("Gem. Tangentialebene:");
    ebene_nf_ausgeben(aus, " T: ", schnitt->ebene, Farbe::spurpunkt);
}

void schneidende_kugeln(Ausgabe aus, const KugelnSchnitt& schnitt) {
    aus.text("Die Kugeln schneiden sich in einem Kreis !");
    aus.text("Schnittebene:");
    ebene_nf_ausgeben(aus, " Es: ", schnitt.ebene, Farbe::spurpunkt);
    aus.line_feed();
    aus.text("Schnittkreisdaten:");
    punkt_ausgeben(aus, " Mittelpunkt: Mk", schnitt.kreis.m, Farbe::lot_gerade);
    aus.zahl(" Radius:      rk=", schnitt.kreis.r, Farbe::lot_gerade);
}

void lage_der_kugeln(Ausgabe aus, const Kugel& k1, const Kugel& k2) {
    const auto schnitt = schnitt_kugel_kugel(k1, k2);
    // Touching is asked first, because touching spheres also have a schnitt, with their tangent
    // plane, and would otherwise be announced as cutting in a circle. An empty schnitt alone does
    // not mean separate spheres: equal ones have none either, and beruehrende_kugeln deals with
    // them.
    if (beruehrend(lage_kugel_kugel(k1, k2))) {
        beruehrende_kugeln(aus, schnitt);
    } else if (schnitt) {
        schneidende_kugeln(aus, *schnitt);
    } else {
        aus.text("Die Kugeln scheiden sich nicht !");
        // This is the distance of the centres: for M1M2 = 9 and radii 2 and 3 it shows 9, while
        // the surfaces are 4 apart.
        aus.zahl("Abstand d(M1,M2)=", abstand_pp(k1.m(), k2.m()), Farbe::lot_gerade);
    }
}

void koordinatenkreise(Ausgabe aus, const Optionen& optionen, const Kugel& k, Farbe farbe = Farbe::kugel1) {
    kugel_koord_schnitte_ausgeben(aus, optionen, k, farbe);
    aus.line_feed();
}

}  // namespace

void ausgabe_gerade_kugel(Ausgabe aus, const Zustand& z) {
    const Objekte& o = z.objekte;
    gerade_ausgeben(aus, "Gerade: x = ", o.g1, Farbe::gerade2, Rolle::g1);
    gegebene_kugel(aus, o);
    ergebnisse_beginnen(aus);
    spurpunkte_ausgeben(aus, z.optionen, "Spurpunkte von g:", o.g1);
    projektionsgeraden_ausgeben(aus, z.optionen, "Projektionsgeraden von g:", o.g1);
    aus.line_feed();
    koordinatenkreise(aus, z.optionen, o.k1);
    const GeradeKugelSchnitt schnitt = lage_gerade_kugel(o.g1, o.k1);
    // The number of filled points decides the case: two make a secant, s1 alone a tangent, none a
    // line that misses K. The test for both must come first, or a secant would be written as a
    // tangent.
    if (schnitt.s1 && schnitt.s2) {
        sekante(aus, o.g1, o.k1, *schnitt.s1, *schnitt.s2);
    } else if (schnitt.s1) {
        tangente(aus, o.g1, o.k1, *schnitt.s1);
    } else {
        passante(aus, o.g1, o.k1);
    }
    aus.im_bericht().line_feed();
}

void ausgabe_ebene_kugel(Ausgabe aus, const Zustand& z) {
    const Objekte& o = z.objekte;
    gegebene_ebene(aus, o, {"Ebene E:  x=", "Ebene E: x ="}, Farbe::ebene2);
    gegebene_kugel(aus, o);
    ergebnisse_beginnen(aus);
    alle_spurgeraden_ausgeben(aus, z.optionen, o.e1);
    aus.line_feed();
    koordinatenkreise(aus, z.optionen, o.k1);
    lage_der_ebene(aus, o.e1, o.k1);
    quaderschnittpunkte_ausgeben(aus, z);
    aus.im_fenster().underline();
    aus.im_bericht().line_feed();
}

void ausgabe_kugel(Ausgabe aus, const Zustand& z) {
    const Objekte& o = z.objekte;
    gegebene_kugel(aus, o);
    ergebnisse_beginnen(aus);
    koordinatenkreise(aus, z.optionen, o.k1, Farbe::lot_gerade);
    aus.zahl("Abstand d(M,O)=", abstand_pp(o.k1.m(), ursprung), Farbe::lot_gerade);
    aus.im_fenster().underline();
}

void ausgabe_kugel_punkt(Ausgabe aus, const Zustand& z) {
    const Objekte& o = z.objekte;
    punkt_und_kugel(aus, o);
    koordinatenkreise(aus, z.optionen, o.k1);
    const KugelPunktLage lage = lage_kugel_punkt(o.k1, o.p);
    if (lage == KugelPunktLage::innen) {
        punkt_in_kugel(aus, o.k1, o.p);
    } else if (const auto ebene = tangential_ebene(o.k1, o.p)) {
        polarebene(aus, *ebene);
        // For a point on K the plane touches K in P, and its circle would have shrunk to that
        // point. From outside there is a real circle: with r = 3 and P at distance 5 from M, the
        // polar plane is 9/5 = 1.8 from M and the circle has radius 2.4.
        if (lage == KugelPunktLage::aussen) {
            polarkreis(aus, schnittkreis(*ebene, o.k1));
        }
    }
    aus.im_fenster().underline();
}

void ausgabe_punkt_auf_kugel(Ausgabe aus, const Zustand& z) {
    const Objekte& o = z.objekte;
    punkt_und_kugel(aus, o);
    aus.text({"Mögliche Punkte auf der Kugel !", " Mögliche Punkte auf der Kugel K !"});
    z_punkte_ausgeben(aus, moegliche_punkte(o.k1, o.p));
    aus.underline();
    aus.im_bericht().line_feed();
}

void ausgabe_kugel_kugel(Ausgabe aus, const Zustand& z) {
    const Objekte& o = z.objekte;
    // The window numbers the spheres, but the report labels both alike. There the order K1 before
    // K2 is what tells them apart.
    const Wortlaut erste{"Kugel K1: ", "Kugel K: "};
    const Wortlaut zweite{"Kugel K2: ", "Kugel K: "};
    kugel_m_ausgeben(aus, erste, o.k1, Farbe::kugel1, Rolle::k1_m);
    kugel_v_ausgeben(aus, erste, o.k1, Farbe::kugel1, Rolle::k1_v);
    kugel_m_ausgeben(aus, zweite, o.k2, Farbe::kugel2, Rolle::k2_m);
    kugel_v_ausgeben(aus, zweite, o.k2, Farbe::kugel2, Rolle::k2_v);
    ergebnisse_beginnen(aus);
    koordinatenkreise(aus, z.optionen, o.k1);
    koordinatenkreise(aus, z.optionen, o.k2, Farbe::kugel2);
    lage_der_kugeln(aus, o.k1, o.k2);
    aus.im_fenster().underline();
}

void ausgabe_kugel_4_punkte(Ausgabe aus, const Zustand& z) {
    const Objekte& o = z.objekte;
    const Wortlaut label{"Kugel: ", "Kugel K: "};
    aus.text("Kugel durch 4 Punkte:");
    aus.im_bericht().line_feed();
    // Two calls, because the points in the window get a leading blank that those in the report do
    // not.
    gegebene_punkte(aus.im_fenster(), o, 4, Farbe::gerade2, " ");
    gegebene_punkte(aus.im_bericht(), o, 4, Farbe::gerade2);
    aus.underline();
    aus.im_bericht().erg();
    // The sphere is not computed here: k1 must already hold the one through the four points.
    kugel_m_ausgeben(aus, label, o.k1, Farbe::kugel1);
    aus.im_fenster().underline();
    kugel_v_ausgeben(aus, label, o.k1, Farbe::kugel1);
    aus.underline();
    aus.im_bericht().line_feed();
}

}  // namespace lumarith::auswertung
