#include "platform/painter.h"

#include <cmath>

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>

#include "core/charset.h"
#include "display/contrast.h"
#include "platform/qt_text.h"

namespace lumarith {
namespace {

constexpr double marker_size = 4;

QPointF whole(Pixel at) {
    return {std::round(at.x), std::round(at.y)};
}

/// Sets each character into its cell. Left to a text layout, the advance would vary with hinting and
/// resolution, and a click would miss its number.
class Typesetter {
public:
    Typesetter(QPainter& painter, const Palette& palette, int height)
        : painter_(painter),
          inks_(legible(palette, text_contrast)),
          font_(QRawFont::fromFont(fixed_font(height))),
          width_(char_width(height)),
          baseline_(std::round(height * font_.ascent() / (font_.ascent() + font_.descent()))) {}

    void write(Pixel at, const std::string& text, Farbe farbe) {
        QList<quint32> glyphs;
        QList<QPointF> places;
        const QString chars = qt(text);
        const QList<quint32> all = font_.glyphIndexesForString(chars);
        for (int i = 0; i < all.size(); ++i) {
            if (chars[i] != ' ') {
                glyphs.append(all[i]);
                places.append(QPointF(i * width_, baseline_));
            }
        }
        QGlyphRun run;
        run.setRawFont(font_);
        run.setGlyphIndexes(glyphs);
        run.setPositions(places);
        painter_.setPen(qt(inks_[farbe]));
        painter_.drawGlyphRun(whole(at), run);
    }

private:
    QPainter& painter_;
    Palette inks_;
    QRawFont font_;
    double width_;
    double baseline_;
};

QPen stroke_pen(const Pen& pen, const Palette& inks) {
    QPen result(qt(inks[pen.farbe]), 1, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin);
    switch (pen.style) {
        case LineStyle::solid: break;
        case LineStyle::dash: result.setDashPattern({9, 5}); break;
        case LineStyle::dot: result.setDashPattern({2, 3}); break;
        case LineStyle::dash_dot: result.setDashPattern({8, 3, 2, 3}); break;
    }
    return result;
}

void paint_stroke(QPainter& painter, const std::vector<Pixel>& points) {
    // A line along a row or column would blur over two of them unless it lies on whole pixels.
    const bool upright = points.size() == 2 && (points[0].x == points[1].x || points[0].y == points[1].y);
    QPolygonF polyline;
    polyline.reserve(static_cast<qsizetype>(points.size()));
    for (const Pixel point : points) {
        polyline.append((upright ? whole(point) : QPointF(point.x, point.y)) + QPointF(0.5, 0.5));
    }
    painter.drawPolyline(polyline);
}

}  // namespace

QColor qt(Rgb colour) {
    return {colour.r, colour.g, colour.b};
}

QFont fixed_font(int height) {
    // The second family serves where the first is missing.
    QFont font(QStringList{"DejaVu Sans Mono", QFontDatabase::systemFont(QFontDatabase::FixedFont).family()});
    constexpr int trial_size = 100;
    font.setPixelSize(trial_size);
    font.setPixelSize(qRound(trial_size * height / QFontMetricsF(font).height()));
    return font;
}

void paint(QPainter& painter, const Drawing& drawing, const Palette& palette) {
    const Palette inks = legible(palette, stroke_contrast);
    const QRectF square(0, 0, drawing.side(), drawing.side());
    painter.save();
    painter.setClipRect(square, Qt::IntersectClip);
    painter.fillRect(square, qt(palette.hintergrund));
    painter.setRenderHint(QPainter::Antialiasing);
    for (const auto& [points, pen] : drawing.strokes()) {
        painter.setPen(stroke_pen(pen, inks));
        paint_stroke(painter, points);
    }
    painter.setPen(stroke_pen(Farbe::koord, inks));
    painter.drawRect(square.adjusted(0.5, 0.5, -0.5, -0.5));

    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const auto& [at, farbe] : drawing.dots()) {
        painter.fillRect(QRectF(whole(at), QSizeF(1, 1)), qt(inks[farbe]));
    }
    for (const auto& [at, farbe] : drawing.markers()) {
        const QPointF half(marker_size / 2, marker_size / 2);
        painter.fillRect(QRectF(whole(at) - half, whole(at) + half), qt(inks[farbe]));
    }
    const int height = drawing.font_height();
    for (const auto& label : drawing.labels()) {
        if (label.opaque) {
            painter.fillRect(
                QRectF(whole(label.at), QSizeF(columns(label.text) * char_width(height), height)),
                qt(palette.hintergrund));
        }
    }
    Typesetter typesetter(painter, palette, height);
    for (const auto& label : drawing.labels()) {
        typesetter.write(label.at, label.text, label.farbe);
    }
    painter.restore();
}

void paint(QPainter& painter, const Page& page, const Palette& palette, double top, double bottom) {
    Typesetter typesetter(painter, palette, page.font_height());
    for (const auto& [at, text, farbe] : page.runs()) {
        if (at.y >= top && at.y < bottom) {
            typesetter.write(at, text.str(), farbe);
        }
    }
}

}  // namespace lumarith
