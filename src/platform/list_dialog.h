#pragma once

#include <QDialog>

namespace lumarith {

/// Shows the lines of a text file.
class TList : public QDialog {
    Q_OBJECT

public:
    /// Of a file that reaches one of these bounds the start is shown, and a last row says so.
    static constexpr std::size_t most_bytes = std::size_t{128} << 20U;
    static constexpr std::size_t most_lines = 1'000'000;

    /// Throws FileError.
    TList(const QString& name, QWidget* parent);
};

}  // namespace lumarith
