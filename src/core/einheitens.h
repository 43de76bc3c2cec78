#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/palette.h"
#include "core/vektor.h"

namespace lumarith {

inline constexpr int standard_einheiten = 10;
inline constexpr int max_einheiten = 32767;
inline constexpr std::array schriftgroessen{12, 14, 16};

/// The settings of the view: what the settings dialog asks for and the settings file holds.
struct TEinheitens {
    /// The units from the origin to the edge of the drawing, 1 to `max_einheiten`.
    Tripel<int> einheiten{standard_einheiten, standard_einheiten, standard_einheiten};
    Pinsel pinsel = Pinsel::light_gray;
    /// In degrees. The rotate buttons count beyond 360.
    Tripel<int> drehwinkel;
    /// One of `schriftgroessen`.
    int schrift_groesse = 14;

    bool operator==(const TEinheitens&) const = default;
};

/// Empty unless the text is a whole number from 1 to `max_einheiten`.
std::optional<int> str_to_einheiten(std::string_view text);
/// `einheiten + schritt`, kept within 1 and `max_einheiten`.
int mehr_einheiten(int einheiten, int schritt);
/// The same angle from 0 to 359.
int im_vollkreis(int grad);
/// The place of a font size in `schriftgroessen`.
int schrift_index(int schrift_groesse);

inline constexpr std::string_view einstellungsdatei = "LUMARITH.INI";
inline constexpr std::size_t einstellungsdatei_laenge = 84;

/// The content of the settings file.
std::string einstellungen_schreiben(const TEinheitens& einheitens);
/// Takes any bytes. An unusable value becomes its default, and too short a file gives all defaults.
TEinheitens einstellungen_lesen(std::string_view bytes);

}  // namespace lumarith
