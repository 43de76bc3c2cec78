#pragma once

#include <functional>
#include <string>
#include <vector>

namespace lumarith {

/// A row of a menu table: a command, a submenu or a separator.
struct MenuItem {
    std::string text;
    int command = 0;
    std::function<void()> run;
    /// Set for an item with a check mark.
    std::function<bool()> checked;
    /// Set for an item that is grey at times.
    std::function<bool()> enabled;
    std::vector<MenuItem> items;

    /// This item, grey unless the condition holds.
    MenuItem only_if(std::function<bool()> condition) const;
};

namespace menu {

MenuItem command(int number, std::string text, std::function<void()> run);
/// A command that inverts the flag, whose value is its check mark.
MenuItem toggle(int number, std::string text, bool& flag);
MenuItem submenu(std::string text, std::vector<MenuItem> items);
MenuItem separator();

}  // namespace menu

/// A button above the results that acts on one axis of the drawing.
struct AxisButton {
    enum class Arrow { up, down, turn };

    int command;
    std::string text;  ///< its tooltip
    char axis;         ///< the letter on it
    Arrow arrow;
    std::function<void()> run;
};

}  // namespace lumarith
