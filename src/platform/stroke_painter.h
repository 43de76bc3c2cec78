#pragma once

#include <span>

#include <QPolygonF>

#include "display/drawing.h"

class QPainter;

namespace lumarith {

/// Paints the strokes of a drawing. While it lives, the painter is set up for that.
///
/// On a screen Qt is many times faster with a pen of one device pixel than with any wider one. There a wide
/// stroke is therefore made of such hairlines side by side.
class StrokePainter {
public:
    StrokePainter(QPainter& painter, const Palette& inks);
    ~StrokePainter();
    StrokePainter(const StrokePainter&) = delete;
    StrokePainter& operator=(const StrokePainter&) = delete;

    void paint(const Drawing::Stroke& stroke) const;

private:
    void paint_piece(std::span<const Pixel> points, const Pen& pen) const;
    // Both in device pixels.
    void set_pen(const Pen& pen, double width) const;
    void paint_hairlines(const QPolygonF& line, double width, double most_apart) const;

    QPainter& painter_;
    const Palette& inks_;
    bool on_screen_;
    /// Device pixels to a pixel of the drawing.
    double scale_;
};

}  // namespace lumarith
