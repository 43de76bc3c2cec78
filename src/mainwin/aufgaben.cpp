/*
 * Turns a menu command into a dialog, the typed texts into geometric objects and the command into
 * the list of tasks to draw. tabelle() ties commands to a dialog, its tasks and two functions: one
 * makes objects from the texts, the other passes accepted texts on to further dialogs.
 * stelle_aufgabe looks up the row and frage runs the dialog. The objects are built on a copy and
 * reach the Zustand only once the texts are accepted. A cancelled dialog stores no new geometry
 * but still empties the task list.
 */
#include "mainwin/aufgaben.h"

#include <algorithm>

#include "core/abstand.h"
#include "core/gueltigkeit.h"
#include "core/lesbar.h"
#include "mainwin/vorlagen.h"

namespace lumarith {
namespace {

// What a command makes of the typed texts. False refuses them.

bool alle_objekte(Objekte& o, const Eingabe& eingabe) {
    // all_of stops at the first text that setze refuses, so o can then hold a mixture of new and
    // old objects. This does no harm because frage passes a copy and drops it on refusal.
    return std::all_of(eingabe.begin(), eingabe.end(),
                       [&](const auto& objekt) { return setze(o, objekt.first, werte(objekt.second)); });
}

/// The typed radius gives way to the one with which the sphere touches the plane.
bool beruehrende_kugel(Objekte& o, const Eingabe& eingabe) {
    // The plane has to be stored first, because the distance below is measured to o.e1.
    if (!setze(o, Rolle::e1_nf, werte(eingabe.at(Rolle::e1_nf)))) {
        return false;
    }
    const std::vector<double> kugel = werte(eingabe.at(Rolle::k1_m));
    const Vektor m{kugel[0], kugel[1], kugel[2]};
    // The distance of the centre from the plane becomes the radius: the plane z = 0 and the centre
    // (1, 2, 5) give the radius 5.
    o.k1 = Kugel::kugel_m_koord(m, abstand_ebene_nf_punkt(o.e1, m));
    return true;
}

bool gerade_aus_punkten(Objekte& o, const Eingabe& eingabe) {
    alle_objekte(o, eingabe);
    // The line is stored beside the points because this command shows two tasks: the segment is
    // drawn from p and q, the line from g1.
    o.g1 = gerade_pq(o.p, o.q);
    return data_valid_2_punkte(o.p, o.q);
}

// The points are checked only after all texts have been stored; otherwise the check could judge
// points left over from an earlier task. ebene_aus_punkten builds on the same check.
bool dreieck(Objekte& o, const Eingabe& eingabe) {
    return alle_objekte(o, eingabe) && data_valid_p3_ebene(o.p, o.q, o.r);
}

bool ebene_aus_punkten(Objekte& o, const Eingabe& eingabe) {
    if (!dreieck(o, eingabe)) {
        return false;
    }
    // P is the support point, and the directions are the differences from it: P (1, 0, 0) and Q
    // (0, 1, 0) give (1, -1, 0) before lesbare_richtung. The check in dreieck has to come first,
    // since three points on one line give parallel directions, and these span no plane.
    o.e1 = Ebene::nf_ebene(o.p, lesbare_richtung(o.p - o.q), lesbare_richtung(o.p - o.r));
    return true;
}

bool tetraeder(Objekte& o, const Eingabe& eingabe) {
    return alle_objekte(o, eingabe) && data_valid_4_punkte(o.p, o.q, o.r, o.s);
}

bool kugel_aus_punkten(Objekte& o, const Eingabe& eingabe) {
    alle_objekte(o, eingabe);
    const auto kugel = berechne_kugel_durch_4_punkte(o.p, o.q, o.r, o.s);
    // Without a sphere through the points k1 keeps its value, and the result below refuses the
    // texts.
    o.k1 = kugel.value_or(o.k1);
    return kugel.has_value();
}

bool ohne_nullvektor(Objekte& o, const Eingabe& eingabe) {
    return alle_objekte(o, eingabe) && data_valid_skalar_produkt(o.v[0], o.v[1]);
}

bool unabhaengige_vektoren(Objekte& o, const Eingabe& eingabe) {
    return alle_objekte(o, eingabe) && data_valid_2_vektoren(o.v[0], o.v[1]);
}

// Which of the accepted texts the other dialogs take over.

void alle_texte(Dialogtexte& texte, const Eingabe& eingabe) {
    // init takes no Satz, unlike merke, which files texts under a single dialog.
    for (const auto& [rolle, neu] : eingabe) {
        texte.init(rolle, neu);
    }
}

// Used for the sphere through four points. Its points stay in that dialog's own record, which
// frage writes in any case.
void keine_texte(Dialogtexte& /*texte*/, const Eingabe& /*eingabe*/) {}

void texte_der_grundflaeche(Dialogtexte& texte, const Eingabe& eingabe) {
    // Used for the tetrahedron. S is left out, so the other dialogs keep the point S they have.
    for (const Rolle rolle : {Rolle::p, Rolle::q, Rolle::r}) {
        texte.init(rolle, eingabe.at(rolle));
    }
}

void auch_stuetzpunkt(Dialogtexte& texte, const Eingabe& eingabe) {
    // The first three texts of a plane in parameter form are its support point. They become the
    // point P in the two dialogs named below: a plane that starts with 1, 2, 3 makes them open
    // with P (1, 2, 3). The iterator range needs at least three texts.
    const Texte& ebene = eingabe.at(Rolle::e1_pf);
    for (const Satz satz : {Satz::ps, Satz::gerades_punkts}) {
        texte.merke(satz, Rolle::p, {ebene.begin(), ebene.begin() + 3});
    }
    // The plane's own texts are passed on as in the other rows; this function replaces the default
    // and so has to call it.
    alle_texte(texte, eingabe);
}

// One row of tabelle(): which commands open which dialog, and what follows from it. The two
// functions have defaults that suit rows whose texts are taken over just as they are typed.
struct Eintrag {
    /// The menus offer some tasks in several places.
    std::vector<Befehl> befehle;
    Vorlage vorlage;
    std::vector<Aufgabe> aufgaben;
    // Fills the objects from the texts and returns false to refuse them. Rows that derive an
    // object, such as a plane from three points, or that need a further check put their own
    // function here.
    bool (*uebernimm)(Objekte&, const Eingabe&) = alle_objekte;
    // Runs after acceptance only. The rows are filled by position, so a row that sets this has to
    // name uebernimm as well, even if that is the default.
    void (*gleiche_ab)(Dialogtexte&, const Eingabe&) = alle_texte;
};

using Zeile = Vorlage::Zeile;

// The role decides which object a row fills, the label is only shown. p and p_eng therefore fill
// the same point, and k_m and k1_m the same sphere.
constexpr Zeile p{Rolle::p, "Punkt P ("};
constexpr Zeile q{Rolle::q, "Punkt Q ("};
constexpr Zeile r{Rolle::r, "Punkt R ("};
constexpr Zeile s{Rolle::s, "Punkt S ("};
constexpr Zeile p_eng{Rolle::p, "Punkt P("};
constexpr Zeile q_eng{Rolle::q, "Punkt Q("};
constexpr Zeile g{Rolle::g1, "Gerade g: x ="};
constexpr Zeile h{Rolle::g2, "Gerade h: x ="};
constexpr Zeile e_nf{Rolle::e1_nf, "Ebene E:"};
constexpr Zeile e1_nf{Rolle::e1_nf, "Ebene E1:"};
constexpr Zeile e2_nf{Rolle::e2_nf, "Ebene E2:"};
constexpr Zeile e_pf{Rolle::e1_pf, "Ebene E: x ="};
constexpr Zeile e1_pf{Rolle::e1_pf, "Ebene E1: x ="};
constexpr Zeile e2_pf{Rolle::e2_pf, "Ebene E2: x ="};
constexpr Zeile k_m{Rolle::k1_m, "Kugel K:"};
constexpr Zeile k1_m{Rolle::k1_m, "Kugel K1:"};
constexpr Zeile k2_m{Rolle::k2_m, "Kugel K2:"};
constexpr Zeile k_v{Rolle::k1_v, "Kugel K:  x"};
constexpr Zeile k1_v{Rolle::k1_v, "Kugel K1:  x"};
constexpr Zeile k2_v{Rolle::k2_v, "Kugel K2:  x"};
constexpr Zeile a{Rolle::v1, "Vektor a ="};
constexpr Zeile b{Rolle::v2, "Vektor b ="};
constexpr Zeile c{Rolle::v3, "Vektor c ="};
constexpr Zeile d{Rolle::v4, "Vektor d ="};

// The member pointer names the option without needing a Zustand here; frage supplies the options
// when it makes the form.
constexpr Vorlage::Kaestchen punktquader{"Hilfsquader zeichnen", &Optionen::punkt_quader_zeigen};
constexpr Vorlage::Kaestchen streckenquader{"Hilfsquader zeichnen", &Optionen::strecken_quader_zeigen};
constexpr Vorlage::Kaestchen spiegelgerade{"Spiegelgerade zeigen", &Optionen::spiegelgerade_zeigen};

/// The dialog for 2, 3 or 4 vectors.
Vorlage vektoren(int anzahl) {
    // Numbers other than 2 and 3 get the dialog for four vectors. The title and the Satz change
    // with the number, so each size has a record of its own.
    switch (anzahl) {
        case 2: return {"Zwei Vektoren", Satz::zwei_vekts, {a, b}};
        case 3: return {"Drei Vektoren -> SpatProdukt", Satz::drei_vekts, {a, b, c}};
        default: return {"Vier Vektoren", Satz::vier_vekts, {a, b, c, d}};
    }
}

// The table is built anew at each call. A command may stand in one row only: stelle_aufgabe goes
// through the whole table, and a second match would open a second dialog. cm_lin_abh has no row
// because the number of vectors has to be chosen before its dialog can be made.
std::vector<Eintrag> tabelle() {
    using enum Aufgabe;
    using enum Satz;
    // These dialogs serve several rows. Rows with the same Satz share one record, so a line and a
    // point typed for their distance come up again for the point on the line.
    const Vorlage gerade_punkt{"Gerade-Punkt", gerades_punkts, {g, p}};
    const Vorlage ebene_nf_punkt{"Ebene-Punkt", ebenes_nf_punkts, {e_nf, p}};
    const Vorlage ebene_pf_punkt{"Ebene (PF) - Punkt", ebenes_pf_punkts, {e_pf, p}};
    const Vorlage ebene_kugel{"Ebene-Kugel", ebenes_nf_kugels_m, {e_nf, k_m}};
    const Vorlage kugel_punkt{"Kugel-Punkt", punkts_kugels_m, {k_m, p}};
    // The four rows look alike, but each has its own role and fills its own point.
    const char* const kugelpunkt = "Punkt P:(";
    const Vorlage vier_kugelpunkte{
        "Kugel durch 4 Punkte",
        kugels_4_punktes,
        {{Rolle::p, kugelpunkt}, {Rolle::q, kugelpunkt}, {Rolle::r, kugelpunkt}, {Rolle::s, kugelpunkt}}};
    // clang-format off
    return {
        {{cm_punkt}, {"Punkt", ps, {p_eng}, punktquader}, {punkt_zeichnen}},
        {{cm_strecke}, {"Strecke:", streckes, {p_eng, q_eng}, streckenquader}, {strecke_zeichnen}},
        {{cm_punkt_gerade_gerade}, {"Punkt-Gerade-Gerade", pggs, {p, g, h}}, {punkt_gerade_gerade_zeichnen}},

        {{cm_zwei_p_g}, {"Zwei Punkte -> Gerade", streckes, {p, q}}, {strecke_zeichnen, gerade_zeichnen},
         gerade_aus_punkten},
        {{cm_gerade}, {"Gerade:", gerades, {g}}, {gerade_zeichnen}},
        {{cm_gerade_gerade}, {"Gerade -Gerade", gerades_gerades, {g, h}}, {gerade_gerade_zeichnen}},
        {{cm_gerade_punkt, cm_punkt_gerade}, gerade_punkt, {gerade_punkt_zeichnen}},
        {{cm_punkt_auf_gerade}, gerade_punkt, {punkt_auf_gerade_zeichnen}},
        {{cm_gerade_ebene_nf, cm_ebene_nf_gerade},
         {"Gerade_Ebene", gerades_ebenes_nf, {g, e_nf}, spiegelgerade}, {gerade_ebene_zeichnen}},
        {{cm_gerade_ebene_pf, cm_ebene_pf_gerade},
         {"Gerade - Ebene (PF)", gerades_ebenes_pf, {g, e_pf}, spiegelgerade}, {gerade_ebene_zeichnen}},
        {{cm_gerade_kugel_m, cm_kugel_m_gerade},
         {"Gerade-Kugel", gerades_kugels_m, {g, k_m}}, {gerade_kugel_zeichnen}},
        {{cm_gerade_kugel_v, cm_kugel_v_gerade},
         {"Gerade - Kugel (VF)", gerades_kugels_v, {g, k_v}}, {gerade_kugel_zeichnen}},

        {{cm_drei_p_enf}, {"Drei Punkte -> Ebene", drei_punktes, {p, q, r}}, {ebene_zeichnen}, ebene_aus_punkten},
        {{cm_enf_param}, {"Ebene (NF->Parameterform)", ebenes_nf, {e_nf}}, {ebene_zeichnen}},
        {{cm_eparam_nf}, {"Ebene (Parameterf - > NF)", ebenes_param, {e_pf}}, {ebene_zeichnen},
         alle_objekte, auch_stuetzpunkt},
        {{cm_ebene}, {"Ebene (Normalenform)", ebenes_nf, {e_nf}}, {ebene_zeichnen}},
        {{cm_ebene_pf}, {"Ebene (Parameterform)", ebenes_pf, {e_pf}}, {ebene_zeichnen}},
        {{cm_ebene_nf_ebene_nf}, {"Ebene-Ebene", ebenes_nf_ebenes_nf, {e1_nf, e2_nf}}, {ebene_ebene_zeichnen}},
        {{cm_ebene_pf_ebene_pf}, {"Ebene - Ebene", ebenes_pf_ebenes_pf, {e1_pf, e2_pf}}, {ebene_ebene_zeichnen}},
        {{cm_ebene_pf_ebene_nf}, {"Ebene - Ebene", ebenes_pf_ebenes_nf, {e1_pf, e2_nf}}, {ebene_ebene_zeichnen}},
        {{cm_ebene_nf_punkt, cm_punkt_ebene_nf}, ebene_nf_punkt, {ebene_punkt_zeichnen}},
        {{cm_ebene_pf_punkt, cm_punkt_ebene_pf}, ebene_pf_punkt, {ebene_punkt_zeichnen}},
        {{cm_sym_ebene_nf_punkt}, ebene_nf_punkt, {sym_ebene_punkt_zeichnen}},
        {{cm_sym_ebene_pf_punkt}, ebene_pf_punkt, {sym_ebene_punkt_zeichnen}},
        {{cm_punkt_auf_ebene}, ebene_nf_punkt, {punkt_auf_ebene_zeichnen}},
        {{cm_ebenen_nf_kugel_m, cm_kugel_m_ebene_nf}, ebene_kugel, {ebene_kugel_zeichnen}},
        {{cm_ebene_pf_kugel_m},
         {"Ebene (PF) - Kugel (MF)", ebenes_pf_kugels_m, {e_pf, k_m}}, {ebene_kugel_zeichnen}},
        {{cm_kugel_v_ebene_nf},
         {"Kugel VF) - Ebene (NF)", kugels_v_ebenes_nf, {k_v, e_nf}}, {ebene_kugel_zeichnen}},
        {{cm_tangentialebene}, ebene_kugel, {ebene_kugel_zeichnen}, beruehrende_kugel},

        {{cm_kugel_m_v}, {"Kugel ( Mittelpunktsf. - > Vektorf. )", kugels_m, {k_m}}, {kugel_zeichnen}},
        {{cm_kugel_v_m}, {"Kugel (Vektorf. - > Mittelpunktsf. )", kugels_v_m, {k_v}}, {kugel_zeichnen}},
        {{cm_kugel_4_punkte}, vier_kugelpunkte, {kugel_4_punkte_zeichnen}, kugel_aus_punkten, keine_texte},
        {{cm_kugel_m}, {"Kugel (Mittelpunktsform)", kugels_m, {k_m}}, {kugel_zeichnen}},
        {{cm_kugel_v}, {"Kugel (Vektorform)", kugels_v, {k_v}}, {kugel_zeichnen}},
        {{cm_punkt_kugel_m, cm_kugel_m_punkt}, kugel_punkt, {kugel_punkt_zeichnen}},
        {{cm_punkt_kugel_v, cm_kugel_v_punkt},
         {"Kugel (VF) - Punkt", punkts_kugels_v, {k_v, p}}, {kugel_punkt_zeichnen}},
        {{cm_punkt_auf_kugel}, kugel_punkt, {punkt_auf_kugel_zeichnen}},
        {{cm_kugel_m_kugel_m}, {"Kugel-Kugel", kugels_m_kugels_m, {k1_m, k2_m}}, {kugel_kugel_zeichnen}},
        {{cm_kugel_v_kugel_v},
         {"Kugel (VF) - Kugel (VF)", kugels_v_kugels_v, {k1_v, k2_v}}, {kugel_kugel_zeichnen}},
        {{cm_kugel_m_kugel_v},
         {"Kugel (MF) - Kugel (VF)", kugels_m_kugels_v, {k1_m, k2_v}}, {kugel_kugel_zeichnen}},

        {{cm_skalar_produkt}, vektoren(2), {skalar_produkt_zeichnen}, ohne_nullvektor},
        {{cm_vektor_produkt}, vektoren(2), {vektorprodukt_zeichnen}, unabhaengige_vektoren},
        {{cm_spat_produkt}, vektoren(3), {spat_produkt_zeichnen}},
        {{cm_dreiecksflaeche}, {"Dreiecksfäche", dreiecks, {p, q, r}}, {dreiecksflaeche_zeichnen}, dreieck},
        {{cm_tetraeder}, {"Vier Punkte -> Tetraeder", tetraeders, {p, q, r, s}}, {tetraeder_zeichnen},
         tetraeder, texte_der_grundflaeche},
    };
    // clang-format on
}

/// The texts with which the dialog opens. A sphere in vector form is the present one, in whichever form it
/// was given, except in the dialog that converts from that form.
Eingabe vorbelegung(const Vorlage& vorlage, const Zustand& zustand) {
    Eingabe eingabe;
    for (const auto& [rolle, anfang] : vorlage.zeilen) {
        const bool berechnet =
            (rolle == Rolle::k1_v || rolle == Rolle::k2_v) && vorlage.satz != Satz::kugels_v_m;
        // The choice is made for each row. In the dialog with one sphere in each form, k1_m comes
        // from the texts kept for that dialog, while k2_v is computed from the present second
        // sphere.
        eingabe[rolle] =
            berechnet ? feldtexte(zahlen(zustand.objekte, rolle)) : zustand.texte.texte(vorlage.satz, rolle);
    }
    return eingabe;
}

/// The tasks that are to be shown: none if the dialog is cancelled.
std::vector<Aufgabe> frage(const Eintrag& eintrag, Zustand& zustand, Dialogs& dialogs) {
    Eingabe eingabe = vorbelegung(eintrag.vorlage, zustand);
    Objekte neu;
    // The check reads eingabe by reference, so it sees what has been typed by the time it is
    // called.
    const bool ok = dialogs.ask(formular(eintrag.vorlage, eingabe, zustand.optionen), eingabefehler(), [&] {
        // Each attempt starts from the present objects again, so that nothing of a refused attempt
        // is left in the next one.
        neu = zustand.objekte;
        return eintrag.uebernimm(neu, eingabe);
    });
    // The dialog's own record keeps even what was refused, so that it can be corrected later.
    for (const auto& [rolle, texte] : eingabe) {
        zustand.texte.merke(eintrag.vorlage.satz, rolle, texte);
    }
    if (!ok) {
        return {};
    }
    // ok means that the check has accepted the texts, so neu holds the objects made from them.
    // Objects that the dialog did not ask for were copied from the state and keep their values.
    zustand.objekte = neu;
    eintrag.gleiche_ab(zustand.texte, eingabe);
    return eintrag.aufgaben;
}

std::vector<Aufgabe> frage_lin_abh(Zustand& zustand, Dialogs& dialogs) {
    // The reference lets the choice go straight into the state. frage copies zustand.objekte
    // afterwards, so the number is already in the copy, and zeichne later hands it to the figure.
    int& anzahl = zustand.objekte.anz_vekt;
    const Form wahl{
        "Lineare Abhängigkeit",
        {form::radios("Anzahl Vektoren", {{"2 Vektoren", 2}, {"3 Vektoren", 3}, {"4 Vektoren", 4}}, anzahl)}};
    if (!dialogs.run(wahl)) {
        return {};
    }
    // The row needs no commands, because it is passed to frage directly and not looked up.
    return frage({{}, vektoren(anzahl), {Aufgabe::lin_abh_zeichnen}}, zustand, dialogs);
}

}  // namespace

void stelle_aufgabe(Befehl befehl, Zustand& zustand, Dialogs& dialogs) {
    if (befehl == cm_lin_abh) {
        zustand.aufgaben = frage_lin_abh(zustand, dialogs);
        return;
    }
    // A command that stands in no row leaves the state as it is.
    for (const Eintrag& eintrag : tabelle()) {
        if (std::find(eintrag.befehle.begin(), eintrag.befehle.end(), befehl) != eintrag.befehle.end()) {
            zustand.aufgaben = frage(eintrag, zustand, dialogs);
            // This has to follow frage, which puts the accepted objects into the state. It also
            // runs after a cancelled dialog, but not for cm_lin_abh, which has returned above.
            zustand.merke_spiegelbilder();
        }
    }
}

}  // namespace lumarith
