#include "platform/application.h"

#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>

namespace lumarith {

Application::Application(int& argc, char** argv, const QString& name) : QApplication(argc, argv) {
    setApplicationName(name);
    setDesktopFileName(name);
    setWindowIcon(QIcon(":/icons/" + name + ".png"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    if (translator_.load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        installTranslator(&translator_);
    }
}

}  // namespace lumarith
