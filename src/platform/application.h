#pragma once

#include <QApplication>
#include <QTranslator>

namespace lumarith {

/// An application whose standard buttons and dialogs are German, whatever the locale.
class Application : public QApplication {
public:
    /// `name` is that of the program, of its icon and of its desktop entry.
    Application(int& argc, char** argv, const QString& name);

private:
    QTranslator translator_;
};

}  // namespace lumarith
