#include "plane/ellipse/griffe.h"

#include "plane/plot.h"

namespace lumarith::ellipse {
namespace {

struct Griff {
    TPunkt2 ort;
    /// Changes the given data so that the handle follows to that place as far as it can.
    std::function<void(TPunkt2)> ziehe;
};

using Griffe = std::vector<Griff>;

Griffe operator+(Griffe erste, const Griffe& weitere) {
    erste.insert(erste.end(), weitere.begin(), weitere.end());
    return erste;
}

Griff punkt(TPunkt2& p) {
    return {p, [&p](TPunkt2 ziel) { p = ziel; }};
}

/// The number grows by as much as the handle goes to the right.
Griff x_wert(double& zahl, TPunkt2 ort) {
    return {ort, [&zahl, mitte = differenz(ort.x, zahl)](TPunkt2 ziel) { zahl = differenz(ziel.x, mitte); }};
}

Griffe mitte_und_scheitel(Ellipse& e) {
    return {punkt(e.m),
            {scheitel(e)[0], [&e](TPunkt2 ziel) { e.a = std::abs((ziel - e.m).x); }},
            {scheitel(e)[2], [&e](TPunkt2 ziel) { e.b = std::abs((ziel - e.m).y); }}};
}

/// F1 goes where it is dropped. F2 stays above or below F1 only if it is dropped exactly there, and otherwise
/// goes onto the horizontal line through F1.
Griffe brennpunktgriffe(Gegeben& gegeben) {
    TPunkt2& f1 = gegeben.f1;
    TPunkt2& f2 = gegeben.f2;
    const auto ziehe_f2 = [&f1, &f2](TPunkt2 ziel) { f2 = {ziel.x, (ziel - f1).x == 0 ? ziel.y : f1.y}; };
    return {punkt(f1), {f2, ziehe_f2}};
}

/// In the order in which they move if several are held.
Griffe griffe(Aufgabe aufgabe, Gegeben& gegeben) {
    using enum Aufgabe;
    auto& [e1, e2, e, p, q, f1, f2, t] = gegeben;
    switch (aufgabe) {
        case ellipse_ep_zeichnen: return {punkt(p), x_wert(e, {e, 0})};
        case ellipse_mpq_zeichnen: return {punkt(e1.m), punkt(p), punkt(q)};
        case ellipse_fp_zeichnen: return Griffe{punkt(p)} + brennpunktgriffe(gegeben);
        case ellipse_ftp_zeichnen: return {punkt(f1), punkt(p)};
        case ellipse_ft_zeichnen: return {punkt(f1)};
        case ellipse_hat_zeichnen: return {x_wert(e1.a, scheitel_hat(gegeben))};
        case ellipse_mat_zeichnen: return {punkt(e1.m), x_wert(e1.a, scheitel(e1)[0])};
        case ellipse_punkt_zeichnen: return Griffe{punkt(p)} + mitte_und_scheitel(e1);
        case ellipse_ellipse_zeichnen: return mitte_und_scheitel(e1) + mitte_und_scheitel(e2);
        default: return mitte_und_scheitel(e1);
    }
}

/// The places in `griffe` of those under the mouse.
std::vector<std::size_t> getroffene(Aufgabe aufgabe, Gegeben gegeben, const Massstab& massstab, Pixel maus) {
    const Griffe alle = griffe(aufgabe, gegeben);
    std::vector<std::size_t> nummern;
    for (std::size_t i = 0; i < alle.size(); ++i) {
        if (massstab.trifft(maus, alle[i].ort)) {
            nummern.push_back(i);
        }
    }
    return nummern;
}

}  // namespace

Drag greife(Aufgabe aufgabe, Eingabe& eingabe, Ansicht& ansicht, Pixel maus, int side) {
    Drag drag;
    const auto gehalten = getroffene(aufgabe, eingabe.gegeben(), {ansicht, side}, maus);
    if (!gehalten.empty()) {
        // Each move starts from the data at the press, so that the way of the mouse leaves no trace.
        drag.move = [=, anfang = eingabe.gegeben(), &eingabe, &ansicht](Pixel ziel) {
            const Massstab massstab(ansicht, side);
            Gegeben neu = anfang;
            const Griffe alle = griffe(aufgabe, neu);
            for (const std::size_t i : gehalten) {
                alle[i].ziehe(massstab.punkt_verschieben(ziel));
            }
            eingabe.aendere(aufgabe, neu);
        };
    }
    return with_origin(drag, ansicht.ursprung2, maus, side);
}

}  // namespace lumarith::ellipse
