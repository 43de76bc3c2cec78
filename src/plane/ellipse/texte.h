#pragma once

#include <span>
#include <string>

#include "plane/ellipse/berechnung.h"
#include "plane/ellipse/geometrie.h"

namespace lumarith::ellipse {

// The pieces of text that the results and the report have in common.

inline constexpr const char* ellipse_unmoeglich = "Ellipse unmöglich !";

/// "(x-2)" or "(y+1)".
std::string klammer(char variable, double mitte);
/// The fraction bars of the equation, under two such brackets.
std::string bruchstriche(const std::string& links, const std::string& rechts);
/// "gr.Halbachse:" or "kl.Halbachse:".
std::string halbachse(bool gross);

/// The given semi-axis a is called the major one, unless the solution shows that it is not.
struct GegebeneHalbachse {
    std::string kurz;  ///< "gr.HA:"
    std::string lang;  ///< "große Halbachse"
};
GegebeneHalbachse gegebene_halbachse(const Loesung& e);

/// The decimals with which points that are said to be different look different.
int stellen_fuer_verschiedene(std::span<const TPunkt2> punkte);

/// "y=2*x + 3", or for a vertical line `senkrecht` and its x.
std::string geraden_text(const TGeradeXyd& g, const std::string& senkrecht = " x = ");
/// "y = 2*x + 3", or the same for a vertical line.
std::string tangenten_text(const TGeradeXyd& g, const std::string& senkrecht = "x = ");

}  // namespace lumarith::ellipse
