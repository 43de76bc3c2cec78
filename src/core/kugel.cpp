/*
 * Converts spheres between their two forms and decides how they lie to points, lines, planes and
 * each other. The verdicts compare distances with radii as terms, through `entfernung` and
 * `vorzeichen`, and the circles take their radius from `halbe_sehne`. For two spheres, the verdict
 * comes first and then the plane of their common points, which is cut with the first sphere.
 */
#include "core/kugel.h"

#include "core/gueltigkeit.h"
#include "core/lgs.h"

namespace lumarith {
namespace {

// The tolerances are absolute lengths, applied to differences of distances and radii, and do not
// grow with the sphere.
constexpr double toleranz_punkt = 1e-7;
constexpr double toleranz_tangente = 5e-5;
constexpr double toleranz_kugeln = 1e-9;

/// -1, 0 or 1, where anything below the tolerance counts as 0.
int vorzeichen(Term term, double toleranz = 0) {
    const double w = term.wert();
    // With the default tolerance of 0, only a value of exactly 0 counts as contact.
    return w == 0 || std::abs(w) < toleranz ? 0 : w < 0 ? -1 : 1;
}

Term entfernung(const Vektor& p, const Vektor& q) {
    return term_laenge(als_term(p) - als_term(q));
}

Term entfernung(const Ebene& e, const Vektor& p) {
    return betrag(e.eingesetzt(p)) / laenge(e.n());
}

/// Half the chord, or the radius of the circle, at a distance from the centre.
double halbe_sehne(const Kugel& k, Term abstand) {
    // Pythagoras as (r - a)·(r + a): r = 5 and a = 3 give 2 · 8 = 16, so 4. A distance beyond the
    // radius makes the product negative, which `fmax` turns into 0 before the root.
    return std::sqrt(std::fmax(0, (k.term_radius() - abstand).wert() * (k.r() + abstand).wert()));
}

}  // namespace

Kugel Kugel::kugel_m_koord(const Vektor& m, double r) {
    return {m, r, differenz(r * r, skalar_produkt(m, m))};
}

Kugel Kugel::kugel_koord_m(const Vektor& v, double d) {
    const Vektor m = v / 2;
    // The root is taken of a term, so that the radius remembers the size of m·m when d nearly
    // cancels it.
    return {m, wurzel(Term(skalar_produkt(m, m)) + d), d};
}

std::optional<Kugel> berechne_kugel_durch_4_punkte(const Vektor& p, const Vektor& q, const Vektor& r,
                                                   const Vektor& s) {
    if (!data_valid_4_punkte(p, q, r, s)) {
        return std::nullopt;
    }
    // Seen from p, the centre m lies on the plane u·m = u²/2 that bisects each edge u.
    const Vektor u = q - p;
    const Vektor v = r - p;
    const Vektor w = s - p;
    const Vektor quadrate{skalar_produkt(u, u), skalar_produkt(v, v), skalar_produkt(w, w)};
    // The arguments are the columns of the system, one for each coordinate of the centre, while
    // each edge fills a row.
    const auto m = loese_lgs3_2({u.x, v.x, w.x}, {u.y, v.y, w.y}, {u.z, v.z, w.z}, quadrate / 2);
    if (!m) {
        return std::nullopt;
    }
    // The solution is relative to p, which lies on the sphere, so its length is the radius.
    return Kugel::kugel_m_koord(p + *m, laenge(*m));
}

KugelPunktLage lage_kugel_punkt(const Kugel& k, const Vektor& p) {
    const int seite = vorzeichen(entfernung(p, k.m()) - k.r(), toleranz_punkt);
    return seite < 0 ? KugelPunktLage::innen : seite == 0 ? KugelPunktLage::auf : KugelPunktLage::aussen;
}

std::optional<Ebene> tangential_ebene(const Kugel& k, const Vektor& p) {
    const Vektor n = p - k.m();
    if (ist_nullvektor(n)) {
        return std::nullopt;
    }
    // The plane is n·x = n·m + r². With the centre at the origin and r = 2, the point (2, 0, 0)
    // gives x = 2, which touches there, and (4, 0, 0) gives the polar plane x = 1.
    return kuerze_nf_ebene(n, summe(skalar_produkt(n, k.m()), k.r() * k.r()));
}

std::optional<Vektor> bestimme_pol(const Ebene& e, const Kugel& k) {
    const double nenner = -e.eingesetzt(k.m()).wert();
    if (nenner == 0) {
        return std::nullopt;
    }
    // Reverses the polar plane: for x = 1 and r = 2 around the origin, the denominator is 1 and
    // the pole (4, 0, 0).
    return k.m() + k.r() * k.r() / nenner * e.n();
}

GeradeKugelSchnitt lage_gerade_kugel(const Gerade& g, const Kugel& k) {
    // By distance and not by the discriminant, whose size depends on the length of the direction.
    const Vektor f = lotfusspunkt(g, k.m());
    const Term abstand = entfernung(f, k.m());
    const int seite = vorzeichen(abstand - k.r(), toleranz_tangente);
    if (seite > 0) {
        return {GeradeKugelLage::passante};
    }
    if (seite == 0) {
        return {GeradeKugelLage::tangente, f};
    }
    const Vektor halb = halbe_sehne(k, abstand) * einheitsvektor(g.a);
    // The unit vector points along the direction of the line, so adding it gives the larger
    // parameter.
    return {GeradeKugelLage::sekante, f + halb, f - halb};
}

Extrempunkte entferntester_punkt(const Gerade& g, const Kugel& k) {
    // The perpendicular points from the centre to its foot, so adding the radius leads to the near
    // side. If the line passes through the centre, the direction is a normal of the line instead
    // of a null vector.
    const Vektor radius = k.r() * einheitsvektor(lot_gerade_gerade_punkt(g, k.m()).a);
    return {k.m() + radius, k.m() - radius};
}

EbeneKugelLage lage_ebene_kugel(const Ebene& e, const Kugel& k) {
    const int seite = vorzeichen(entfernung(e, k.m()) - k.term_radius());
    return seite < 0    ? EbeneKugelLage::schneidend
           : seite == 0 ? EbeneKugelLage::beruehrend
                        : EbeneKugelLage::getrennt;
}

Kreis schnittkreis(const Ebene& e, const Kugel& k) {
    return {lotfusspunkt(e, k.m()), halbe_sehne(k, entfernung(e, k.m()))};
}

std::optional<Kreis> koord_kreis(const Kugel& k, Achse null) {
    const double abstand = std::abs(k.m()[null]);
    // Only a plane beyond the sphere is refused; contact still gives a circle.
    if (vorzeichen(abstand - k.term_radius()) > 0) {
        return std::nullopt;
    }
    return Kreis{mit_koordinate(k.m(), null, 0), halbe_sehne(k, abstand)};
}

KugelnLage lage_kugel_kugel(const Kugel& k1, const Kugel& k2) {
    using enum KugelnLage;
    const Term e = entfernung(k1.m(), k2.m());
    const Term r1 = k1.term_radius();
    const Term r2 = k2.term_radius();
    // True only if each centre lies outside the other sphere. Radii 3 and 1 at distance 4 touch
    // from outside; at distance 2 the small centre lies inside the large sphere, and 2 - |3 - 1| =
    // 0 means contact from inside.
    if (vorzeichen(e - r1) > 0 && vorzeichen(e - r2) > 0) {
        const int luecke = vorzeichen(e - r1 - r2, toleranz_kugeln);
        return luecke == 0 ? aussen_beruehrend : luecke > 0 ? aussen_getrennt : aussen_schneidend;
    }
    const int ueberstand = vorzeichen(e - betrag(r1 - r2), toleranz_kugeln);
    return ueberstand == 0 ? innen_beruehrend : ueberstand < 0 ? innen_getrennt : innen_schneidend;
}

bool beruehrend(KugelnLage lage) {
    return lage == KugelnLage::innen_beruehrend || lage == KugelnLage::aussen_beruehrend;
}

bool schneidend(KugelnLage lage) {
    return lage == KugelnLage::innen_schneidend || lage == KugelnLage::aussen_schneidend;
}

std::optional<Ebene> schnittebene_kugel_kugel(const Kugel& k1, const Kugel& k2) {
    const Vektor zentrale = k2.m() - k1.m();
    if (ist_nullvektor(zentrale)) {
        return std::nullopt;
    }
    // This is r1² - r2² + m2² - m1². Radii 3 and 1 with centres 0 and 4 on the x axis give 8x =
    // 24, the contact point x = 3.
    const double d =
        summe(differenz(k1.r() * k1.r(), k2.r() * k2.r()), skalar_produkt(zentrale, k1.m() + k2.m()));
    return Ebene::koord_param_ebene(2 * zentrale, d);
}

std::optional<KugelnSchnitt> schnitt_kugel_kugel(const Kugel& k1, const Kugel& k2) {
    const KugelnLage lage = lage_kugel_kugel(k1, k2);
    const auto ebene = schnittebene_kugel_kugel(k1, k2);
    // Identical spheres count as touching, so the verdict alone would let them pass; the missing
    // plane stops them.
    if (!ebene || !(beruehrend(lage) || schneidend(lage))) {
        return std::nullopt;
    }
    const Kreis kreis = schnittkreis(*ebene, k1);
    // Contact sets the radius to 0 because the root enlarges small errors: unit spheres that
    // overlap by 1e-9 still have a half chord of about 3e-5.
    return KugelnSchnitt{kuerze_nf_ebene(ebene->n(), ebene->d()), {kreis.m, beruehrend(lage) ? 0 : kreis.r}};
}

}  // namespace lumarith
