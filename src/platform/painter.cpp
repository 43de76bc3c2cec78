/*
 * Paints drawings and pages with any QPainter, in the pixels of the display code. A drawing is
 * built up in layers: background, strokes with leaders and frame, dots, markers, and the labels on
 * top. Text goes through Typesetter, which puts each glyph at a multiple of the cell width, and
 * LabelSetter adds separately painted primes. Strokes and text take their colours from the same
 * palette, but each passes it through legible() with a contrast of its own.
 */
#include "platform/painter.h"

#include <algorithm>
#include <cmath>

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>

#include "display/contrast.h"
#include "display/label_layout.h"
#include "platform/qt_text.h"
#include "platform/stroke_painter.h"

namespace lumarith {
namespace {

constexpr double marker_size = 4;
/// The prime of a label against that of the font, which has two pixels.
constexpr double prime_enlargement = 1.9;

QPointF whole(Pixel at) {
    return {std::round(at.x), std::round(at.y)};
}

/// Sets each character into its cell. Left to a text layout, the advance would vary with hinting and
/// resolution, and a click would miss its number.
class Typesetter {
public:
    // The baseline divides the cell in the ratio of ascent to descent: a height of 15 with an
    // ascent of 13 and a descent of 3.25 puts it at 15 * 13 / 16.25 = 12. It is rounded to a whole
    // pixel.
    Typesetter(QPainter& painter, const Palette& palette, int height)
        : painter_(painter),
          inks_(legible(palette, text_contrast)),
          font_(QRawFont::fromFont(fixed_font(height))),
          width_(char_width(height)),
          baseline_(std::round(height * font_.ascent() / (font_.ascent() + font_.descent()))) {}

    // The index i serves both the characters and the glyphs, so the text must give one glyph for
    // each QChar. Blanks are left out of the run but still take up their cell.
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

/// Writes the labels of a drawing, where the font's own prime would pass for a dot of some line.
class LabelSetter {
public:
    LabelSetter(QPainter& painter, const Palette& palette, int height)
        : painter_(painter), typesetter_(painter, palette, height), width_(char_width(height)) {
        // The cast cuts the fraction off: a height of 15 gives 28, not 28.5.
        QRawFont font = QRawFont::fromFont(fixed_font(static_cast<int>(height * prime_enlargement)));
        const QList<quint32> glyph = font.glyphIndexesForString(QString(prime));
        const QRectF ink = font.boundingRect(glyph.front());
        prime_.setRawFont(font);
        prime_.setGlyphIndexes(glyph);
        // A glyph is placed by its origin on the baseline, so the offsets of its ink are taken
        // off: the ink is centred one pixel left of the middle of the cell and begins one pixel
        // below its top. With ink.top() at -14, the baseline lies at 15.
        prime_.setPositions({whole({width_ / 2 - 1 - ink.center().x(), 1 - ink.top()})});
    }

    void write(const Drawing::Label& label) {
        std::string letters = label.text;
        std::replace(letters.begin(), letters.end(), prime, ' ');
        // A blank in place of each prime keeps the other letters in their cells. This call also
        // sets the pen, which the primes below need for their colour.
        typesetter_.write(label.at, letters, label.farbe);
        const QString chars = qt(label.text);
        for (qsizetype i = chars.indexOf(prime); i >= 0; i = chars.indexOf(prime, i + 1)) {
            painter_.drawGlyphRun(whole(label.at + Pixel{static_cast<double>(i) * width_, 0}), prime_);
        }
    }

private:
    QPainter& painter_;
    Typesetter typesetter_;
    double width_;
    QGlyphRun prime_;
};

/// From the marker to the nearest place of its name.
Drawing::Stroke leader(const Drawing::Label& label, Pixel marker, int font_height) {
    // Clamping the marker to the rectangle of the text gives the nearest point: for a label from
    // (20, 40) to (60, 55), a marker at (10, 50) is joined to (20, 50). A marker inside the
    // rectangle gives a stroke of no length.
    const Pixel corner = label.at + text_size(label.text, font_height);
    const Pixel end{std::clamp(marker.x, label.at.x, corner.x), std::clamp(marker.y, label.at.y, corner.y)};
    return {{marker, end}, {label.farbe, LineStyle::dot}};
}

void paint_strokes(QPainter& painter, const Drawing& drawing, const std::vector<Drawing::Label>& labels,
                   const Palette& inks) {
    // Its destructor restores the painter when this function returns, so dots, markers and labels
    // are painted in the drawing's own pixels again.
    const StrokePainter strokes(painter, inks);
    for (const Drawing::Stroke& stroke : drawing.strokes()) {
        strokes.paint(stroke);
    }
    for (const Drawing::Label& label : labels) {
        if (label.leader) {
            strokes.paint(leader(label, *label.leader, drawing.font_height()));
        }
    }
    // The frame runs along the first and last row and column, 0 and 599 for a side of 600. Its
    // ends reach one pixel beyond the square, where the clip cuts them off. Painted last, it
    // covers strokes that touch the edge.
    for (const double edge : {0.0, drawing.side() - 1.0}) {
        strokes.paint({{{edge, -1}, {edge, 1.0 * drawing.side()}}, Farbe::koord});
        strokes.paint({{{-1, edge}, {1.0 * drawing.side(), edge}}, Farbe::koord});
    }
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
    // The height of a font differs from its pixel size, so it is measured at a trial size and
    // scaled: if size 100 is 120 high, a wanted height of 18 gives 100 * 18 / 120 = 15.
    font.setPixelSize(qRound(trial_size * height / QFontMetricsF(font).height()));
    return font;
}

void paint(QPainter& painter, const Drawing& drawing, const Palette& palette) {
    if (!painter.isActive()) {
        return;
    }
    const Palette inks = legible(palette, stroke_contrast);
    const QRectF square(0, 0, drawing.side(), drawing.side());
    painter.save();
    // Intersecting keeps a clip that the caller has set.
    painter.setClipRect(square, Qt::IntersectClip);
    painter.fillRect(square, qt(palette.hintergrund));
    const std::vector<Drawing::Label> labels = drawing.labels();
    paint_strokes(painter, drawing, labels, inks);
    for (const auto& [at, farbe] : drawing.dots()) {
        painter.fillRect(QRectF(whole(at), QSizeF(1, 1)), qt(inks[farbe]));
    }
    for (const auto& [at, farbe] : drawing.markers()) {
        // The marker reaches 2 to each side of its rounded place: at x = 10.3 it covers 8 to 12.
        const QPointF half(marker_size / 2, marker_size / 2);
        painter.fillRect(QRectF(whole(at) - half, whole(at) + half), qt(inks[farbe]));
    }
    LabelSetter setter(painter, palette, drawing.font_height());
    for (const Drawing::Label& label : labels) {
        setter.write(label);
    }
    painter.restore();
}

void paint(QPainter& painter, const Page& page, const Palette& palette, double top, double bottom) {
    if (!painter.isActive()) {
        return;
    }
    Typesetter typesetter(painter, palette, page.font_height());
    for (const auto& [at, text, farbe] : page.runs()) {
        // The lower bound is excluded, so when a sheet's `bottom` is the next one's `top`, a run
        // on the boundary is painted once, on the later sheet.
        if (at.y >= top && at.y < bottom) {
            typesetter.write(at, text.str(), farbe);
        }
    }
}

}  // namespace lumarith
