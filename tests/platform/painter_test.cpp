/*
 * Paints small drawings and pages into images and judges the finished pixels, mostly by their
 * contrast with the palette's background. Picture does this for a Drawing: its constructor paints
 * once, and everything it reports later is read from that stored image. Areas are given in units
 * of the drawing and multiplied by the scale, so one expectation serves several pixel densities.
 * Pages are painted straight into an image, since there the place of a character matters.
 */
#include "platform/painter.h"

#include <algorithm>

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "display/contrast.h"

namespace lumarith {
namespace {

constexpr int side = 200;

// Counts through the enumerators by value, so it relies on Pinsel running without gaps from 0 and
// on light_blue being the last. A value placed after it would go untested.
std::vector<Palette> all_palettes() {
    std::vector<Palette> palettes;
    for (int pinsel = 0; pinsel <= static_cast<int>(Pinsel::light_blue); ++pinsel) {
        palettes.push_back(init_colors(static_cast<Pinsel>(pinsel)));
    }
    return palettes;
}

/// What reaches the screen.
class Picture {
public:
    Picture(const Drawing& drawing, const Palette& palette, int scale = 1)
        : image_(side * scale, side * scale, QImage::Format_RGB32),
          ground_(palette.hintergrund),
          scale_(scale) {
        // Must come before the painter is made: the painter then takes coordinates of the drawing
        // and spreads each unit over scale by scale pixels. The image is not filled first, so even
        // its background has to come from paint.
        image_.setDevicePixelRatio(scale);
        QPainter painter(&image_);
        paint(painter, drawing, palette);
    }

    /// The contrast of each pixel in an area of the drawing with the background.
    std::vector<double> contrasts(const QRect& area) const {
        // One entry for each pixel of the image, row by row, so at scale 2 an area of 1 by 1 gives
        // four. Pixels in the ground colour count as 1.
        std::vector<double> all;
        for (int y = area.y() * scale_; y < (area.y() + area.height()) * scale_; ++y) {
            for (int x = area.x() * scale_; x < (area.x() + area.width()) * scale_; ++x) {
                const QRgb c = image_.pixel(x, y);
                const Rgb colour{qRed(c), qGreen(c), qBlue(c)};
                all.push_back(colour == ground_ ? 1 : contrast(colour, ground_));
            }
        }
        return all;
    }

    double strongest(const QRect& area) const { return std::ranges::max(contrasts(area)); }

    /// In pixels of the drawing.
    double inked(const QRect& area) const {
        // Dividing by the square of the scale makes the results comparable: 640 pixels at scale 2
        // are 160 of the drawing.
        return 1.0 * std::ranges::count_if(contrasts(area), [](double c) { return c > 1.5; }) /
               (scale_ * scale_);
    }

private:
    QImage image_;
    Rgb ground_;
    int scale_;
};

TEST(Painter, ObjectsReachTheirContrastAsPaintedAndAreWiderThanTheAxes) {
    // Covers rows 20 to 179 while the strokes run from 10 to 190, so their ends stay out of the
    // count.
    const QRect inside(5, 20, side - 10, side - 40);
    for (const Palette& palette : all_palettes()) {
        for (const int scale : {1, 2}) {
            for (const double slant : {0, 23, 77, 180}) {
                const auto painted = [&](Pen pen) {
                    Drawing drawing(side);
                    drawing.line({10.3, 10}, {10.3 + slant, 190}, pen);
                    return Picture(drawing, palette, scale);
                };
                for (const Farbe farbe : {Farbe::gerade1, Farbe::gerade2, Farbe::spurpunkt, Farbe::lot_gerade,
                                          Farbe::dark_yellow, Farbe::dark_green}) {
                    SCOPED_TRACE(testing::Message()
                                 << "ground " << qPrintable(qt(palette.hintergrund).name()) << ", scale "
                                 << scale << ", slant " << slant << ", colour " << static_cast<int>(farbe));
                    const Picture solid = painted(farbe);
                    std::vector<double> rows;
                    for (int y = inside.top(); y <= inside.bottom(); ++y) {
                        rows.push_back(solid.strongest({inside.x(), y, inside.width(), 1}));
                    }
                    std::ranges::sort(rows);
                    // With 160 rows sorted upwards this is entry 80, so at least half the rows
                    // must reach 3.
                    EXPECT_GE(rows[rows.size() / 2], 3);
                    EXPECT_GE(painted({farbe, LineStyle::dash}).strongest(inside), 3);
                    // The length of stroke inside the area: 160 when upright, about 226 at slant
                    // 180. More than 1.4 pixels of ink are asked for per unit of it.
                    const double width = std::hypot(slant, 180) / 180 * inside.height();
                    EXPECT_GT(solid.inked(inside), 1.4 * width);
                }
                if (slant == 0) {
                    // Exactly 160, and so below the 224 that an upright object must exceed.
                    EXPECT_EQ(painted(Farbe::koord).inked(inside), inside.height());
                }
            }
        }
    }
}

TEST(Painter, ARowOrColumnOfALongerStrokeIsAsSharpAsALoneLine) {
    const Palette palette = set_color_normal();
    for (const int scale : {1, 2}) {
        for (const Pixel corner : {Pixel{150.4, 40}, Pixel{40.3, 150}}) {
            Drawing lone(side);
            lone.line({40.3, 40}, corner, Farbe::gerade1);
            Drawing triangle(side);
            triangle.line({40.3, 40}, corner, Farbe::gerade1);
            triangle.line(corner, {120, 170}, Farbe::gerade1);
            triangle.line({120, 170}, {40.3, 40}, Farbe::gerade1);
            ASSERT_EQ(triangle.strokes().size(), 1U);
            // Across the middle of the side, away from the other two.
            const QRect across = corner.y == 40 ? QRect(95, 30, 1, 20) : QRect(30, 95, 20, 1);
            // The strip is 1 by 20 across a level side and 20 by 1 across an upright one. Each
            // pixel must agree, so a side blurred over two rows would show.
            EXPECT_EQ(Picture(triangle, palette, scale).contrasts(across),
                      Picture(lone, palette, scale).contrasts(across))
                << scale;
        }
    }
}

TEST(Painter, AMarkerAndItsNameAreLegibleOnEveryBackground) {
    for (const Palette& palette : all_palettes()) {
        for (const Farbe farbe : {Farbe::gerade1, Farbe::spurpunkt, Farbe::underline, Farbe::black}) {
            Drawing drawing(side);
            drawing.marker({50, 50}, "H", farbe);
            drawing.dot({100, 100}, farbe);
            const Picture picture(drawing, palette, 2);
            EXPECT_GE(std::ranges::min(picture.contrasts({48, 48, 4, 4})), 3);
            EXPECT_GE(picture.strongest({100, 100, 1, 1}), 3);
            EXPECT_GE(picture.strongest({52, 52, 8, 12}), 4.5);
        }
    }
}

TEST(Painter, APrimeIsMoreThanADotAndNotesHideNothing) {
    Drawing drawing(side);
    drawing.marker({50, 50}, "P`", Farbe::lot_gerade);
    drawing.note({10, 100}, "K   M", Farbe::konstr);
    drawing.line({30, 90}, {30, 130}, Farbe::gerade1);
    const Picture picture(drawing, set_color_normal());
    EXPECT_GE(picture.inked({60, 50, 8, 7}), 8);
    EXPECT_GE(std::ranges::min(picture.contrasts({30, 100, 1, 14})), 3);
}

TEST(Painter, TheHundredthCharacterStandsInItsCellAtAnySizeAndScale) {
    for (const int height : {12, 14, 16}) {
        for (const double scale : {1.0, 1.5, 2.0}) {
            Page page(height);
            page.put({0, 20}, linie(99) + "8", Farbe::koord);
            QImage image(2000, 100, QImage::Format_RGB32);
            image.setDevicePixelRatio(scale);
            image.fill(Qt::white);
            QPainter painter(&image);
            paint(painter, page, set_color_print(), 0, 100);

            QRect ink;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    // An empty QRect adds nothing to the union, and the limit of 160 leaves out
                    // faint blending at the edges.
                    ink |= qGray(image.pixel(x, y)) < 160 ? QRect(x, y, 1, 1) : QRect();
                }
            }
            // In pixels of the image. Rounding outwards below admits a pixel that the cell covers
            // only in part, as can happen at 1.5.
            const QRectF cell(QPointF(99 * char_width(height), 20) * scale,
                              QSizeF(char_width(height), height) * scale);
            EXPECT_TRUE(cell.toAlignedRect().contains(ink)) << height << " at " << scale;
            EXPECT_GT(ink.height(), cell.height() / 2);
        }
    }
}

TEST(Painter, OneThatCouldNotBeginPaintsNothing) {
    Drawing drawing(side);
    drawing.line({10, 10}, {190, 190}, Farbe::gerade1);
    drawing.marker({50, 50}, "P", Farbe::gerade1);
    Page page(14);
    page.text("P(3/4/0)");
    // A device of no size has no engine to paint with.
    QImage none;
    QPainter painter(&none);
    // Without this the calls below would prove nothing. They pass by returning, as there is no
    // image to look at.
    ASSERT_FALSE(painter.isActive());
    paint(painter, drawing, set_color_normal());
    paint(painter, page, set_color_print(), 0, 100);
}

}  // namespace
}  // namespace lumarith
