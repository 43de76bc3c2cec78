/*
 * Opens a bare main window, the baseline for start-up time and memory.
 */
#include <QMainWindow>

#include "first_paint.h"

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QMainWindow window;
    return lumarith::run_until_painted(window);
}
