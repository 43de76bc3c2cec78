/*
 * Keeps the dialog texts on two levels: a text stored for one record hides the common text of the
 * same role. Numbers are turned into field texts and back by `feldtexte` and `werte`.
 */
#include "core/dialogtexte.h"

#include <algorithm>

#include "core/zahltext.h"

namespace lumarith {

Texte feldtexte(const std::vector<double>& zahlen) {
    Texte texte(zahlen.size());
    std::transform(zahlen.begin(), zahlen.end(), texte.begin(), feldtext);
    return texte;
}

std::vector<double> werte(const Texte& texte) {
    std::vector<double> zahlen(texte.size());
    std::transform(texte.begin(), texte.end(), zahlen.begin(), str_to_wert);
    return zahlen;
}

// `at` finds every role because the constructor has filled them all.
const Texte& Dialogtexte::texte(Satz satz, Rolle rolle) const {
    const auto eigene = eigene_.find({satz, rolle});
    return eigene != eigene_.end() ? eigene->second : gemeinsame_.at(rolle);
}

void Dialogtexte::merke(Satz satz, Rolle rolle, Texte neu) {
    eigene_[{satz, rolle}] = std::move(neu);
}

void Dialogtexte::init(Rolle rolle, Texte neu) {
    gemeinsame_[rolle] = std::move(neu);
    // Without this, records with a text of their own would go on showing the old one.
    std::erase_if(eigene_, [rolle](const auto& eintrag) { return eintrag.first.second == rolle; });
}

// Typed forms such as "1/3" are lost here, as the texts are made anew from the numbers.
void Dialogtexte::set_all_vektorstrings(const Objekte& objekte) {
    for (int i = 0; i < anzahl_rollen; ++i) {
        const auto rolle = static_cast<Rolle>(i);
        init(rolle, feldtexte(zahlen(objekte, rolle)));
    }
}

}  // namespace lumarith
