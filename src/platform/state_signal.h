#pragma once

#include <QObject>

namespace lumarith {

/// Tells every open view that the state has changed.
class StateSignal : public QObject {
    Q_OBJECT

signals:
    void changed();
    /// In the middle of a drag only the drawings follow.
    void dragged();
};

}  // namespace lumarith
