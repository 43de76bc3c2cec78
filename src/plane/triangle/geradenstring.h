#pragma once

#include <optional>
#include <string>

#include "plane/triangle/geometrie.h"

namespace lumarith::dreieck {

/// Stands in the place of a line, a point or a number that does not exist.
inline constexpr const char* gibt_es_nicht = " ----";

/// The equation in both of its forms: "-1·x +2·y = 0 | y=0.5·x +(0)".
std::string geradenstring(const std::optional<Gerade2>& g);

}  // namespace lumarith::dreieck
