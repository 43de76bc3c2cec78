/*
 * Runs matrix calculators as loops around `ask`: each pass builds the form anew from the typed
 * texts and the last result, and the body computes the next result once the dialog is accepted.
 * The input lives in `aff.texte`, and the first matrix is shared, so it carries over from one
 * calculator to another. The results are local, start out as unknown and are gone when the loop
 * ends.
 */
#include "plane/affine/hilfsmittel.h"

#include "plane/affine/eigenwerte.h"
#include "plane/affine/felder.h"

namespace lumarith::affin {
namespace {

using namespace form;

constexpr const char* unbekannt = "?";
constexpr int satzlaenge = 50;

Element ergebnisspalte(TPunkt2 v, bool bekannt) {
    return stack({output(bekannt ? feldtext(v.x) : unbekannt), output(bekannt ? feldtext(v.y) : unbekannt)});
}

Element ergebnis(const std::optional<TPunkt2>& v) {
    // The null vector only fills the argument; without a value the column shows question marks,
    // not zeros.
    return brackets({ergebnisspalte(v.value_or(TPunkt2{}), v.has_value())});
}

Element ergebnis(const std::optional<Abbildung>& abb) {
    const TMatrix m = abb.value_or(Abbildung{}).m();
    return brackets(
        {ergebnisspalte({m.a1, m.a2}, abb.has_value()), ergebnisspalte({m.b1, m.b2}, abb.has_value())});
}

std::string eigenwert_text(const Eigenwerte& e) {
    // `k2` is named only where there are two different values, so the unit matrix yields `k1`
    // alone.
    if (e.fall == Eigenfall::kein_wert) {
        return "keine !";
    }
    return "k1 = " + zstr(e.k1) + (e.fall == Eigenfall::zwei_werte ? "  ; k2 = " + zstr(e.k2) : "");
}

}  // namespace

void eingabe_matrix_vektor(AffZustand& aff, Dialogs& dialogs) {
    AffTexte& texte = aff.texte;
    std::optional<TPunkt2> produkt;
    while (dialogs.ask(
        {"Multiplikation: Matrix · Vektor",
         {row({matrixfelder(texte.matrix), " · ", vektorfelder(texte.vektor), " = ", ergebnis(produkt)})}},
        fehler2())) {
        produkt = texte.matrix.wert()(texte.vektor.wert());
    }
}

void eingabe_matrix_matrix(AffZustand& aff, Dialogs& dialogs) {
    AffTexte& texte = aff.texte;
    std::optional<Abbildung> produkt;
    while (dialogs.ask({"Multiplikation: Matrix · Matrix",
                        {row({matrixfelder(texte.matrix), " · ", matrixfelder(texte.zweite_matrix), " = ",
                              ergebnis(produkt)})}},
                       fehler2())) {
        produkt = verkette(texte.matrix.wert(), texte.zweite_matrix.wert());
    }
}

void eingabe_matrix_inverse(AffZustand& aff, Dialogs& dialogs) {
    TGln& matrix = aff.texte.matrix;
    std::optional<Abbildung> inverse;
    std::string det = unbekannt;
    while (
        dialogs.ask({"Invertierung einer Matrix:",
                     {row({{Element::Kind::power, "-1", {matrixfelder(matrix)}}, " = ", ergebnis(inverse)}),
                      row({"Determinante der Matrix:", output(det)})}},
                    fehler2())) {
        // A singular matrix, such as one with the columns (1, 2) and (2, 4), empties `inverse`,
        // which also clears the result of an earlier pass. Its determinant 0 is still set before
        // the error, so the reopened form shows it beside the question marks.
        inverse = invertiere_abb(matrix.wert());
        det = feldtext(genaue_determinante(matrix.wert()).wert());
        if (!inverse) {
            dialogs.error({"Fehler:", "Keine reguläre Matrix !"});
        }
    }
}

void eingabe_charakter(AffZustand& aff, Dialogs& dialogs) {
    TGln& matrix = aff.texte.matrix;
    std::string ch = unbekannt;
    std::string ew = unbekannt;
    while (dialogs.ask({"Charakteristische Gleichung einer Matrix:",
                        {row({matrixfelder(matrix)}), "Charakteristische Gleichung:", output(ch, satzlaenge),
                         "Eigenwerte:", output(ew, satzlaenge)}},
                       fehler2())) {
        const Abbildung m = matrix.wert();
        // The equation is k² - trace · k + determinant = 0, hence the minus sign below. The
        // diagonal 2, 3 with zeros elsewhere gives the coefficients -5 and 6, and the eigenvalues
        // 2 and 3. The trace is summed exactly and rounded only for the text.
        const Genau spur = m.exakt().a1 + m.exakt().b2;
        ch = "k² " + vz_zstr(-spur.wert()) + " k  " + vz_zstr(genaue_determinante(m).wert()) + " = 0";
        ew = eigenwert_text(wurzeln_der_charakteristischen_gleichung(m));
    }
}

}  // namespace lumarith::affin
