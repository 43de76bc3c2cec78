/*
 * Finds points on a line, plane or sphere by holding coordinates of a given point and solving for
 * the rest, one axis at a time.
 */
#include "core/kandidaten.h"

namespace lumarith {
namespace {

constexpr std::array von_oben{Achse::z, Achse::y, Achse::x};

}  // namespace

std::vector<Vektor> moegliche_punkte(const Gerade& g, const Vektor& p) {
    std::vector<Vektor> punkte;
    for (const Achse c : achsen) {
        // A line that does not move along this axis gives no single point, and the division would
        // fail.
        if (g.a[c] != 0) {
            // Sets the shared coordinate again, as rounding in r·a could shift it.
            punkte.push_back(mit_koordinate(ort_gerade(g, differenz(p[c], g.p[c]) / g.a[c]), c, p[c]));
        }
    }
    return punkte;
}

std::vector<Vektor> moegliche_punkte(const Ebene& e, const Vektor& p) {
    std::vector<Vektor> punkte;
    for (const Achse c : von_oben) {
        if (e.n()[c] != 0) {
            // With the coordinate at 0, the rest of the equation remains: 2z = 8 gives -(-8) / 2 =
            // 4.
            punkte.push_back(mit_koordinate(p, c, -e.eingesetzt(mit_koordinate(p, c, 0)).wert() / e.n()[c]));
        }
    }
    return punkte;
}

std::vector<Vektor> moegliche_punkte(const Kugel& k, const Vektor& p) {
    std::vector<Vektor> punkte;
    for (const Achse c : von_oben) {
        TermVektor quer = als_term(p) - als_term(k.m());
        quer[c] = 0;
        // For r = 5 and offsets of 3 and 0 on the other axes this is 16, so the points lie 4 below
        // and above the centre. A value of 0 gives the same point twice.
        const double radikand = (k.term_radius() * k.r() - term_produkt(quer, quer)).wert();
        if (radikand >= 0) {
            punkte.push_back(mit_koordinate(p, c, differenz(k.m()[c], std::sqrt(radikand))));
            punkte.push_back(mit_koordinate(p, c, summe(k.m()[c], std::sqrt(radikand))));
        }
    }
    return punkte;
}

std::string z_name(std::size_t index) {
    return "Z" + std::to_string(index + 1);
}

}  // namespace lumarith
