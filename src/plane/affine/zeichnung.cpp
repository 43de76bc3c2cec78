/*
 * Builds the drawing of the current map. A Plot and a list of hints are set up first, and the
 * Szene refers to both, so the helpers add to them through a const Szene. The definition points
 * and the properties of the map are drawn before the objects with their images. The constructions
 * fill the list on the way, so the hints can be written only at the end.
 */
#include "plane/affine/zeichnung.h"

#include <algorithm>

#include "plane/affine/konstruktion.h"

namespace lumarith::affin {
namespace {

constexpr int schrifthoehe = 15;
constexpr int hinweiszeilen = 3;
/// The lines of a pencil on either side of F.
constexpr int halbes_bueschel = 5;

void zeichne_vektor2(Plot& plot, TPunkt2 v, const std::string& name, Farbe farbe) {
    plot.strecke({}, v, farbe);
    plot.punkt(v, name, farbe);
}

void zeichne_def_punkte(Plot& plot, const Vorgabe& vorgabe) {
    constexpr JeDefPunkt<Farbe> farben{{urbildfarbe, bildfarbe, urbildfarbe, bildfarbe, urbildfarbe,
                                        bildfarbe, Farbe::gerade1, Farbe::gerade1}};
    for (const DefPunkt p : vorgabe.punkte()) {
        plot.punkt(vorgabe.pt[p].wert(), beschriftung(p), farben[p]);
    }
}

void zeichne_parallelen_bueschel(const Szene& s, TPunkt2 richtung, TPunkt2 abstand) {
    // Runs from -5 to 5, which makes 11 lines with the one through F in the middle.
    for (int i = -halbes_bueschel; i <= halbes_bueschel; ++i) {
        s.plot.gerade(s.k.f + i * abstand, richtung, Farbe::quader);
    }
}

void zeichne_abb_eigenschaften(const Szene& s, bool bueschel) {
    const Klassifikation& k = s.k;
    // A map without a name shows neither directions nor pencils, whatever its eigenvalues are.
    const bool zwei_richtungen = k.name && k.fall == Eigenfall::zwei_werte;
    const bool eine_richtung =
        (k.name && k.fall == Eigenfall::eine_richtung) || k.name == AbbName::verschiebung;
    if (k.fixmenge == Fixmenge::punkt) {
        s.plot.punkt(k.f, " F", Farbe::black);
    }
    // A shear takes lines along its axis to themselves, but an added central stretch moves those
    // that miss F. That is why this one map gets no pencil although it has a direction.
    if (bueschel && eine_richtung && k.name != AbbName::scherstreckung) {
        zeichne_parallelen_bueschel(s, k.v1, senkrechte(k.v1));
    }
    if (bueschel && zwei_richtungen) {
        // Each pencil is spaced by the other direction, so the two form a grid of parallelograms.
        zeichne_parallelen_bueschel(s, k.v1, k.v2);
        zeichne_parallelen_bueschel(s, k.v2, k.v1);
    }
    if (k.fixgerade1) {
        s.plot.gerade(*k.fixgerade1, Farbe::gerade1);
    }
    if (k.fixgerade2) {
        s.plot.gerade(*k.fixgerade2, Farbe::gerade2);
    }
    if (zwei_richtungen || eine_richtung) {
        zeichne_vektor2(s.plot, k.v1, " v1", Farbe::gerade1);
    }
    if (zwei_richtungen) {
        zeichne_vektor2(s.plot, k.v2, " v2", Farbe::gerade2);
    }
}

void zeichne_mit_bild(const Szene& s, TPunkt2 p, const std::string& name) {
    s.plot.punkt(p, name, urbildfarbe);
    s.plot.punkt(s.abb(p), name + "`", bildfarbe);
}

void zeichne_bild_gerade(const Szene& s, const TGeradeXyd& g, const std::optional<TPunkt2>& h) {
    s.plot.gerade(g, urbildfarbe);
    // There may be no image line, as a singular map can collapse a line into a point. The original
    // is drawn regardless.
    if (const auto bildgerade = bild_gerade_xyd(g, s.abb)) {
        s.plot.gerade(*bildgerade, bildfarbe);
    }
    if (h) {
        zeichne_mit_bild(s, *h, "H");
        // The dots join H to its image, so that one point can be followed from the line to the
        // image line.
        s.plot.strecke(*h, s.abb(*h), {Farbe::quader, LineStyle::dot});
    }
}

void zeichne_urbild_punkt(const Szene& s, TPunkt2 bild_punkt) {
    s.plot.punkt(bild_punkt, "A`", bildfarbe);
    // A singular map has no inverse, and then the given image point stands alone.
    if (const auto zurueck = invertiere_abb(s.abb)) {
        s.plot.punkt((*zurueck)(bild_punkt), "A", urbildfarbe);
    }
}

/// Each object with its image and then its construction, so that the construction of a point runs under the
/// triangle, and those of the triangle over its sides, some of which they follow.
void zeichne_objekte(const Szene& s, const AffZustand& aff) {
    const bool konstruktion = aff.optionen.konstruktion_ein;
    if (aff.punkt_abbilden) {
        zeichne_mit_bild(s, aff.punkt, "A");
        if (konstruktion) {
            punkt_konstruktion(s, aff.punkt);
        }
    }
    if (aff.dreieck) {
        dreiecks_vorschau(s, *aff.dreieck);
        s.dreieck(*aff.dreieck, "", urbildfarbe, urbildfarbe);
        s.dreieck(bild(s.abb, *aff.dreieck), "`", bildfarbe, bildfarbe);
        if (konstruktion) {
            dreiecks_konstruktion(s, *aff.dreieck);
        }
    }
    if (aff.gerade) {
        zeichne_bild_gerade(s, *aff.gerade, aff.h);
    }
    if (aff.kreis) {
        s.kreis(*aff.kreis, urbildfarbe);
        s.bild_kreis(*aff.kreis, s.abb, bildfarbe);
    }
    if (aff.kreis_m_p_abbilden) {
        // Uses the same aff.punkt as the image of a single point above, but under the letter P.
        zeichne_mit_bild(s, aff.punkt, "P");
    }
    if (aff.randpunkt) {
        s.plot.punkt(*aff.randpunkt, "", urbildfarbe);
    }
    // Comes after the point, so its hints follow those of the point in the list, which lets
    // schreibe_hinweise merge them.
    if (aff.kreis && konstruktion) {
        kreis_konstruktion(s, *aff.kreis);
    }
    if (aff.bild_punkt) {
        zeichne_urbild_punkt(s, *aff.bild_punkt);
    }
    if (aff.optionen.rechtwinkel_paar_zeigen) {
        // These are directions, so they are drawn as vectors from the origin and have no place of
        // their own.
        const auto [r1, r2] = invariantes_rechtwinkel_paar(s.abb);
        zeichne_vektor2(s.plot, r1, "r1", urbildfarbe);
        zeichne_vektor2(s.plot, r2, "r2", urbildfarbe);
    }
}

/// Those of the point and of the circle stand one below the other, and what both say stands once.
void schreibe_hinweise(Drawing& drawing, std::vector<Hinweis> hinweise) {
    const auto gleich = [](const Hinweis& a, const Hinweis& b) { return a.text == b.text; };
    // Merges neighbours with equal text and keeps the first with its colour. For an Euler
    // affinity, if the point and the circle add their hints directly after each other, three lines
    // become two, the shared one in the colour of the point.
    hinweise.erase(std::unique(hinweise.begin(), hinweise.end(), gleich), hinweise.end());
    // Space for three lines is reserved, so one to three hints start at the same height, 45 above
    // the bottom. With four the start moves up to 60, so that the last still fits.
    double y = drawing.side() - schrifthoehe * std::max(hinweiszeilen, static_cast<int>(hinweise.size()));
    for (const auto& [text, farbe] : hinweise) {
        drawing.note({2, y}, text, farbe);
        y += schrifthoehe;
    }
}

}  // namespace

Drawing zeichnung(const AffZustand& aff, const Zustand& zustand, int side) {
    Plot plot(zustand, side, schrifthoehe);
    if (const auto abb = aff.aktuelle_abbildung()) {
        // Must exist before the Szene, which keeps a reference to it.
        std::vector<Hinweis> hinweise;
        // Classified as the results are, so that both show the same fixed set.
        const Szene s{plot, hinweise, wie_entschieden(*abb), klassifiziere(*abb)};
        if (aff.vorgabe && aff.optionen.def_punkte_zeigen) {
            zeichne_def_punkte(plot, *aff.vorgabe);
        }
        zeichne_abb_eigenschaften(s, aff.optionen.geraden_bueschel_zeigen);
        zeichne_objekte(s, aff);
        schreibe_hinweise(plot.drawing(), hinweise);
    }
    // drawing() refers to a part of plot, so without the move the drawing would be copied. The
    // plot is not used afterwards.
    return std::move(plot.drawing());
}

}  // namespace lumarith::affin
