#include "platform/painter.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace lumarith {
namespace {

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
                    ink |= qGray(image.pixel(x, y)) < 160 ? QRect(x, y, 1, 1) : QRect();
                }
            }
            const QRectF cell(QPointF(99 * char_width(height), 20) * scale,
                              QSizeF(char_width(height), height) * scale);
            EXPECT_TRUE(cell.toAlignedRect().contains(ink)) << height << " at " << scale;
            EXPECT_GT(ink.height(), cell.height() / 2);
        }
    }
}

}  // namespace
}  // namespace lumarith
