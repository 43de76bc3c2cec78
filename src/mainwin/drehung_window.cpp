/*
 * Builds a dialog with one scroll bar for each axis. Moving a bar writes the angle into the state
 * and then emits the signal, so listeners find the new value. The connections keep references to
 * both, which therefore have to outlive the dialog.
 */
#include "mainwin/drehung_window.h"

#include <QFormLayout>
#include <QScrollBar>

namespace lumarith {

TScroll::TScroll(Zustand& zustand, StateSignal& signal, QWidget* parent) : QDialog(parent) {
    setWindowTitle("Koordinatensystem-Drehung");
    const Tripel<const char*> namen{" x_Achse:", " y-Achse:", " z_Achse:"};
    auto* layout = new QFormLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    for (const Achse c : achsen) {
        const int grad = zustand.ansicht.drehwinkel[c];
        auto* bar = new QScrollBar(Qt::Horizontal);
        bar->setRange(0, 360);
        // A QScrollBar limits its value to the range, so 400 would stand at 360 if it were not
        // reduced first. Exactly 360 stays at the right end.
        bar->setValue(grad > 360 ? im_vollkreis(grad) : grad);
        bar->setMinimumWidth(360);
        bar->setFocusPolicy(Qt::StrongFocus);
        // Connected after setValue, so that opening the dialog does not count as a turn.
        connect(bar, &QScrollBar::valueChanged, this, [&zustand, &signal, c](int neu) {
            zustand.setze_drehwinkel(c, neu);
            emit signal.changed();
        });
        layout->addRow(namen[c], bar);
    }
}

}  // namespace lumarith
