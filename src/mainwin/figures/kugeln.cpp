/*
 * Draws spheres and their relations to lines, planes, points and other spheres. Nearly every
 * drawing starts with kugel_zeigen, asks a core function for the position of the objects, and adds
 * only the constructions that exist in that position. Planes are left to ebene_nf_zeigen and lines
 * to gerade_zeigen, while the circles cut out by a plane share one helper that first needs two
 * perpendicular radii.
 */
#include "mainwin/figures/kugeln.h"

#include "core/kandidaten.h"
#include "core/spuren.h"
#include "mainwin/figures/ebenenbild.h"
#include "mainwin/figures/geraden.h"

namespace lumarith::figures {
namespace {

// Marks only the centres of the circles in which the sphere cuts the coordinate planes. A plane
// for which koord_kreis gives nothing is passed over.
void zeichne_koord_schnittpunkte(Szene& szene, const Kugel& k) {
    for (const Achse null : koordinatenebenen) {
        if (const auto kreis = koord_kreis(k, null)) {
            szene.punkt_mit_hilfslinien(kreis->m, "M" + ebenen_index(null), Farbe::lot_gerade);
        }
    }
}

void zeichne_schnitt_kugel_ebene(Szene& szene, const Ebene& e, const Kreis& kreis) {
    if (!szene.optionen().schnittkreis_zeigen) {
        return;
    }
    const Ebene form = Ebene::koord_param_ebene(e.n(), e.d());
    // The spanning vectors a and b need not be perpendicular, but a × (a × b) is perpendicular to
    // a and still lies in the plane. With a = (1, 0, 0) and b = (1, 1, 0), a × b points along z
    // and the second product along -y.
    const Vektor quer = normalen_vektor(form.a(), normalen_vektor(form.a(), form.b()));
    const Kreislinie linie{kreis.m, kreis.r * einheitsvektor(quer), kreis.r * einheitsvektor(form.a())};
    szene.strich(linie.m, linie.m + linie.u, Farbe::lot_gerade);
    // A tilted circle can pass behind any of the three coordinate planes, so all the coordinates
    // are checked, unlike for the great circles of a sphere.
    szene.zeichne_kreis(linie, {Achse::x, Achse::y, Achse::z}, Farbe::lot_gerade);
}

void zeichne_extrempunkte(Szene& szene, const Gerade& g, const Kugel& k) {
    const auto [naechster, fernster] = entferntester_punkt(g, k);
    szene.punkt_zeigen(naechster, "F1", Farbe::spurpunkt);
    szene.punkt_zeigen(fernster, "F2", Farbe::spurpunkt);
}

}  // namespace

void kugel_zeigen(Szene& szene, const Kugel& k, Farbe farbe) {
    using enum Achse;
    // A great circle is hidden only by the two coordinates that change along it.
    for (const auto& [u, v] : {std::pair{x, y}, {z, y}, {x, z}}) {
        // For centre (1, 5, 5) and radius 3, x runs from -2 to 4 on the first circle and y from 2
        // to 8, so the circle is dotted just where x is negative.
        szene.zeichne_kreis({k.m(), k.r() * achsenvektor(u), k.r() * achsenvektor(v)}, {u, v}, farbe);
    }
    for (const Achse c : achsen) {
        // The radii go through strich, which does not look at the position, so they have the same
        // pen in front and behind.
        szene.strich(k.m(), k.m() + k.r() * achsenvektor(c), farbe);
    }
    szene.punkt_zeigen(k.m(), " M", farbe);
    if (szene.optionen().koord_schnitt_punkte_zeigen) {
        zeichne_koord_schnittpunkte(szene, k);
    }
}

void zeichne_gerade_kugel(Szene& szene, const Gerade& g, const Kugel& k) {
    kugel_zeigen(szene, k, Farbe::kugel1);
    gerade_zeigen(szene, g, Farbe::gerade2);
    const auto [lage, s1, s2] = lage_gerade_kugel(g, k);
    const Gerade lot = lot_gerade_gerade_punkt(g, k.m());
    // The case is read from the points that are set and not from `lage`: two for a secant, one for
    // a tangent, none for a line that misses the sphere.
    if (s1 && s2) {
        szene.punkt_mit_hilfslinien(*s1, "S1", Farbe::lot_gerade);
        szene.punkt_mit_hilfslinien(*s2, "S2", Farbe::lot_gerade);
        zeichne_extrempunkte(szene, g, k);
        szene.zeichne_gerade(lot, Farbe::spurpunkt);
        // On a secant the foot of the perpendicular from the centre is the middle of the chord S1
        // S2.
        szene.punkt_zeigen(lot.p, "L", Farbe::gerade2);
    } else if (s1) {
        szene.punkt_mit_hilfslinien(*s1, "S", Farbe::lot_gerade);
        szene.zeichne_gerade(lot, Farbe::lot_gerade);
        // Mirrored at the centre, the touching point gives the opposite end of the diameter.
        szene.punkt_mit_hilfslinien(spiegel_punkt_pp(*s1, k.m()), "S`", Farbe::spurpunkt);
    } else {
        zeichne_extrempunkte(szene, g, k);
        szene.zeichne_gerade(lot, Farbe::lot_gerade);
        szene.punkt_mit_hilfslinien(lot.p, "F", Farbe::lot_gerade);
    }
}

void zeichne_ebene_kugel(Szene& szene, const Ebene& e, const Kugel& k) {
    kugel_zeigen(szene, k, Farbe::kugel1);
    const EbeneKugelLage lage = lage_ebene_kugel(e, k);
    // A plane that misses the sphere has no circle, so this must return before schnittkreis is
    // asked for one, and the plane is shown without a centre.
    if (lage == EbeneKugelLage::getrennt) {
        ebene_nf_zeigen(szene, e, std::nullopt, {Farbe::ebene2});
        return;
    }
    const Kreis kreis = schnittkreis(e, k);
    ebene_nf_zeigen(szene, e, kreis.m, {Farbe::ebene2});
    szene.punkt_mit_hilfslinien(kreis.m, "Mk", Farbe::lot_gerade);
    // Where the plane only touches, the circle has shrunk to the point already marked Mk, so
    // neither a circle nor a pole is added.
    if (lage == EbeneKugelLage::schneidend) {
        zeichne_schnitt_kugel_ebene(szene, e, kreis);
        // A plane through the centre has no pole in finite space, so the result must be tested.
        if (const auto pol = bestimme_pol(e, k)) {
            szene.punkt_mit_hilfslinien(*pol, "Pol", Farbe::spurpunkt);
        }
    }
}

void zeichne_kugel_punkt(Szene& szene, const Kugel& k, const Vektor& p) {
    kugel_zeigen(szene, k, Farbe::kugel1);
    szene.punkt_mit_hilfslinien(p, "P", Farbe::gerade2);
    const KugelPunktLage lage = lage_kugel_punkt(k, p);
    if (lage == KugelPunktLage::innen) {
        gerade_zeigen(szene, {k.m(), p - k.m()}, Farbe::spurpunkt);
    } else if (const auto e = tangential_ebene(k, p)) {
        const Kreis kreis = schnittkreis(*e, k);
        ebene_nf_zeigen(szene, *e, kreis.m, {Farbe::lot_gerade});
        // For a point on the sphere the plane only touches it, and the centre of the circle is all
        // that is used. For a point outside, the plane cuts the sphere and the circle is drawn
        // too.
        if (lage == KugelPunktLage::aussen) {
            zeichne_schnitt_kugel_ebene(szene, *e, kreis);
        }
    }
}

void zeichne_punkt_auf_kugel(Szene& szene, const Kugel& k, const Vektor& p) {
    kugel_zeigen(szene, k, Farbe::kugel1);
    szene.punkte_zeigen(moegliche_punkte(k, p), Farbe::gerade2);
}

void zeichne_kugel_kugel(Szene& szene, const Kugel& k1, const Kugel& k2) {
    kugel_zeigen(szene, k1, Farbe::kugel1);
    kugel_zeigen(szene, k2, Farbe::kugel2);
    if (const auto schnitt = schnitt_kugel_kugel(k1, k2)) {
        ebene_nf_zeigen(szene, schnitt->ebene, schnitt->kreis.m, {Farbe::lot_gerade});
        // The plane is shown for every result of schnitt_kugel_kugel, but the circle only if the
        // spheres really cross.
        if (schneidend(lage_kugel_kugel(k1, k2))) {
            zeichne_schnitt_kugel_ebene(szene, schnitt->ebene, schnitt->kreis);
        }
    }
}

void zeichne_kugel_durch_4_punkte(Szene& szene, const Objekte& objekte) {
    szene.punkt_mit_hilfslinien(objekte.p, "P", Farbe::gerade2);
    szene.punkt_mit_hilfslinien(objekte.q, "Q", Farbe::gerade2);
    szene.punkt_mit_hilfslinien(objekte.r, "R", Farbe::gerade2);
    szene.punkt_mit_hilfslinien(objekte.s, "S", Farbe::gerade2);
    // The sphere is taken from k1 as it stands. Nothing here derives it from the four points, so
    // it has to match them before the call.
    kugel_zeigen(szene, objekte.k1, Farbe::kugel1);
}

}  // namespace lumarith::figures
