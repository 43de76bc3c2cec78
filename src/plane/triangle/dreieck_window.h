#pragma once

#include "core/zustand.h"
#include "plane/triangle/daten.h"
#include "platform/frame.h"

namespace lumarith::dreieck {

/// A frame of the triangle module. Opening one starts the module afresh, in the frames already open too.
class DreieckWindow : public Frame {
public:
    DreieckWindow(Daten& daten, Zustand& zustand, StateSignal& signal, QWidget* parent = nullptr);

private:
    Drawing drawing(int side) const override;
    Palette drawing_palette() const override;
    Page page() const override;
    Palette page_palette() const override;
    Drag grab(Pixel mouse, int side) override;
    bool results_follow_drag() const override;
    void step(NumberId number, int delta) override;

    MenuItem dreieck_menue();
    MenuItem linien_menue();
    MenuItem optionen_menue();
    Einheitenbefehle einheiten();

    Daten& daten_;
    Zustand& zustand_;
};

}  // namespace lumarith::dreieck
