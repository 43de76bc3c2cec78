#pragma once

#include "core/zustand.h"
#include "platform/page_view.h"
#include "platform/state_signal.h"

namespace lumarith::rechenweg {

/// The window of the command "Rechenweg". It follows the state, and is deleted when it is closed.
class THelp : public PageView {
public:
    THelp(const Zustand& zustand, const StateSignal& signal, QWidget& owner);

private:
    void refresh();

    const Zustand& zustand_;
};

}  // namespace lumarith::rechenweg
