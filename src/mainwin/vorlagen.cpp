/*
 * Builds the input form of a task from its template: each row becomes a formula whose fields are
 * made from the texts of its role. `formular()` walks the rows, `formel()` picks the layout by
 * role, and `spalte()` and `punkt()` lay out three coordinates.
 */
#include "mainwin/vorlagen.h"

namespace lumarith {
namespace {

using namespace form;

// Uses three texts from `erste` on: a plane with two directions takes 0 to 2, 3 to 5 and 6 to 8.
Element spalte(Texte& t, std::size_t erste = 0) {
    return brackets({stack({field(t[erste]), field(t[erste + 1]), field(t[erste + 2])})});
}

Element punkt(const char* anfang, Texte& t) {
    // A label ending in ":(" gets spaces around the strokes and before the closing bracket, any
    // other the tight form.
    const bool weit = std::string_view(anfang).ends_with(":(");
    const char* strich = weit ? " / " : "/";
    return row({anfang, field(t[0]), strich, field(t[1]), strich, field(t[2]), weit ? " )" : ")"});
}

Element formel(const Vorlage::Zeile& zeile, Texte& t) {
    const char* anfang = zeile.anfang;
    switch (zeile.rolle) {
        using enum Rolle;
        case p:
        case q:
        case r:
        case s: return punkt(anfang, t);
        case g1: return row({anfang, spalte(t), "+ r", spalte(t, 3)});
        case g2: return row({anfang, spalte(t), "+ t", spalte(t, 3)});
        case e1_nf:
        case e2_nf: return row({anfang, spalte(t), "x  = ", field(t[3])});
        case e1_pf:
        case e2_pf: return row({anfang, spalte(t), "+ t", spalte(t, 3), "+ r", spalte(t, 6)});
        case k1_m:
        case k2_m: return row({anfang, squared(brackets({"x  -", spalte(t)})), "=", squared(field(t[3]))});
        case k1_v:
        case k2_v: return row({squared(anfang), "-", spalte(t), "x =", field(t[3])});
        default: return row({anfang, spalte(t)});
    }
}

}  // namespace

// Each role in the template needs an entry in `eingabe`, since `at` throws for a missing one.
Form formular(const Vorlage& vorlage, Eingabe& eingabe, Optionen& optionen) {
    Form result{vorlage.caption};
    for (const Vorlage::Zeile& zeile : vorlage.zeilen) {
        Element element = formel(zeile, eingabe.at(zeile.rolle));
        // Vectors stand in pairs.
        if (zeile.rolle == Rolle::v2 || zeile.rolle == Rolle::v4) {
            // Joins the previous line, so neither `v2` nor `v4` may come first in a template.
            result.lines.back().parts.push_back("   ");
            result.lines.back().parts.push_back(std::move(element));
        } else {
            result.lines.push_back(std::move(element));
        }
    }
    if (vorlage.kaestchen.option != nullptr) {
        result.lines.push_back(check_box(vorlage.kaestchen.text, optionen.*vorlage.kaestchen.option));
    }
    return result;
}

}  // namespace lumarith
