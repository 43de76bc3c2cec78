/*
 * Applies a click on a displayed number to the state. The id tells which object the number belongs
 * to and its position within it; aendere_zahl then calls the matching setter of AffZustand with
 * the old value plus a step. Maps and lines go through helpers of their own, and a click on an
 * optional object that is not set changes nothing.
 */
#include "plane/affine/klick.h"

namespace lumarith::affin {
namespace {

void aendere_abbildung(AffZustand& aff, std::size_t stelle, int delta) {
    // The maps count from 1, so 0 must be turned away before aff_nr - 1 becomes an unsigned index.
    if (aff.aff_nr == 0 || aff.aff_nr == abgeleitete_abb) {
        return;
    }
    const Abbildung abb = aff.abbildung(aff.aff_nr).mit_zuwachs(stelle, delta);
    aff.setze_abbildung(aff.aff_nr, abb);
    const TMatrix m = abb.m();
    aff.texte.gln[static_cast<std::size_t>(aff.aff_nr - 1)] = {als_text({m.a1, m.a2}), als_text({m.b1, m.b2}),
                                                               als_text(abb.t())};
}

void aendere_gerade(AffZustand& aff, TGeradeXyd g, std::size_t stelle, int delta) {
    constexpr std::array koeffizienten{&TGeradeXyd::x, &TGeradeXyd::y, &TGeradeXyd::d};
    // g is a copy, so a change that would leave no normal is dropped without touching the state.
    double& koeffizient = g.*koeffizienten[stelle];
    koeffizient = summe(koeffizient, delta);
    if (hat_normale(g)) {
        aff.setze_gerade(g);
    }
}

}  // namespace

void aendere_zahl(AffZustand& aff, NumberId zahl, int delta) {
    const auto objekt = zahl.object<Objekt>();
    const auto stelle = static_cast<std::size_t>(zahl.index());
    // Even positions are x, odd ones y: in a triangle, position 3 is the y of corner 3 / 2 = 1,
    // which is B.
    const TPunkt2 schritt = delta * (stelle % 2 == 0 ? TPunkt2{1, 0} : TPunkt2{0, 1});
    if (objekt == Objekt::abbildung) {
        aendere_abbildung(aff, stelle, delta);
    } else if (objekt == Objekt::punkt) {
        aff.setze_punkt(aff.punkt + schritt);
    } else if (objekt == Objekt::dreieck && aff.dreieck) {
        aff.setze_ecke(stelle / 2, (*aff.dreieck)[stelle / 2] + schritt);
    } else if (objekt == Objekt::gerade && aff.gerade) {
        aendere_gerade(aff, *aff.gerade, stelle, delta);
    } else if (objekt == Objekt::mittelpunkt && aff.kreis) {
        aff.setze_mittelpunkt(aff.kreis->m + schritt);
    } else if (objekt == Objekt::radius && aff.kreis && (delta > 0 || summe(aff.kreis->r, delta) >= 0)) {
        aff.setze_radius(summe(aff.kreis->r, delta));
    } else if (objekt == Objekt::bild_punkt && aff.bild_punkt) {
        aff.setze_bild_punkt(*aff.bild_punkt + schritt);
    }
}

}  // namespace lumarith::affin
