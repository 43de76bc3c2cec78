#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include <QString>

#include "display/report.h"

class QWidget;

namespace lumarith {

/// Runs `work`, and shows its FileError if it throws one. False in that case.
bool reporting_errors(QWidget& owner, const std::function<void()>& work);

/// Asks for a file, and if that exists, whether to append.
void save_report_as(QWidget& owner, const Report& report);
/// Asks for a file and shows its lines.
void list_file(QWidget& owner);
/// A name to be written, and whether the user has agreed to replace the file that stands there. Where the
/// user has not, only a new file is made.
struct ChosenFile {
    QString name;
    bool replacing = false;

    void write(std::string_view bytes) const;
};

/// Where a PDF goes: to `name` if the user has `chosen` it already, or else to a file that is asked for with
/// that proposal. Whichever it is, one that exists needs the user's consent. Empty if that is cancelled.
/// Throws FileError where no PDF can go to the name, as `is_taken` says.
std::optional<ChosenFile> ask_for_pdf(QWidget& owner, const QString& name, bool chosen);

}  // namespace lumarith
