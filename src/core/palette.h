#pragma once

#include <array>
#include <cstddef>

namespace lumarith {

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;

    bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb hellgrau{192, 192, 192};
inline constexpr Rgb dunkelgrau{64, 64, 64};
inline constexpr Rgb gelb{192, 192, 0};

/// The background that the user chose, in the order of the settings file.
enum class Pinsel { black, dark_gray, light_gray, white, blue, light_blue };

/// What a colour is for. Figures and texts name these; the palette in use says what they look like.
enum class Farbe {
    koord,
    gerade1,
    gerade2,
    ebene1,
    ebene2,
    kugel1,
    kugel2,
    spurpunkt,
    spurgerade1,
    spurgerade2,
    quader,
    lot_gerade,
    underline,  ///< the plain text of results
    konstr,
    // These are the same in every palette, printing included: the helper lines of a foot and the projections
    // of a line, the trace lines of the first and the second plane, the red results, the special lines of the
    // triangle, the marks of the worked solution and the fixed point of an affine map. All else takes a
    // purpose above, so that it is black on white and on paper.
    black,
    red,
    green,
    blue,
    dark_yellow,
    dark_green,
};

inline constexpr std::size_t anzahl_farben = static_cast<std::size_t>(Farbe::dark_green) + 1;

struct Palette {
    Rgb hintergrund;
    std::array<Rgb, anzahl_farben> farben;

    Rgb& operator[](Farbe farbe) { return farben[static_cast<std::size_t>(farbe)]; }
    const Rgb& operator[](Farbe farbe) const { return farben[static_cast<std::size_t>(farbe)]; }
    bool operator==(const Palette&) const = default;

    /// The same colours on another background.
    Palette auf(Rgb grund) const { return {grund, farben}; }
};

/// The palette of a drawing on the chosen background.
Palette init_colors(Pinsel pinsel);
/// The palette of results, which stand on light grey where the drawing stands on white.
Palette ergebnis_palette(Pinsel pinsel);
/// The palette for light grey.
Palette set_color_normal();
/// Black on white, but for the colours that are the same in every palette.
Palette set_color_print();

}  // namespace lumarith
