/*
 * Draws the ruler and compass construction of a task into the plot and writes its steps beside it.
 * The solution is computed first; the strokes are then derived from the finished ellipse, although
 * the words tell how to get there from the given data. Most constructions rest on the stretch that
 * turns the ellipse into a circle: points are found on the circle and carried back along parallels
 * to the axes. Each construction returns its steps as a list, and the last function sets them line
 * by line in the corner once the strokes are drawn.
 */
#include "plane/ellipse/konstruktion.h"

#include <algorithm>

#include "core/winkel.h"
#include "display/text.h"
#include "plane/ellipse/berechnung.h"

namespace lumarith::ellipse {
namespace {

/// Each construction draws its lines and returns its steps in words.
using Anleitung = std::vector<std::string>;

constexpr const char* nicht_moeglich = "Konstruktion nicht möglich !";
constexpr const char* keine_moeglich = "Keine Konstruktion möglich !";
constexpr const char* beide_kreise = "Zeichne K1(M,r=a), K2(M,r=b)";
constexpr const char* dann_standard = "dann:Standard-Ellipsenpunkt-Konstruktion";
constexpr const char* siehe_standard = "(siehe unter Ellipse mit M,a,b)";

// A bare braced list cannot be an operand, so callers have to write the type in front of it.
Anleitung operator+(Anleitung erste, const Anleitung& weitere) {
    erste.insert(erste.end(), weitere.begin(), weitere.end());
    return erste;
}

TPunkt2 richtung(double grad) {
    return {std::cos(in_bogenmass(grad)), std::sin(in_bogenmass(grad))};
}

void punkt(Plot& plot, TPunkt2 p, const std::string& name) {
    plot.punkt(p, name, Farbe::koord);
}

void strecke(Plot& plot, TPunkt2 p, TPunkt2 q) {
    plot.strecke(p, q, {Farbe::koord, LineStyle::dash});
}

/// One stroke over points of a slanted line: the dashes of several would fill each other's gaps.
void strecke_durch(Plot& plot, std::initializer_list<TPunkt2> punkte) {
    // This overload returns the leftmost and the rightmost point by value, so they do not depend
    // on the list.
    const auto [links, rechts] = std::minmax(punkte, [](TPunkt2 p, TPunkt2 q) { return p.x < q.x; });
    strecke(plot, links, rechts);
}

void gerade(Plot& plot, TPunkt2 p, TPunkt2 v) {
    plot.gerade(p, v, {Farbe::koord, LineStyle::dash});
}

void zeichne_kreis(Plot& plot, TPunkt2 m, double r) {
    plot.kreis({m, r}, {Farbe::koord, LineStyle::dot});
}

// The circle over PQ as diameter: from its other points PQ is seen at a right angle.
void thaleskreis(Plot& plot, TPunkt2 p, TPunkt2 q) {
    zeichne_kreis(plot, mittelpunkt2(p, q), abstand2(p, q) / 2);
}

void haupt_und_nebenkreis(Plot& plot, const Ellipse& e) {
    zeichne_kreis(plot, e.m, e.a);
    zeichne_kreis(plot, e.m, e.b);
}

double grosse_halbachse(const Ellipse& e) {
    return std::max(e.a, e.b);
}

/// Where `p` goes in the stretch that turns the ellipse into the circle of radius `r` about its centre.
TPunkt2 gestreckt(const Ellipse& e, TPunkt2 p, double r) {
    // Divides by a and b, so the ellipse has to be a possible one. With r = a the x stays and the
    // height above the centre grows by a/b: for a = 4, b = 2 about the origin, (2/1.732) goes to
    // (2/3.464).
    return e.m + r * e.zum_einheitskreis(p);
}

TPunkt2 auf_hauptkreis(const Ellipse& e, TPunkt2 p) {
    return gestreckt(e, p, grosse_halbachse(e));
}

TPunkt2 auf_nebenkreis(const Ellipse& e, TPunkt2 p) {
    return gestreckt(e, p, std::min(e.a, e.b));
}

/// The foot of the perpendicular. A circle counts as standing.
TPunkt2 auf_hauptachse(const Ellipse& e, TPunkt2 p) {
    return e.liegend() ? TPunkt2{p.x, e.m.y} : TPunkt2{e.m.x, p.y};
}

/// The standard construction, which leads from the point `name` of the major circle to `p` on the ellipse.
void konstruiere_ellipsenpunkt(Plot& plot, const Ellipse& e, TPunkt2 p, const std::string& name) {
    // P shares one coordinate with its image on the major circle and the other with that on the
    // minor circle. For a = 4, b = 2 and 30 degrees, T = (3.464/2) and R = (1.732/1) give P =
    // (3.464/1). In a standing ellipse the coordinates change roles.
    const TPunkt2 t = auf_hauptkreis(e, p);
    strecke(plot, e.m, t);
    strecke(plot, t, auf_hauptachse(e, p));
    strecke(plot, auf_nebenkreis(e, p), p);
    punkt(plot, t, name);
}

Anleitung konstr_ellipse_ab(Plot& plot, const Ellipse& e) {
    haupt_und_nebenkreis(plot, e);
    // Two sample points in neighbouring quadrants. The angle is that of T and R on the circles,
    // not the one at which P is seen from M: for a = 4, b = 2 the P of 30 degrees appears at about
    // 16.
    for (const double grad : {30, 120}) {
        const TPunkt2 p = e.vom_einheitskreis(richtung(grad));
        konstruiere_ellipsenpunkt(plot, e, p, " T");
        punkt(plot, auf_hauptachse(e, p), " H");
        punkt(plot, auf_nebenkreis(e, p), " R");
        punkt(plot, p, " P");
    }
    // A circle gets y here, in keeping with auf_hauptachse, so that words and strokes name the
    // same axis.
    const std::string achse = e.liegend() ? "x" : "y";
    return {"Zeichne Haupt-u. Nebenkreis", "Zeichne MT beliebig", "Zeichne HT senkrecht zu " + achse,
            "Zeichne RP parallel zu " + achse, "Schnitt ist gesuchter Punkt P"};
}

/// The two focal radii of `p`, laid end to end, make the major axis.
Anleitung konstr_ellipse_ep(Plot& plot, const Ellipse& e, TPunkt2 p) {
    const auto [f1, f2] = brennpunkte(e);
    const TPunkt2 strahl = p - f2;
    // Q lies beyond P by the length PF1, which makes F2Q the whole major axis. For a = 5, b = 4
    // and P = (0/4), F2 = (-3/0) leads to Q = (3/8), and F2Q = 10. The ray has a length because a
    // focus is inside the ellipse and P is on it.
    const TPunkt2 q = p + abstand2(p, f1) / laenge(strahl) * strahl;
    strecke(plot, f1, p);
    zeichne_kreis(plot, p, abstand2(p, f1));
    strecke(plot, f2, q);
    punkt(plot, q, " Q");
    // The minor vertices are as far from a focus as the major semi-axis is long, so this circle
    // cuts the minor axis in them: 5 from (-3/0) to (0/4) in the same example.
    zeichne_kreis(plot, f2, grosse_halbachse(e));
    const Anleitung anfang{"Zeichne Kreis K(B,r=BF1)", "Zeichne Gerade F2B bis Q"};
    if (e.stehend()) {
        return anfang + Anleitung{"F2Q = 2b; Halbiere  [F2Q]", "x1 parallel zur x-Achse durch M",
                                  "K(F2,r=b) geschnitten mit x1 = {S1, S2}"};
    }
    return anfang + Anleitung{"F2Q = 2a; Halbiere  [F2Q]", "y1 parallel zur y-Achse durch M",
                              "K(F2,r=a) geschnitten mit y1 = {S3, S4}"};
}

/// From Q, or from P if Q is a vertex and so leads nowhere, to the circle of radius b.
void konstr_halbachse_b(Plot& plot, const Ellipse& e, TPunkt2 p, TPunkt2 q) {
    // Q at the height of M has its image on the horizontal axis, which says nothing about b. The
    // image of P on the circle of radius b keeps the height of P, so the horizontal through P
    // finds it.
    if ((q - e.m).y == 0) {
        const TPunkt2 t = gestreckt(e, p, e.b);
        gerade(plot, p, {1, 0});
        punkt(plot, t, " T");
        strecke(plot, e.m, t);
    } else if ((q - e.m).x != 0) {
        // Q straight above or below M is left out, as it lies on the circle of radius b itself and
        // Z would coincide with it.
        punkt(plot, gestreckt(e, q, e.b), "Z");
    }
}

/// Stretched along y, PQ becomes a chord of the circle of radius a. Its midpoint then sees MH at a right
/// angle.
Anleitung konstr_ellipse_mpq(Plot& plot, const Ellipse& e, TPunkt2 p, TPunkt2 q) {
    const TPunkt2 mitte = mittelpunkt2(p, q);
    // H is where PQ meets the horizontal through M, so the heights of P and Q have to differ. The
    // stretch along y leaves H in place, hence P1Q1 runs through it too. With M at the origin, a =
    // 5 and b = 2.5, P = (3/2) and Q = (4/1.5) give H = (7/0), P1 = (3/4) and Q1 = (4/3). Their
    // midpoint Mt = (3.5/3.5) lies on the circle over MH.
    const TPunkt2 h = p + (e.m.y - p.y) / (q.y - p.y) * (q - p);
    const TPunkt2 p1 = gestreckt(e, p, e.a);
    const TPunkt2 q1 = gestreckt(e, q, e.a);
    konstr_halbachse_b(plot, e, p, q);
    punkt(plot, mitte, " M`");
    punkt(plot, gestreckt(e, mitte, e.a), " Mt");
    thaleskreis(plot, e.m, h);
    punkt(plot, h, " H");
    punkt(plot, p1, " P1");
    punkt(plot, q1, " Q1");
    strecke_durch(plot, {p, q, h});
    strecke_durch(plot, {p1, q1, h});
    haupt_und_nebenkreis(plot, e);
    return {"Zeichne PQ; SchnittPunkt mit My ist H",
            "Konstruiere Mittelpunkt M` von PQ",
            "Zeichne Thaleskreis über MH",
            "Strecke M` nach Mt, P nach P1, Q nach Q1",
            "a = MP1",
            "b ergibt sich durch Standardkonstr.",
            "    bzgl. Q und Q1 oder P und P1"};
}

Anleitung konstr_ellipse_ftp(Plot& plot, const Loesung& e, const Gegeben& gegeben) {
    // From here on the upper image stands for the given data; if the contact is not below the
    // focus, they are taken unchanged.
    const Gegeben oben = nach_oben_gespiegelt(gegeben).value_or(gegeben);
    // The normal in B halves the angle between the focal radii, so the line BF1 mirrored in it
    // leads to F2.
    gerade(plot, oben.p, normale(oben.g));
    Anleitung anleitung{
        "Falls Tangente unterhalb", "Ellipse ==> spiegle diese",        "an x` parallel zur x-Achse durch F",
        "Zeichne Gerade BF1",       "Zeichne h senkrecht zu t durch B", "h ist Winkelhalbierende",
        "  von <(F1,B,F2) --> F2"};
    // Without a solution there is no F2 to go on with, but the first steps and the line from F1 to
    // B still hold.
    if (!e) {
        strecke(plot, oben.f1, oben.p);
        return anleitung;
    }
    return anleitung + konstr_ellipse_ep(plot, *e, oben.p);
}

/// The foot of the perpendicular from a focus to a tangent lies on the major circle.
Anleitung konstr_ellipse_ft(Plot& plot, const Ellipse& e, const TGeradeXyd& t) {
    const auto [f1, f2] = brennpunkte(e);
    const TPunkt2 h1 = lotfusspunkt(t, f1);
    // H1 is the midpoint of F1P and M that of F1F2, so MH1 is half of F2P, which is as long as the
    // major axis. For a = 5, b = 4 and the tangent y = 4, H1 = (3/4) and P = (3/8). F2P has length
    // 10 and crosses the tangent in B = (0/4).
    const TPunkt2 p = spiegelpunkt(t, f1);
    const TPunkt2 b = beruehrpunkt(e, t);
    punkt(plot, h1, " H1");
    strecke(plot, f1, p);
    strecke(plot, f2, p);
    strecke(plot, e.m, h1);
    punkt(plot, p, " P");
    punkt(plot, b, "B");
    zeichne_kreis(plot, f1, e.a);
    return {"Konstruktion:",
            "h senkrecht zu t durch F1 -> H1",
            "MH1 = a",
            "K(F1,r=a) geschnitten mit y = {S3, S4}",
            "Konstruktion von B:",
            "Spiegle F1 an H1 -> P",
            "F2P geschnitten mit t = {B}",
            "B" + punkt_text(b).str()};
}

/// The same backwards: from the major circle to the foci.
Anleitung konstr_ellipse_hat(Plot& plot, const Ellipse& e, const TGeradeXyd& t) {
    if (!e.liegend() && ist_waagerecht(t)) {
        return {nicht_moeglich};  // the perpendiculars are the major axis itself
    }
    const double r = grosse_halbachse(e);
    const auto [f1, f2] = brennpunkte(e);
    // The words find H1 and H2 by cutting the circle with the tangent and go on to the foci. The
    // code takes the foci from the solution and drops the perpendiculars, which gives the same two
    // points.
    const TPunkt2 h1 = lotfusspunkt(t, f1);
    const TPunkt2 h2 = lotfusspunkt(t, f2);
    zeichne_kreis(plot, e.m, r);
    punkt(plot, h1, " H1");
    punkt(plot, h2, " H2");
    strecke(plot, h1, f1);
    strecke(plot, h2, f2);
    zeichne_kreis(plot, f1, r);
    return {e.liegend() ? "Zeichne K(M,r=a)" : "Zeichne K(M,r=b)",
            "t schneidet K in H1 und H2",
            "g1 senkrecht zu t : H1 e g1  ->  F1",
            "g2 senkrecht zu t : H2 e g2  ->  F2",
            e.liegend() ? "Zeichne y1 parallel zu y durch M" : "Zeichne x1 parallel zu x durch M",
            e.liegend() ? "K(F1,r=a) gescchnitten y1 = {S3, S4}" : "K(F1,r=b) geschnitten x1 = {S1, S2}"};
}

/// The tangents are found at the major circle and carried back.
Anleitung konstr_ellipse_punkt(Plot& plot, const Ellipse& e, TPunkt2 p) {
    // The centre counts as inside, so the steps below have a direction from M to P to work with. A
    // point on the ellipse goes on, and its two tangents coincide.
    if (lage_ellipse_punkt(e, p) == PunktLage::innen) {
        return {"Keine Tangenten !", keine_moeglich};
    }
    // For a = 4, b = 2 and P = (4/2), P` is (4/4). The circle over MP` cuts the major circle in
    // (4/0) and (0/4), and these go back to the points of contact (4/0) and (0/2).
    const TPunkt2 bild = auf_hauptkreis(e, p);
    const TPunkt2 h = auf_hauptachse(e, p);
    const auto [b1, b2] = tangenten_von(e, p);
    haupt_und_nebenkreis(plot, e);
    // On the major axis P is its own foot and its own image, so there is nothing to mark or join.
    if (!ist_nullvektor(p - h)) {
        punkt(plot, h, " H");
        punkt(plot, bild, " P`");
        strecke(plot, bild, h);
    }
    konstruiere_ellipsenpunkt(plot, e, b1.punkt, " T1");
    konstruiere_ellipsenpunkt(plot, e, b2.punkt, " T2");
    strecke(plot, e.m, bild);
    punkt(plot, mittelpunkt2(e.m, bild), " M`");
    thaleskreis(plot, e.m, bild);
    return {
        beide_kreise,
        e.liegend() ? "Strecke P axial; Verh. a/b ->P`" : "Strecke P axial; Verh. b/a ->P`",
        "Bestimme Mittelpunkt M` von MP`",
        e.stehend() ? "Thaleskreis um M` schneidet K2 in T1,T2" : "Thaleskreis um M` schneidet K1 in T1,T2",
        dann_standard,
        siehe_standard};
}

/// The stretched line, through the fixed point H and through S`, is cut with the major circle.
Anleitung konstr_ellipse_gerade(Plot& plot, const Ellipse& e, const TGeradeXyd& g) {
    const Schnitt schnitt = schnitt_ellipse_gerade(e, g);
    if (schnitt.lage == GeradenLage::passante) {
        return {"Keine Schnittpunkte !", keine_moeglich};
    }
    const auto [b1, b2] = schnitt.punkte;
    const TPunkt2 t1 = auf_hauptkreis(e, b1);
    const TPunkt2 t2 = auf_hauptkreis(e, b2);
    const bool liegend = e.liegend();
    const bool schraeg = !ist_waagerecht(g);
    // S is where the line meets the minor axis, and S` is its image. A horizontal line is cut at
    // the x of M even if the ellipse stands, since it has no single point at a given height.
    // Vertical lines are sorted out by the caller.
    const TPunkt2 s = auf_hauptkreis(e, liegend || !schraeg ? punkt_bei_x(g, e.m.x) : punkt_bei_y(g, e.m.y));
    haupt_und_nebenkreis(plot, e);
    konstruiere_ellipsenpunkt(plot, e, b1, " T1");
    konstruiere_ellipsenpunkt(plot, e, b2, " T2");
    punkt(plot, s, " S`");
    Anleitung anleitung{beide_kreise,
                        liegend ? "Zeichne x1 parallel zu x durch M" : "Zeichne y1 parallel zu y durch M"};
    if (schraeg) {
        // Points of the major axis do not move in the stretch, so H lies on the line and on its
        // image. For a = 4, b = 2 about the origin, y = x/2 + 1 has H = (-2/0) and S` = (0/2), and
        // the image is y = x + 2.
        const TPunkt2 h = liegend ? punkt_bei_y(g, e.m.y) : punkt_bei_x(g, e.m.x);
        punkt(plot, h, " H");
        strecke_durch(plot, {t1, t2, h, s});
        strecke(plot, e.m, s);
        anleitung.emplace_back(liegend ? "g geschnitten x1 = {H}" : "g geschnitten y1 = {H}");
    } else {
        strecke(plot, t1, t2);
    }
    return anleitung +
           Anleitung{liegend ? "Strecke g um a/b --> g`, S`" : "Strecke g um b/a --> g`, S`",
                     liegend ? "g` geschnitten mit K1 = {T1, T2}" : "g` geschnitten mit K2 = {T1, T2}",
                     dann_standard, siehe_standard};
}

Anleitung konstruiere_mit(Plot& plot, Aufgabe aufgabe, const Ellipse& e, const Gegeben& geg) {
    using enum Aufgabe;
    // For a vertical line the tangent and line constructions are replaced by an empty list, so
    // neither strokes nor words appear.
    const bool senkrecht = ist_senkrecht(geg.g);
    switch (aufgabe) {
        case ellipse_ep_zeichnen: return konstr_ellipse_ep(plot, e, geg.p);
        case ellipse_mpq_zeichnen: return konstr_ellipse_mpq(plot, e, geg.p, geg.q);
        case ellipse_fp_zeichnen:
            // Once the foci are known, the task goes on like the one with given eccentricity.
            return Anleitung{"Aus F1,F2 erhält man e !"} + konstr_ellipse_ep(plot, e, geg.p);
        case ellipse_ft_zeichnen: return senkrecht ? Anleitung{} : konstr_ellipse_ft(plot, e, geg.g);
        case ellipse_hat_zeichnen:
        case ellipse_mat_zeichnen: return senkrecht ? Anleitung{} : konstr_ellipse_hat(plot, e, geg.g);
        case ellipse_punkt_zeichnen: return konstr_ellipse_punkt(plot, e, geg.p);
        case ellipse_gerade_zeichnen: return senkrecht ? Anleitung{} : konstr_ellipse_gerade(plot, e, geg.g);
        default: return konstr_ellipse_ab(plot, e);
    }
}

Anleitung konstruiere(Plot& plot, Aufgabe aufgabe, const Gegeben& gegeben) {
    using enum Aufgabe;
    const Loesung e = berechne_ellipse(aufgabe, gegeben);
    if (aufgabe == ellipse_ellipse_zeichnen) {
        return {"Hier keine Konstruktion implementiert !"};
    }
    // Has to come before the test for a solution, because this construction shows its first steps
    // without one.
    if (aufgabe == ellipse_ftp_zeichnen) {
        return konstr_ellipse_ftp(plot, e, gegeben);
    }
    if (e) {
        return konstruiere_mit(plot, aufgabe, *e, gegeben);
    }
    // Two tasks stay silent without a solution; the others say that no construction is possible.
    const bool still = aufgabe == ellipse_hat_zeichnen || aufgabe == ellipse_mat_zeichnen;
    return still ? Anleitung{} : Anleitung{nicht_moeglich};
}

}  // namespace

void konstruktion_zeichnen(Plot& plot, Aufgabe aufgabe, const Gegeben& gegeben) {
    Pixel stelle{2, 2};
    // The call is evaluated once, before the first pass, so the strokes are in the plot before any
    // text is set.
    for (const std::string& zeile : konstruiere(plot, aufgabe, gegeben)) {
        plot.drawing().note(stelle, zeile, Farbe::konstr);
        stelle.y += plot.drawing().font_height();
    }
}

}  // namespace lumarith::ellipse
