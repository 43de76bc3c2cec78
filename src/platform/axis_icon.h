#pragma once

#include <QIcon>

#include "display/menu.h"

namespace lumarith {

inline constexpr QSize axis_icon_size{30, 24};

/// The letter of the axis and an arrow, framed on light grey.
QIcon axis_icon(char axis, AxisButton::Arrow arrow, double device_pixel_ratio);

}  // namespace lumarith
