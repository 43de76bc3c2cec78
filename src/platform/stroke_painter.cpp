#include "platform/stroke_painter.h"

#include <algorithm>
#include <cmath>
#include <span>

#include <QPaintEngine>
#include <QPainter>

#include "platform/painter.h"

namespace lumarith {
namespace {

constexpr double bold_width = 1.7;
/// Slanted hairlines that are further apart leave no pixel between them quite covered.
constexpr double slanted_spacing = 0.36;

QList<qreal> dashes(LineStyle style) {
    switch (style) {
        case LineStyle::dash: return {9, 5};
        case LineStyle::dot: return {2, 3};
        case LineStyle::dash_dot: return {8, 3, 2, 3};
        case LineStyle::solid: break;
    }
    return {};
}

/// The same line, `distance` to its side.
QPolygonF shifted(const QPolygonF& line, double distance) {
    constexpr double cosine_of_a_corner = 0.95;
    QPolygonF result;
    result.reserve(line.size());
    QPointF previous;
    for (qsizetype i = 1; i < line.size(); ++i) {
        const QPointF way = line[i] - line[i - 1];
        const double length = std::sqrt(QPointF::dotProduct(way, way));
        const QPointF normal = length > 0 ? QPointF(-way.y(), way.x()) / length : previous;
        if (QPointF::dotProduct(normal, previous) < cosine_of_a_corner) {
            result.append(line[i - 1] + distance * normal);
        }
        result.append(line[i] + distance * normal);
        previous = normal;
    }
    return result;
}

bool is_upright(Pixel from, Pixel to) {
    return from.x == to.x || from.y == to.y;
}

}  // namespace

StrokePainter::StrokePainter(QPainter& painter, const Palette& inks)
    : painter_(painter),
      inks_(inks),
      on_screen_(painter.paintEngine()->type() == QPaintEngine::Raster),
      scale_(painter.deviceTransform().m11()) {
    painter_.save();
    painter_.scale(1 / scale_, 1 / scale_);
    // At a scale such as 1.5 a view may begin in the middle of a device pixel.
    const QPointF corner = painter_.deviceTransform().map(QPointF());
    painter_.translate(corner.toPoint() - corner);
    painter_.setRenderHint(QPainter::Antialiasing);
}

StrokePainter::~StrokePainter() {
    painter_.restore();
}

void StrokePainter::paint(const Drawing::Stroke& stroke) const {
    const auto& [points, pen] = stroke;
    if (pen.style != LineStyle::solid || points.size() <= 2) {
        paint_piece(points, pen);
        return;
    }
    // A row or column within a longer stroke, such as the side of a triangle, is painted as sharp as a lone
    // line.
    std::size_t begin = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (is_upright(points[i - 1], points[i])) {
            if (i - 1 > begin) {
                paint_piece(std::span(points).subspan(begin, i - begin), pen);
            }
            paint_piece(std::span(points).subspan(i - 1, 2), pen);
            begin = i;
        }
    }
    if (points.size() - begin > 1) {
        paint_piece(std::span(points).subspan(begin), pen);
    }
}

void StrokePainter::paint_piece(std::span<const Pixel> points, const Pen& pen) const {
    const bool straight = points.size() == 2;
    const bool upright = straight && is_upright(points[0], points[1]);
    const double exact_width = scale_ * (pen.bold ? bold_width : 1);
    const double width =
        upright ? std::max(1.0, pen.bold ? std::round(exact_width) : std::floor(exact_width)) : exact_width;
    // A line along a row or column would blur unless its edges lie between device pixels.
    const double middle = pen.bold ? 0 : 0.5;
    const auto place = [&](double w) {
        return upright ? std::round(scale_ * (std::round(w) + middle) - width / 2) + width / 2
                       : scale_ * (w + 0.5);
    };
    QPolygonF line;
    line.reserve(static_cast<qsizetype>(points.size()));
    for (const Pixel point : points) {
        line.append({place(point.x), place(point.y)});
    }
    // Along a curve, the dashes of neighbouring hairlines would drift apart.
    if (on_screen_ && width > 1 && (straight || pen.style == LineStyle::solid)) {
        set_pen(pen, 1);
        paint_hairlines(line, width, upright ? 1 : slanted_spacing);
    } else {
        set_pen(pen, width);
        painter_.drawPolyline(line);
    }
}

void StrokePainter::set_pen(const Pen& pen, double width) const {
    QPen result(qt(inks_[pen.farbe]), width, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin);
    if (QList<qreal> pattern = dashes(pen.style); !pattern.empty()) {
        for (qreal& length : pattern) {
            length *= scale_ / width;
        }
        result.setDashPattern(pattern);
    }
    painter_.setPen(result);
}

void StrokePainter::paint_hairlines(const QPolygonF& line, double width, double most_apart) const {
    const double spread = width - 1;
    const int gaps = static_cast<int>(std::ceil(spread / most_apart));
    for (int i = 0; i <= gaps; ++i) {
        painter_.drawPolyline(shifted(line, spread * i / gaps - spread / 2));
    }
}

}  // namespace lumarith
