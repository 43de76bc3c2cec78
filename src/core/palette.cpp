/*
 * Builds the palettes in layers: `set_color_print` supplies black and the fixed colours,
 * `init_colors` adds the background and the colours by purpose, and `ergebnis_palette` adapts that
 * for results.
 */
#include "core/palette.h"

namespace lumarith {
namespace {

constexpr Rgb schwarz{0, 0, 0};
constexpr Rgb weiss{255, 255, 255};
constexpr Rgb grau{128, 128, 128};
constexpr Rgb rot{255, 0, 0};
constexpr Rgb gruen{0, 255, 0};
constexpr Rgb blau{0, 0, 255};
constexpr Rgb dunkelgelb{160, 160, 0};
constexpr Rgb dunkelgruen{0, 160, 0};
constexpr Rgb dunkelblau{0, 0, 128};
constexpr Rgb himmelblau{0, 128, 255};

// Indexed by `Pinsel`, so the order must match that enum; `Pinsel::blue` is the dark blue and
// `light_blue` the full one.
constexpr std::array hintergruende{schwarz, dunkelgrau, hellgrau, weiss, dunkelblau, blau};

}  // namespace

Palette init_colors(Pinsel pinsel) {
    using enum Farbe;
    Palette p = set_color_print().auf(hintergruende[static_cast<std::size_t>(pinsel)]);
    p[quader] = grau;
    p[underline] = weiss;
    // On white the remaining purposes stay black, as the print palette left them.
    if (pinsel == Pinsel::white) {
        return p;
    }
    p[koord] = p[konstr] = pinsel == Pinsel::light_gray ? schwarz : weiss;
    p[gerade1] = p[ebene1] = p[kugel1] = gelb;
    p[gerade2] = p[ebene2] = p[kugel2] = gruen;
    p[spurpunkt] = himmelblau;
    p[spurgerade1] = dunkelgelb;
    p[spurgerade2] = dunkelgruen;
    p[lot_gerade] = rot;
    return p;
}

Palette ergebnis_palette(Pinsel pinsel) {
    const Palette p = init_colors(pinsel);
    // `underline` is white even for the white brush, so result text needs the grey ground to be
    // visible.
    return pinsel == Pinsel::white ? p.auf(hellgrau) : p;
}

Palette set_color_normal() {
    return init_colors(Pinsel::light_gray);
}

Palette set_color_print() {
    using enum Farbe;
    // Sets the background only; the colours start from the defaults of `Rgb`, which are black.
    Palette p{weiss};
    p[red] = rot;
    p[green] = gruen;
    p[blue] = blau;
    p[dark_yellow] = dunkelgelb;
    p[dark_green] = dunkelgruen;
    return p;
}

}  // namespace lumarith
