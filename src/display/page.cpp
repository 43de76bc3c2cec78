/*
 * Collects runs of text at pixel positions and answers questions about them: their extent, plain
 * text, sheet breaks and the number under the mouse. The row functions write at the cursor and
 * move it down, while `put` leaves it alone. Rows are told apart by their exact y, which `str`,
 * `sheet_end` and `keep_together` rely on.
 */
#include "display/page.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace lumarith {
namespace {

constexpr int left_margin = 1;
constexpr int rule_length = 30;

}  // namespace

Page Page::auswertung(int font_height) {
    Page page(font_height);
    page.put({2, 1}, "Auswertung:", Farbe::underline);
    page.move_to({2, 11});
    return page;
}

Pixel Page::extent() const {
    Pixel corner;
    for (const Run& run : runs_) {
        corner.x = std::max(corner.x, run.at.x + run.text.length() * char_width(font_height_));
        corner.y = std::max(corner.y, run.at.y + font_height_);
    }
    return corner;
}

std::string Page::str() const {
    std::map<double, Text> rows;
    for (const Run& run : runs_) {
        Text& row = rows[run.at.y];
        // Pads from the end of the row so far to the column of the run. Runs of one row must
        // therefore be written from left to right; one that starts too early is simply appended.
        row += linie(static_cast<int>(run.at.x) / char_width(font_height_) - row.length()) + run.text;
    }
    std::string all;
    for (const auto& [y, row] : rows) {
        all += row.str() + '\n';
    }
    return all;
}

double Page::sheet_end(double top, double height) const {
    std::set<double> rows;
    for (const Run& run : runs_) {
        rows.insert(run.at.y);
    }
    // A row fits if its whole height does: with top 0, height 100 and font height 14, one at 86
    // fits and one at 87 does not. The minimum of 1 puts the end below `top` even on a very low
    // sheet.
    const auto first_left_over = rows.upper_bound(top + std::max(1.0, height - font_height_));
    if (first_left_over == rows.end()) {
        return extent().y;
    }
    // Goes back to the row that begins the formula. If that is not below `top`, the formula is
    // longer than the sheet and is split at the first row that does not fit.
    for (auto row = first_left_over; row != rows.begin() && *row > top; --row) {
        if (!continuations_.contains(*row)) {
            return *row;
        }
    }
    return *first_left_over;
}

std::vector<Page::Target> Page::targets() const {
    const double width = char_width(font_height_);
    std::vector<Target> all;
    for (const Run& run : runs_) {
        for (const auto& [column, length, id] : run.text.numbers()) {
            const double reach = length * width / 2;
            all.push_back({id, run.at + Pixel{column * width + reach, font_height_ / 2.0}, reach});
        }
    }
    return all;
}

Clickable Page::number_at(Pixel mouse) const {
    Clickable nearest;
    double distance = font_height_ / 2.0;
    for (const auto& [id, centre, reach] : targets()) {
        // Rows are closer than the font height, so several can match. Each hit narrows `distance`
        // for the rest.
        if (std::abs(mouse.x - centre.x) <= reach && std::abs(mouse.y - centre.y) <= distance) {
            nearest = id;
            distance = std::abs(mouse.y - centre.y);
        }
    }
    return nearest;
}

void Page::advance(int pixels) {
    cursor_ = {left_margin, cursor_.y + pixels};
}

void Page::put(Pixel at, Text text, Farbe farbe) {
    runs_.push_back({at, std::move(text), farbe});
}

void Page::line(Text text, Farbe farbe, int pitch) {
    put(cursor_, std::move(text), farbe);
    advance(pitch);
}

// Marks all but the first of these runs as continuations, so a break may come before the formula
// but not within it. At least `count` runs must have been written.
void Page::keep_together(int count) {
    std::for_each(runs_.end() - (count - 1), runs_.end(),
                  [this](const Run& run) { continuations_.insert(run.at.y); });
}

void Page::text(Text text, Farbe farbe) {
    line(std::move(text), farbe, font_height_ - 2);
}

void Page::zahl(const Text& label, double wert, Farbe farbe) {
    text(label + zahl_text(wert), farbe);
}

void Page::formel(const TVstr& zeilen, Farbe farbe) {
    put(cursor_, zeilen.x, farbe);
    put(cursor_ + Pixel{0, font_height_ - 4.0}, zeilen.y, farbe);
    put(cursor_ + Pixel{0, 2 * font_height_ - 8.0}, zeilen.z, farbe);
    keep_together(3);
    // The last line ends at 3 * height - 8, so the next row starts one pixel below it.
    advance(3 * font_height_ - 7);
}

void Page::underline() {
    put({0, cursor_.y}, linie(rule_length, '-'), Farbe::underline);
    advance(font_height_ - 3);
}

}  // namespace lumarith
