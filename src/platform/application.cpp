#include "platform/application.h"

#include <csignal>

#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>

namespace lumarith {

Application::Application(int& argc, char** argv, const QString& name) : QApplication(argc, argv) {
    // At a limit on the size of files a write then fails like any other, where it would end the program.
    std::signal(SIGXFSZ, SIG_IGN);
    setApplicationName(name);
    setDesktopFileName(name);
    setWindowIcon(QIcon(":/icons/" + name + ".png"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    if (translator_.load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        installTranslator(&translator_);
    }
}

}  // namespace lumarith
