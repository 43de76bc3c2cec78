/*
 * Writes the short German text pieces for equations, tangents and semi-axes, and finds how many
 * decimals keep different points apart. Both line texts go through `gleichung` and differ only in
 * the prefix they hand it. Nothing here keeps state.
 */
#include "plane/ellipse/texte.h"

#include "core/zahltext.h"

namespace lumarith::ellipse {
namespace {

// Solves x·X + y·Y = d for Y. A vertical line has g.y = 0, which would be the divisor, so it is
// given by its X instead. The coefficients (2, -1) with d = -3 give slope 2 and intercept 3.
std::string gleichung(const TGeradeXyd& g, const std::string& schraeg, const std::string& senkrecht) {
    return ist_senkrecht(g) ? senkrecht + zstr(g.d / g.x)
                            : schraeg + zstr(-g.x / g.y) + "*x + " + zstr(g.d / g.y);
}

}  // namespace

int stellen_fuer_verschiedene(std::span<const TPunkt2> punkte) {
    return noetige_stellen([&](int stellen) {
        const auto gelesen = [&](TPunkt2 p) {
            return TPunkt2{gerundet(p.x, stellen), gerundet(p.y, stellen)};
        };
        for (std::size_t i = 0; i < punkte.size(); ++i) {
            // Each pair is compared once, as rounded: x values of 1.04 and 1.01 coincide at one
            // decimal, but not at two.
            for (std::size_t j = 0; j < i; ++j) {
                if (gelesen(punkte[i]) == gelesen(punkte[j])) {
                    return false;
                }
            }
        }
        return true;
    });
}

std::string klammer(char variable, double mitte) {
    return std::string{'(', variable, mitte < 0 ? '+' : '-'} + zstr(std::abs(mitte)) + ")";
}

std::string bruchstriche(const std::string& links, const std::string& rechts) {
    return std::string(links.size(), '-') + " + " + std::string(rechts.size(), '-') + " = 1";
}

std::string halbachse(bool gross) {
    return gross ? "gr.Halbachse:" : "kl.Halbachse:";
}

GegebeneHalbachse gegebene_halbachse(const Loesung& e) {
    if (e && e->stehend()) {
        return {"kl.HA:", "kleine Halbachse"};
    }
    return {"gr.HA:", "große Halbachse"};
}

std::string geraden_text(const TGeradeXyd& g, const std::string& senkrecht) {
    return gleichung(g, "y=", senkrecht);
}

std::string tangenten_text(const TGeradeXyd& g, const std::string& senkrecht) {
    return gleichung(g, "y = ", senkrecht);
}

}  // namespace lumarith::ellipse
