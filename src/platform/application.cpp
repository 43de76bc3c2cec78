#include "platform/application.h"

#include <cmath>
#include <csignal>

#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>

namespace lumarith {
namespace {

/// Qt ignores a scale that it cannot read, but would take one of no size, or none at all, and then have
/// nothing to paint on. Such a one is ignored too, before Qt reads it.
int& without_unusable_scale(int& argc) {
    const char* const variable = "QT_SCALE_FACTOR";
    bool read = false;
    const double factor = qEnvironmentVariable(variable).toDouble(&read);
    if (read && !(factor > 0 && std::isfinite(factor))) {
        qunsetenv(variable);
    }
    return argc;
}

}  // namespace

Application::Application(int& argc, char** argv, const QString& name)
    : QApplication(without_unusable_scale(argc), argv) {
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
