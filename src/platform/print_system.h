#pragma once

#include <optional>
#include <string>

namespace lumarith {

/// Why the print system did not take the job that this thread has just handed over, in words for the user.
/// Empty if it did. Qt does not ask, and takes every job for printed.
std::optional<std::string> refusal_of_last_job();

}  // namespace lumarith
