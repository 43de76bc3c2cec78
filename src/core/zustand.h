#pragma once

#include <numbers>
#include <vector>

#include "core/aufgabe.h"
#include "core/dialogtexte.h"
#include "core/einheitens.h"
#include "core/objekte.h"

namespace lumarith {

struct Optionen {
    // The menu "Optionen".
    bool punktlinien_zeigen = true;
    bool spur_punkte_zeigen = false;
    bool projektionsgeraden_zeigen = false;
    bool ebene_koord_punkte_zeigen = false;
    bool quader_schnitte_zeigen = false;
    bool quader_darst_zeigen = true;
    bool parameterdarst_zeigen = false;
    bool spurgeradendarst_zeigen = false;
    bool koord_schnitt_punkte_zeigen = false;
    bool schnittkreis_zeigen = false;
    bool koord_gitter_zeigen = true;  ///< shared by all drawings of the plane
    bool konstruktion_zeigen = false;
    bool ell_erg_sof_akt = false;

    // The check boxes of the dialogs.
    bool punkt_quader_zeigen = true;
    bool strecken_quader_zeigen = true;
    bool spiegelgerade_zeigen = false;
};

/// Where an origin lies, in parts of the side of its square, so that it keeps its place at any size.
struct Ursprung {
    double x;
    double y;

    bool operator==(const Ursprung&) const = default;
};

/// With this origin the three axes have the same length on the screen.
inline constexpr Ursprung standard_ursprung{std::numbers::sqrt2 / (std::numbers::sqrt2 + 2),
                                            2 / (std::numbers::sqrt2 + 2)};
inline constexpr Ursprung standard_ursprung2{0.5, 0.5};

/// The view that is in force. Units, background and the origin of the plane are shared by all windows.
struct Ansicht : TEinheitens {
    Ursprung ursprung = standard_ursprung;
    Ursprung ursprung2 = standard_ursprung2;
};

/// All that the main window knows. Everything it shows is a function of this.
struct Zustand {
    /// None, one, or for the line through two points the segment and then the line.
    std::vector<Aufgabe> aufgaben;
    Objekte objekte;
    Dialogtexte texte;
    Optionen optionen;
    Ansicht ansicht;
    /// What the settings dialog shows and the settings file receives. It follows the commands of the main
    /// window, but not what the triangle and the affine maps do to the view.
    TEinheitens einheitens;

    bool aktiv(Aufgabe aufgabe) const;
    /// Is the drawing one of the plane?
    bool dim_2() const;

    /// After the objects have changed: a mirror line that is shown becomes g2, and a mirror plane E2, so that
    /// other tasks can go on with them. The dialogs offer them once a click has written all objects back.
    void merke_spiegelbilder();

    void stelle_ein(const TEinheitens& neu);
    void aendere_einheiten(Achse achse, int schritt);
    void setze_drehwinkel(Achse achse, int grad);
    /// Brings units, angles and both origins back to their defaults.
    void normiere_koord();
};

}  // namespace lumarith
