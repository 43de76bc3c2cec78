/*
 * Joins text passages by appending the lines of each part in order, so an empty part adds nothing.
 */
#include "results/rechenweg/lines.h"

namespace lumarith::rechenweg {

Lines::Lines(std::initializer_list<Lines> parts) {
    for (const Lines& part : parts) {
        *this += part;
    }
}

Lines& Lines::operator+=(const Lines& more) {
    lines_.insert(lines_.end(), more.begin(), more.end());
    return *this;
}

Lines farbig(Farbe farbe, Lines lines) {
    // Overwrites colours set earlier, so the outermost call wins.
    for (Lines::Line& line : lines.lines_) {
        line.farbe = farbe;
    }
    return lines;
}

Lines leer(int count) {
    Lines lines;
    for (int i = 0; i < count; ++i) {
        lines += "";
    }
    return lines;
}

}  // namespace lumarith::rechenweg
