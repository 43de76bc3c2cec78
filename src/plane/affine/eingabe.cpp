/*
 * Runs the dialogs in which maps, points, lines, circles and settings are entered. Most dialogs
 * edit the texts kept in `aff.texte`, and only a confirmed one turns them into the values that the
 * rest of the state works with. Cancelling an object's dialog switches that object off while its
 * texts stay for the next time; cancelling the inverse, the composition or the settings changes no
 * map and no setting. The point dialog and the dialog for a circle by centre and point share a
 * point and keep each other's texts in step.
 */
#include "plane/affine/eingabe.h"

#include <numbers>

#include "plane/affine/felder.h"

namespace lumarith::affin {
namespace {

using namespace form;

// Puts a point and its image in one row: the name P gives the fields P and P'.
Element paarfelder(const std::string& name, TPunkt2s& p, TPunkt2s& bild) {
    Element zeile = punktfelder(name, p);
    zeile.parts.insert(zeile.parts.end(), {"  ", punktfelder(name + "'", bild)});
    return zeile;
}

/// The three dialogs of a map by points begin with the same pair.
void eingabe_vorgabe(AffZustand& aff, Dialogs& dialogs, Vorgabe::Art art, Form form) {
    AffTexte& texte = aff.texte;
    // The form is passed by value, so the common pair can be put above the lines that the caller
    // supplied.
    form.lines.insert(form.lines.begin(), paarfelder("P", texte.pt[DefPunkt::p1], texte.pt[DefPunkt::p1str]));
    const auto vollstaendig = [&] {
        // Only the kind with a line of fixed points needs this check: if both coefficients of x
        // and y were 0, the equation would describe no line.
        return art != Vorgabe::Art::fixpunktgerade || hat_normale(texte.g_fix_p.wert());
    };
    const bool bestaetigt = dialogs.ask(form, fehler2(), vollstaendig);
    // Comes before the test for cancelling, so a cancelled dialog also leaves no map behind.
    aff.keine_abbildung();
    if (!bestaetigt) {
        return;
    }
    Vorgabe vorgabe{art, {}, texte.g_fix_p.genau()};
    // Copies just the points that this kind of map uses, in their exact form rather than as
    // doubles.
    for (const DefPunkt p : vorgabe.punkte()) {
        vorgabe.pt[p] = genau(texte.pt[p]);
    }
    if (!aff.setze_vorgabe(vorgabe)) {
        dialogs.error(fehler());
    }
}

/// Its entries hold the root of 3, rounded.
Abbildung drehstreckung_um_60_grad(double k) {
    // cos 60° = 1/2 and sin 60° = √3/2, each times k: k = 2 gives 1 and about 1.732. The product
    // of the entries off the diagonal is -sinus², so there are no real eigenvalues.
    const double kosinus = k / 2;
    const double sinus = k / 2 * std::numbers::sqrt3;
    return Abbildung::gerundet({kosinus, sinus, -sinus, kosinus, 0, 0});
}

}  // namespace

void eingabe_abb(AffZustand& aff, Dialogs& dialogs, int nr) {
    constexpr std::array namen{"a:", "b:", " c:"};
    // `nr` must be 1, 2 or 3, as it indexes the three labels as well; 0 would wrap around to a
    // huge index.
    const auto i = static_cast<std::size_t>(nr - 1);
    TGln& gln = aff.texte.gln[i];
    const Form form{"Aff. Abbildung: " + std::to_string(nr),
                    {row({namen[i], "x' = ", matrixfelder(gln), " x + ", vektorfelder(gln.t)})}};
    // A matrix that is refused replaces the map too, as the texts that stay in the dialog do.
    Abbildung abb = aff.abbildung(nr);
    // The check also stores what it read, so `abb` holds the last matrix tried, or the previous
    // map if the check never ran.
    const bool bestaetigt = dialogs.ask(form, fehler(), [&] {
        abb = gln.wert();
        return abb.regulaer();
    });
    aff.setze_abbildung(nr, abb);
    // Follows `setze_abbildung`, so that after cancelling the new matrix is stored but the state
    // is told that there is no map.
    if (!bestaetigt) {
        aff.keine_abbildung();
    }
}

void eingabe_aff_p3(AffZustand& aff, Dialogs& dialogs) {
    using enum DefPunkt;
    // Only Q and R are listed, since `eingabe_vorgabe` adds P. Three pairs fix an affine map when
    // P, Q and R do not lie on one line.
    auto& pt = aff.texte.pt;
    eingabe_vorgabe(aff, dialogs, Vorgabe::Art::drei_paare,
                    {"Aff.Abbildung durch Punkte u. Bildpunkte",
                     {paarfelder("Q", pt[p2], pt[p2str]), paarfelder("R", pt[p3], pt[p3str])}});
}

void eingabe_aff_pf(AffZustand& aff, Dialogs& dialogs) {
    auto& pt = aff.texte.pt;
    // A fixed point is its own image, so F1 and F2 supply two of the three pairs needed.
    eingabe_vorgabe(aff, dialogs, Vorgabe::Art::zwei_fixpunkte,
                    {"Aff.Abbildung durch Punkte und Fixpunkte",
                     {punktfelder("F1", pt[DefPunkt::f1]), punktfelder("F2", pt[DefPunkt::f2])}});
}

void eingabe_aff_pg(AffZustand& aff, Dialogs& dialogs) {
    eingabe_vorgabe(
        aff, dialogs, Vorgabe::Art::fixpunktgerade,
        {"Aff.Abbildung durch Punkt, Bildpunkt u. Fixpunktgerade", {geradenfelder(aff.texte.g_fix_p)}});
}

void inverse(AffZustand& aff, Dialogs& dialogs) {
    // A reference into the stored texts, so the choice is still selected when the dialog is opened
    // again.
    int& nr = aff.texte.inv_nr;
    const std::vector<Choice> wahl{{"Abbildung 1:", 1}, {"Abbildung 2:", 2}, {"Abbildung 3:", 3}};
    if (!dialogs.run(
            {"Inverse einer Aff. Abbildung", {radios("Welche Abbildung invertieren ?", wahl, nr)}})) {
        return;
    }
    // The result is empty for a map without an inverse; then the derived map keeps its old value
    // and an error is shown.
    if (const auto abb = invertiere_abb(aff.abbildung(nr))) {
        aff.setze_abbildung(abgeleitete_abb, *abb);
    } else {
        dialogs.error({"Fehler", "Die gewählte Abbildung ist nicht invertierbar !"});
    }
}

void verkettung(AffZustand& aff, Dialogs& dialogs) {
    int& nr = aff.texte.verk_nr;
    const std::vector<Choice> wahl{{"Abb 1: ° Abb 2:", 12}, {"Abb 2: ° Abb 1:", 21}, {"Abb 1: ° Abb 3:", 13},
                                   {"Abb 3: ° Abb 1:", 31}, {"Abb 2: ° Abb 3:", 23}, {"Abb 3: ° Abb 2:", 32}};
    if (!dialogs.run({"Verkettung zweier Aff. Abbildungen:", {radios("Weche Verkettung ?", wahl, nr)}})) {
        return;
    }
    // The two digits are the numbers of the maps in the order of the label: 31 gives 31 / 10 = 3
    // and 31 % 10 = 1, so map 3 is the first argument and map 1 the second.
    if (const Abbildung abb = verkette(aff.abbildung(nr / 10), aff.abbildung(nr % 10)); abb.regulaer()) {
        aff.setze_abbildung(abgeleitete_abb, abb);
    } else {
        dialogs.error({"Fehler:", "Die Verkettung ergibt keine reguläre Aff. Abbildung !"});
    }
}

std::span<const Vorlage> vorlagen() {
    // Static, because the returned span points into it. In 218 the shift of 2 along x, where the
    // eigenvalue is 1, makes x' = x + 2 and so rules out a fixed point, unlike 214.
    static const std::vector<Vorlage> alle{
        {211, "Verschiebung", {1, 0, 0, 1, 1, 1}},     {212, "Zentr. Streckung", {2, 0, 0, 2}},
        {213, "Punktspiegelung", {-1, 0, 0, -1}},      {214, "Parallelstreckung", {1, 0, 0, 2}},
        {215, "Schrägspiegelung", {1, 0, 0, -1}},      {216, "Euler-Affinität", {2, 0, 0, 3}},
        {217, "Streckspiegelung", {2, 0, 0, -2}},      {218, "Schubparallelstreckung", {1, 0, 0, 2, 2, 1}},
        {219, "Schubspiegelung", {1, 0, 0, -1, 2, 1}}, {220, "Scherung", {1, 0, 1, 1}},
        {221, "Scherstreckung", {2, 0, 1, 2}},         {222, "Schubscherung", {1, 0, 1, 1, 2, 1}},
        {223, "Drehung", drehstreckung_um_60_grad(1)}, {224, "Drehstreckung", drehstreckung_um_60_grad(2)},
    };
    return alle;
}

void eingabe_punkt(AffZustand& aff, Dialogs& dialogs) {
    aff.punkt_abbilden = dialogs.ask({"Punkt -> BildPunkt", {punktfelder("A", aff.texte.punkt)}}, fehler2());
    if (!aff.punkt_abbilden) {
        return;
    }
    aff.punkt = aff.texte.punkt.wert();
    // The circle runs through this same point, so its text is copied and the radius fitted, after
    // the new point has been stored.
    if (aff.kreis_m_p_abbilden) {
        aff.texte.kreis_m_ps.p = aff.texte.punkt;
        aff.passe_radius_an();
    }
}

void eingabe_dreieck(AffZustand& aff, Dialogs& dialogs) {
    auto& [a, b, c] = aff.texte.dreieck;
    const Form form{"Dreieck -> Bilddreieck",
                    {punktfelder("A", a), punktfelder("B", b), punktfelder("C", c)}};
    if (dialogs.ask(form, fehler2())) {
        aff.dreieck = Dreieck{a.wert(), b.wert(), c.wert()};
    } else {
        aff.dreieck.reset();
    }
}

void eingabe_gerade_aff(AffZustand& aff, Dialogs& dialogs) {
    TGerades& g = aff.texte.gerade;
    if (dialogs.ask({"Gerade -> Bildgerade", {geradenfelder(g)}}, fehler2(),
                    [&] { return hat_normale(g.wert()); })) {
        aff.gerade = g.wert();
    } else {
        aff.gerade.reset();
    }
    // Cleared after confirming and cancelling alike.
    aff.h.reset();
}

void eingabe_kreis_aff(AffZustand& aff, Dialogs& dialogs) {
    auto& [m, r] = aff.texte.kreiss;
    const Form form{"Kreis -> Bildkreis", {punktfelder("M", m), row({"r = ", field(r.text)})}};
    if (dialogs.ask(form, fehler2())) {
        aff.kreis = TKreis2{m.wert(), r.wert()};
    } else {
        aff.kreis.reset();
    }
    // The radius is now a typed one, so a later change of the point must not refit it;
    // `eingabe_punkt` tests this flag.
    aff.kreis_m_p_abbilden = false;
}

void eingabe_kreis_m_p(AffZustand& aff, Dialogs& dialogs) {
    auto& [m, p] = aff.texte.kreis_m_ps;
    const Form form{"DIALOG_1", {punktfelder("M", m), punktfelder("P", p)}};
    aff.kreis_m_p_abbilden = dialogs.ask(form, fehler2());
    if (aff.kreis_m_p_abbilden) {
        aff.punkt = p.wert();
        // The mirror image of the step in `eingabe_punkt`: the point dialog will show the point
        // entered here.
        if (aff.punkt_abbilden) {
            aff.texte.punkt = p;
        }
        // The circle starts with its centre alone. Its radius is set by the next call, which
        // therefore has to come after both point and centre.
        aff.kreis = TKreis2{m.wert()};
        aff.passe_radius_an();
    } else {
        aff.kreis.reset();
    }
}

void eingabe_bild_punkt(AffZustand& aff, Dialogs& dialogs) {
    if (dialogs.ask({"BildPunkt -> Urbildpunkt", {punktfelder("A'", aff.texte.bild_punkt)}}, fehler2())) {
        aff.bild_punkt = aff.texte.bild_punkt.wert();
    } else {
        aff.bild_punkt.reset();
    }
}

void aff_einstellungen(AffZustand& aff, Dialogs& dialogs, Ansicht& ansicht) {
    using enum Pinsel;
    const auto farbe = [](const char* text, Pinsel p) { return Choice{text, static_cast<int>(p)}; };
    const std::vector farben{farbe("Schwarz", black),       farbe("Dunkelgrau", dark_gray),
                             farbe("Hellgrau", light_gray), farbe("Blau", blue),
                             farbe("Hellblau", light_blue), farbe("weiß", white)};
    // The dialog works on copies of the brush, the font size and the units, so cancelling leaves
    // the settings as they were.
    int pinsel = static_cast<int>(ansicht.pinsel);
    int schriftgrad = aff.texte.schriftgrad;
    Einheitentexte einheiten = aff.texte.einheiten;
    const Element achsen =
        group("Einheiten", {row({"x-Achse: ", field(einheiten.x)}), row({"y-Achse: ", field(einheiten.y)})});
    const Form form{
        "Einstellungen",
        {row({radios("Hintergrundfarbe", farben, pinsel), stack({achsen, schriftgrad_wahl(schriftgrad)})})}};
    // Checks the edited copy, so invalid units never reach the stored texts.
    if (dialogs.ask(form, fehler2(), [&] { return einheiten.gueltig(); })) {
        ansicht.pinsel = static_cast<Pinsel>(pinsel);
        Einheitenbefehle(ansicht, aff.texte.einheiten).uebernimm(einheiten);
        aff.optionen.schrift_groesse = aff.texte.schriftgrad = schriftgrad;
    }
}

}  // namespace lumarith::affin
