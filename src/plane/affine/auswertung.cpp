/*
 * Writes the results section by section to a Schreiber, without knowing whether a window or a file
 * receives them. The current map and its properties come first, then each object that is present
 * with its image, and last the optional inverse and the invariant right-angled pair. Values the
 * user can change carry a NumberId, by which a click finds them again, whereas computed values
 * carry none. Where the two forms differ, wort, the two-text zeile or im_fenster makes the choice.
 */
#include "plane/affine/auswertung.h"

#include "core/lesbar.h"
#include "plane/affine/eigenschaften.h"
#include "plane/affine/eigenwerte.h"
#include "plane/affine/farben.h"
#include "plane/affine/klassifikation.h"
#include "plane/affine/klick.h"

namespace lumarith::affin {
namespace {

// Only the original point gets an identifier, since the image follows from it. The name " M" keeps
// its blank on the left and becomes "M`" on the right.
void punkt_bild_punkt(Schreiber& aus, const std::string& name, const Abbildung& abb, TPunkt2 p, NumberId id) {
    // The image's name keeps no indent.
    const std::string bildname = std::string(trim(name)) + "`";
    aus.paar(name + punkt_text(p, id), urbildfarbe, "-->", bildname + punkt_text(abb(p)), bildfarbe);
}

// Solves x and y coefficients with right side d for one variable. For 2x + 4y = 8 the slope is
// -2/4 = -0.5 and the constant 8/4 = 2. A vertical line has to be handled first, because the other
// form divides by g.y.
std::string aufgeloest(const TGeradeXyd& g) {
    if (ist_senkrecht(g)) {
        return "x = " + zstr(g.d / g.x);
    }
    return "y = " + (ist_waagerecht(g) ? "" : zstr(-g.x / g.y) + "·x + ") + "(" + zstr(g.d / g.y) + ")";
}

void gerade_xyd(Schreiber& aus, const Text& name, const TGeradeXyd& g, Farbe farbe,
                const Clickable& first = {}) {
    // Made beforehand because its first character decides the join: a negative coefficient brings
    // its own sign, any other needs a plus.
    const Text y = zahl_text(g.y, first + 1);
    aus.text(name + zahl_text(g.x, first) + (y.str().starts_with('-') ? "·x" : "·x+") + y +
                 "·y = " + zahl_text(g.d, first + 2),
             farbe);
    // The solved form is indented by the length of the name to stand under the equation. The
    // second form gets an empty text, hence no line.
    aus.text(aus.wort(linie(name.length()) + aufgeloest(g), ""), farbe);
}

// Repeats the data by which the map was given, each kind with just the points it uses. The other
// entries of vorgabe.pt have no meaning for that kind and are not read.
void abb_art(Schreiber& aus, const Vorgabe& vorgabe) {
    using enum DefPunkt;
    const auto punkt = [&](DefPunkt p) { return beschriftung(p) + punkt_text(vorgabe.pt[p].wert()); };
    const auto paar = [&](DefPunkt p, DefPunkt bild) {
        aus.paar(punkt(p), Farbe::underline, "-->", punkt(bild), Farbe::underline);
    };
    switch (vorgabe.art) {
        case Vorgabe::Art::drei_paare:
            aus.zeile("Geg: 3 Punkte/BildPunkte");
            paar(p1, p1str);
            paar(p2, p2str);
            return paar(p3, p3str);
        case Vorgabe::Art::zwei_fixpunkte:
            aus.zeile("Geg: Punkt, BildPunkt, zwei Fixpunkte");
            paar(p1, p1str);
            aus.zeile(punkt(f1));
            return aus.zeile(punkt(f2));
        case Vorgabe::Art::fixpunktgerade:
            aus.zeile("Geg: Punkt,BildPunkt,FixPunktGerade");
            paar(p1, p1str);
            return gerade_xyd(aus, "g:", vorgabe.g_fix_p.wert(), Farbe::underline);
    }
}

void alle_winkel(Schreiber& aus, const Dreieck& abc) {
    const auto winkel = [&](const char* name, Ecke ecke) {
        // Empty when the corner has no angle, which is then shown as dashes.
        const auto grad = innenwinkel(abc, ecke);
        aus.text(name + (grad ? zstr(*grad) : "----"), urbildfarbe);
    };
    aus.zeile("Dreieckswinkel:");
    winkel(" <a = ", 0);
    winkel(" <ß = ", 1);
    winkel(" <g = ", 2);
}

void dreieck(Schreiber& aus, const Abbildung& abb, const Dreieck& abc, bool winkel_zeigen) {
    aus.zeile("Dreieck und Bilddreieck:");
    // The identifiers go up by two because each corner has two coordinates.
    punkt_bild_punkt(aus, "A", abb, abc[0], NumberId(Objekt::dreieck, 0));
    punkt_bild_punkt(aus, "B", abb, abc[1], NumberId(Objekt::dreieck, 2));
    punkt_bild_punkt(aus, "C", abb, abc[2], NumberId(Objekt::dreieck, 4));
    aus.leerzeile(1);
    if (winkel_zeigen) {
        alle_winkel(aus, abc);
    }
    aus.leerzeile(1);
    aus.zeile("Dreiecksdaten:");
    aus.text("Fläche:A =" + zstr(dreiecks_flaeche(abc)), urbildfarbe);
    // The area of the image needs no image triangle: with a factor of 3, an area of 2 becomes 6.
    aus.text("BildFl:A`=" + zstr(eigen_werte_vekt(abb).flaechenfaktor * dreiecks_flaeche(abc)), bildfarbe);
    aus.underline();
}

// The given line is shown with its own coefficients, and only the computed image is passed through
// lesbar. If the line has no image line, that row is missing but the section is still closed.
void bild_gerade(Schreiber& aus, const Abbildung& abb, const TGeradeXyd& g) {
    gerade_xyd(aus, aus.wort("g : ", "g :"), g, urbildfarbe, NumberId(Objekt::gerade));
    if (const auto bild = bild_gerade_xyd(g, abb)) {
        gerade_xyd(aus, aus.wort("g`: ", "g`:"), lesbar(*bild), bildfarbe);
    }
    aus.underline();
}

void bildkreis(Schreiber& aus, const Abbildung& abb, const TKreis2& kreis, const AffZustand& aff) {
    aus.zeile("Kreis:");
    punkt_bild_punkt(aus, " M", abb, kreis.m, NumberId(Objekt::mittelpunkt));
    // The point is the one shared with the mapped point, so it belongs here only while the circle
    // is defined by it.
    if (aff.kreis_m_p_abbilden && aus.im_fenster()) {
        punkt_bild_punkt(aus, " P", abb, aff.punkt, NumberId(Objekt::punkt));
    }
    aus.text(" r = " + zahl_text(kreis.r, NumberId(Objekt::radius)), urbildfarbe);
    aus.zeile(" ");
    aus.text(" Kreisfläche: A = " + zstr(kreis_flaeche(kreis.r)), urbildfarbe);
    // The image of a circle is in general an ellipse, so it gets an area but no radius.
    aus.text(" BildKreisfl: A`= " + zstr(eigen_werte_vekt(abb).flaechenfaktor * kreis_flaeche(kreis.r)),
             bildfarbe);
    aus.underline();
}

void urbild_punkt(Schreiber& aus, const Abbildung& abb, TPunkt2 bild) {
    const auto zurueck = invertiere_abb(abb);
    // Without an inverse there is no preimage. The window still shows the given point, so its
    // numbers stay there to be clicked, and the report leaves the row out.
    if (zurueck || aus.im_fenster()) {
        aus.paar("A`" + punkt_text(bild, NumberId(Objekt::bild_punkt)), bildfarbe, aus.wort("<--", " <--"),
                 zurueck ? "A" + punkt_text((*zurueck)(bild)) : "", urbildfarbe);
    }
}

// For a map that cannot be inverted, the heading and the closing rule remain with nothing between
// them.
void inverse_abb(Schreiber& aus, const Abbildung& abb) {
    aus.zeile("Inverse Abbildungsgln.:", "Inverse Abbildungsgleichung:");
    if (const auto zurueck = invertiere_abb(abb)) {
        aus.gleichung("a(-1): x`=", *zurueck, Farbe::underline);
    }
    aus.underline();
}

void rechtwinkel_paar(Schreiber& aus, const Abbildung& abb) {
    const auto [r1, r2] = invariantes_rechtwinkel_paar(abb);
    aus.zeile("Invariantes", "Invariantes Rechtwinkelpaar:");
    aus.zeile("Rechtwinkelpaar:", "");
    aus.vektor("r1=", r1, urbildfarbe);
    aus.vektor("r2=", r2, urbildfarbe);
    aus.text("Bildvektoren:", urbildfarbe);
    // Directions are mapped by the matrix alone, as a translation does not act on vectors.
    aus.vektor("r1`=", abb.m() * r1, urbildfarbe);
    aus.vektor("r2`=", abb.m() * r2, urbildfarbe);
    aus.underline();
}

}  // namespace

void auswertung(Schreiber& aus, const AffZustand& aff) {
    const auto abb = aff.aktuelle_abbildung();
    if (!abb) {
        return;
    }
    if (aff.vorgabe) {
        abb_art(aus, *aff.vorgabe);
    }
    aus.geg();
    aus.zeile("Abbildungsgleichung:");
    // A derived map comes from the user's own maps, so its coefficients are not offered for
    // clicking.
    aus.gleichung("x`=", *abb, Farbe::gerade1,
                  aff.aff_nr == abgeleitete_abb ? Clickable{} : NumberId(Objekt::abbildung));
    ausgabe_abb_eigenschaften(aus, *abb, aff.optionen.normal_form_zeigen);
    // The equation and the properties above take the map as it stands. All images below must use
    // this one, so that the sections agree with each other.
    const Abbildung bild = wie_entschieden(*abb);
    if (aff.punkt_abbilden) {
        punkt_bild_punkt(aus, "A", bild, aff.punkt, NumberId(Objekt::punkt));
    }
    if (aff.dreieck) {
        dreieck(aus, bild, *aff.dreieck, aff.optionen.dreieckswinkel_zeigen);
    }
    if (aff.gerade) {
        bild_gerade(aus, bild, *aff.gerade);
    }
    if (aff.kreis) {
        bildkreis(aus, bild, *aff.kreis, aff);
    }
    if (aff.bild_punkt) {
        urbild_punkt(aus, bild, *aff.bild_punkt);
    }
    if (aff.optionen.inverse_abb_zeigen) {
        inverse_abb(aus, bild);
    }
    if (aff.optionen.rechtwinkel_paar_zeigen) {
        rechtwinkel_paar(aus, bild);
    }
}

}  // namespace lumarith::affin
