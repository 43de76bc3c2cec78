/*
 * Puts the case stored in a Transversale into a sentence for the user, and returns nothing when
 * exactly one line through P meets both others.
 */
#include "results/transversalensatz.h"

namespace lumarith {

std::optional<std::string> transversalensatz(const Transversale& t) {
    switch (t.fall) {
        using enum Transversale::Fall;
        case parallel_zu_g1:
        case g2_parallel_zur_ebene: return "Keine Gerade durch P trifft g1 und g2 !";
        case g2_in_ebene:
        case p_auf_g1:
        case p_auf_g2: return "Unendlich viele Geraden durch P treffen g1 und g2 !";
        case eindeutig: break;
    }
    return std::nullopt;
}

}  // namespace lumarith
