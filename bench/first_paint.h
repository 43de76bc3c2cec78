#pragma once

#include <fstream>
#include <iostream>
#include <string>

#include <QApplication>
#include <QWidget>

namespace lumarith {

/// Shows the window maximised. Once it is painted, writes the resident memory in kB and ends the program.
inline int run_until_painted(QWidget& window) {
    struct Watcher : QObject {
        bool eventFilter(QObject* /*watched*/, QEvent* event) override {
            if (event->type() == QEvent::Paint) {
                QCoreApplication::exit();
            }
            return false;
        }
    } watcher;
    window.installEventFilter(&watcher);
    QMetaObject::invokeMethod(&window, &QWidget::showMaximized, Qt::QueuedConnection);
    QApplication::exec();

    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmRSS:") {
    }
    status >> word;
    std::cout << word << std::endl;
    return 0;
}

}  // namespace lumarith
