#pragma once

#include <string>

#include "core/ebene.h"
#include "core/zahltext.h"

namespace lumarith::rechenweg {

// How many decimals a line of a worked solution needs. It is three, except where three would make it absurd:
// where it would divide by 0, or call two numbers different that look the same. The fewest decimals for
// which a line is right, and those for two numbers that are said to differ, are `noetige_stellen` and
// `stellen_fuer_unterschied`.

/// For a number that must not look like 0 unless it is, and for a vector that must not look like the null
/// vector.
int stellen_fuer(double w);
int stellen_fuer(const Vektor& v);
/// The decimals that show the digits which enlarging by a `faktor_zum_lesen` would.
int stellen_fuer_faktor(double faktor);
/// Those for a vector whose direction counts and whose length is not free.
int stellen_fuer_richtung(const Vektor& v, int mindestens = dezimalen);

/// Has rounding changed the number by a hundredth of `groesse` at most?
bool nahe_genug(double gelesen, double wahr, double groesse);

/// `zstr` with `stellen_fuer` the number.
std::string sichtbar(double w);

/// A quotient whose two texts give its value.
struct Bruch {
    std::string zaehler;
    std::string nenner;
};
Bruch bruch(double zaehler, double nenner);

// An object as the reader gets it from its text. The plane is read from its normal form.
Vektor gelesen(const Vektor& p, int stellen);
Gerade gelesen(const Gerade& g, int stellen);
Ebene gelesen(const Ebene& e, int stellen);

}  // namespace lumarith::rechenweg
