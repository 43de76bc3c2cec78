#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/palette.h"
#include "display/pixel.h"
#include "display/spalten.h"

namespace lumarith {

/// Runs of fixed-pitch text, and the cursor that places them.
class Page {
public:
    struct Run {
        Pixel at;  ///< the top left corner
        Text text;
        Farbe farbe;
    };

    /// The middle of a given number as it is shown, and half its width.
    struct Target {
        NumberId id;
        Pixel centre;
        double reach;
    };

    explicit Page(int font_height = 14) : font_height_(font_height) {}
    /// A page of results, headed "Auswertung:".
    static Page auswertung(int font_height);

    int font_height() const { return font_height_; }
    const std::vector<Run>& runs() const { return runs_; }
    /// The lower right corner of all that is written.
    Pixel extent() const;
    /// The text alone: a line for each row that has any, with every run in its column.
    std::string str() const;

    /// Where a sheet ends that begins at `top` and has that height: before the first row that does not fit,
    /// or before the formula to which that row belongs.
    double sheet_end(double top, double height) const;

    std::vector<Target> targets() const;
    /// Where rows overlap, the number whose middle is nearest.
    Clickable number_at(Pixel mouse) const;

    Pixel cursor() const { return cursor_; }
    void move_to(Pixel at) { cursor_ = at; }
    /// Goes down by `pixels`, to the left margin.
    void advance(int pixels);
    /// Writes without moving the cursor.
    void put(Pixel at, Text text, Farbe farbe);
    /// Writes at the cursor and goes down by `pitch`.
    void line(Text text, Farbe farbe, int pitch);
    /// Makes one formula of the last `count` runs.
    void keep_together(int count);

    // The usual rows of results, whose pitch follows the font height.
    void text(Text text, Farbe farbe = Farbe::underline);
    void zahl(const Text& label, double wert, Farbe farbe = Farbe::underline);
    void formel(const TVstr& zeilen, Farbe farbe = Farbe::underline);
    void geg() { text("Geg:"); }
    void erg() { text("Ergebnisse:"); }
    void underline();
    void line_feed() { advance(font_height_ - 5); }

private:
    int font_height_;
    Pixel cursor_{1, 1};
    std::vector<Run> runs_;
    /// The rows that continue a formula from the row above.
    std::set<double> continuations_;
};

}  // namespace lumarith
