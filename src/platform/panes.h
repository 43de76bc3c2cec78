#pragma once

#include <QWidget>

namespace lumarith {

/// A square as high as itself and, to its right, a pane that gets the rest of the width. Where that would be
/// too little, the square gives way.
class Panes : public QWidget {
public:
    Panes(QWidget* square, QWidget* pane);

    void keep_for_pane(int width);
    /// The colour of the room that a smaller square leaves below itself.
    void set_ground(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange();
    QRect below_square() const;

    QWidget* square_;
    QWidget* pane_;
    int kept_ = 0;
    QColor ground_;
};

}  // namespace lumarith
