#pragma once

#include <string>
#include <vector>

#include "display/spalten.h"

namespace lumarith {

/// The lines of a text report.
class Report {
public:
    void text(const Text& text) { lines_.push_back(text.str()); }
    void zahl(const Text& label, double wert) { text(label + zahl_text(wert)); }
    /// The three lines, without an empty one after them.
    void formel(const TVstr& zeilen);
    void geg() { text("Gegeben:"); }
    void erg() { text("Ergebnisse:"); }
    void underline();
    void line_feed() { text(" "); }

    /// The text alone, each line ended by a line feed.
    std::string str() const;
    /// As the file holds it: Windows-1252, each line with 75 trailing blanks, cut to 255, and CR LF.
    std::string bytes() const;

private:
    std::vector<std::string> lines_;
};

}  // namespace lumarith
