#pragma once

#include "core/zustand.h"
#include "plane/affine/aff_zustand.h"
#include "platform/frame.h"

namespace lumarith::affin {

/// A frame of the affine maps. Opening one starts the module afresh, in the frames already open too.
class AffinWindow : public Frame {
public:
    AffinWindow(AffZustand& aff, Zustand& zustand, StateSignal& signal, QWidget* parent = nullptr);

private:
    Drawing drawing(int side) const override;
    Palette drawing_palette() const override;
    Page page() const override;
    Palette page_palette() const override;
    Drag grab(Pixel mouse, int side) override;
    bool results_follow_drag() const override;
    void step(NumberId number, int delta) override;

    MenuItem datei_menu();
    MenuItem abbildungen_menu();
    MenuItem objekte_menu();
    MenuItem hilfsmittel_menu();
    MenuItem optionen_menu();
    /// An item whose command runs dialogs on the state.
    MenuItem befehl(int number, std::string text, void (*run)(AffZustand&, Dialogs&));
    Einheitenbefehle einheiten();

    AffZustand& aff_;
    Zustand& zustand_;
};

}  // namespace lumarith::affin
