#pragma once

#include <map>
#include <vector>

#include "core/zustand.h"
#include "display/form.h"

namespace lumarith {

/// The texts of the objects that a dialog shows.
using Eingabe = std::map<Rolle, Texte>;

/// The dialog of a task in space.
struct Vorlage {
    /// An object with the label that begins its formula. The role decides the rest of the formula.
    struct Zeile {
        Rolle rolle;
        const char* anfang;
    };
    struct Kaestchen {
        const char* text = nullptr;
        bool Optionen::*option = nullptr;
    };

    const char* caption;
    Satz satz;
    std::vector<Zeile> zeilen;
    Kaestchen kaestchen;
};

/// The form, bound to `eingabe` and, if it has a check box, to `optionen`.
Form formular(const Vorlage& vorlage, Eingabe& eingabe, Optionen& optionen);

}  // namespace lumarith
