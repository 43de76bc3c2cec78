#pragma once

#include <optional>
#include <string>

#include "core/zustand.h"
#include "display/page.h"

namespace lumarith::rechenweg {

inline constexpr int font_height = 15;
/// The width of the method texts, and of the worked solutions with everyday numbers.
inline constexpr int usual_columns = 68;

/// For the active tasks the general method, then the worked solution with the user's numbers.
/// `methoden` are the bytes of the method file, if there is one.
Page rechenverfahren_ausgeben(const Zustand& zustand, const std::optional<std::string>& methoden);

}  // namespace lumarith::rechenweg
