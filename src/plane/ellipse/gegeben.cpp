/*
 * Gives access to the numbers of the given data by object and keeps those data consistent for
 * their task. Dialog input passes through angepasst, which ends in gebunden, so its rules hold
 * there too. The functions that change data work on a copy and return it.
 */
#include "plane/ellipse/gegeben.h"

namespace lumarith::ellipse {

// The pointers lead into the caller's data and are good as long as those live.
std::vector<double*> zahlen(Gegeben& gegeben, Objekt objekt) {
    auto& [e1, e2, e, p, q, f1, f2, g] = gegeben;
    switch (objekt) {
        case Objekt::e1: return {&e1.m.x, &e1.m.y, &e1.a, &e1.b};
        case Objekt::e2: return {&e2.m.x, &e2.m.y, &e2.a, &e2.b};
        case Objekt::m: return {&e1.m.x, &e1.m.y};
        case Objekt::a: return {&e1.a};
        case Objekt::e: return {&e};
        case Objekt::p: return {&p.x, &p.y};
        case Objekt::q: return {&q.x, &q.y};
        case Objekt::f1: return {&f1.x, &f1.y};
        case Objekt::f2: return {&f2.x, &f2.y};
        case Objekt::g: return {&g.x, &g.y, &g.d};
    }
    return {};
}

Gegeben gebunden(Aufgabe aufgabe, Gegeben gegeben) {
    // On a vertical tangent x does not determine a point, so p stays as it is.
    if (aufgabe == Aufgabe::ellipse_ftp_zeichnen && !ist_senkrecht(gegeben.g)) {
        gegeben.p = punkt_bei_x(gegeben.g, gegeben.p.x);
    } else if (aufgabe == Aufgabe::ellipse_ft_zeichnen) {
        gegeben.f1.y = 0;
    }
    return gegeben;
}

Gegeben angepasst(Aufgabe aufgabe, Gegeben gegeben) {
    if (aufgabe == Aufgabe::ellipse_fp_zeichnen && differenz(gegeben.f1.x, gegeben.f2.x) != 0) {
        gegeben.f1.y = gegeben.f2.y;
    }
    return gebunden(aufgabe, gegeben);
}

TPunkt2 scheitel_hat(const Gegeben& gegeben) {
    return ist_senkrecht(gegeben.g) ? punkt_bei_y(gegeben.g, 0) : TPunkt2{gegeben.e1.a, 0};
}

std::optional<Gegeben> nach_oben_gespiegelt(Gegeben gegeben) {
    const TGeradeXyd t = gegeben.g;
    const double achse = gegeben.f1.y;
    if (differenz(gegeben.p.y, achse) >= 0) {
        return std::nullopt;
    }
    // Replacing y by 2k - y in the equation gives the mirrored line. With k = 1, x - y = 3
    // touching at (2/-1) becomes x + y = 5 touching at (2/3).
    gegeben.g = {t.x, -t.y, differenz(t.d, 2 * achse * t.y)};
    gegeben.p.y = differenz(2 * achse, gegeben.p.y);
    return gegeben;
}

}  // namespace lumarith::ellipse
