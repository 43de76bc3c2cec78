#pragma once

#include <string>
#include <vector>

#include "core/punkt2.h"
#include "core/zustand.h"
#include "display/form.h"
#include "display/menu.h"
#include "display/print_job.h"

namespace lumarith {

// What the triangle and the affine maps have in common.

/// A number as it stands in a field of a dialog, kept as typed.
struct Feld {
    std::string text = "0";

    double wert() const { return str_to_wert(text); }
};

struct TPunkt2s {
    Feld x, y;

    TPunkt2 wert() const { return {x.wert(), y.wert()}; }
};

Feld als_text(double wert);
TPunkt2s als_text(TPunkt2 p);

/// The units as the settings dialog of a module shows them. They follow that module's commands only.
struct Einheitentexte {
    std::string x = std::to_string(standard_einheiten);
    std::string y = std::to_string(standard_einheiten);

    /// Are both whole numbers from 1 to `max_einheiten`?
    bool gueltig() const;
};

/// The commands of a module on the units of the plane. They keep the view and the module's texts in step.
class Einheitenbefehle {
public:
    Einheitenbefehle(Ansicht& ansicht, Einheitentexte& texte) : ansicht_(&ansicht), texte_(&texte) {}

    /// Takes the units from texts that are `gueltig`.
    void uebernimm(const Einheitentexte& eingabe) const;
    /// Also centres the origin.
    void normiere_koord() const;
    void e10_mehr() const;
    void groesser(Achse achse) const;
    void kleiner(Achse achse) const;

    /// x up, x down, y up and y down, numbered from `first_command` on.
    std::vector<AxisButton> buttons(int first_command) const;

private:
    void setze(Achse achse, int einheiten) const;

    Ansicht* ansicht_;
    Einheitentexte* texte_;
};

/// The radio buttons for the font height of the results.
Form::Element schriftgrad_wahl(int& schrift_groesse);

/// For the drawing and the results alike.
PrintJob modul_druckauftrag();

}  // namespace lumarith
