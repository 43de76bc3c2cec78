#pragma once

#include <string>
#include <vector>

#include "display/drawing.h"
#include "mainwin/figures/schraegbild.h"

namespace lumarith::figures {

/// The curve m + cos(t)·u + sin(t)·v, for two perpendicular radii u and v.
struct Kreislinie {
    Vektor m;
    Vektor u;
    Vektor v;
};

/// A drawing of space. It starts as the coordinate system, and takes its objects in the units of space. What
/// lies in the first octant is in front of the coordinate planes and drawn solid; what lies behind is dotted.
class Szene {
public:
    Szene(const Zustand& zustand, int side);

    void punkt_zeigen(const Vektor& p, const std::string& name, Farbe farbe);
    /// Names them Z1, Z2 and so on.
    void punkte_zeigen(const std::vector<Vektor>& punkte, Farbe farbe);
    /// Leads from a point down to z = 0 and from there to the axes, if the user wants that.
    void punkt_hilfslinien(const Vektor& p, Farbe farbe);
    void punkt_mit_hilfslinien(const Vektor& p, const std::string& name, Farbe farbe);
    /// Leads from a point of a coordinate plane to the axes of that plane, whatever the options say.
    void punkt_hilfslinien2(const Vektor& p, Farbe farbe);

    /// A segment with this pen, wherever it lies.
    void strich(const Vektor& p, const Vektor& q, Pen pen);
    /// A segment that is solid if both ends are in front.
    void linie_zeichnen(const Vektor& p, const Vektor& q, Farbe farbe);
    /// A segment that is solid as far as it runs in front.
    void linie2_zeichnen(const Vektor& p, const Vektor& q, Farbe farbe);
    /// The whole line, solid as far as it runs in front. Nothing for a null direction.
    void zeichne_gerade(const Gerade& g, Farbe farbe);
    /// `verdeckend` names the coordinates that put a point of the circle behind when they are negative.
    void zeichne_kreis(const Kreislinie& kreis, const std::vector<Achse>& verdeckend, Farbe farbe);

    const Optionen& optionen() const { return zustand_.optionen; }
    const Tripel<int>& einheiten() const { return zustand_.ansicht.einheiten; }
    Drawing drawing() && { return std::move(drawing_); }

private:
    /// The axes are drawn only where they are positive; this extends one as far as `p` needs it.
    void negative_achse(const Vektor& p, Achse achse);
    void abschnitt(const Gerade& g, double von, double bis, Farbe farbe);
    void bogen(const Kreislinie& kreis, double von, double bis, Pen pen);
    void verdeckter_bogen(const Kreislinie& kreis, double von, double bis, Farbe farbe);

    const Zustand& zustand_;
    Schraegbild bild_;
    Drawing drawing_;
};

inline Pen punktiert(Farbe farbe) {
    return {farbe, LineStyle::dot};
}

}  // namespace lumarith::figures
