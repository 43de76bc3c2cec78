#include <iostream>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/application.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Qt's file dialog remembers things; they must not reach the user's configuration or the next test.
    const QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    // No test may find a real printer.
    qputenv("CUPS_SERVER", home.filePath("no-such-socket").toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(
        [](QtMsgType /*type*/, const QMessageLogContext& /*context*/, const QString& text) {
            if (!text.startsWith("This plugin does not support")) {
                std::cerr << text.toStdString() << '\n';
            }
        });
    const lumarith::Application application(argc, argv, "lumarith");
    return RUN_ALL_TESTS();
}
