#pragma once

#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "core/palette.h"
#include "display/pixel.h"

namespace lumarith {

enum class LineStyle { solid, dash, dot, dash_dot };

/// Objects and results are bold, so that they stand out. Dotted lines are thin, and so are the colours of the
/// axes, the grid and the constructions.
struct Pen {
    Pen(Farbe pen_farbe, LineStyle pen_style = LineStyle::solid);
    bool operator==(const Pen&) const = default;

    // For an object in one of those colours, and for a helper line in that of an object.
    Pen emboldened() const;
    Pen thinned() const;

    Farbe farbe;
    LineStyle style;
    bool bold;
};

/// The prime of a name such as P`.
inline constexpr char prime = '`';

/// A figure in a framed square. It clips as it is filled, so any coordinates may be given, and a far object
/// costs no more than a near one. It is painted in layers: strokes, dots, markers, labels.
class Drawing {
public:
    /// Lines that continue one another with one pen make one stroke, so that its dashes run on.
    struct Stroke {
        std::vector<Pixel> points;
        Pen pen;
    };
    struct Spot {
        Pixel at;
        Farbe farbe;
    };
    struct Label {
        Pixel at;  ///< the top left corner
        std::string text;
        Farbe farbe;
        /// The marker that a line leads back to, from a name that found no room beside it.
        std::optional<Pixel> leader;
    };
    /// A text that has not been given its place yet.
    struct Caption {
        enum class Kind { name, label, note };
        Kind kind;
        Pixel at;
        std::string text;
        Farbe farbe;
    };

    explicit Drawing(int side, int font_height = 14) : side_(side), font_height_(font_height) {}

    int side() const { return side_; }
    int font_height() const { return font_height_; }
    /// The border counts as inside.
    bool contains(Pixel at) const;

    void line(Pixel from, Pixel to, Pen pen);
    void ray(Pixel from, Pixel direction, Pen pen);
    /// A line without ends.
    void straight(Pixel through, Pixel direction, Pen pen);
    /// start + t·direction for t from `from` to `to`, which may be infinite. Far ends cost it no precision.
    void clip(Pixel start, Pixel direction, double from, double to, Pen pen);
    /// The curve centre + cos(t)·u + sin(t)·v.
    void arc(Pixel centre, Pixel u, Pixel v, Pen pen, double from = 0, double to = 2 * std::numbers::pi);
    /// A single pixel.
    void dot(Pixel at, Farbe farbe);
    /// A small filled square. Its name goes to the lower right, or to another side if that place is taken,
    /// crossed by a line or outside the square.
    void marker(Pixel at, const std::string& name, Farbe farbe);
    /// A text that stays where it is put, unless it has to move to be whole and clear of the notes.
    void label(Pixel at, const std::string& text, Farbe farbe);
    /// A line of explanation, which never moves. The figure shows through it.
    void note(Pixel at, const std::string& text, Farbe farbe);

    const std::vector<Stroke>& strokes() const { return strokes_; }
    const std::vector<Spot>& dots() const { return dots_; }
    const std::vector<Spot>& markers() const { return markers_; }
    const std::vector<Caption>& captions() const { return captions_; }
    /// The captions in their places, which depend on all that has been drawn.
    std::vector<Label> labels() const;

private:
    int side_;
    int font_height_;
    std::vector<Stroke> strokes_;
    std::vector<Spot> dots_;
    std::vector<Spot> markers_;
    std::vector<Caption> captions_;
};

}  // namespace lumarith
