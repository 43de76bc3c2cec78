#pragma once

#include <optional>
#include <string>

#include "core/transversale.h"

namespace lumarith {

/// Says whether no line through P meets both lines, or infinitely many do. Empty if there is just one.
std::optional<std::string> transversalensatz(const Transversale& t);

}  // namespace lumarith
