/*
 * Draws the triangle and then, in the order of the table `bilder`, each kind of special line whose
 * switch is set in `daten.linien`. An entry of the table ties such a switch to a drawing function
 * and a colour, so a new kind of line needs both a function and an entry. The functions take their
 * points from the geometry of the triangle; where that gives an empty result, as a centre does for
 * vertices on one line, what depends on it is left out.
 */
#include "plane/triangle/zeichnung.h"

#include "plane/plot.h"

namespace lumarith::dreieck {
namespace {

constexpr int schrifthoehe = 15;

void zeige_dreieck(Plot& plot, const Dreieck& d, Farbe farbe) {
    for (const Ecke e : ecken) {
        plot.punkt(d[e], std::string(" ") + "ABC"[e], farbe);
        // Going from each vertex to the next draws every side once.
        plot.strecke(d[e], d[naechste(e)], Pen(farbe).emboldened());
    }
}

void zeige_mittelpunkte(Plot& plot, const Dreieck& d, Farbe farbe) {
    for (const Ecke e : ecken) {
        plot.punkt(seitenmitte(d, e), mit_index("M", e), farbe);
    }
}

void zeige_seitenhalbierende(Plot& plot, const Dreieck& d, Farbe farbe) {
    for (const Ecke e : ecken) {
        plot.strecke(seitenmitte(d, e), d[e], farbe);
    }
    // Vertices on one line still get their medians; only the centroid is then missing.
    if (const auto s = schwerpunkt(d)) {
        plot.punkt(*s, " S", farbe);
    }
}

void zeige_mittelsenkrechte(Plot& plot, const Dreieck& d, Farbe farbe) {
    const auto k = umkreis(d);
    if (!k) {
        return;
    }
    plot.punkt(k->m, " M", farbe);
    for (const Ecke e : ecken) {
        // Only the part between circumcentre and side is drawn. At a hypotenuse it shrinks to a
        // point: for (0,0), (4,0), (0,3) both ends are (2,1.5).
        plot.strecke(k->m, seitenmitte(d, e), farbe);
    }
    plot.kreis(*k, farbe);
}

void zeige_hoehen(Plot& plot, const Dreieck& d, Farbe farbe) {
    const auto h = hoehenschnittpunkt(d);
    if (!h) {
        return;
    }
    plot.punkt(*h, " H", farbe);
    for (const Ecke e : ecken) {
        if (const auto fuss = hoehenfusspunkt(d, e)) {
            // H may lie beyond the vertex or beyond the foot, so the segment to it is drawn apart
            // from the one between vertex and foot.
            plot.strecke(*h, *fuss, {farbe, LineStyle::dash_dot});
            plot.strecke(d[e], *fuss, {Farbe::quader, LineStyle::dot});
            // In an obtuse triangle this continues the side to the foot.
            plot.strecke(*fuss, d[vorige(e)], farbe);
            plot.punkt(*fuss, mit_index(" H", e), farbe);
        }
    }
}

void zeige_winkelhalbierende(Plot& plot, const Dreieck& d, Farbe farbe) {
    const auto k = inkreis(d);
    if (!k) {
        return;
    }
    for (const Ecke e : ecken) {
        if (const auto fuss = winkelhalbierendenfusspunkt(d, e)) {
            plot.punkt(*fuss, mit_index("W", e), farbe);
            plot.strecke(k->m, *fuss, farbe);
        }
    }
    plot.punkt(k->m, "W", farbe);
    plot.kreis(*k, farbe);
}

void zeige_euler_gerade(Plot& plot, const Dreieck& d, Farbe farbe) {
    if (const auto g = eulergerade(d)) {
        plot.gerade(g->p, g->richtung, farbe);
    }
}

struct Bild {
    // Points to the member that switches the line on, so that one loop can read a different flag
    // for each entry.
    bool BesondereLinien::*zeigen;
    void (*zeige)(Plot&, const Dreieck&, Farbe);
    Farbe farbe;
};

constexpr std::array<Bild, 6> bilder{{
    {&BesondereLinien::seitenmitten_zeigen, zeige_mittelpunkte, Farbe::red},
    {&BesondereLinien::seitenhalbierende_zeigen, zeige_seitenhalbierende, Farbe::red},
    {&BesondereLinien::mittelsenkrechte_zeigen, zeige_mittelsenkrechte, Farbe::blue},
    {&BesondereLinien::hoehen_zeigen, zeige_hoehen, Farbe::green},
    {&BesondereLinien::winkelhalbierende_zeigen, zeige_winkelhalbierende, Farbe::spurpunkt},
    {&BesondereLinien::eulergerade_zeigen, zeige_euler_gerade, Farbe::gerade1},
}};

}  // namespace

Drawing zeichnung(const Daten& daten, const Zustand& zustand, int side) {
    Plot plot(zustand, side, schrifthoehe);
    zeige_dreieck(plot, daten.dreieck, Farbe::koord);
    for (const auto& [zeigen, zeige, farbe] : bilder) {
        if (daten.linien.*zeigen) {
            zeige(plot, daten.dreieck, farbe);
        }
    }
    return std::move(plot.drawing());
}

}  // namespace lumarith::dreieck
