#pragma once

#include <optional>
#include <string_view>

namespace lumarith {

/// The number of the help page about a command of the main menu. Empty if it has none.
std::optional<int> hilfekontext(int befehl);

/// The line that the status bar shows while the command is highlighted. Empty if it has none.
std::string_view hinweis(int befehl);

}  // namespace lumarith
