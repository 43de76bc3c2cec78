/*
 * Shows a drawing that is asked for anew at each paint, and turns the left button into a drag: the
 * press, its moves and the release each emit a signal with the pixel under the mouse.
 * `pressed_at_` is set from press to release; it tells whether a drag is on, and where an
 * announcement is painted.
 */
#include "platform/drawing_view.h"

#include <algorithm>

#include <QMouseEvent>
#include <QPainter>

#include "platform/painter.h"

namespace lumarith {
namespace {

Pixel place(const QMouseEvent& event) {
    // Rounds down, so that -0.3 becomes -1 and not 0 when a drag leaves the view at the left or
    // top.
    return {std::floor(event.position().x()), std::floor(event.position().y())};
}

}  // namespace

DrawingView::DrawingView(std::function<Drawing(int)> drawing, std::function<Palette()> palette,
                         QWidget* parent)
    : QWidget(parent), drawing_(std::move(drawing)), palette_(std::move(palette)) {
    // Qt then clears no background, so a paint has to cover the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName("Graphische Darstellung");
}

void DrawingView::announce(const QString& text) {
    announcement_ = text;
    update();
}

void DrawingView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // On a screen of no size there is nothing to paint on.
    if (!painter.isActive()) {
        return;
    }
    const Drawing figure = drawing();
    paint(painter, figure, palette_());
    if (pressed_at_ && !announcement_.isEmpty()) {
        painter.setFont(fixed_font(figure.font_height()));
        QRect box(*pressed_at_, painter.fontMetrics().size(Qt::TextSingleLine, announcement_));
        box.moveRight(std::min(box.right(), rect().right()));
        box.moveBottom(std::min(box.bottom(), rect().bottom()));
        painter.fillRect(box, qt(gelb));
        painter.setPen(Qt::black);
        painter.drawText(box, announcement_);
    }
}

void DrawingView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressed_at_ = event->position().toPoint();
        emit pressed(place(*event));
    } else if (event->button() == Qt::RightButton && !pressed_at_) {
        emit right_clicked();
    }
}

void DrawingView::mouseMoveEvent(QMouseEvent* event) {
    if (pressed_at_) {
        // Cleared before the signal, so that a text which a receiver announces in answer stays.
        announce({});
        emit moved(place(*event));
    }
}

void DrawingView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && pressed_at_) {
        pressed_at_.reset();
        announce({});
        emit released(place(*event));
    }
}

}  // namespace lumarith
