#pragma once

#include <optional>

#include "core/gerade.h"

namespace lumarith {

/// A plane in both of its forms, n·x = d and x = p + r·a + s·b. The form that it was made from is kept as it
/// was given, and must be valid.
class Ebene {
public:
    /// All numbers 0: no plane yet.
    Ebene() = default;

    /// From the normal form; the directions are reduced by common whole factors, or enlarged to be readable.
    static Ebene koord_param_ebene(const Vektor& n, double d);
    /// From the parameter form; the normal is reduced by common whole factors, or enlarged to be readable.
    static Ebene nf_ebene(const Vektor& p, const Vektor& a, const Vektor& b);
    /// From the parameter form, with a normal of length 1.
    static Ebene hnf_ebene(const Vektor& p, const Vektor& a, const Vektor& b);

    const Vektor& n() const { return n_; }
    double d() const { return d_; }
    const Vektor& p() const { return p_; }
    const Vektor& a() const { return a_; }
    const Vektor& b() const { return b_; }

    /// n·q - d, which is 0 for a point of the plane.
    Term eingesetzt(const Vektor& q) const;

private:
    Ebene(const Vektor& n, const Vektor& p, const Vektor& a, const Vektor& b);

    Vektor n_;
    double d_ = 0;
    Vektor p_;
    Vektor a_;
    Vektor b_;
};

/// The plane of a computed equation n·x = d, which is made `lesbar`.
Ebene lesbare_ebene(const Vektor& n, double d);
/// The same after n and d are reduced together by common whole factors.
Ebene kuerze_nf_ebene(const Vektor& n, double d);
/// The plane of a triangle, spanned by the directions of q - p and r - p.
Ebene dreiecksebene(const Vektor& p, const Vektor& q, const Vektor& r);
Vektor ort_ebene(const Ebene& e, double r, double s);

enum class EbenePunktLage { in_ebene, ausserhalb };

EbenePunktLage lage_ebene_punkt(const Ebene& e, const Vektor& p);
Vektor lotfusspunkt(const Ebene& e, const Vektor& p);
Vektor spiegel_punkt_ebene_punkt(const Ebene& e, const Vektor& p);
/// The mirror image of the plane at a point, with the same normal unless that has to be enlarged.
Ebene symmetrische_ebene(const Ebene& e, const Vektor& p);

enum class GeradeEbeneLage { schneidend = 1, parallel, enthalten };

struct GeradeEbeneSchnitt {
    GeradeEbeneLage lage;
    std::optional<Vektor> punkt;  ///< for `schneidend`
};

GeradeEbeneSchnitt schnitt_gerade_ebene(const Gerade& g, const Ebene& e);
Gerade bestimme_spiegelgerade(const Gerade& g, const Ebene& e);

enum class EbenenLage { parallel, schneidend, identisch };

struct EbenenSchnitt {
    EbenenLage lage;
    std::optional<Gerade> gerade;  ///< for `schneidend`, with numbers as simple as can be found
};

EbenenSchnitt schnitt_ebene_ebene(const Ebene& e1, const Ebene& e2);

}  // namespace lumarith
