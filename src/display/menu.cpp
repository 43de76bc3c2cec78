/*
 * Makes the rows of menu tables, whose behaviour is held in function objects.
 */
#include "display/menu.h"

namespace lumarith {

// Works on a copy, so the item it is called on keeps its own condition.
MenuItem MenuItem::only_if(std::function<bool()> condition) const {
    MenuItem item = *this;
    item.enabled = std::move(condition);
    return item;
}

namespace menu {

MenuItem command(int number, std::string text, std::function<void()> run) {
    return {std::move(text), number, std::move(run)};
}

// Both functions refer to `flag` itself, which must outlive the item and its copies.
MenuItem toggle(int number, std::string text, bool& flag) {
    return {std::move(text), number, [&flag] { flag = !flag; }, [&flag] { return flag; }};
}

MenuItem submenu(std::string text, std::vector<MenuItem> items) {
    return {.text = std::move(text), .items = std::move(items)};
}

MenuItem separator() {
    return {};
}

}  // namespace menu
}  // namespace lumarith
