#pragma once

#include "mainwin/main_window.h"
#include "support/driver.h"

namespace lumarith {

/// The main window, shown as on a small laptop.
class MainWindowTest : public WindowTest {
protected:
    MainWindowTest() {
        window.resize(1366, 700);
        window.show();
        settle();
    }

    /// Chooses the command and types the texts into its dialog.
    void enter(int command, const std::string& caption, const Fields& typed) {
        expect_form(caption, typed);
        choose(window, command);
    }

    /// The frames that the main window has opened, oldest first.
    QList<Frame*> frames() const { return window.findChildren<Frame*>(); }

    StateSignal signal;
    TLumMain window{signal};
};

}  // namespace lumarith
