/*
 * Supplies the drawing steps that the constructions share, all of them writing to the plot that
 * the Szene refers to.
 */
#include "plane/affine/szene.h"

namespace lumarith::affin {

Szene Szene::linear() const {
    // The map is classified again, since its fixed points and its name can change without the
    // translation.
    const Abbildung m = abb.ohne_verschiebung();
    return {plot, hinweise, m, klassifiziere(m)};
}

void Szene::linie(TPunkt2 p, TPunkt2 q, Farbe farbe) const {
    plot.gerade(p, q - p, farbe);
}

void Szene::verbinde(const Dreieck& von, const Dreieck& nach, Pen pen) const {
    for (std::size_t i = 0; i < von.size(); ++i) {
        plot.strecke(von[i], nach[i], pen);
    }
}

void Szene::dreieck(const Dreieck& ecken, const std::string& zeichen, Farbe seiten, Farbe punkte) const {
    const auto [a, b, c] = ecken;
    // Joining the corners to the same corners shifted by one gives the sides AB, BC and CA.
    verbinde(ecken, {b, c, a}, seiten);
    plot.punkt(a, "A" + zeichen, punkte);
    plot.punkt(b, "B" + zeichen, punkte);
    plot.punkt(c, "C" + zeichen, punkte);
}

void Szene::kreis(const TKreis2& kreis, Farbe farbe) const {
    plot.punkt(kreis.m, "M", farbe);
    plot.kreis(kreis, farbe);
}

void Szene::bild_kreis(const TKreis2& kreis, const Abbildung& unter, Farbe farbe) const {
    plot.punkt(unter(kreis.m), "M`", farbe);
    // The matrix alone carries the two perpendicular radii. Their images are conjugate radii of
    // the ellipse and need not be at right angles.
    plot.ellipse(unter(kreis.m), unter.m() * TPunkt2{kreis.r, 0}, unter.m() * TPunkt2{0, kreis.r}, farbe);
}

void Szene::drehkreis(TPunkt2 p, Farbe farbe) const {
    if (k.drehung && k.drehung->winkeltreu) {
        kreis({k.f, abstand2(k.f, p)}, farbe);
    }
}

Abbildung Szene::erste_streckung() const {
    // An Euler affinity stretches by different factors in two directions, so its first step is a
    // parallel stretch and not a central one.
    if (k.name == AbbName::euler) {
        return parallelstreckung(k.f, k.v1, k.v2, k.k2);
    }
    return zentrische_streckung(k.f, k.drehung ? k.drehung->streckfaktor : k.k1);
}

Dreieck bild(const Abbildung& abb, const Dreieck& dreieck) {
    return {abb(dreieck[0]), abb(dreieck[1]), abb(dreieck[2])};
}

}  // namespace lumarith::affin
