#include "plane/affine/griffe.h"

#include <functional>
#include <vector>

#include "plane/plot.h"

namespace lumarith::affin {
namespace {

/// How near the mouse has to be to the rim: in units of the plane, at any scale.
constexpr double randbreite = 0.1;

/// What the place of the mouse does to one handle.
using Zug = std::function<void(Pixel)>;
using Zuege = std::vector<Zug>;

/// A press of the mouse.
struct Zugriff {
    AffZustand& aff;
    Massstab massstab;
    Pixel maus;

    /// Empty unless the mouse is on `p`.
    Zug punkt(TPunkt2 p, std::function<void(AffZustand&, TPunkt2)> setze) const {
        if (!massstab.trifft(maus, p)) {
            return {};
        }
        return
            [*this, setze = std::move(setze)](Pixel ziel) { setze(aff, massstab.punkt_verschieben(ziel)); };
    }
};

Zuege greife_punkte(const Zugriff& z) {
    const AffZustand& aff = z.aff;
    Zuege zuege;
    if (aff.punkt_abbilden || aff.kreis_m_p_abbilden) {
        zuege.push_back(z.punkt(aff.punkt, &AffZustand::setze_punkt));
    }
    for (std::size_t i = 0; aff.dreieck && i < aff.dreieck->size(); ++i) {
        zuege.push_back(z.punkt((*aff.dreieck)[i], [i](AffZustand& a, TPunkt2 p) { a.setze_ecke(i, p); }));
    }
    if (aff.kreis) {
        zuege.push_back(z.punkt(aff.kreis->m, &AffZustand::setze_mittelpunkt));
    }
    if (aff.bild_punkt) {
        zuege.push_back(z.punkt(*aff.bild_punkt, &AffZustand::setze_bild_punkt));
    }
    return zuege;
}

/// Where the points give no map, they stay behind with the last one, and only their texts follow the mouse.
Zug greife_def_punkte(const Zugriff& z) {
    if (!z.aff.vorgabe || !z.aff.optionen.def_punkte_zeigen) {
        return {};
    }
    const Vorgabe alt = *z.aff.vorgabe;
    std::vector<DefPunkt> gehalten = alt.punkte();
    std::erase_if(gehalten, [&](DefPunkt p) { return !z.massstab.trifft(z.maus, alt.pt[p].wert()); });
    if (gehalten.empty()) {
        return {};
    }
    return [z, alt, gehalten](Pixel ziel) {
        Vorgabe neu = alt;
        for (const DefPunkt p : gehalten) {
            const TPunkt2 punkt = z.massstab.punkt_verschieben(ziel);
            neu.pt[p] = punkt;
            z.aff.texte.pt[p] = als_text(punkt);
        }
        z.aff.setze_vorgabe(neu);
    };
}

Zug greife_gerade(const Zugriff& z) {
    if (!z.aff.gerade) {
        return {};
    }
    const TGeradeXyd g = *z.aff.gerade;
    const TPunkt2 h = z.massstab.punkt_verschieben(z.maus);
    const TPunkt2 q = ist_senkrecht(g) ? punkt_bei_y(g, h.y) : punkt_bei_x(g, h.x);
    if (!z.massstab.trifft(rounded(z.massstab.transform2(h)), q)) {
        return {};
    }
    z.aff.h = q;
    return [z, g](Pixel ziel) {
        const TPunkt2 p = z.massstab.punkt_verschieben(ziel);
        z.aff.setze_gerade({g.x, g.y, s_produkt(normale(g), p)});
        z.aff.h = p;
    };
}

Zug greife_rand(const Zugriff& z) {
    // The point that gives a circle takes the rim along by itself.
    if (!z.aff.kreis || (z.aff.kreis_m_p_abbilden && z.massstab.trifft(z.maus, z.aff.punkt))) {
        return {};
    }
    const TPunkt2 h = z.massstab.punkt_verschieben(z.maus);
    if ((betrag(Term(abstand2(z.aff.kreis->m, h)) - std::abs(z.aff.kreis->r)) - randbreite).wert() >= 0) {
        return {};
    }
    z.aff.randpunkt = h;
    return [z](Pixel ziel) {
        if (z.aff.kreis) {
            z.aff.setze_radius(abstand2(z.aff.kreis->m, z.massstab.punkt_verschieben(ziel)));
        }
    };
}

Zug nacheinander(AffZustand& aff, Zuege zuege) {
    return [&aff, zuege = std::move(zuege)](Pixel ziel) {
        aff.randpunkt.reset();
        for (const Zug& zug : zuege) {
            zug(ziel);
        }
    };
}

}  // namespace

Drag greife(AffZustand& aff, Ansicht& ansicht, Pixel maus, int side) {
    aff.h.reset();
    const Zugriff z{aff, Massstab(ansicht, side), maus};
    Zuege punkte = greife_punkte(z);
    punkte.push_back(greife_def_punkte(z));
    std::erase(punkte, nullptr);
    // The origin is held alone or not at all: a point on it goes first, a line or a rim through it stays.
    if (Drag ursprung = with_origin({}, ansicht.ursprung2, maus, side); ursprung.origin && punkte.empty()) {
        ursprung.move = {};  // it moves at the release
        return ursprung;
    }
    // A point also jumps to where the mouse is released. A line and a rim follow only while it moves.
    Zuege alle = punkte;
    alle.insert(alle.end(), {greife_gerade(z), greife_rand(z)});
    std::erase(alle, nullptr);
    return alle.empty() ? Drag{} : Drag{nacheinander(aff, alle), nacheinander(aff, punkte)};
}

}  // namespace lumarith::affin
