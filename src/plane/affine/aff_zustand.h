#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "plane/affine/abbildung.h"
#include "plane/affine/elementar.h"
#include "plane/modul.h"

namespace lumarith::affin {

/// The exact values of the texts of a point.
inline GenauerPunkt genau(const TPunkt2s& p) {
    return {Genau::gelesen(p.x.text), Genau::gelesen(p.y.text)};
}

struct TGerades {
    Feld gx, gy, gd;

    TGeradeXyd wert() const { return {gx.wert(), gy.wert(), gd.wert()}; }
    GenaueGerade genau() const {
        return {Genau::gelesen(gx.text), Genau::gelesen(gy.text), Genau::gelesen(gd.text)};
    }
};

struct TKreis {
    TPunkt2s m;
    Feld r;
};

/// A circle by its centre and one of its points.
struct TKreisMPs {
    TPunkt2s m, p;
};

/// A matrix by columns, and for a map the translation after it.
struct TGln {
    TPunkt2s a, b, t;

    /// The map that the texts give exactly.
    Abbildung wert() const {
        const auto [a1, a2] = genau(a);
        const auto [b1, b2] = genau(b);
        const auto [t1, t2] = genau(t);
        return Abbildung(GenaueAbbildung{a1, a2, b1, b2, t1, t2});
    }
};

/// The points that can define map 1.
enum class DefPunkt { p1, p1str, p2, p2str, p3, p3str, f1, f2 };

/// Something for each of these points.
template <class T>
struct JeDefPunkt {
    std::array<T, static_cast<std::size_t>(DefPunkt::f2) + 1> alle;

    T& operator[](DefPunkt p) { return alle[static_cast<std::size_t>(p)]; }
    const T& operator[](DefPunkt p) const { return alle[static_cast<std::size_t>(p)]; }
};

std::string beschriftung(DefPunkt p);

/// The data of a map that is given by points.
struct Vorgabe {
    enum class Art { drei_paare, zwei_fixpunkte, fixpunktgerade };

    Art art;
    JeDefPunkt<GenauerPunkt> pt;
    GenaueGerade g_fix_p;

    /// Those that this kind uses.
    std::vector<DefPunkt> punkte() const;
    /// Empty if the data give no map.
    std::optional<Abbildung> abbildung() const;
};

struct AffTexte {
    std::array<TGln, 3> gln;
    JeDefPunkt<TPunkt2s> pt;
    TGerades g_fix_p;

    TPunkt2s punkt;
    std::array<TPunkt2s, 3> dreieck;
    TGerades gerade;
    TKreis kreiss;
    TKreisMPs kreis_m_ps;
    TPunkt2s bild_punkt;

    int inv_nr = 1;
    /// The numbers of the two maps as digits: 12 is map 1 after map 2.
    int verk_nr = 12;

    /// All four calculators show this one.
    TGln matrix;
    TGln zweite_matrix;
    TPunkt2s vektor;

    Einheitentexte einheiten;
    int schriftgrad = 14;
};

struct AffOptionen {
    bool geraden_bueschel_zeigen = false;
    bool daten_aktualisieren = false;
    bool konstruktion_ein = false;
    bool normal_form_zeigen = false;
    bool def_punkte_zeigen = false;
    bool rechtwinkel_paar_zeigen = false;
    bool inverse_abb_zeigen = false;
    bool dreieckswinkel_zeigen = false;
    int schrift_groesse = 14;
};

/// The number of the map that an inverse or a composition gives. The user's own are 1 to 3.
inline constexpr int abgeleitete_abb = 4;

/// All that the affine maps know. Units, background, grid and origin are those of `Zustand`.
struct AffZustand {
    std::array<Abbildung, abgeleitete_abb> abbildungen;
    /// The number of the current map, or 0.
    int aff_nr = 0;
    /// There only while it defines the current map.
    std::optional<Vorgabe> vorgabe;

    /// Both the point that is mapped and the point through which a circle is given.
    TPunkt2 punkt;
    bool punkt_abbilden = false;
    bool kreis_m_p_abbilden = false;
    std::optional<Dreieck> dreieck;
    std::optional<TGeradeXyd> gerade;
    std::optional<TKreis2> kreis;
    /// The point whose preimage is asked for.
    std::optional<TPunkt2> bild_punkt;
    /// Where the line was last held, and where the rim is about to be pulled.
    std::optional<TPunkt2> h;
    std::optional<TPunkt2> randpunkt;

    AffOptionen optionen;
    AffTexte texte;

    Abbildung& abbildung(int nr) { return abbildungen[static_cast<std::size_t>(nr - 1)]; }
    std::optional<Abbildung> aktuelle_abbildung() const;

    void keine_abbildung();
    void setze_abbildung(int nr, const Abbildung& abb);
    /// Makes it map 1. False, and nothing changes, if the data give no map.
    bool setze_vorgabe(const Vorgabe& neu);

    // What the mouse does to an object that is shown. The texts of its dialog follow.
    void setze_punkt(TPunkt2 p);
    void setze_ecke(Ecke ecke, TPunkt2 p);
    void setze_gerade(const TGeradeXyd& g);
    void setze_mittelpunkt(TPunkt2 m);
    void setze_radius(double r);
    void setze_bild_punkt(TPunkt2 p);

    /// Keeps a circle that is given by a point passing through it.
    void passe_radius_an();

private:
    /// The same for the mouse, which the text of the radius follows.
    void ziehe_radius_nach();
};

/// What happens whenever a frame opens.
void init_affine_abb(AffZustand& aff, Zustand& zustand);

}  // namespace lumarith::affin
