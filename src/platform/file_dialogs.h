#pragma once

#include <functional>
#include <optional>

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
/// Where a PDF goes: to `name` if the user has `chosen` it already, or else to a file that is asked for with
/// that proposal. Whichever it is, one that exists needs the user's consent. Empty if that is cancelled.
/// Throws FileError where no PDF can go to the name, as `is_taken` says.
std::optional<QString> ask_for_pdf(QWidget& owner, const QString& name, bool chosen);

}  // namespace lumarith
