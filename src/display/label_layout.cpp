/*
 * Finds a place for the text of each caption in a drawing. Notes stay where they are, and their
 * boxes are collected first so that other labels can avoid them. A name is tried at fixed sides of
 * its marker, weighing the distance against the parts of the figure that it would cross. Captions
 * of other kinds keep their own place, pushed inside the drawing. What still lies on a note is
 * moved to the nearest free place. Placed labels are remembered, so the order of the calls decides
 * who gets the better place.
 */
#include "display/label_layout.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/charset.h"

namespace lumarith {
namespace {

using Caption = Drawing::Caption;
using Label = Drawing::Label;

// What speaks against a place. A line through a prime hides it, where one through a letter only disturbs.
// Worst is a place a row further away, which may seem to belong to another marker.
constexpr double cost_of_hidden_prime = 3;
constexpr double cost_of_bold_line = 2;
constexpr double cost_of_marker = 2;
constexpr double cost_of_thin_line = 0.7;
// The cap keeps crossed letters alone from driving a name a row away: a near side then costs at
// most 0.9 + 5 = 5.9, and the far ones start at 7. With a hidden prime, which is added after the
// cap, a far side can win.
constexpr double most_cost_of_crossings = 5;

/// A place for a name, seen from its marker.
struct Side {
    bool left;
    double gap;   ///< in pixels
    double rows;  ///< down to the top of the name
    double cost;
};

/// By rising cost.
constexpr std::array<Side, 14> sides{{
    {false, 2, 0, 0},
    {true, 3, 0, 0.1},
    {false, 2, -1, 0.2},
    {true, 3, -1, 0.3},
    {false, 6, -0.5, 0.4},
    {true, 6, -0.5, 0.5},
    {false, 2, 0.35, 0.6},
    {true, 3, 0.35, 0.7},
    {false, 2, -1.3, 0.8},
    {true, 3, -1.3, 0.9},
    {false, 2, 1, 7},
    {true, 3, 1, 7.1},
    {false, 2, -2, 7.2},
    {true, 3, -2, 7.3},
}};

// An upright rectangle, stored as its centre and half its width and height, which keeps the tests
// below short.
struct Box {
    Pixel centre;
    Pixel half;

    // The comparison is strict, so boxes that merely touch do not overlap.
    bool overlaps(const Box& other) const {
        return std::abs(centre.x - other.centre.x) < half.x + other.half.x &&
               std::abs(centre.y - other.centre.y) < half.y + other.half.y;
    }

    // The box of the segment must overlap this one, and the centre must lie close enough to the
    // line itself. From (0, 0) to (10, 10), a box with centre (8, 2) and half (2, 2) passes the
    // first test but not the second, as 60 > 40. For a single point the second test reads 0 <= 0,
    // which leaves the question whether the point is inside.
    bool is_crossed(Pixel from, Pixel to) const {
        const Pixel way = to - from;
        const Pixel extent{std::abs(way.x), std::abs(way.y)};
        const Pixel off = centre - from;
        return overlaps({from + 0.5 * way, 0.5 * extent}) &&
               std::abs(way.x * off.y - way.y * off.x) <= extent.x * half.y + extent.y * half.x;
    }
};

bool overlaps_any(const Box& box, const std::vector<Box>& others) {
    return std::any_of(others.begin(), others.end(), [&](const Box& other) { return box.overlaps(other); });
}

/// A piece of the figure near a marker.
struct Obstacle {
    // Both ends are the same for a dot or a marker.
    Pixel from;
    Pixel to;
    double cost;  ///< where it crosses letters
};

// Keeps a reference to the drawing, which must outlive it. Every call of `place` depends on the
// labels placed before.
class Layout {
public:
    // All notes are collected before the first label is placed, so a name also avoids a note that
    // comes later in the captions.
    explicit Layout(const Drawing& drawing) : drawing_(drawing), height_(drawing.font_height()) {
        for (const Caption& caption : drawing.captions()) {
            if (caption.kind == Caption::Kind::note) {
                // With a margin, so that no name reads as a word of the note.
                const Pixel half = 0.5 * size_of(caption);
                notes_.push_back({caption.at + half, half + Pixel{height_ / 2, 0}});
            }
        }
    }

    Label place(const Caption& caption) {
        Label label{caption.at, caption.text, caption.farbe};
        if (caption.kind == Caption::Kind::note) {
            return label;
        }
        const bool is_name = caption.kind == Caption::Kind::name;
        const auto beside = is_name ? best_side(caption) : std::nullopt;
        // If no side is free, a name goes to its first side, pushed inside, even where that covers
        // another label.
        label.at = beside.value_or(inside(is_name ? at_side(caption, sides.front()) : caption.at, caption));
        // A place from `best_side` is already clear of notes, so for names this concerns the
        // fallback only.
        if (overlaps_any(letters(label.at, caption), notes_)) {
            label.at = nearest_free(caption).value_or(label.at);
            label.leader = is_name ? std::optional(caption.at) : std::nullopt;
        }
        // Notes return earlier and are not added here, as `notes_` holds them with their margin.
        taken_.push_back(letters(label.at, caption));
        return label;
    }

private:
    Pixel size_of(const Caption& caption) const { return text_size(caption.text, drawing_.font_height()); }

    /// Letters do not fill their cells from top to bottom, so rows may overlap a little.
    Box letters(Pixel at, const Caption& caption) const {
        const Pixel half = 0.5 * size_of(caption);
        return {at + half, half - Pixel{0, 1.5}};
    }

    /// The upper part of the last cell, and some room around it.
    Box prime_of(Pixel at, const Caption& caption) const {
        // At font height 14 a cell is 8 wide, so this box is 10 wide and reaches from 2 above the
        // text to 9 below its top.
        const double width = char_width(drawing_.font_height());
        return {at + Pixel{size_of(caption).x - width / 2, height_ / 4}, {width / 2 + 1, height_ / 4 + 2}};
    }

    Pixel at_side(const Caption& name, const Side& side) const {
        // On the left the width of the name is subtracted too, so that the gap lies between its
        // end and the marker. A side with -0.5 rows centres the name on the height of the marker.
        return name.at + Pixel{side.left ? -side.gap - size_of(name).x : side.gap, side.rows * height_};
    }

    Pixel inside(Pixel at, const Caption& caption) const {
        const Pixel last = Pixel{1.0 * drawing_.side(), 1.0 * drawing_.side()} - size_of(caption);
        // The lower bound is applied last, so a text larger than the drawing starts at its left or
        // top edge.
        return {std::max(0.0, std::min(at.x, last.x)), std::max(0.0, std::min(at.y, last.y))};
    }

    bool is_free(Pixel at, const Caption& caption) const {
        const Box box = letters(at, caption);
        // The exact comparison works because `inside` returns a coordinate unchanged if it is
        // within the limits.
        return at == inside(at, caption) && !overlaps_any(box, notes_) && !overlaps_any(box, taken_);
    }

    std::vector<Obstacle> obstacles_near(const Caption& name) const {
        // Wide enough for every entry of `sides`: they reach at most two rows up or down, and the
        // half height here is two rows and 2 pixels. The full width counts as half, since a name
        // may stand on either side.
        return obstacles_in({name.at, size_of(name) + Pixel{height_, height_ + 2}});
    }

    std::vector<Obstacle> obstacles_in(const Box& reach) const {
        std::vector<Obstacle> obstacles;
        const auto add = [&](Pixel from, Pixel to, double cost) {
            if (reach.is_crossed(from, to)) {
                obstacles.push_back({from, to, cost});
            }
        };
        for (const auto& [points, pen] : drawing_.strokes()) {
            // Bold is tested first, so a bold dotted line costs as much as a bold one. Dotted
            // lines cost letters nothing but are still collected, because they can hide a prime.
            const double cost = pen.bold                      ? cost_of_bold_line
                                : pen.style == LineStyle::dot ? 0
                                                              : cost_of_thin_line;
            for (std::size_t i = 1; i < points.size(); ++i) {
                add(points[i - 1], points[i], cost);
            }
        }
        for (const Drawing::Spot& dot : drawing_.dots()) {
            add(dot.at, dot.at, 0);
        }
        for (const Drawing::Spot& marker : drawing_.markers()) {
            add(marker.at, marker.at, cost_of_marker);
        }
        return obstacles;
    }

    // The crossings of letters add up to the cap, while at the prime only the worst counts. A bold
    // and a thin line through the letters cost 2.7; if the thin one also hits the prime, 3.7 more
    // make 6.4.
    double cost_at(Pixel at, const Caption& name, const std::vector<Obstacle>& obstacles) const {
        // A blank at the start only keeps a distance.
        const Pixel blank{name.text.starts_with(' ') ? char_width(drawing_.font_height()) / 2.0 : 0, 0};
        const Box all = letters(at, name);
        // Shifting the centre and shrinking the half width by the same amount moves only the left
        // edge, by one whole character.
        const Box ink{all.centre + blank, all.half - blank - Pixel{0.5, 1}};
        const Box prime_box = prime_of(at, name);
        double crossings = 0;
        double worst_at_prime = 0;
        for (const auto& [from, to, cost] : obstacles) {
            if (ink.is_crossed(from, to)) {
                crossings += cost;
            }
            if (name.text.ends_with(prime) && prime_box.is_crossed(from, to)) {
                worst_at_prime = std::max(worst_at_prime, cost_of_hidden_prime + cost);
            }
        }
        return std::min(crossings, most_cost_of_crossings) + worst_at_prime;
    }

    /// Empty if all sides are taken.
    std::optional<Pixel> best_side(const Caption& name) const {
        const std::vector<Obstacle> obstacles = obstacles_near(name);
        std::optional<Pixel> best;
        double least = HUGE_VAL;
        for (const Side& side : sides) {
            const Pixel at = at_side(name, side);
            // A side whose own cost is no better than the best total cannot win, so the costlier
            // tests are skipped. It gets `least`, which fails the strict comparison below.
            const double cost =
                side.cost < least && is_free(at, name) ? side.cost + cost_at(at, name, obstacles) : least;
            if (cost < least) {
                best = at;
                least = cost;
            }
        }
        return best;
    }

    /// Searches in ever wider circles. From the first that has room, it looks a row further for a place that
    /// crosses less of the figure.
    std::optional<Pixel> nearest_free(const Caption& caption) const {
        constexpr int directions = 32;
        const int row = drawing_.font_height();
        // The circles are drawn around the place at which the middle of the text would lie on
        // `caption.at`.
        const Pixel start = caption.at - 0.5 * size_of(caption);
        std::optional<Pixel> best;
        double least = HUGE_VAL;
        int last_radius = drawing_.side();
        std::vector<Obstacle> obstacles;
        for (int radius = row; radius < last_radius; radius += row / 3) {
            for (int i = 0; i < directions; ++i) {
                // The first direction is straight down, as y grows downwards, and the next ones
                // turn to the right.
                const double angle = 2 * std::numbers::pi * i / directions;
                const Pixel at = start + radius * Pixel{std::sin(angle), std::cos(angle)};
                if (!is_free(at, caption)) {
                    continue;
                }
                if (!best) {
                    // Ends the search about one row after the first find. Found at radius 14 with
                    // font height 14, the limit is 29, and 18, 22 and 26 are still tried.
                    last_radius = radius + row + 1;
                    // Collected only now, because the limit just set tells how far the remaining
                    // candidates can reach.
                    obstacles = obstacles_in({caption.at, size_of(caption) + last_radius * Pixel{1, 1}});
                }
                const double cost = cost_at(at, caption, obstacles);
                if (cost < least) {
                    best = at;
                    least = cost;
                }
                // No later place can cost less than nothing.
                if (cost == 0) {
                    return best;
                }
            }
        }
        return best;
    }

    const Drawing& drawing_;
    double height_;
    std::vector<Box> notes_;
    std::vector<Box> taken_;
};

}  // namespace

Pixel text_size(const std::string& text, int font_height) {
    return {static_cast<double>(columns(text) * char_width(font_height)), static_cast<double>(font_height)};
}

std::vector<Label> lay_out_labels(const Drawing& drawing) {
    Layout layout(drawing);
    std::vector<Label> labels;
    for (const Caption& caption : drawing.captions()) {
        labels.push_back(layout.place(caption));
    }
    return labels;
}

}  // namespace lumarith
