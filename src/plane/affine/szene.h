#pragma once

#include <string>
#include <vector>

#include "plane/affine/elementar.h"
#include "plane/affine/farben.h"
#include "plane/affine/klassifikation.h"
#include "plane/plot.h"

namespace lumarith::affin {

/// A line of explanation at the foot of the drawing.
struct Hinweis {
    std::string text;
    Farbe farbe;
};

/// A map and the drawing in which it acts: what every construction starts from.
struct Szene {
    Plot& plot;
    std::vector<Hinweis>& hinweise;
    Abbildung abb;
    Klassifikation k;

    /// The same for the map without its translation.
    Szene linear() const;

    /// The whole line through two points. Nothing if they coincide.
    void linie(TPunkt2 p, TPunkt2 q, Farbe farbe = Farbe::quader) const;
    /// From each corner of one triangle to the same corner of the other.
    void verbinde(const Dreieck& von, const Dreieck& nach, Pen pen) const;
    /// The sides, and the corners as A, B and C with `zeichen` after the letter.
    void dreieck(const Dreieck& ecken, const std::string& zeichen, Farbe seiten, Farbe punkte) const;
    /// With its centre as M.
    void kreis(const TKreis2& kreis, Farbe farbe) const;
    /// The image of the circle under `unter`, with its centre as M`.
    void bild_kreis(const TKreis2& kreis, const Abbildung& unter, Farbe farbe) const;
    /// The circle about F through `p`, if the map moves points along such circles.
    void drehkreis(TPunkt2 p, Farbe farbe) const;

    /// The first step of a map that begins with a stretch about F: the central one by the factor of a
    /// rotation or by k1, and for an Euler affinity that by k2 along v2.
    Abbildung erste_streckung() const;
};

Dreieck bild(const Abbildung& abb, const Dreieck& dreieck);

}  // namespace lumarith::affin
