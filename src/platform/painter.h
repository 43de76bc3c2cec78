#pragma once

#include <QColor>
#include <QFont>

#include "display/drawing.h"
#include "display/page.h"

class QPainter;

namespace lumarith {

// The same code paints on the screen and on paper; the painter's transformation sets the scale. A painter
// that could not begin, as on a device of no size, paints nothing.

QColor qt(Rgb colour);

/// The fixed-pitch font whose cells are that many pixels high.
QFont fixed_font(int height);

/// Paints the square with its background.
void paint(QPainter& painter, const Drawing& drawing, const Palette& palette);
/// Paints, without a background, the runs that start at `top` or below it and above `bottom`.
void paint(QPainter& painter, const Page& page, const Palette& palette, double top, double bottom);

}  // namespace lumarith
