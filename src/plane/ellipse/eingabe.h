#pragma once

#include <map>

#include "core/dialogtexte.h"
#include "display/form.h"
#include "display/text.h"
#include "plane/ellipse/gegeben.h"

namespace lumarith::ellipse {

/// The given data of the ellipse tasks, and the texts with which their dialogs open.
class Eingabe {
public:
    const Gegeben& gegeben() const { return gegeben_; }

    /// Runs the dialog of a task. True if it ends with data that give an ellipse.
    bool frage(Aufgabe aufgabe, Dialogs& dialogs);
    /// Takes data that the mouse has changed, whether or not they give an ellipse. The dialog follows.
    void aendere(Aufgabe aufgabe, const Gegeben& neu);
    /// Adds `delta` to a number that the results show.
    void step(Aufgabe aufgabe, NumberId zahl, int delta);

private:
    Gegeben gegeben_;
    /// As typed, in the order of Tab. The tasks share none.
    std::map<Aufgabe, Texte> texte_;
};

}  // namespace lumarith::ellipse
