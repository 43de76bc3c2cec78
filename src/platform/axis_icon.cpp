/*
 * Paints the icon of an axis button, the letter on the left and the arrow on the right, in units
 * of a 30 by 24 frame that the device pixel ratio scales to real pixels.
 */
#include "platform/axis_icon.h"

#include <QPainter>
#include <QPainterPath>

#include "platform/painter.h"

namespace lumarith {
namespace {

void draw_arrow(QPainter& painter, AxisButton::Arrow arrow) {
    QPainterPath shaft;
    QPolygonF head;
    if (arrow == AxisButton::Arrow::turn) {
        shaft.moveTo(21, 19);
        shaft.cubicTo(28, 17, 28, 8, 20, 8);
        head = QPolygonF({{15, 8}, {21, 3.5}, {21, 12.5}});
    } else {
        // Up is negative, as y grows downwards: the shaft then runs from 19 to 10 and the head
        // from 11 to its tip at 4, overlapping by 1 so that no gap shows.
        const double sense = arrow == AxisButton::Arrow::up ? -1 : 1;
        shaft.moveTo(21, 12 - 7 * sense);
        shaft.lineTo(21, 12 + 2 * sense);
        head = QPolygonF({{21, 12 + 8 * sense}, {16.5, 12 + sense}, {25.5, 12 + sense}});
    }
    painter.strokePath(shaft, QPen(Qt::black, 2, Qt::SolidLine, Qt::FlatCap));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPolygon(head);
}

}  // namespace

QIcon axis_icon(char axis, AxisButton::Arrow arrow, double device_pixel_ratio) {
    QPixmap pixmap(axis_icon_size * device_pixel_ratio);
    pixmap.setDevicePixelRatio(device_pixel_ratio);
    pixmap.fill(qt(hellgrau));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    painter.drawRect(QRectF(QPointF(0.5, 0.5), axis_icon_size - QSize(1, 1)));
    painter.setFont(fixed_font(16));
    painter.drawText(QRectF(2, 0, 13, 22), Qt::AlignCenter, QString(axis));
    draw_arrow(painter, arrow);
    // The painter must let go of the pixmap before the icon takes it.
    painter.end();
    return pixmap;
}

}  // namespace lumarith
