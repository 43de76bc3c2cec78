/*
 * Lets the settings be edited in a local copy and hands them to the state in one piece. The copy
 * holds texts for the fields and plain numbers for the radio buttons, and it is converted back
 * after acceptance. Only the units can make the dialog refuse; cancelling changes nothing.
 */
#include "mainwin/einstellungen.h"

#include <algorithm>

namespace lumarith {
namespace {

using namespace form;

// What the form edits. It has to live until the dialog has closed, because the form is built on
// references to its members.
struct Felder {
    Tripel<std::string> einheiten;
    int pinsel;
    Tripel<std::string> drehwinkel;
    int schrift_groesse;
};

Tripel<std::string> texte(const Tripel<int>& zahlen) {
    return {std::to_string(zahlen.x), std::to_string(zahlen.y), std::to_string(zahlen.z)};
}

// endung is added to each axis name: ":" gives "x-Achse:", and an empty one leaves "x-Achse".
Element je_achse(const char* titel, const std::string& endung, Tripel<std::string>& t) {
    return group(titel,
                 {row({label("x-Achse" + endung), field(t.x)}), row({label("y-Achse" + endung), field(t.y)}),
                  row({label("z-Achse" + endung), field(t.z)})});
}

Form formular(Felder& f) {
    // The radio buttons work with int, so the brush is cast here and cast back after acceptance.
    const auto farbe = [](const char* text, Pinsel pinsel) { return Choice{text, static_cast<int>(pinsel)}; };
    const std::vector farben{farbe("Schwarz", Pinsel::black),       farbe("dunkelgrau", Pinsel::dark_gray),
                             farbe("hellgrau", Pinsel::light_gray), farbe("blau", Pinsel::blue),
                             farbe("hellblau", Pinsel::light_blue), farbe("weiß", Pinsel::white)};
    return {"Einstellungen",
            {row({je_achse("Einheiten", "", f.einheiten), radios("Hintergrundfarbe", farben, f.pinsel),
                  je_achse("Drehwinkel", ":", f.drehwinkel),
                  radios("Schriftgrad (Daten)", {{"12 pkt", 12}, {"14 pkt", 14}, {"16 pkt", 16}},
                         f.schrift_groesse)})}};
}

}  // namespace

void frage_einstellungen(Zustand& zustand, Dialogs& dialogs) {
    const TEinheitens& alt = zustand.einheitens;
    Felder f{texte(alt.einheiten), static_cast<int>(alt.pinsel), texte(alt.drehwinkel), alt.schrift_groesse};
    const auto einheiten_gueltig = [&] {
        // What counts is whether a text yields a value at all, not which one.
        return std::all_of(achsen.begin(), achsen.end(),
                           [&](Achse c) { return str_to_einheiten(f.einheiten[c]); });
    };
    if (!dialogs.ask(formular(f), eingabefehler(), einheiten_gueltig)) {
        return;
    }
    TEinheitens neu{.pinsel = static_cast<Pinsel>(f.pinsel), .schrift_groesse = f.schrift_groesse};
    for (const Achse c : achsen) {
        // The check has accepted these same texts, so there is a value to dereference.
        neu.einheiten[c] = *str_to_einheiten(f.einheiten[c]);
        // An angle that cannot be read becomes 0 and does not make the dialog refuse.
        neu.drehwinkel[c] = im_vollkreis(str_to_wertint(f.drehwinkel[c]).value_or(0));
    }
    zustand.stelle_ein(neu);
}

}  // namespace lumarith
