#pragma once

#include <functional>
#include <optional>
#include <string_view>

class QMainWindow;

namespace lumarith {

/// What there is to say about the commands of a menu, by their numbers.
struct MenuHelp {
    std::function<std::string_view(int)> hint;
    std::function<std::optional<int>(int)> context;
};

/// Gives the window a status bar with the hint of the item that was last highlighted, or last under the mouse
/// if it is grey, and makes F1 open the help: about the highlighted item, which does not run, or else at the
/// index. The menu must be complete.
void add_menu_help(QMainWindow& window, const MenuHelp& help);

}  // namespace lumarith
