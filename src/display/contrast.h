#pragma once

#include "core/palette.h"

namespace lumarith {

inline constexpr double text_contrast = 4.5;
/// More than the 3 that a stroke is to reach, since a slanted one does not quite cover any pixel.
inline constexpr double stroke_contrast = 3.25;

/// The WCAG contrast ratio, from 1 to 21.
double contrast(Rgb a, Rgb b);

/// The palette with each colour darkened or lightened, within its hue, until it has that contrast with the
/// background. A colour that has it already stays, and colours that differ stay apart.
Palette legible(const Palette& palette, double ratio);

}  // namespace lumarith
