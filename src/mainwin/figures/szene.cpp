/*
 * Keeps the drawing of one figure and turns objects in space into strokes on it. Points and
 * vectors pass through bild_ on their way to drawing_. Lines and circles are first cut where they
 * cross a coordinate plane, so that each piece is wholly in front or wholly behind and can get a
 * solid or dotted pen. The options of the referenced state decide whether guide lines appear.
 */
#include "mainwin/figures/szene.h"

#include <algorithm>
#include <limits>

#include "core/kandidaten.h"
#include "core/winkel.h"
#include "mainwin/figures/koordinatensystem.h"

namespace lumarith::figures {
namespace {

constexpr double endlos = std::numeric_limits<double>::infinity();
constexpr double vollwinkel = in_bogenmass(360);
/// The hidden part of a circle is a dot at every such angle.
constexpr double kreisschritt = in_bogenmass(2);
/// Dots that are more pixels apart than this no longer read as a curve.
constexpr double weitester_punktabstand = 6;

// Zero counts as in front, so what lies in a coordinate plane is drawn solid.
bool vorne(const Vektor& p) {
    return p.x >= 0 && p.y >= 0 && p.z >= 0;
}

Vektor auf_achse(const Vektor& p, Achse achse) {
    return p[achse] * achsenvektor(achse);
}

struct Intervall {
    double von;
    double bis;
};

/// The parameters in `r` for which the line runs in front. The octant is convex, so they form one interval.
std::optional<Intervall> vorderer_teil(const Gerade& g, Intervall r) {
    // Each axis narrows the range to where p + t·a is not negative. For p = (1, -2, 3) and a = (0,
    // 1, -1), x sets no limit, y requires t >= 2 and z requires t <= 3, which leaves 2 to 3.
    for (const Achse c : achsen) {
        if (g.a[c] > 0) {
            r.von = std::max(r.von, -g.p[c] / g.a[c]);
        } else if (g.a[c] < 0) {
            // Dividing by a negative component turns the inequality round, so this is an upper
            // limit.
            r.bis = std::min(r.bis, -g.p[c] / g.a[c]);
        } else if (g.p[c] < 0) {
            return std::nullopt;
        }
    }
    // A line that only touches the octant in one point counts as having no front part.
    return r.von < r.bis ? std::optional(r) : std::nullopt;
}

Vektor ort_kreis(const Kreislinie& kreis, double t) {
    return kreis.m + std::cos(t) * kreis.u + std::sin(t) * kreis.v;
}

/// 0, the angles at which one of the coordinates is 0, and a full turn, in rising order.
std::vector<double> durchgaenge(const Kreislinie& kreis, const std::vector<Achse>& koordinaten) {
    std::vector<double> stellen{0, vollwinkel};
    for (const Achse c : koordinaten) {
        // The coordinate is m + amplitude·cos(t - phase).
        const double amplitude = std::hypot(kreis.u[c], kreis.v[c]);
        if (amplitude > 0 && differenz(std::abs(kreis.m[c]), amplitude) <= 0) {
            // atan2 gives at least -π and `weite` is at most π, so the added full turn keeps both
            // angles from being negative. This matters because fmod keeps the sign of its
            // argument.
            const double phase = std::atan2(kreis.v[c], kreis.u[c]) + vollwinkel;
            // The coordinate is 0 at phase ± weite. For m = 1.5, u = 3 and v = 0 the quotient is
            // -0.5 and `weite` 120°, which gives 240° and 120°. The clamp keeps a quotient that
            // rounding pushed past 1 from making acos return NaN.
            const double weite = std::acos(std::clamp(-kreis.m[c] / amplitude, -1.0, 1.0));
            stellen.push_back(std::fmod(phase - weite, vollwinkel));
            stellen.push_back(std::fmod(phase + weite, vollwinkel));
        }
    }
    // The angles were collected coordinate by coordinate, but zeichne_kreis takes neighbours as
    // the ends of an arc.
    std::sort(stellen.begin(), stellen.end());
    return stellen;
}

}  // namespace

// The coordinate system needs the finished bild_, so bild_ must stay declared before drawing_. The
// state is held by reference and has to outlive the scene.
Szene::Szene(const Zustand& zustand, int side)
    : zustand_(zustand), bild_(zustand.ansicht, side), drawing_(koordinatensystem(bild_, side)) {}

void Szene::punkt_zeigen(const Vektor& p, const std::string& name, Farbe farbe) {
    drawing_.marker(bild_.transform(p), name, farbe);
}

void Szene::punkte_zeigen(const std::vector<Vektor>& punkte, Farbe farbe) {
    for (std::size_t i = 0; i < punkte.size(); ++i) {
        punkt_zeigen(punkte[i], z_name(i), farbe);
    }
}

void Szene::punkt_hilfslinien(const Vektor& p, Farbe farbe) {
    if (!optionen().punktlinien_zeigen) {
        return;
    }
    const Vektor fuss = mit_koordinate(p, Achse::z, 0);
    strich(p, fuss, punktiert(farbe));
    for (const Achse c : {Achse::x, Achse::y}) {
        strich(fuss, auf_achse(p, c), punktiert(farbe));
        negative_achse(p, c);
    }
}

void Szene::punkt_mit_hilfslinien(const Vektor& p, const std::string& name, Farbe farbe) {
    punkt_zeigen(p, name, farbe);
    punkt_hilfslinien(p, farbe);
}

void Szene::punkt_hilfslinien2(const Vektor& p, Farbe farbe) {
    for (const Achse c : achsen) {
        // For a coordinate that is 0 the stroke would end where it starts. From (2, 0, 3) the two
        // others lead to (0, 0, 3) and (2, 0, 0), both on axes.
        if (p[c] != 0) {
            strich(p, mit_koordinate(p, c, 0), punktiert(farbe));
            negative_achse(p, c);
        }
    }
}

void Szene::negative_achse(const Vektor& p, Achse achse) {
    if (p[achse] < 0) {
        strich(ursprung, auf_achse(p, achse), punktiert(Farbe::koord));
    }
}

void Szene::strich(const Vektor& p, const Vektor& q, Pen pen) {
    drawing_.line(bild_.transform(p), bild_.transform(q), pen);
}

void Szene::linie_zeichnen(const Vektor& p, const Vektor& q, Farbe farbe) {
    // The octant is convex, so two ends in front put the whole segment in front. If one end is
    // behind, all of it is dotted.
    strich(p, q, vorne(p) && vorne(q) ? farbe : punktiert(farbe));
}

void Szene::linie2_zeichnen(const Vektor& p, const Vektor& q, Farbe farbe) {
    // Measured from an end that is far away, the near end would lose its digits.
    abschnitt(laenge(p) <= laenge(q) ? Gerade{p, q - p} : Gerade{q, p - q}, 0, 1, farbe);
}

void Szene::zeichne_gerade(const Gerade& g, Farbe farbe) {
    if (ist_nullvektor(g.a)) {
        return;
    }
    // The given point may be too far away to place the line to a pixel.
    const Vektor nah = lotfusspunkt(g, ursprung);
    // Seen end-on, the whole line falls on one pixel and has no direction to clip along, so a
    // marker stands for it.
    if (bild_.schritt(g.a) == Pixel{}) {
        punkt_zeigen(nah, "", farbe);
    } else {
        abschnitt({nah, g.a}, -endlos, endlos, farbe);
    }
}

void Szene::abschnitt(const Gerade& g, double von, double bis, Farbe farbe) {
    const Pixel start = bild_.transform(g.p);
    const Pixel richtung = bild_.schritt(g.a);
    // With no front part, the empty interval at `bis` lets the first dotted piece cover
    // everything. On a segment that comes to the front at 0.4, the pieces are 0 to 0.4 dotted, 0.4
    // to 1 solid and an empty rest.
    const Intervall vorn = vorderer_teil(g, {von, bis}).value_or(Intervall{bis, bis});
    drawing_.clip(start, richtung, von, vorn.von, punktiert(farbe));
    drawing_.clip(start, richtung, vorn.von, vorn.bis, farbe);
    drawing_.clip(start, richtung, vorn.bis, bis, punktiert(farbe));
}

void Szene::zeichne_kreis(const Kreislinie& kreis, const std::vector<Achse>& verdeckend, Farbe farbe) {
    const std::vector<double> stellen = durchgaenge(kreis, verdeckend);
    for (std::size_t i = 1; i < stellen.size(); ++i) {
        const double von = stellen[i - 1];
        const double bis = stellen[i];
        // None of the listed coordinates changes sign inside an arc, so one point speaks for all
        // of it. The middle is used because at the ends a coordinate is about 0 and rounding could
        // tip its sign.
        const Vektor mitte = ort_kreis(kreis, (von + bis) / 2);
        if (std::any_of(verdeckend.begin(), verdeckend.end(), [&](Achse c) { return mitte[c] < 0; })) {
            verdeckter_bogen(kreis, von, bis, farbe);
        } else {
            bogen(kreis, von, bis, farbe);
        }
    }
}

void Szene::bogen(const Kreislinie& kreis, double von, double bis, Pen pen) {
    // The radii are vectors and go through `schritt`; transform would add the origin of the
    // picture to them.
    drawing_.arc(bild_.transform(kreis.m), bild_.schritt(kreis.u), bild_.schritt(kreis.v), pen, von, bis);
}

void Szene::verdeckter_bogen(const Kreislinie& kreis, double von, double bis, Farbe farbe) {
    const Pixel u = bild_.schritt(kreis.u);
    const Pixel v = bild_.schritt(kreis.v);
    // At 2° a step, the dots are more than 6 pixels apart once a radius on the screen exceeds
    // about 172 pixels. A dotted arc is drawn from there on.
    if (kreisschritt * std::max(std::hypot(u.x, u.y), std::hypot(v.x, v.y)) > weitester_punktabstand) {
        bogen(kreis, von, bis, punktiert(farbe));
        return;
    }
    // The dots sit at multiples of 2° whatever the arc: from 3° to 9° they are at 4°, 6° and 8°.
    // The end is left out, so that a dot on the border of two hidden arcs is not set twice.
    for (int i = static_cast<int>(std::ceil(von / kreisschritt)); i * kreisschritt < bis; ++i) {
        drawing_.dot(bild_.transform(ort_kreis(kreis, i * kreisschritt)), farbe);
    }
}

}  // namespace lumarith::figures
