#pragma once

#include <span>

#include "display/form.h"
#include "plane/affine/aff_zustand.h"

namespace lumarith::affin {

// The commands that ask for maps, objects and settings.

/// Map `nr`, from 1 to 3, by its equation.
void eingabe_abb(AffZustand& aff, Dialogs& dialogs, int nr);
void eingabe_aff_p3(AffZustand& aff, Dialogs& dialogs);
void eingabe_aff_pf(AffZustand& aff, Dialogs& dialogs);
void eingabe_aff_pg(AffZustand& aff, Dialogs& dialogs);
void inverse(AffZustand& aff, Dialogs& dialogs);
void verkettung(AffZustand& aff, Dialogs& dialogs);

/// A ready-made map of the menu "Normalformen".
struct Vorlage {
    int command;
    const char* text;
    Abbildung abb;
};

/// One of each kind, in the order of `AbbName`.
std::span<const Vorlage> vorlagen();

// Cancelling one of these takes its object off the screen.
void eingabe_punkt(AffZustand& aff, Dialogs& dialogs);
void eingabe_dreieck(AffZustand& aff, Dialogs& dialogs);
void eingabe_gerade_aff(AffZustand& aff, Dialogs& dialogs);
void eingabe_kreis_aff(AffZustand& aff, Dialogs& dialogs);
void eingabe_kreis_m_p(AffZustand& aff, Dialogs& dialogs);
void eingabe_bild_punkt(AffZustand& aff, Dialogs& dialogs);

void aff_einstellungen(AffZustand& aff, Dialogs& dialogs, Ansicht& ansicht);

}  // namespace lumarith::affin
