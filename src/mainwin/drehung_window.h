#pragma once

#include <QDialog>

#include "core/zustand.h"
#include "platform/state_signal.h"

namespace lumarith {

/// A bar for each angle of the view. The drawing follows at once.
class TScroll : public QDialog {
public:
    TScroll(Zustand& zustand, StateSignal& signal, QWidget* parent);
};

}  // namespace lumarith
