#pragma once

#include <string>

#include "core/kugel.h"
#include "results/rechenweg/lines.h"
#include "results/rechenweg/stellen.h"

namespace lumarith::rechenweg {

// How the worked solutions write numbers, objects and formulas. `s` is the label in front, and `stellen`
// the number of decimals.

/// A number after an operator or under an exponent: in brackets if it is negative.
std::string operand(double w, int stellen = dezimalen);
/// "3²" or "(-3)²".
std::string quadrat(double w, int stellen = dezimalen);
/// "a·x1 + b·x2 + c·x3", where "·x1" and so on are the `namen`.
std::string linearform(const Vektor& koeffizienten, const Tripel<std::string>& namen,
                       int stellen = dezimalen);
/// What stands behind an equation that is only put to the test.
std::string probe(bool richtig);

/// What stands behind an equation that has been enlarged by the factor: nothing for 1.
std::string vergroessert(double faktor);

Text ausgabe_punkt(const Vektor& p, const std::string& s, int stellen = dezimalen);
/// The column of a point.
TVstr ortsvektor(const Vektor& p, int stellen);
/// The column of a vector whose direction counts, with more decimals if it is short.
TVstr vektor(const Vektor& v, int stellen = dezimalen);
/// The right side of the equation of a line.
TVstr geradenterm(const Gerade& g, const std::string& parameter = "r", int stellen = dezimalen);
TVstr ausgabe_gerade(const Gerade& g, const std::string& s, int stellen = dezimalen);
/// The parameter form.
TVstr ausgabe_ebene(const Ebene& e, const std::string& s, int stellen = dezimalen);
/// The normal form, enlarged if it is too small to read.
TVstr ausgabe_nf_ebene(const Ebene& e, const std::string& s, int stellen = dezimalen);
TVstr ausgabe_kugel(const Kugel& k, const std::string& s, int stellen = dezimalen);

/// The vector between the bars of its length, and that length.
TVstr ausgabe_vekt_betrag(const Vektor& v, const std::string& s);
/// a * b = n.
TVstr ausgabe_vektorprodukt(const Vektor& a, const Vektor& b, const std::string& s);
/// The same where only the direction of n counts: one that is too short to read gets a factor.
TVstr ausgabe_normale(const Vektor& a, const Vektor& b, const std::string& s);
/// The n of that line.
Vektor lesbare_normale(const Vektor& a, const Vektor& b);
/// a - b, and the result.
TVstr ausgabe_differenz(const Vektor& a, const Vektor& b, const std::string& s, int stellen = dezimalen);
/// The radicand under the bar of a root sign, and what follows it.
Lines ausgabe_wurzel(const std::string& s, const std::string& radikand, const std::string& danach = {});

enum class Winkelart {
    spitz,     ///< between lines, planes and axes: from the amount of the scalar product
    vektoren,  ///< up to 180 degrees
};

/// cos(s) as a fraction of vectors and then of numbers, and the angle s. Neither vector is the null vector.
Lines ausgabe_skalar_produkt(const std::string& s, const Vektor& v1, const Vektor& v2, Winkelart art);

/// The normal form and the Hesse normal form as a pupil gets them from the parameter form.
Ebene normalenform(const Ebene& e);
Ebene hesse_form(const Ebene& e);

}  // namespace lumarith::rechenweg
