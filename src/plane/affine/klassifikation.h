#pragma once

#include <optional>

#include "plane/affine/eigenwerte.h"

namespace lumarith::affin {

/// In the order of the menu "Normalformen".
enum class AbbName {
    verschiebung,
    zentr_streck,
    punktspiegelung,
    parallelstreckung,
    schraegspiegelung,
    euler,
    streckspiegelung,
    schubparallelstreckung,
    schubspiegelung,
    scherung,
    scherstreckung,
    schubscherung,
    drehung,
    drehstreckung,
    identitaet,
};

enum class Fixmenge { leer, punkt, gerade, ebene };

/// What a map without real eigenvalues does in the axes of its normal form.
struct Drehdaten {
    double streckfaktor;
    double drehwinkel;  ///< in degrees, between 0 and 180
    /// Only then is it a rotation on the paper too, and moves points along circles.
    bool winkeltreu;
};

/// The axes `v1` and `v2` are the eigen directions, except that for a translation they are t and its normal,
/// and for a rotation those in which it is one.
struct Klassifikation : Eigenwerte {
    /// Empty for a singular map.
    std::optional<AbbName> name;
    Fixmenge fixmenge = Fixmenge::leer;
    /// A fixed point, or (0, 0) if there is none.
    TPunkt2 f;
    /// The fixed lines along `v1` and `v2` that stand out: of a line of fixed points and the pencil that
    /// crosses it, only the former.
    std::optional<TGeradeXyd> fixgerade1;
    std::optional<TGeradeXyd> fixgerade2;
    std::optional<Drehdaten> drehung;
    /// Where there is no fixed point: the shift in the axes `v1` and `v2`, with 0 for a part that typed
    /// numbers cannot tell from 0.
    TTrans schub;
};

Klassifikation klassifiziere(const Abbildung& abb);

/// The map that has what its typed numbers decide exactly, and from which all that is shown of it is
/// computed: the eigenvalues of `eigen_werte_vekt` with the same directions, and a shift that leaves a line
/// in place where typed numbers cannot tell it from one that does. Where nothing was decided otherwise than
/// the numbers say, the map itself.
Abbildung wie_entschieden(const Abbildung& abb);

/// `abb`, decided, as it reads with `f` as origin and `v1` and `v2` as axes.
Abbildung normalform(const Abbildung& abb, const Klassifikation& k);

}  // namespace lumarith::affin
