#pragma once

#include <functional>
#include <optional>

#include <QWidget>

#include "display/drawing.h"

namespace lumarith {

/// A square that shows a drawing, which it asks for anew at each paint.
class DrawingView : public QWidget {
    Q_OBJECT

public:
    DrawingView(std::function<Drawing(int side)> drawing, std::function<Palette()> palette, QWidget* parent);

    int side() const { return width(); }
    Drawing drawing() const { return drawing_(side()); }
    /// Shows a text at the mouse until the mouse moves or is released.
    void announce(const QString& text);

signals:
    // For the left button.
    void pressed(lumarith::Pixel mouse);
    void moved(lumarith::Pixel mouse);
    void released(lumarith::Pixel mouse);

    void right_clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<Drawing(int)> drawing_;
    std::function<Palette()> palette_;
    std::optional<QPoint> pressed_at_;
    QString announcement_;
};

}  // namespace lumarith
