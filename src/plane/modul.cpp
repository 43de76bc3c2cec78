/*
 * Converts numbers to dialog fields and changes the units of the plane's axes. Every change of
 * units ends in `setze`, which writes the view and the dialog text together. The buttons and the
 * menu commands of a module therefore act on the same two objects.
 */
#include "plane/modul.h"

namespace lumarith {
namespace {

constexpr int knopfschritt = 2;

}  // namespace

Feld als_text(double wert) {
    return {feldtext(wert)};
}

TPunkt2s als_text(TPunkt2 p) {
    return {als_text(p.x), als_text(p.y)};
}

bool Einheitentexte::gueltig() const {
    return str_to_einheiten(x) && str_to_einheiten(y);
}

void Einheitenbefehle::uebernimm(const Einheitentexte& eingabe) const {
    setze(Achse::x, str_to_einheiten(eingabe.x).value_or(standard_einheiten));
    setze(Achse::y, str_to_einheiten(eingabe.y).value_or(standard_einheiten));
}

void Einheitenbefehle::normiere_koord() const {
    // Default-constructed texts hold the standard units, so this resets both axes and both texts.
    uebernimm({});
    ansicht_->ursprung2 = standard_ursprung2;
}

void Einheitenbefehle::e10_mehr() const {
    for (const Achse achse : {Achse::x, Achse::y}) {
        setze(achse, mehr_einheiten(ansicht_->einheiten[achse], 10));
    }
}

void Einheitenbefehle::groesser(Achse achse) const {
    setze(achse, mehr_einheiten(ansicht_->einheiten[achse], knopfschritt));
}

void Einheitenbefehle::kleiner(Achse achse) const {
    // A result of zero or less is replaced by 2, so 2 stays 2. The scale divides by the units,
    // which must not reach zero.
    const int rest = ansicht_->einheiten[achse] - knopfschritt;
    setze(achse, rest > 0 ? rest : knopfschritt);
}

std::vector<AxisButton> Einheitenbefehle::buttons(int first_command) const {
    using enum AxisButton::Arrow;
    // Each action copies this object, that is, its two pointers. The buttons may outlive a
    // temporary `Einheitenbefehle`, but not the view and the texts it points to.
    return {
        {first_command, "xg", 'x', up, [*this] { groesser(Achse::x); }},
        {first_command + 1, "xk", 'x', down, [*this] { kleiner(Achse::x); }},
        {first_command + 2, "yg", 'y', up, [*this] { groesser(Achse::y); }},
        {first_command + 3, "yk", 'y', down, [*this] { kleiner(Achse::y); }},
    };
}

void Einheitenbefehle::setze(Achse achse, int einheiten) const {
    ansicht_->einheiten[achse] = einheiten;
    (achse == Achse::x ? texte_->x : texte_->y) = std::to_string(einheiten);
}

Form::Element schriftgrad_wahl(int& schrift_groesse) {
    return form::radios("Schriftgrad", {{"12 Punkt", 12}, {"14 Punkt", 14}, {"16 Punkt", 16}},
                        schrift_groesse);
}

PrintJob modul_druckauftrag() {
    return {"Screendump", "Jetzt drucken ?"};
}

}  // namespace lumarith
