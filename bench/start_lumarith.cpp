/*
 * Opens the program's own main window and reports the memory at its first paint.
 */
#include "first_paint.h"
#include "mainwin/main_window.h"
#include "platform/application.h"

int main(int argc, char** argv) {
    const lumarith::Application application(argc, argv, "lumarith");
    // Declared before the window that receives it, so it is destroyed after it.
    lumarith::StateSignal signal;
    lumarith::TLumMain window(signal);
    return lumarith::run_until_painted(window);
}
