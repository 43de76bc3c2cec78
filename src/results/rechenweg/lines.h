#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "core/palette.h"
#include "display/spalten.h"

namespace lumarith::rechenweg {

/// Lines of text, one under the other. A list of texts, formulas and other Lines joins them, so that a
/// passage reads in the code as it does on the screen:
///
///     return {"Lotgerade l:", ausgabe_gerade(l, ""), leer(2), abstand(g, p)};
class Lines {
public:
    struct Line {
        Text text;
        Farbe farbe = Farbe::black;
    };

    Lines() = default;
    Lines(const char* text) : lines_{{text}} {}
    Lines(std::string text) : lines_{{std::move(text)}} {}
    Lines(Text text) : lines_{{std::move(text)}} {}
    Lines(const TVstr& formel) : lines_{{formel.x}, {formel.y}, {formel.z}} {}
    Lines(std::initializer_list<Lines> parts);

    auto begin() const { return lines_.begin(); }
    auto end() const { return lines_.end(); }

    Lines& operator+=(const Lines& more);
    friend Lines farbig(Farbe farbe, Lines lines);

private:
    std::vector<Line> lines_;
};

Lines farbig(Farbe farbe, Lines lines);
/// Empty lines.
Lines leer(int count = 1);

}  // namespace lumarith::rechenweg
