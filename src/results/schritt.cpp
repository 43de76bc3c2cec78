#include "results/schritt.h"

#include <algorithm>

#include "core/gueltigkeit.h"
#include "core/lesbar.h"
#include "core/zahltext.h"

namespace lumarith {
namespace {

/// The line through P and Q and its two points follow each other, whichever was changed.
std::optional<Objekte> gerade_durch_2_punkte(Objekte o, NumberId geaendert) {
    if (geaendert.object<Rolle>() == Rolle::g1) {
        // The direction may have been enlarged, so it leads to Q only once it has been changed.
        const bool stuetzpunkt = geaendert.index() < 3;
        o.q = o.g1.p - (stuetzpunkt ? o.p - o.q : o.g1.a);
        o.p = o.g1.p;
        o.g1.a = lesbare_richtung(o.g1.a);
    } else {
        o.g1 = gerade_pq(o.p, o.q);
    }
    return data_valid_2_punkte(o.p, o.q) ? std::optional(o) : std::nullopt;
}

std::optional<Objekte> kugel_durch_4_punkte(Objekte o) {
    const auto kugel = berechne_kugel_durch_4_punkte(o.p, o.q, o.r, o.s);
    if (!kugel) {
        return std::nullopt;
    }
    o.k1 = *kugel;
    return o;
}

/// What a task asks of its objects together, beyond that each of them is valid.
bool passend(const Objekte& o, Aufgabe aufgabe) {
    switch (aufgabe) {
        case Aufgabe::skalar_produkt_zeichnen: return data_valid_skalar_produkt(o.v[0], o.v[1]);
        case Aufgabe::vektorprodukt_zeichnen: return data_valid_2_vektoren(o.v[0], o.v[1]);
        case Aufgabe::dreiecksflaeche_zeichnen: return data_valid_p3_ebene(o.p, o.q, o.r);
        case Aufgabe::tetraeder_zeichnen: return data_valid_4_punkte(o.p, o.q, o.r, o.s);
        default: return true;
    }
}

std::optional<Objekte> nach_dem_schritt(const Zustand& z, NumberId zahl, int delta) {
    const auto rolle = zahl.object<Rolle>();
    Objekte o = z.objekte;
    std::vector<double> werte = zahlen(o, rolle);
    werte.at(zahl.index()) = summe(werte.at(zahl.index()), delta);
    // Clicking the two forms of a plane in turn squares its numbers each time, and would soon overflow.
    if (!std::all_of(werte.begin(), werte.end(), im_bereich) || !setze(o, rolle, werte)) {
        return std::nullopt;
    }
    if (z.aktiv(Aufgabe::strecke_zeichnen) && z.aktiv(Aufgabe::gerade_zeichnen)) {
        return gerade_durch_2_punkte(o, zahl);
    }
    if (z.aktiv(Aufgabe::kugel_4_punkte_zeichnen)) {
        return kugel_durch_4_punkte(o);
    }
    const auto passt = [&](Aufgabe aufgabe) { return passend(o, aufgabe); };
    return std::all_of(z.aufgaben.begin(), z.aufgaben.end(), passt) ? std::optional(o) : std::nullopt;
}

}  // namespace

void schritt(Zustand& zustand, NumberId zahl, int delta) {
    zustand.objekte = nach_dem_schritt(zustand, zahl, delta).value_or(zustand.objekte);
    zustand.merke_spiegelbilder();
    zustand.texte.set_all_vektorstrings(zustand.objekte);
}

}  // namespace lumarith
