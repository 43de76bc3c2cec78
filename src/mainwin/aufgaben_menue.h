#pragma once

#include <functional>
#include <vector>

#include "display/menu.h"
#include "mainwin/befehle.h"

namespace lumarith {

/// The menus "Punkt" to "Sonst". Each of their items calls `stelle` with its command.
std::vector<MenuItem> aufgaben_menues(const std::function<void(Befehl)>& stelle);

}  // namespace lumarith
