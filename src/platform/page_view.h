#pragma once

#include <QAbstractScrollArea>

#include "display/page.h"

namespace lumarith {

/// Shows a page, and scrolls as far as its text reaches.
class PageView : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit PageView(QWidget* parent = nullptr);

    void show_page(Page page, const Palette& palette);
    const Page& page() const { return page_; }
    /// The width at which that many characters of the page can be seen beside a scroll bar.
    int width_for(int columns) const;

    /// Where the top left corner of the page lies in the viewport.
    QPoint offset() const;

signals:
    /// `delta` is 1 for the left button and -1 for the right.
    void clicked(lumarith::NumberId number, int delta);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void fit_scroll_bars();

    Page page_;
    Palette palette_ = set_color_normal();
};

}  // namespace lumarith
