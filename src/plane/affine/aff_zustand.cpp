/*
 * Keeps the state of the affine window consistent: the setters change a value together with its
 * text and whatever depends on it. A `Vorgabe` turns given points or a fixed line into a map, and
 * `setze_vorgabe()` stores it as map 1. Setting a map any other way drops the `Vorgabe`, so a
 * stored one belongs to the map it produced.
 */
#include "plane/affine/aff_zustand.h"

namespace lumarith::affin {

std::string beschriftung(DefPunkt p) {
    constexpr JeDefPunkt<const char*> namen{{"P1", "P1`", "P2", "P2`", "P3", "P3`", "F1", "F2"}};
    return namen[p];
}

std::vector<DefPunkt> Vorgabe::punkte() const {
    using enum DefPunkt;
    switch (art) {
        case Art::drei_paare: return {p1, p1str, p2, p2str, p3, p3str};
        case Art::zwei_fixpunkte: return {p1, p1str, f1, f2};
        // A fixed line adds no points, so just the pair after the switch remains.
        case Art::fixpunktgerade: break;
    }
    return {p1, p1str};
}

std::optional<Abbildung> Vorgabe::abbildung() const {
    using enum DefPunkt;
    const Punktpaar paar{pt[p1], pt[p1str]};
    switch (art) {
        case Art::drei_paare: return berechne_aff_gln_p3(paar, {pt[p2], pt[p2str]}, {pt[p3], pt[p3str]});
        // A fixed point is its own image, so it stands on both sides of its pair.
        case Art::zwei_fixpunkte: return berechne_aff_gln_p3(paar, {pt[f1], pt[f1]}, {pt[f2], pt[f2]});
        case Art::fixpunktgerade: break;
    }
    return berechne_aff_gln_pg(paar, g_fix_p);
}

// Maps are counted from 1, and 0 means that none is chosen: `aff_nr` 2 reads `abbildungen[1]`.
std::optional<Abbildung> AffZustand::aktuelle_abbildung() const {
    if (aff_nr == 0) {
        return std::nullopt;
    }
    return abbildungen[static_cast<std::size_t>(aff_nr - 1)];
}

void AffZustand::keine_abbildung() {
    aff_nr = 0;
    vorgabe.reset();
}

void AffZustand::setze_abbildung(int nr, const Abbildung& abb) {
    abbildung(nr) = abb;
    aff_nr = nr;
    vorgabe.reset();
}

// Without a map nothing is changed and the result is false. Otherwise `vorgabe` is stored last,
// because `setze_abbildung` clears it.
bool AffZustand::setze_vorgabe(const Vorgabe& neu) {
    const auto abb = neu.abbildung();
    if (abb) {
        setze_abbildung(1, *abb);
        vorgabe = neu;
    }
    return abb.has_value();
}

// The point appears in two texts, and where the circle runs through it, the radius follows.
void AffZustand::setze_punkt(TPunkt2 p) {
    punkt = p;
    texte.punkt = texte.kreis_m_ps.p = als_text(p);
    ziehe_radius_nach();
}

void AffZustand::setze_ecke(Ecke ecke, TPunkt2 p) {
    if (dreieck) {
        (*dreieck)[ecke] = p;
        texte.dreieck[ecke] = als_text(p);
    }
}

void AffZustand::setze_gerade(const TGeradeXyd& g) {
    gerade = g;
    texte.gerade = {als_text(g.x), als_text(g.y), als_text(g.d)};
    h.reset();
}

void AffZustand::setze_mittelpunkt(TPunkt2 m) {
    if (kreis) {
        kreis->m = m;
        texte.kreiss.m = texte.kreis_m_ps.m = als_text(m);
        ziehe_radius_nach();
    }
}

// If the circle is given by centre and point, its radius is no free number. The point is moved
// instead, along its direction from the centre, and `setze_punkt` derives the radius from it. A
// point on the centre has no direction, so (1, 0) stands in.
void AffZustand::setze_radius(double r) {
    if (kreis && kreis_m_p_abbilden) {
        const TPunkt2 hinaus = punkt - kreis->m;
        setze_punkt(durchmesser({kreis->m, r}, ist_nullvektor(hinaus) ? TPunkt2{1, 0} : hinaus).front());
    } else if (kreis) {
        kreis->r = r;
        texte.kreiss.r = als_text(r);
    }
}

void AffZustand::setze_bild_punkt(TPunkt2 p) {
    bild_punkt = p;
    texte.bild_punkt = als_text(p);
}

// Changes the number alone, while `ziehe_radius_nach` also rewrites its text.
void AffZustand::passe_radius_an() {
    if (kreis && kreis_m_p_abbilden) {
        kreis->r = abstand2(kreis->m, punkt);
    }
}

void AffZustand::ziehe_radius_nach() {
    passe_radius_an();
    if (kreis && kreis_m_p_abbilden) {
        texte.kreiss.r = als_text(kreis->r);
    }
}

void init_affine_abb(AffZustand& aff, Zustand& zustand) {
    // The reset comes first, since it would wipe the font size set next.
    aff = {};
    aff.texte.schriftgrad = zustand.einheitens.schrift_groesse;
    zustand.optionen.koord_gitter_zeigen = true;
    zustand.ansicht.ursprung2 = standard_ursprung2;
}

}  // namespace lumarith::affin
