#pragma once

#include <optional>

#include "core/ebene.h"

namespace lumarith {

/// A sphere in both of its forms, (x - m)² = r² and x² - v·x = d. The radius may be 0.
class Kugel {
public:
    Kugel() = default;

    /// From the centre form.
    static Kugel kugel_m_koord(const Vektor& m, double r);
    /// From the vector form, which must be valid.
    static Kugel kugel_koord_m(const Vektor& v, double d);

    const Vektor& m() const { return m_; }
    double r() const { return r_.wert(); }
    /// For verdicts: from the vector form, a small radius has the error of the large terms that it is left
    /// of.
    Term term_radius() const { return r_; }
    Vektor v() const { return 2 * m_; }
    double d() const { return d_; }

private:
    Kugel(const Vektor& m, Term r, double d) : m_(m), r_(r), d_(d) {}

    Vektor m_;
    Term r_;
    double d_ = 0;
};

/// A circle in space; its plane is given apart.
struct Kreis {
    Vektor m;
    double r = 0;
};

/// Empty if the four points lie in one plane.
std::optional<Kugel> berechne_kugel_durch_4_punkte(const Vektor& p, const Vektor& q, const Vektor& r,
                                                   const Vektor& s);

enum class KugelPunktLage { innen, auf, aussen };

KugelPunktLage lage_kugel_punkt(const Kugel& k, const Vektor& p);

/// The tangent plane of a point on the sphere, the polar plane of any other. Empty for the centre.
std::optional<Ebene> tangential_ebene(const Kugel& k, const Vektor& p);
/// Empty if the plane passes through the centre.
std::optional<Vektor> bestimme_pol(const Ebene& e, const Kugel& k);

enum class GeradeKugelLage { passante, tangente, sekante };

struct GeradeKugelSchnitt {
    GeradeKugelLage lage;
    std::optional<Vektor> s1;  ///< the point of contact, or the common point with the larger parameter
    std::optional<Vektor> s2;  ///< the other common point of a secant
};

GeradeKugelSchnitt lage_gerade_kugel(const Gerade& g, const Kugel& k);

struct Extrempunkte {
    Vektor naechster;
    Vektor fernster;
};

/// The two points of the sphere on the perpendicular from its centre to the line.
Extrempunkte entferntester_punkt(const Gerade& g, const Kugel& k);

enum class EbeneKugelLage { getrennt, beruehrend, schneidend };

EbeneKugelLage lage_ebene_kugel(const Ebene& e, const Kugel& k);
/// The circle around the foot of the centre. Its radius is 0 unless the plane cuts the sphere.
Kreis schnittkreis(const Ebene& e, const Kugel& k);
/// The circle in the coordinate plane where `null` is 0, if the sphere reaches that plane.
std::optional<Kreis> koord_kreis(const Kugel& k, Achse null);

/// Negative where a centre lies in or on the other sphere. Identical spheres touch from inside.
enum class KugelnLage {
    innen_getrennt = -3,
    innen_schneidend,
    innen_beruehrend,
    aussen_beruehrend = 1,
    aussen_schneidend,
    aussen_getrennt,
};

KugelnLage lage_kugel_kugel(const Kugel& k1, const Kugel& k2);
bool beruehrend(KugelnLage lage);
bool schneidend(KugelnLage lage);

/// The difference of the two equations, not reduced. Empty for spheres around one centre.
std::optional<Ebene> schnittebene_kugel_kugel(const Kugel& k1, const Kugel& k2);

struct KugelnSchnitt {
    Ebene ebene;  ///< reduced by common whole factors
    Kreis kreis;  ///< of radius 0 where the spheres touch
};

/// Empty for spheres that have no common point or are identical.
std::optional<KugelnSchnitt> schnitt_kugel_kugel(const Kugel& k1, const Kugel& k2);

}  // namespace lumarith
