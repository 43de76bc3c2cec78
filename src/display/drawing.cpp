/*
 * Collects a figure as strokes, dots, markers and captions, cut to the square as they arrive.
 * Lines, rays, endless lines and the chords of arcs all end in `clip`, which finds the visible
 * range of the parameter t and either extends the last stroke or starts a new one. The order of
 * the calls therefore decides which lines join. Captions are only stored here and get their places
 * when `labels` is called, so that should follow the drawing.
 */
#include "display/drawing.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "display/label_layout.h"

namespace lumarith {
namespace {

constexpr double endless = std::numeric_limits<double>::infinity();
/// How far a chord may stray from its arc, in pixels.
constexpr double flatness = 0.1;
/// Ends the halving of an arc so large that a double cannot place it to a pixel.
constexpr int max_arc_pieces = 2000;
constexpr double same_place = 1e-6;

bool is_finite(Pixel p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

bool coincide(Pixel a, Pixel b) {
    return std::abs(a.x - b.x) < same_place && std::abs(a.y - b.y) < same_place;
}

/// Narrows [from, to] to where start + t·step lies between 0 and `side`.
void narrow(double start, double step, double side, double& from, double& to) {
    if (step == 0) {
        // Parallel to this pair of borders, so t has no influence: either the whole line stays, or
        // the range is made empty.
        to = start < 0 || start > side ? -endless : to;
        return;
    }
    // A negative step swaps the two crossings, hence min and max below. With start -10, step 20
    // and side 100 they are 0.5 and 5.5, which cuts a segment from [0, 1] to [0.5, 1].
    const double enter = -start / step;
    const double leave = (side - start) / step;
    from = std::max(from, std::min(enter, leave));
    to = std::min(to, std::max(enter, leave));
}

}  // namespace

// `bold` is worked out from `farbe` and `style`, so it must stay declared after them.
Pen::Pen(Farbe pen_farbe, LineStyle pen_style)
    : farbe(pen_farbe),
      style(pen_style),
      bold(style != LineStyle::dot && farbe != Farbe::koord && farbe != Farbe::quader &&
           farbe != Farbe::konstr) {}

Pen Pen::emboldened() const {
    Pen pen = *this;
    pen.bold = true;
    return pen;
}

Pen Pen::thinned() const {
    Pen pen = *this;
    pen.bold = false;
    return pen;
}

bool Drawing::contains(Pixel at) const {
    return at.x >= 0 && at.x <= side_ && at.y >= 0 && at.y <= side_;
}

void Drawing::line(Pixel from, Pixel to, Pen pen) {
    // Measured from an end that is far away, the near end would lose its digits.
    if (!contains(from) && contains(to)) {
        // The direction is not reversed; t runs from -1 to 0 instead. The piece still begins at
        // the side of `from`, which `clip` needs to join it to the stroke before.
        clip(to, to - from, -1, 0, pen);
    } else {
        clip(from, to - from, 0, 1, pen);
    }
}

void Drawing::ray(Pixel from, Pixel direction, Pen pen) {
    clip(from, direction, 0, endless, pen);
}

void Drawing::straight(Pixel through, Pixel direction, Pen pen) {
    clip(through, direction, -endless, endless, pen);
}

void Drawing::clip(Pixel start, Pixel direction, double from, double to, Pen pen) {
    if (!is_finite(start) || !is_finite(direction) || direction == Pixel{}) {
        return;
    }
    // The direction is not null, so at least one of the two calls bounds t, and an endless line
    // gets finite ends before a point is computed.
    narrow(start.x, direction.x, side_, from, to);
    narrow(start.y, direction.y, side_, from, to);
    if (from >= to) {
        return;
    }
    const auto at = [&](double t) {
        const Pixel p = start + t * direction;
        // Rounding can put an end slightly beyond the border, where `contains` would reject it.
        return Pixel{std::clamp<double>(p.x, 0, side_), std::clamp<double>(p.y, 0, side_)};
    };
    // Only the last stroke is compared, so a line continues it only if drawn directly after it,
    // with an equal pen and from its end.
    if (strokes_.empty() || strokes_.back().pen != pen ||
        !coincide(strokes_.back().points.back(), at(from))) {
        strokes_.push_back({{at(from)}, pen});
    }
    strokes_.back().points.push_back(at(to));
}

void Drawing::arc(Pixel centre, Pixel u, Pixel v, Pen pen, double from, double to) {
    if (!is_finite(centre) || !is_finite(u) || !is_finite(v) || !std::isfinite(to - from)) {
        return;
    }
    const auto at = [&](double t) { return centre + (std::cos(t) * u + std::sin(t) * v); };
    // Halves the arc until a piece is flat or out of sight. `ends` holds the ends of the pieces to come.
    std::vector<double> ends{to, (from + to) / 2};
    // `ends` works as a stack whose top is the end of the current piece, so pieces come out in
    // order and their chords join into one stroke. A circle of radius 100 is halved down to pieces
    // of pi/64, which bulge 0.03 pixels; at pi/32 it would still be 0.12. Halvings count as rounds
    // too.
    for (int pieces = 0; !ends.empty() && pieces < max_arc_pieces; ++pieces) {
        const double end = ends.back();
        const double middle = (from + end) / 2;
        const Pixel a = at(from);
        const Pixel b = at(end);
        const Pixel bulge = at(middle) - 0.5 * (a + b);
        // Over a wide angle the chord says little about the curve: the ends of a full turn even
        // coincide.
        const bool wide = std::abs(end - from) > std::numbers::pi / 4;
        // Twice the bulge, as a margin for the box around the chord in the test of sight; the
        // flatness is doubled below to match.
        const double stray = 2 * std::hypot(bulge.x, bulge.y);
        const bool in_sight = std::max(a.x, b.x) + stray >= 0 && std::min(a.x, b.x) - stray <= side_ &&
                              std::max(a.y, b.y) + stray >= 0 && std::min(a.y, b.y) - stray <= side_;
        if (wide || (in_sight && stray > 2 * flatness)) {
            ends.push_back(middle);
        } else {
            // Pieces out of sight are passed on as well, and `clip` drops them.
            line(a, b, pen);
            from = end;
            ends.pop_back();
        }
    }
}

void Drawing::dot(Pixel at, Farbe farbe) {
    if (contains(at)) {
        dots_.push_back({at, farbe});
    }
}

void Drawing::marker(Pixel at, const std::string& name, Farbe farbe) {
    if (!contains(at)) {
        return;
    }
    markers_.push_back({at, farbe});
    // Objects that share a point may each mark it; the square is stored again, but the same name
    // at the same place only once.
    const bool already_named = std::any_of(captions_.begin(), captions_.end(), [&](const Caption& other) {
        return other.text == name && coincide(other.at, at);
    });
    if (!name.empty() && !already_named) {
        captions_.push_back({Caption::Kind::name, at, name, farbe});
    }
}

void Drawing::label(Pixel at, const std::string& text, Farbe farbe) {
    const Pixel size = text_size(text, font_height_);
    // The point itself may lie outside by up to the size of the text.
    if (at.x >= -size.x && at.x <= side_ + size.x && at.y >= -size.y && at.y <= side_ + size.y) {
        captions_.push_back({Caption::Kind::label, at, text, farbe});
    }
}

void Drawing::note(Pixel at, const std::string& text, Farbe farbe) {
    captions_.push_back({Caption::Kind::note, at, text, farbe});
}

std::vector<Drawing::Label> Drawing::labels() const {
    // Worked out afresh at each call from what has been drawn so far.
    return lay_out_labels(*this);
}

}  // namespace lumarith
