#pragma once

#include <array>
#include <optional>

#include "core/punkt2.h"
#include "plane/gerade_xyd.h"

namespace lumarith::ellipse {

// The lines asked about here have a normal that is not null.

/// ((x - m.x)/a)² + ((y - m.y)/b)² = 1. Either semi-axis may be the larger one.
struct Ellipse {
    TPunkt2 m;
    double a = 0;
    double b = 0;
    /// F1 is the right or upper focus, unless a task has given that name to the other one.
    bool brennpunkte_vertauscht = false;

    /// Given numbers need not make an ellipse. All that follows expects that they do.
    bool moeglich() const { return a > 0 && b > 0; }

    // A circle is neither.
    bool liegend() const { return differenz(a, b) > 0; }
    bool stehend() const { return differenz(a, b) < 0; }

    // The ellipse is the unit circle, stretched and moved.
    TPunkt2 vom_einheitskreis(TPunkt2 u) const { return m + TPunkt2{a * u.x, b * u.y}; }
    TPunkt2 zum_einheitskreis(TPunkt2 p) const { return {differenz(p.x, m.x) / a, differenz(p.y, m.y) / b}; }
};

/// Right, left, top, bottom.
std::array<TPunkt2, 4> scheitel(const Ellipse& e);
/// F1 and F2.
std::array<TPunkt2, 2> brennpunkte(const Ellipse& e);
/// The distance of the foci from the centre.
double exzentr(const Ellipse& e);

enum class PunktLage { innen, auf, aussen };

PunktLage lage_ellipse_punkt(const Ellipse& e, TPunkt2 p);
/// The polar of a point other than the centre. For a point of the ellipse that is its tangent.
TGeradeXyd e_tangente(const Ellipse& e, TPunkt2 p);

struct Beruehrung {
    TPunkt2 punkt;
    TGeradeXyd tangente;
};

/// From a point that is not inside, in the order of `Schnitt`.
std::array<Beruehrung, 2> tangenten_von(const Ellipse& e, TPunkt2 p);

enum class GeradenLage { passante, tangente, sekante };

struct Schnitt {
    GeradenLage lage;
    /// The right or else the upper one first. Without a chord, both are the point nearest to the line.
    std::array<TPunkt2, 2> punkte;
};

Schnitt schnitt_ellipse_gerade(const Ellipse& e, const TGeradeXyd& g);
/// Where a line that is known to be a tangent touches.
TPunkt2 beruehrpunkt(const Ellipse& e, const TGeradeXyd& t);

/// The common points of two different ellipses with one centre, counterclockwise from the upper right.
/// Where they touch, the points coincide in pairs. Empty for different centres.
std::optional<std::array<TPunkt2, 4>> lage_ellipse_ellipse(const Ellipse& e1, const Ellipse& e2);

}  // namespace lumarith::ellipse
