/*
 * Declares the window that answers the hooks of `Frame` from one `Zustand` and the inputs of the
 * plane tasks. The hooks that draw or list are const and read the state, while `grab`, `step` and
 * the menu callbacks can change it.
 */
#pragma once

#include <QPointer>

#include "core/zustand.h"
#include "mainwin/befehle.h"
#include "plane/affine/aff_zustand.h"
#include "plane/ellipse/eingabe.h"
#include "plane/triangle/daten.h"
#include "platform/frame.h"

namespace lumarith {

/// The main window, which owns the state. It starts with the settings file of the current directory.
class TLumMain : public Frame {
public:
    explicit TLumMain(StateSignal& signal);

    const Zustand& zustand() const { return zustand_; }

private:
    Drawing drawing(int side) const override;
    Palette drawing_palette() const override;
    Page page() const override;
    Palette page_palette() const override;
    Drag grab(Pixel mouse, int side) override;
    bool results_follow_drag() const override;
    void step(NumberId number, int delta) override;

    std::vector<MenuItem> lum_menue();
    MenuItem datei_menue();
    MenuItem zweidim_menue();
    MenuItem optionen_menue();
    std::vector<AxisButton> datenmenue();

    void stelle_ellipse(Aufgabe aufgabe);
    Report bericht() const;
    void drucke_zeichnung();
    void drucke_daten();
    void einstellungen_speichern();
    void hilfe();
    void drehung();

    // Held by reference, so the signal must outlive this window.
    StateSignal& signal_;
    Zustand zustand_;
    ellipse::Eingabe ellipsen_;
    dreieck::Daten dreieck_;
    affin::AffZustand affin_;
    // Watches the window without owning it and becomes null when that window is destroyed.
    QPointer<QWidget> helpwindow_;
};

}  // namespace lumarith
