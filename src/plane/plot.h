#pragma once

#include <string>

#include "core/punkt2.h"
#include "core/zustand.h"
#include "display/drawing.h"

namespace lumarith {

/// The mapping between the plane and the pixels of a square.
class Massstab {
public:
    Massstab(const Ansicht& ansicht, int side);

    Pixel transform2(TPunkt2 p) const;
    /// The step on the screen that a vector makes.
    Pixel schritt(TPunkt2 v) const;

    /// Is the mouse on the handle at `p`?
    bool trifft(Pixel maus, TPunkt2 p) const;
    /// Where a point goes that is dragged: to the tenth nearest the mouse, wherever it was before, so that
    /// a mouse that stands still moves nothing.
    TPunkt2 punkt_verschieben(Pixel maus) const;

private:
    Pixel ursprung_;
    Pixel einheit_;
};

/// A drawing of the plane. It starts as the coordinate system, and takes its objects in the plane's units.
class Plot {
public:
    Plot(const Zustand& zustand, int side, int font_height = 14);

    void punkt(TPunkt2 p, const std::string& name, Farbe farbe);
    void strecke(TPunkt2 p, TPunkt2 q, Pen pen);
    /// The whole line. Nothing for a null direction or normal.
    void gerade(TPunkt2 p, TPunkt2 richtung, Pen pen);
    void gerade(const TGeradeXyd& g, Pen pen);
    void kreis(const TKreis2& k, Pen pen);
    /// The curve m + cos(t)·u + sin(t)·v, or the part of it between two values of t.
    void ellipse(TPunkt2 m, TPunkt2 u, TPunkt2 v, Pen pen, double von = 0, double bis = 2 * std::numbers::pi);

    const Massstab& massstab() const { return massstab_; }
    Drawing& drawing() { return drawing_; }

private:
    void koordinatensystem2(const Tripel<int>& einheiten, bool gitter);

    Massstab massstab_;
    Drawing drawing_;
};

}  // namespace lumarith
