/*
 * Paints a page in a scrolling viewport and turns mouse clicks on its numbers into signals.
 * Painting and the lookup of a click both use offset(), so a number is found where it was painted.
 * The scroll ranges depend on the page and on the viewport, so a change of either goes through
 * fit_scroll_bars().
 */
#include "platform/page_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "platform/painter.h"

namespace lumarith {
namespace {

constexpr int margin = 6;

// The range ends where the margin behind the content meets the edge of the viewport: content of
// 500 with 400 visible gives 500 + 12 - 400 = 112. Content that fits gives 0, and the bar cannot
// move.
void fit(QScrollBar& bar, double content, int visible, int step) {
    bar.setRange(0, std::max(0, static_cast<int>(content) + 2 * margin - visible));
    bar.setPageStep(visible);
    bar.setSingleStep(step);
}

}  // namespace

PageView::PageView(QWidget* parent) : QAbstractScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    // Qt then leaves out clearing the viewport, so paintEvent() must fill all of it.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

void PageView::show_page(Page page, const Palette& palette) {
    page_ = std::move(page);
    palette_ = palette;
    fit_scroll_bars();
    viewport()->update();
}

int PageView::width_for(int columns) const {
    return columns * char_width(page_.font_height()) + 2 * margin + verticalScrollBar()->sizeHint().width();
}

QPoint PageView::offset() const {
    return {margin - horizontalScrollBar()->value(), margin - verticalScrollBar()->value()};
}

void PageView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(viewport());
    // On a screen of no size there is nothing to paint on.
    if (!painter.isActive()) {
        return;
    }
    painter.fillRect(viewport()->rect(), qt(palette_.hintergrund));
    painter.translate(offset());
    const int top = -offset().y();
    // Runs are chosen by their upper edge. Starting one font height early keeps the line that the
    // top of the viewport cuts through.
    paint(painter, page_, palette_, top - page_.font_height(), top + viewport()->height());
}

void PageView::resizeEvent(QResizeEvent* /*event*/) {
    fit_scroll_bars();
}

void PageView::mousePressEvent(QMouseEvent* event) {
    const QPointF at = event->position() - offset();
    const Clickable number = page_.number_at({at.x(), at.y()});
    if (number && (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)) {
        emit clicked(*number, event->button() == Qt::LeftButton ? 1 : -1);
    }
}

void PageView::mouseDoubleClickEvent(QMouseEvent* event) {
    // Quick clicks count one by one.
    mousePressEvent(event);
}

void PageView::fit_scroll_bars() {
    const Pixel extent = page_.extent();
    fit(*horizontalScrollBar(), extent.x, viewport()->width(), 8);
    fit(*verticalScrollBar(), extent.y, viewport()->height(), 15);
}

}  // namespace lumarith
