/*
 * Lays out two child widgets side by side and fills the strip below the square with the ground
 * colour. A new size or a new kept width leads to arrange(), and below_square() reads the geometry
 * set there.
 */
#include "platform/panes.h"

#include <algorithm>

#include <QPainter>

namespace lumarith {
namespace {

constexpr int least_side = 300;

}  // namespace

Panes::Panes(QWidget* square, QWidget* pane) : square_(square), pane_(pane) {
    square->setParent(this);
    pane->setParent(this);
    setMinimumSize(2 * least_side, least_side);
}

void Panes::keep_for_pane(int width) {
    kept_ = width;
    arrange();
}

void Panes::set_ground(const QColor& colour) {
    ground_ = colour;
    update(below_square());
}

void Panes::paintEvent(QPaintEvent* /*event*/) {
    QPainter(this).fillRect(below_square(), ground_);
}

void Panes::resizeEvent(QResizeEvent* /*event*/) {
    arrange();
}

void Panes::arrange() {
    // At 1000 by 700 with 400 kept, the side is min(700, 600) = 600, leaving a strip of 100 below.
    // The least side takes precedence over the kept width.
    const int side = std::max(least_side, std::min(height(), width() - kept_));
    square_->setGeometry(0, 0, side, side);
    pane_->setGeometry(side, 0, width() - side, height());
}

QRect Panes::below_square() const {
    return {0, square_->height(), square_->width(), height() - square_->height()};
}

}  // namespace lumarith
