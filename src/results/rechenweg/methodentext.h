#pragma once

#include <string_view>

#include "results/rechenweg/lines.h"

namespace lumarith::rechenweg {

inline constexpr std::string_view methodendatei = "lumhelp.txt";

struct Anweisung {
    Lines lines;
    /// False for a key that is missing or stands in the last line.
    bool found = false;
};

/// The section of the method file that starts at the first line beginning with `key` and ends before a line
/// beginning with "~~~". The key line is blue, and a line with a '^' red. The bytes may be anything.
Anweisung anweisung_ausgeben(std::string_view bytes, std::string_view key);

}  // namespace lumarith::rechenweg
