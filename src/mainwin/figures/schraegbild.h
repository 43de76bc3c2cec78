#pragma once

#include "core/zustand.h"
#include "display/pixel.h"

namespace lumarith::figures {

/// The mapping from space to the pixels of a square: a rotation, then an oblique projection. Unrotated, the
/// last unit of x lies in the bottom left corner, that of y on the right edge and that of z on the top edge.
class Schraegbild {
public:
    Schraegbild(const Ansicht& ansicht, int side);

    Pixel transform(const Vektor& p) const;
    /// The step on the screen that a vector makes: exactly none if it is seen end-on.
    Pixel schritt(const Vektor& v) const;

private:
    Pixel ursprung_;
    // The rows of the matrix.
    Vektor nach_rechts_;
    Vektor nach_unten_;
};

}  // namespace lumarith::figures
