#pragma once

#include "display/drawing.h"

namespace lumarith {

Pixel text_size(const std::string& text, int font_height);

/// A label for each caption of the drawing, in their order. An earlier one has the first choice of place.
std::vector<Drawing::Label> lay_out_labels(const Drawing& drawing);

}  // namespace lumarith
