#pragma once

#include <functional>

#include "plane/ellipse/gegeben.h"

namespace lumarith::ellipse {

/// Data for the task in which `zahl` has chosen every number, as far as the mouse could lead to them.
inline Gegeben gewuerfelt(Aufgabe aufgabe, const std::function<double()>& zahl) {
    using enum Objekt;
    Gegeben gegeben;
    for (const Objekt objekt : {e1, e2, e, p, q, f1, f2, g}) {
        for (double* wert : zahlen(gegeben, objekt)) {
            *wert = zahl();
        }
    }
    return gebunden(aufgabe, gegeben);
}

}  // namespace lumarith::ellipse
