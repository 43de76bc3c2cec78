/*
 * Solves a task and draws its figure. The solution is worked out once and passed to the drawing
 * function of the task, which draws the ellipse with its parts or, failing that, the given points.
 * Most of these functions end in the one that draws a plain ellipse, so centre, foci, vertices and
 * axes look alike across tasks. The plot is the state they share: the figure goes in first, then
 * the construction if the option is on, and the finished drawing is moved out of it.
 */
#include "plane/ellipse/figur.h"

#include <span>

#include "plane/ellipse/berechnung.h"
#include "plane/ellipse/konstruktion.h"
#include "plane/plot.h"

namespace lumarith::ellipse {
namespace {

// Where there is no ellipse, a figure shows what is given, so that it can be dragged back.

constexpr Farbe rot = Farbe::lot_gerade;
constexpr Farbe blau = Farbe::spurpunkt;
/// How far the axes of an ellipse reach beyond its vertices.
constexpr double ueberstand = 0.5;

/// Numbers the points from 1.
void punkte(Plot& plot, std::span<const TPunkt2> alle, const std::string& name, Farbe farbe) {
    int nummer = 0;
    for (const TPunkt2 p : alle) {
        plot.punkt(p, name + std::to_string(++nummer), farbe);
    }
}

void zeichne_ellipse_ab(Plot& plot, const Ellipse& e, Farbe farbe = Farbe::gerade1) {
    plot.punkt(e.m, "M", blau);
    // A semi-axis of 0 or less has no foci or curve to show, but the vertices can still be
    // computed because that takes no division. S1 and S3 are the two that can be dragged to set a
    // and b; with a = 0, S1 lies on M.
    if (!e.moeglich()) {
        plot.punkt(scheitel(e)[0], "S1", farbe);
        plot.punkt(scheitel(e)[2], "S3", farbe);
        return;
    }
    plot.ellipse(e.m, {e.a, 0}, {0, e.b}, farbe);
    punkte(plot, brennpunkte(e), "F", blau);
    punkte(plot, scheitel(e), "S", farbe);
    // An ellipse with longer semi-axes lends its vertices as the ends of the axes: with M = (1/0)
    // and a = 3 the horizontal stroke runs from -2.5 to 4.5. The names follow the order right,
    // left, top, bottom.
    const auto [rechts, links, oben, unten] = scheitel({e.m, e.a + ueberstand, e.b + ueberstand});
    plot.strecke(links, rechts, {blau, LineStyle::dot});
    plot.strecke(unten, oben, {blau, LineStyle::dot});
}

void zeichne_ellipse_fp(Plot& plot, const Loesung& e, const std::array<TPunkt2, 2>& f, TPunkt2 p) {
    if (e) {
        zeichne_ellipse_ab(plot, *e);
        // This is the polar of p, and it is the tangent as long as the solution passes through p.
        // That is also why the point is then called B, the point of contact, and otherwise P.
        plot.gerade(e_tangente(*e, p), rot);
    } else {
        punkte(plot, f, "F", blau);
    }
    plot.punkt(p, e ? "B" : "P", rot);
}

void zeichne_ellipse_mpq(Plot& plot, const Loesung& e, const Gegeben& geg) {
    plot.punkt(geg.p, "P", rot);
    plot.punkt(geg.q, "Q", rot);
    if (e) {
        zeichne_ellipse_ab(plot, *e);
        plot.gerade(e_tangente(*e, geg.p), rot);
        plot.gerade(e_tangente(*e, geg.q), rot);
    } else {
        plot.punkt(geg.e1.m, "M", blau);
    }
}

void zeichne_ellipse_ftp(Plot& plot, const Loesung& e, const Gegeben& geg) {
    if (e) {
        zeichne_ellipse_ab(plot, *e);
    } else {
        plot.punkt(geg.f1, "F1", blau);
    }
    plot.punkt(geg.p, "B", rot);
    plot.gerade(geg.g, rot);
    // A contact below the horizontal through F1 is shown a second time, mirrored upwards, because
    // the construction works on that image. With F1 at height 0, B = (2/-3) gets B` = (2/3).
    if (const auto bild = nach_oben_gespiegelt(geg)) {
        plot.gerade(bild->g, rot);
        plot.punkt(bild->p, "B`", rot);
    }
}

/// Without an ellipse, the point at `griff` takes its place.
void zeichne_mit_tangente(Plot& plot, const Loesung& e, const TGeradeXyd& t, TPunkt2 griff,
                          const std::string& name) {
    plot.gerade(t, rot);
    if (e) {
        zeichne_ellipse_ab(plot, *e);
        plot.punkt(beruehrpunkt(*e, t), "B", rot);
    } else {
        plot.punkt(griff, name, blau);
    }
}

void zeichne_ellipse_mat(Plot& plot, const Loesung& e, const Gegeben& geg) {
    // A vertical tangent touches at the height of the centre, whatever b is. So B is known and the
    // line is drawn solid even without an ellipse, while a slanted line without one is dotted and
    // has no B.
    const bool senkrecht = ist_senkrecht(geg.g);
    if (e) {
        zeichne_ellipse_ab(plot, *e);
    } else {
        plot.punkt(geg.e1.m, "M", blau);
        plot.punkt(scheitel(geg.e1)[0], "S1", rot);
    }
    plot.gerade(geg.g, {rot, e || senkrecht ? LineStyle::solid : LineStyle::dot});
    if (e || senkrecht) {
        plot.punkt(e ? beruehrpunkt(*e, geg.g) : punkt_bei_y(geg.g, geg.e1.m.y), "B", rot);
    }
}

void zeichne_ellipse_punkt(Plot& plot, const Ellipse& e, TPunkt2 p) {
    zeichne_ellipse_ab(plot, e);
    plot.punkt(p, "P", rot);
    // What follows divides by both semi-axes.
    if (!e.moeglich()) {
        return;
    }
    const PunktLage lage = lage_ellipse_punkt(e, p);
    if (lage == PunktLage::auf) {
        plot.gerade(e_tangente(e, p), rot);
    } else if (lage == PunktLage::aussen) {
        // The polar of an outer point runs through both points of contact. For the unit circle and
        // P = (2/0) it is x = 0.5, with B1 = (0.5/0.866) and B2 = (0.5/-0.866).
        plot.gerade(e_tangente(e, p), {rot, LineStyle::dot});
        const auto [b1, b2] = tangenten_von(e, p);
        plot.strecke(p, b1.punkt, rot);
        plot.strecke(p, b2.punkt, rot);
        punkte(plot, std::array{b1.punkt, b2.punkt}, "B", rot);
    }
}

void zeichne_ellipse_gerade(Plot& plot, const Ellipse& e, const TGeradeXyd& g) {
    zeichne_ellipse_ab(plot, e);
    plot.gerade(g, rot);
    // The intersection divides by the length of the normal after scaling it with a and b, so
    // neither may vanish.
    if (!e.moeglich() || !hat_normale(g)) {
        return;
    }
    const Schnitt schnitt = schnitt_ellipse_gerade(e, g);
    // A tangent has its one point stored twice, so a single B is drawn. A line that misses the
    // ellipse also carries a point, the nearest one, which must not be shown as common.
    if (schnitt.lage == GeradenLage::tangente) {
        plot.punkt(schnitt.punkte[0], "B", rot);
    } else if (schnitt.lage == GeradenLage::sekante) {
        punkte(plot, schnitt.punkte, "B", rot);
    }
}

void zeichne_ellipse_ellipse(Plot& plot, const Loesung& e, const Gegeben& geg) {
    zeichne_ellipse_ab(plot, geg.e1);
    zeichne_ellipse_ab(plot, geg.e2, Farbe::gerade2);
    if (const auto schnitt = e ? lage_ellipse_ellipse(*e, geg.e2) : std::nullopt) {
        punkte(plot, *schnitt, "B", rot);
    }
}

void zeichne(Plot& plot, Aufgabe aufgabe, const Gegeben& geg) {
    using enum Aufgabe;
    const Loesung e = berechne_ellipse(aufgabe, geg);
    switch (aufgabe) {
        // F1 is the focus at (e/0) with the sign as given, so for e = -3 it is the left one.
        case ellipse_ep_zeichnen: return zeichne_ellipse_fp(plot, e, {{{geg.e, 0}, {-geg.e, 0}}}, geg.p);
        case ellipse_mpq_zeichnen: return zeichne_ellipse_mpq(plot, e, geg);
        case ellipse_fp_zeichnen: return zeichne_ellipse_fp(plot, e, {geg.f1, geg.f2}, geg.p);
        case ellipse_ftp_zeichnen: return zeichne_ellipse_ftp(plot, e, geg);
        case ellipse_ft_zeichnen: return zeichne_mit_tangente(plot, e, geg.g, geg.f1, "F1");
        case ellipse_hat_zeichnen: return zeichne_mit_tangente(plot, e, geg.g, scheitel_hat(geg), "B");
        case ellipse_mat_zeichnen: return zeichne_ellipse_mat(plot, e, geg);
        // The tasks that start from a finished ellipse pass on the given one instead of the
        // solution, so that its handles stay visible when a or b is not positive.
        case ellipse_punkt_zeichnen: return zeichne_ellipse_punkt(plot, geg.e1, geg.p);
        case ellipse_gerade_zeichnen: return zeichne_ellipse_gerade(plot, geg.e1, geg.g);
        case ellipse_ellipse_zeichnen: return zeichne_ellipse_ellipse(plot, e, geg);
        default: return zeichne_ellipse_ab(plot, geg.e1);
    }
}

}  // namespace

Drawing figur(Aufgabe aufgabe, const Gegeben& gegeben, const Zustand& zustand, int side) {
    Plot plot(zustand, side);
    zeichne(plot, aufgabe, gegeben);
    if (zustand.optionen.konstruktion_zeigen) {
        konstruktion_zeichnen(plot, aufgabe, gegeben);
    }
    return std::move(plot.drawing());
}

}  // namespace lumarith::ellipse
