#include "plane/ellipse/berechnung.h"

namespace lumarith::ellipse {
namespace {

/// The focus that was given as F1 keeps that name. One that lies above or below the centre, even off to the
/// side, names the upper or lower focus.
Ellipse mit_brennpunkt_f1(Ellipse e, TPunkt2 f1) {
    const TPunkt2 weg = f1 - e.m;
    e.brennpunkte_vertauscht = weg.y != 0 ? weg.y < 0 : weg.x < 0;
    return e;
}

// Each of these gives a semi-axis of 0 where there is no ellipse.

/// The foci are (±e/0).
Ellipse berechne_ellipse_ep(double e, TPunkt2 p) {
    // b² is the positive root of z² - t·z - (e·y)² = 0, taken in the form in which no digits cancel.
    const double t = summe(differenz(p.x * p.x, e * e), p.y * p.y);
    const double w = std::hypot(t, 2 * e * p.y);
    const double b = t >= 0 ? std::sqrt((t + w) / 2) : std::abs(e * p.y) * std::sqrt(2 / (w - t));
    return {{}, std::hypot(b, e), b};
}

/// Foci that differ in y are taken to lie above one another, on the vertical line through their midpoint.
Ellipse berechne_ellipse_fp(TPunkt2 f1, TPunkt2 f2, TPunkt2 p) {
    const TPunkt2 m = mittelpunkt2(f1, f2);
    const TPunkt2 weg = f1 - f2;
    const TPunkt2 v = p - m;
    if (weg.y == 0) {
        const Ellipse liegend = berechne_ellipse_ep(std::abs(weg.x) / 2, v);
        return {m, liegend.a, liegend.b};
    }
    const Ellipse gekippt = berechne_ellipse_ep(std::abs(weg.y) / 2, {v.y, v.x});
    return {m, gekippt.b, gekippt.a};
}

Ellipse berechne_ellipse_mpq(TPunkt2 m, TPunkt2 p, TPunkt2 q) {
    // The two points give two linear equations for 1/a² and 1/b².
    const auto quadrat = [](double w, double mitte) { return (Term(w) - mitte) * (Term(w) - mitte); };
    const Term px = quadrat(p.x, m.x);
    const Term py = quadrat(p.y, m.y);
    const Term qx = quadrat(q.x, m.x);
    const Term qy = quadrat(q.y, m.y);
    const Term determinante = px * qy - qx * py;
    if ((qy - py).ist_null() || (px - qx).ist_null()) {
        return {};
    }
    return {m, wurzel(determinante / (qy - py)).wert(), wurzel(determinante / (px - qx)).wert()};
}

/// The major axis runs through `f`, parallel to x.
Ellipse berechne_ellipse_ftp(TPunkt2 f, const TGeradeXyd& t, TPunkt2 p) {
    // The tangent reflects the ray from one focus to the other. So the line from the mirror image of f
    // through p has to meet the axis beyond p, and there lies the second focus.
    const TPunkt2 strahl = p - spiegelpunkt(t, f);
    const double k = strahl.y == 0 ? 0 : differenz(f.y, p.y) / strahl.y;
    if (k <= 0) {
        return {};
    }
    const TPunkt2 f2{summe(p.x, k * strahl.x), f.y};
    // b² is the product of the distances of the foci from the tangent.
    const double abstand = std::abs(eingesetzt(t, f).wert()) / laenge(normale(t));
    return {mittelpunkt2(f, f2), (1 + k) * laenge(strahl) / 2, std::sqrt(k) * abstand};
}

/// The focus is (f/0), and the centre is the origin if the tangent allows that.
Ellipse berechne_ellipse_ft(double f, const TGeradeXyd& t) {
    if (!ist_senkrecht(t)) {
        const double b = wurzel(eingesetzt(t, {f, 0}) * eingesetzt(t, {-f, 0})).wert() / laenge(normale(t));
        return {{}, std::hypot(b, f), b};
    }
    // If the tangent passes between the origin and the focus, the origin is mirrored in it.
    const double x = t.d / t.x;
    const double m = std::abs(f) < std::abs(x) ? 0 : 2 * x;
    const Term e = Term(m) - f;
    return {{m, 0}, std::abs(x), wurzel(Term(x) * x - e * e).wert()};
}

Ellipse berechne_ellipse_mat(TPunkt2 m, double a, const TGeradeXyd& t) {
    // A tangent has the two vertices on one side; their distances from it, along y, have the product b².
    const Term rechts = eingesetzt(t, m) + Term(a) * t.x;
    const Term links = eingesetzt(t, m) - Term(a) * t.x;
    if (!ist_senkrecht(t)) {
        return {m, a, wurzel(rechts * links).wert() / std::abs(t.y)};
    }
    // A vertical tangent has to pass through a vertex, and then leaves b free.
    return {m, a, rechts.ist_null() || links.ist_null() ? a / 2 : 0};
}

Ellipse berechne_ellipse_hat(const Gegeben& gegeben) {
    const double a = gegeben.e1.a;
    return berechne_ellipse_mat(scheitel_hat(gegeben) - TPunkt2{a, 0}, a, gegeben.g);
}

Ellipse kandidat(Aufgabe aufgabe, const Gegeben& gegeben) {
    using enum Aufgabe;
    const auto& [e1, e2, e, p, q, f1, f2, t] = gegeben;
    const bool ohne_tangente = !hat_normale(t);
    switch (aufgabe) {
        case ellipse_ep_zeichnen: return berechne_ellipse_ep(e, p);
        case ellipse_mpq_zeichnen: return berechne_ellipse_mpq(e1.m, p, q);
        case ellipse_fp_zeichnen: return mit_brennpunkt_f1(berechne_ellipse_fp(f1, f2, p), f1);
        case ellipse_ftp_zeichnen:
            return ist_senkrecht(t) ? Ellipse{} : mit_brennpunkt_f1(berechne_ellipse_ftp(f1, t, p), f1);
        case ellipse_ft_zeichnen:
            return ohne_tangente ? Ellipse{} : mit_brennpunkt_f1(berechne_ellipse_ft(f1.x, t), f1);
        case ellipse_hat_zeichnen: return ohne_tangente ? Ellipse{} : berechne_ellipse_hat(gegeben);
        case ellipse_mat_zeichnen: return ohne_tangente ? Ellipse{} : berechne_ellipse_mat(e1.m, e1.a, t);
        case ellipse_ellipse_zeichnen: return e2.moeglich() ? e1 : Ellipse{};
        default: return e1;
    }
}

}  // namespace

Loesung berechne_ellipse(Aufgabe aufgabe, const Gegeben& gegeben) {
    const Ellipse e = kandidat(aufgabe, gegeben);
    return e.moeglich() ? std::optional(e) : std::nullopt;
}

}  // namespace lumarith::ellipse
