/*
 * Starts the Qt application, opens the help viewer maximized on its index and runs the event loop.
 */
#include "platform/application.h"
#include "platform/help_viewer.h"

int main(int argc, char** argv) {
    const lumarith::Application application(argc, argv, "lumhilfe");
    lumarith::HelpViewer viewer;
    viewer.setWindowState(Qt::WindowMaximized);
    viewer.show_index();
    return QApplication::exec();
}
