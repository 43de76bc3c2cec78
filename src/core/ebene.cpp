#include "core/ebene.h"

#include "core/kuerzen.h"
#include "core/lesbar.h"

namespace lumarith {
namespace {

constexpr double toleranz_punkt = 1e-9;
constexpr double toleranz_gerade = 1e-8;

/// A product of short vectors is small without being 0, so for them the tolerance shrinks with the lengths.
bool verschwindet(double produkt, double toleranz, double laengen) {
    return std::abs(produkt) < toleranz * std::fmin(1, laengen);
}

/// Asks the directions too: a computed normal may be the small remainder of large terms, with their error.
bool parallele_ebenen(const Ebene& e1, const Ebene& e2) {
    return lin_abh2(e1.n(), e2.n()) || (lin_abh3(e1.a(), e1.b(), e2.a()) && lin_abh3(e1.a(), e1.b(), e2.b()));
}

/// The direction of the normal form that has `teiler`, a coordinate of the normal, among its own. The plane's
/// point is found by dividing by that number, so it must keep its digits however long the direction is.
Vektor spannvektor(const Vektor& v, double teiler) {
    return lesbare_richtung(kuerze3(faktor_zum_lesen({teiler, 0, 0}) * v));
}

/// The minor of the two normals in the columns u and v.
double unterdeterminante(const Ebene& e1, const Ebene& e2, Achse u, Achse v) {
    return differenz(e1.n()[u] * e2.n()[v], e1.n()[v] * e2.n()[u]);
}

/// The common point of two planes whose coordinate `fest` is given, by Cramer's rule for the others, u and v.
Vektor gemeinsamer_punkt(const Ebene& e1, const Ebene& e2, Achse u, Achse v, Achse fest, double wert) {
    const Term rest1 = Term(e1.d()) - e1.n()[fest] * wert;
    const Term rest2 = Term(e2.d()) - e2.n()[fest] * wert;
    const double det = unterdeterminante(e1, e2, u, v);
    Vektor s;
    s[fest] = wert;
    s[u] = (rest1 * e2.n()[v] - rest2 * e1.n()[v]).wert() / det;
    s[v] = (rest2 * e1.n()[u] - rest1 * e2.n()[u]).wert() / det;
    return s;
}

/// A common point whose coordinate `null` is 0 and whose coordinate `ganz` is a whole number.
std::optional<Vektor> ganzer_punkt(const Ebene& e1, const Ebene& e2, Achse frei, Achse ganz, Achse null) {
    if (unterdeterminante(e1, e2, frei, ganz) == 0) {
        return std::nullopt;
    }
    const Vektor s = gemeinsamer_punkt(e1, e2, frei, ganz, null, 0);
    return gehtauf(s[ganz], 1) ? std::optional(s) : std::nullopt;
}

/// The point that a pupil would find by eliminating x, or else y, if it comes out whole.
std::optional<Vektor> einfacher_stuetzpunkt(const Ebene& e1, const Ebene& e2) {
    using enum Achse;
    if (e1.n().x != 0 && e2.n().x != 0) {
        if (unterdeterminante(e1, e2, x, z) == 0) {
            return std::nullopt;
        }
        const auto s = ganzer_punkt(e1, e2, x, z, y);
        return s ? s : ganzer_punkt(e1, e2, x, y, z);
    }
    if (e1.n().y != 0 && e2.n().y != 0) {
        return unterdeterminante(e1, e2, y, z) != 0 ? ganzer_punkt(e1, e2, y, z, x)
                                                    : ganzer_punkt(e1, e2, y, x, z);
    }
    return std::nullopt;
}

Vektor stuetzpunkt(const Ebene& e1, const Ebene& e2) {
    using enum Achse;
    if (const auto s = einfacher_stuetzpunkt(e1, e2)) {
        return *s;
    }
    if (unterdeterminante(e1, e2, x, y) != 0) {
        return gemeinsamer_punkt(e1, e2, x, y, z, 1);
    }
    if (unterdeterminante(e1, e2, y, z) != 0) {
        return gemeinsamer_punkt(e1, e2, y, z, x, 1);
    }
    return gemeinsamer_punkt(e1, e2, x, z, y, 1);
}

}  // namespace

Ebene::Ebene(const Vektor& n, const Vektor& p, const Vektor& a, const Vektor& b)
    : n_(n), d_(skalar_produkt(n, p)), p_(p), a_(a), b_(b) {
    if (n_.x < 0 && n_.y < 0 && n_.z < 0 && d_ < 0) {
        n_ = -n_;
        d_ = -d_;
    }
}

Ebene Ebene::koord_param_ebene(const Vektor& n, double d) {
    Ebene e;
    e.n_ = n;
    e.d_ = d;
    if (n.x != 0) {
        e.p_ = {d / n.x, 0, 0};
        e.a_ = spannvektor({-n.y, n.x, 0}, n.x);
        e.b_ = spannvektor({-n.z, 0, n.x}, n.x);
    } else if (n.y != 0) {
        e.p_ = {0, d / n.y, 0};
        e.a_ = {1, 0, 0};
        e.b_ = spannvektor({0, n.z, -n.y}, n.y);
    } else {
        e.p_ = {0, 0, d / n.z};
        e.a_ = {1, 0, 0};
        e.b_ = {0, 1, 0};
    }
    return e;
}

Ebene Ebene::nf_ebene(const Vektor& p, const Vektor& a, const Vektor& b) {
    const Vektor n = kuerze3(normalen_vektor(a, b));
    return {lesbar(Gleichung{n, skalar_produkt(n, p)}).n, p, a, b};
}

Ebene Ebene::hnf_ebene(const Vektor& p, const Vektor& a, const Vektor& b) {
    return {einheitsvektor(normalen_vektor(a, b)), p, a, b};
}

Term Ebene::eingesetzt(const Vektor& q) const {
    // Not with d: that may be the small remainder of large terms, and no longer shows their size.
    return term_produkt(als_term(n_), als_term(q) - als_term(p_));
}

Ebene lesbare_ebene(const Vektor& n, double d) {
    const Gleichung gleichung = lesbar(Gleichung{n, d});
    return Ebene::koord_param_ebene(gleichung.n, gleichung.d);
}

Ebene kuerze_nf_ebene(const Vektor& n, double d) {
    std::array zahlen{n.x, n.y, n.z, d};
    kuerze(zahlen);
    return lesbare_ebene({zahlen[0], zahlen[1], zahlen[2]}, zahlen[3]);
}

Ebene dreiecksebene(const Vektor& p, const Vektor& q, const Vektor& r) {
    return Ebene::nf_ebene(p, lesbare_richtung(q - p), lesbare_richtung(r - p));
}

Vektor ort_ebene(const Ebene& e, double r, double s) {
    return e.p() + r * e.a() + s * e.b();
}

EbenePunktLage lage_ebene_punkt(const Ebene& e, const Vektor& p) {
    return verschwindet(e.eingesetzt(p).wert(), toleranz_punkt, laenge(e.n())) ? EbenePunktLage::in_ebene
                                                                               : EbenePunktLage::ausserhalb;
}

Vektor lotfusspunkt(const Ebene& e, const Vektor& p) {
    return p - e.eingesetzt(p).wert() / skalar_produkt(e.n(), e.n()) * e.n();
}

Vektor spiegel_punkt_ebene_punkt(const Ebene& e, const Vektor& p) {
    return spiegel_punkt_pp(p, lotfusspunkt(e, p));
}

Ebene symmetrische_ebene(const Ebene& e, const Vektor& p) {
    return lesbare_ebene(e.n(), differenz(2 * skalar_produkt(e.n(), p), e.d()));
}

GeradeEbeneSchnitt schnitt_gerade_ebene(const Gerade& g, const Ebene& e) {
    const double zaehler = -e.eingesetzt(g.p).wert();
    const double nenner = skalar_produkt(e.n(), g.a);
    if (verschwindet(nenner, toleranz_gerade, laenge(e.n()) * laenge(g.a))) {
        const bool enthalten = verschwindet(zaehler, toleranz_gerade, laenge(e.n()));
        return {enthalten ? GeradeEbeneLage::enthalten : GeradeEbeneLage::parallel};
    }
    return {GeradeEbeneLage::schneidend, ort_gerade(g, zaehler / nenner)};
}

Gerade bestimme_spiegelgerade(const Gerade& g, const Ebene& e) {
    return {spiegel_punkt_ebene_punkt(e, g.p), g.a - 2 * projektion(g.a, e.n())};
}

EbenenSchnitt schnitt_ebene_ebene(const Ebene& e1, const Ebene& e2) {
    if (parallele_ebenen(e1, e2)) {
        // Either point may lie so far out that it magnifies the error of the other normal.
        const bool gemeinsam = e1.eingesetzt(e2.p()).ist_null() || e2.eingesetzt(e1.p()).ist_null();
        return {gemeinsam ? EbenenLage::identisch : EbenenLage::parallel};
    }
    const Vektor richtung = lesbare_richtung(kuerze3(normalen_vektor(e1.n(), e2.n())));
    return {EbenenLage::schneidend, Gerade{stuetzpunkt(e1, e2), richtung}};
}

}  // namespace lumarith
