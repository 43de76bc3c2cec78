/*
 * Writes the properties of one affine map as German text: its fixed points, eigenvalues, fixed
 * lines, name and, on request, its normal form. The map is classified once on construction, and
 * the other methods read that result without changing it. `schreibe` starts with the fixed points
 * and then follows one branch per eigenvalue case, which sets the order of the blocks below.
 * Several lines come in two wordings, and the writer is handed both. Numbers that decide the name
 * get enough decimals that rounding cannot make them contradict it.
 */
#include "plane/affine/eigenschaften.h"

#include <algorithm>

#include "core/lesbar.h"
#include "core/zahltext.h"
#include "plane/affine/klassifikation.h"

namespace lumarith::affin {
namespace {

struct Titel {
    const char* fenster;
    const char* datei;
};

/// In the order of `AbbName`.
constexpr std::array<Titel, static_cast<std::size_t>(AbbName::identitaet) + 1> alle_titel{{
    {"VERSCHIEBUNG:", "P a r a l l e l v e r s c h i e b u n g:"},
    {"ZENTRISCHE STRECKUNG:", "Z e n t r i s c h e  S t r e c k u n g:"},
    {"PUNKTSPIEGELUNG:", "P u n k t s p i e g e l u n g:"},
    {"PARALLELSTRECKUNG:", "P a r a l l e l s t r e c k u n g:"},
    {"SCHRÄGSPIEGELUNG:", "S c h r ä g s p i e g e l u n g:"},
    {"EULER-AFFINITÄT !", "E u l e r  -  A f f i n i t ä t !"},
    {"STRECKSPIEGELUNG !", "A f f i n e  S t r e c k s p i e g e l u n g !"},
    {"SCHUBPARALLELSTRECKUNG:", "S c h u b p a r a l l e l s t r e c k u n g:"},
    {"SCHUBSPIEGELUNG:", "A f f i n e   S c h u b s p i e g e l u n g:"},
    {"SCHERUNG:", "S c h e r u n g:"},
    {"SCHERSTRECKUNG:", "S c h e r s t r e c k u n g"},
    {"SCHUBSCHERUNG:", "S c h u b s c h e r u n g:"},
    {"D R E H U N G:", "D r e h u n g:"},
    {"DREHSTRECKUNG:", "D r e h s t r e c k u n g:"},
    {"IDENTITÄT:", "I d e n t i t ä t:"},
}};

/// A line through a fixed point is written as a difference, one of a map without any as a sum.
std::string fixgerade_text(const TGeradeXyd& g, bool durch_fixpunkt) {
    // With both coefficients present, the difference negates g.y, so the equation stays the same:
    // x = 2, y = -3, d = 1 reads as 2x - 3y = 1, apart from the spacing that `zstr` gives.
    if (g.x != 0 && g.y != 0) {
        return zstr(g.x) + (durch_fixpunkt ? "x - " + zstr(-g.y) : "x +" + zstr(g.y)) + "y = " + zstr(g.d);
    }
    // At least one coefficient is 0 from here on. With d = 0 as well the line is a coordinate
    // axis, and its coefficient is dropped: 3x = 0 is written as x = 0.
    if (g.d == 0) {
        return g.y == 0 ? "x = 0" : "y = 0";
    }
    if (g.y == 0) {
        return zstr(g.x) + "x = " + zstr(g.d);
    }
    return (durch_fixpunkt ? " " : "") + zstr(g.y) + "y = " + zstr(g.d);
}

/// For a number that the name says is not `ziel`.
int stellen_ausser(double w, double ziel) {
    // The comparison is exact because decided values are exactly 0, 1 or -1; these keep the usual
    // number of decimals.
    return w == ziel ? dezimalen : stellen_fuer_unterschied(w, ziel);
}

/// The same for an eigenvalue or a stretch factor, with one decimal more where rounding to those would have
/// to decide a half, which only the binary form of the number can do: 1.00000005 is not shown as 1.0000001,
/// beside the fixed line that 1.00000005 puts where it is.
int stellen_fuer_faktor_ausser(double w, double ziel) {
    // If 7 places tell 1.00000005 from 1, `halb` is 0.00000005, and the number lies just that far
    // from its rounded form. The difference is only noise beside w, so 8 places are used.
    const int stellen = stellen_ausser(w, ziel);
    const double halb = 0.5 * std::pow(10, -stellen);
    return ist_rauschen(std::abs(w - gerundet(w, stellen)) - halb, std::abs(w)) ? stellen + 1 : stellen;
}

/// Typed numbers that are rounded to fewer places are not taken for what they stand for. Then the numbers
/// that decide the name get the decimals which show that they do not say otherwise: an eigenvalue or a
/// stretch factor that is not 1, -1 or 0 looks like none of them, and two eigenvalues look neither equal nor
/// opposite.
int stellen_fuer_namen(const Klassifikation& k) {
    // The largest of the three counts is taken, since the number must look different from 0, 1 and
    // -1 at once.
    const auto weder_null_noch_eins = [](double w) {
        return std::max({stellen_fuer_faktor_ausser(w, 0), stellen_fuer_faktor_ausser(w, 1),
                         stellen_fuer_faktor_ausser(w, -1)});
    };
    // A map with a rotation has no real eigenvalues, so k1 and k2 say nothing here and the stretch
    // factor alone counts.
    if (k.drehung) {
        return weder_null_noch_eins(k.drehung->streckfaktor);
    }
    int stellen = weder_null_noch_eins(k.k1);
    // Comparing with -k2 as well keeps 2 and -2.00000001 from being shown as an exactly opposite
    // pair.
    if (k.fall == Eigenfall::zwei_werte) {
        stellen = std::max(
            {stellen, weder_null_noch_eins(k.k2), stellen_ausser(k.k1, k.k2), stellen_ausser(k.k1, -k.k2)});
    }
    return stellen;
}

/// Those for the normal form: its eigenvalues, and a shear or a shift that is not 0.
int stellen_fuer_normalform(const Abbildung& normalform, const Klassifikation& k) {
    if (k.drehung) {
        return dezimalen;
    }
    const TTrans t = normalform.t();
    return std::max({stellen_fuer_namen(k), stellen_ausser(normalform.b1().wert(), 0), stellen_ausser(t.x, 0),
                     stellen_ausser(t.y, 0)});
}

// Holds the writer by reference, so an object must not outlive it. The methods are const and share
// only what the constructor worked out.
class Eigenschaften {
public:
    // The classification is made from the map as passed in, while `abb_` keeps the map that agrees
    // with the decisions, for the normal form.
    Eigenschaften(Schreiber& aus, const Abbildung& abb, bool normal_form_zeigen)
        : aus_(aus),
          abb_(wie_entschieden(abb)),
          k_(klassifiziere(abb)),
          stellen_(stellen_fuer_namen(k_)),
          normal_form_zeigen_(normal_form_zeigen) {}

    void schreibe() const;

private:
    void fixmenge() const;
    void singulaer() const;
    void eine_richtung() const;
    void zwei_werte() const;
    void kein_wert() const;
    void jede_richtung() const;

    void titel() const;
    void eigenwerte() const;
    void fixgeraden() const;
    void normal_form() const;

    Schreiber& aus_;
    Abbildung abb_;
    Klassifikation k_;
    // Must stay declared after `k_`: members are initialised in the order of declaration, and this
    // one is computed from the classification.
    int stellen_;
    bool normal_form_zeigen_;
};

void Eigenschaften::schreibe() const {
    fixmenge();
    // A map without a name has to leave here, because the branches below call `titel`, where
    // `value()` would throw on an empty name.
    if (!k_.name) {
        return singulaer();
    }
    switch (k_.fall) {
        case Eigenfall::eine_richtung: return eine_richtung();
        case Eigenfall::zwei_werte: return zwei_werte();
        case Eigenfall::kein_wert: return kein_wert();
        case Eigenfall::jede_richtung: return jede_richtung();
    }
}

void Eigenschaften::fixmenge() const {
    switch (k_.fixmenge) {
        case Fixmenge::punkt:
            aus_.zeile(aus_.wort("Es ex. ein Fixpunkt F", "Es existiert ein Fixpunkt F") + punkt_text(k_.f));
            if (k_.fixgerade1 || k_.fixgerade2 || (k_.name && k_.fall == Eigenfall::jede_richtung)) {
                aus_.zeile("", "und eine Fixgerade:");
            }
            break;
        case Fixmenge::leer: aus_.zeile("Es ex. kein Fixpunkt !", "Kein Fixpunkt !"); break;
        case Fixmenge::gerade:
            aus_.zeile("Es ex. eine Fixpunktgerade:", "Es existiert eine Fixpunktgerade:");
            break;
        // Returns without the long line. `jede_richtung` then adds just the title and the
        // eigenvalue, as neither of its two branches applies to a whole plane of fixed points.
        case Fixmenge::ebene:
            return aus_.zeile("Jeder Pkt ist Fixpunkt !", "Jeder Punkt ist Fixpunkt ! ==> Identität");
    }
    aus_.lange_linie();
}

/// The direction of the eigenvalue 0 is not kept, so nothing is said of fixed directions.
void Eigenschaften::singulaer() const {
    eigenwerte();
    fixgeraden();
    aus_.lange_linie();
}

void Eigenschaften::eine_richtung() const {
    eigenwerte();
    aus_.zeile("Eine Fixrichtung !");
    aus_.lange_linie();
    aus_.vektor("Eigenvektor v1=", k_.v1, Farbe::gerade1);
    titel();
    fixgeraden();
    normal_form();
}

void Eigenschaften::zwei_werte() const {
    eigenwerte();
    aus_.zeile("2 Fixrichtungen !", "Zwei Fixrichtungen !");
    titel();
    fixgeraden();
    normal_form();
    aus_.vektor("EV: v1=", k_.v1, Farbe::gerade1);
    aus_.vektor("EV: v2=", k_.v2, Farbe::gerade2);
    aus_.lange_linie();
}

// Relies on the classification to fill `drehung` whenever a named map has no real eigenvalue;
// `value()` throws otherwise.
void Eigenschaften::kein_wert() const {
    aus_.zeile("Es ex. kein EW, keine FixR.", "Es gibt keinen Eeigenwert, keine FixRichtung !");
    titel();
    aus_.zeile("", "keine Fixgeraden!");
    aus_.zeile("Streckfaktor = " + zstr(k_.drehung.value().streckfaktor, stellen_));
    aus_.zeile("Drehwinkel   = " + zstr(k_.drehung.value().drehwinkel));
    aus_.underline();
    normal_form();
    aus_.lange_linie();
}

void Eigenschaften::jede_richtung() const {
    titel();
    if (k_.fixmenge == Fixmenge::punkt) {
        aus_.zeile("Es ex. ein EW:", "Jede Gerade durch F ist Fixgerade !");
        aus_.zeile("Jede Richtung ist fix !", "Ein Egenwert;  bel. Fixrichtung !");
        normal_form();
    } else if (k_.fixmenge == Fixmenge::leer) {
        // Every direction is kept but no point is, so the map is a shift: with k other than 1, (1
        // - k)·x = t would have a solution. Hence only the lines along the shift are fixed.
        aus_.zeile("Es ex. ein EW, eine Fixrichtung !", "Ein Eigenwert, eine Fixrichtung !");
        const Vektor v1 = lesbare_richtung({k_.v1.x, k_.v1.y, 0});
        aus_.vektor("EV: v1=", {v1.x, v1.y}, Farbe::gerade1);
        aus_.zeile("Alle Geraden in Richtung von v1", "alle in Richtung von v1");
        aus_.zeile("sind Fixgeraden !", "");
        normal_form();
    }
    // Both eigenvalues are equal in this case, so k1 stands for the two.
    aus_.zeile("Eigenwert:  k1=" + zstr(k_.k1, stellen_));
    aus_.lange_linie();
}

void Eigenschaften::titel() const {
    // The enum value is the index into the table, so a new name needs its titles at the same
    // position.
    const auto [fenster, datei] = alle_titel[static_cast<std::size_t>(k_.name.value())];
    aus_.titel(aus_.wort(fenster, datei));
}

void Eigenschaften::eigenwerte() const {
    if (k_.fall == Eigenfall::zwei_werte) {
        // Each eigenvalue has the colour that its fixed line and its eigenvector get elsewhere,
        // which ties the three together for the reader.
        aus_.text("Zwei EWe: k1=" + zstr(k_.k1, stellen_), Farbe::gerade1);
        aus_.text("          k2=" + zstr(k_.k2, stellen_), Farbe::gerade2);
    } else {
        aus_.zeile("Eigenwert: k = " + zstr(k_.k1, stellen_));
    }
}

void Eigenschaften::fixgeraden() const {
    const bool durch_f = k_.fixmenge == Fixmenge::punkt;
    if (durch_f && k_.fall == Eigenfall::zwei_werte) {
        aus_.zeile("Fixgeraden:", "");
    }
    // An empty line is skipped, so callers need not know how many fixed lines the map has.
    const auto schreibe_gerade = [&](const std::optional<TGeradeXyd>& g, Farbe farbe) {
        if (g) {
            const std::string name = durch_f ? "" : aus_.wort("Fixgerade: ", "");
            // The flag is wider than `durch_f`: a map with a whole line of fixed points also gets
            // the difference form, and only one without fixed points gets the sum.
            aus_.text(name + fixgerade_text(lesbar(*g), k_.fixmenge != Fixmenge::leer), farbe);
        }
    };
    schreibe_gerade(k_.fixgerade1, Farbe::gerade1);
    schreibe_gerade(k_.fixgerade2, Farbe::gerade2);
}

void Eigenschaften::normal_form() const {
    // Tested here, so that the branches can call this method unconditionally.
    if (!normal_form_zeigen_) {
        return;
    }
    aus_.underline();
    aus_.zeile("Normalform der Abbildung:");
    // Built from the map that fits the decisions, so that its entries agree with the eigenvalues
    // already printed.
    const Abbildung form = normalform(abb_, k_);
    aus_.gleichung("x`= ", form, Farbe::underline, {}, stellen_fuer_normalform(form, k_));
    aus_.zeile(aus_.wort("Ursprung: O`", "Urspr: ") + punkt_text(k_.f));
    aus_.zeile("Neue Koordinatenachsen:");
    aus_.vektor("x=", k_.v1, Farbe::underline);
    aus_.vektor("y=", k_.v2, Farbe::underline);
    if (k_.drehung) {
        aus_.zeile("Streckfaktor=" + zstr(k_.drehung->streckfaktor, stellen_));
        aus_.zeile("Drehwinkel  =" + zstr(k_.drehung->drehwinkel));
    } else {
        // Blank lines take the place of the two lines about the rotation. The second call gets 0
        // for a map with a fixed point that is not a shear, and 1 otherwise.
        const bool eulerform = k_.fall != Eigenfall::eine_richtung && k_.fixmenge != Fixmenge::leer;
        aus_.leerzeile(1);
        aus_.leerzeile(eulerform ? 0 : 1);
    }
    aus_.underline();
}

}  // namespace

void ausgabe_abb_eigenschaften(Schreiber& aus, const Abbildung& abb, bool normal_form_zeigen) {
    // The temporary lives until the end of this statement, so the reference to the writer that it
    // holds stays valid throughout.
    Eigenschaften(aus, abb, normal_form_zeigen).schreibe();
}

}  // namespace lumarith::affin
