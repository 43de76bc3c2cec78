#include "plane/affine/klassifikation.h"

#include <random>

#include <gtest/gtest.h>

#include "plane/affine/eingabe.h"

namespace lumarith::affin {
namespace {

void expect_near(TPunkt2 ist, TPunkt2 soll) {
    EXPECT_LT(abstand2(ist, soll), 1e-6 * (1 + laenge(soll)))
        << "(" << ist.x << ", " << ist.y << ") for (" << soll.x << ", " << soll.y << ")";
}

void expect_fixgerade(const Abbildung& abb, const TGeradeXyd& g) {
    const TPunkt2 n = TPunkt2{g.x, g.y} / std::hypot(g.x, g.y);
    const TPunkt2 fuss = g.d / std::hypot(g.x, g.y) * n;
    for (const TPunkt2 p : {fuss, fuss + senkrechte(n)}) {
        expect_near(abb(p), fuss + s_produkt(abb(p), senkrechte(n)) * senkrechte(n));
    }
}

/// What must hold of the answer for any regular map.
void expect_stimmig(const Abbildung& abb, const Klassifikation& k) {
    if (k.fixmenge != Fixmenge::leer) {
        expect_near(abb(k.f), k.f);
    }
    for (const auto& g : {k.fixgerade1, k.fixgerade2}) {
        if (g) {
            expect_fixgerade(abb, *g);
        }
    }
    // In the origin and axes shown, the map has the equation shown. This covers the eigenvectors too.
    ASSERT_NE(kreuz(k.v1, k.v2), 0);
    const auto alt = [&](TPunkt2 neu) { return k.f + neu.x * k.v1 + neu.y * k.v2; };
    for (const TPunkt2 p : {TPunkt2{0, 0}, {1, 0}, {0, 1}}) {
        expect_near(alt(normalform(abb, k)(p)), abb(alt(p)));
    }
}

/// The image of a point, exactly, as typed numbers give it.
GenauerPunkt bild(const Abbildung& abb, const GenauerPunkt& p) {
    const GenaueAbbildung& g = abb.exakt();
    return {g.a1 * p.x + g.b1 * p.y + g.t1, g.a2 * p.x + g.b2 * p.y + g.t2};
}

class Zufall {
public:
    /// From -10 to 10, with one decimal.
    int zehntel(int grenze = 100) { return std::uniform_int_distribution(-grenze, grenze)(quelle_); }
    TPunkt2 punkt() { return {zehntel() / 10.0, zehntel() / 10.0}; }

    Abbildung basis() {
        const TPunkt2 a = punkt();
        const TPunkt2 b = punkt();
        const TPunkt2 o = punkt();
        return std::abs(kreuz(a, b)) < 2 ? basis() : Abbildung{a.x, a.y, b.x, b.y, o.x, o.y};
    }

private:
    std::mt19937 quelle_{8};
};

TEST(Klassifikation, APresetKeepsItsNameInAnyBasisAndHoweverItIsGiven) {
    Zufall zufall;
    for (std::size_t nr = 0; nr < vorlagen().size(); ++nr) {
        SCOPED_TRACE(vorlagen()[nr].text);
        const Abbildung vorlage = vorlagen()[nr].abb;
        for (int i = 0; i < 300 && !HasFailure(); ++i) {
            const Abbildung basis = i == 0 ? verschiebung({}) : zufall.basis();
            const Abbildung verkettet = verkette(verkette(basis, vorlage), invertiere_abb(basis).value());
            const auto paar = [&](TPunkt2 p) {
                return Punktpaar{bild(basis, p), bild(basis, bild(vorlage, p))};
            };
            const Abbildung aus_punkten =
                berechne_aff_gln_p3(paar({1, 2}), paar({-3, 1}), paar({2, -2})).value();
            for (const Abbildung& abb : {verkettet, aus_punkten, invertiere_abb(aus_punkten).value()}) {
                const Klassifikation k = klassifiziere(abb);
                EXPECT_EQ(k.name, static_cast<AbbName>(nr));
                expect_stimmig(abb, k);
            }
            EXPECT_EQ(klassifiziere(verkette(verkettet, invertiere_abb(aus_punkten).value())).name,
                      AbbName::identitaet);
        }
    }
}

// Whole numbers decide exactly what a point, its image and an axis give, however near to the axis a drag
// has brought the two.
TEST(Klassifikation, AnAxisAndAPairOfPointsGiveWhatExactArithmeticGives) {
    Zufall zufall;
    for (int i = 0; i < 20000 && !HasFailure(); ++i) {
        const auto ganz = [&](int grenze) {
            return TPunkt2{1.0 * zufall.zehntel(grenze), 1.0 * zufall.zehntel(grenze)};
        };
        const TPunkt2 f = ganz(100);
        const TPunkt2 achse = ganz(20);
        const TPunkt2 p = f + zufall.zehntel(3) * achse + ganz(1);
        const TPunkt2 bild = f + zufall.zehntel(3) * achse + ganz(1);
        const double vorher = kreuz(achse, p - f);
        const double nachher = kreuz(achse, bild - f);
        std::optional<AbbName> soll = AbbName::parallelstreckung;
        if (nachher == 0) {
            soll.reset();
        } else if (std::abs(nachher) == std::abs(vorher)) {
            soll = p == bild           ? AbbName::identitaet
                   : nachher == vorher ? AbbName::scherung
                                       : AbbName::schraegspiegelung;
        }

        const Punktpaar paar{p / 10, bild / 10};
        const TPunkt2 f2 = (f + achse) / 10;
        const GenauerPunkt punkt_der_achse = f / 10;
        const GenauerPunkt richtung = achse / 10;
        const GenaueGerade g{richtung.y, -richtung.x, kreuz(punkt_der_achse, richtung)};
        for (const auto& abb :
             {berechne_aff_gln_p3(paar, {f / 10, f / 10}, {f2, f2}), berechne_aff_gln_pg(paar, g)}) {
            ASSERT_EQ(abb.has_value(), vorher != 0) << i;
            if (abb) {
                EXPECT_EQ(klassifiziere(*abb).name, soll) << i;
            }
        }
    }
}

TEST(Klassifikation, EverySmallWholeMapIsAnsweredSoundly) {
    for (int code = 0; code < 5 * 5 * 5 * 5 * 9 && !HasFailure(); ++code) {
        SCOPED_TRACE(code);
        const auto ziffer = [&](int stelle, int basis) { return 1.0 * (code / stelle % basis - basis / 2); };
        const Abbildung abb{ziffer(1, 5),   ziffer(5, 5),   ziffer(25, 5),
                            ziffer(125, 5), ziffer(625, 3), ziffer(1875, 3)};
        const Klassifikation k = klassifiziere(abb);
        ASSERT_EQ(k.name.has_value(), abb.regulaer());
        if (k.name) {
            expect_stimmig(abb, k);
        }
        const auto [r1, r2] = invariantes_rechtwinkel_paar(abb);
        EXPECT_EQ(s_produkt(r1, r2), 0);
        EXPECT_NEAR(s_produkt(abb.m() * r1, abb.m() * r2), 0, 1e-9);
    }
}

TEST(Klassifikation, NearMissesAreNotRoundedAway) {
    const struct {
        Abbildung abb;
        AbbName name;
        double k1, k2;
    } faelle[] = {
        {{1, 0, 0, 1.25}, AbbName::parallelstreckung, 1.25, 1},
        {{1.00001, 0, 0, 3}, AbbName::euler, 3, 1.00001},
        {{1.0000001, 0, 0, 1.0000002}, AbbName::euler, 1.0000002, 1.0000001},
        {{1, 0, 2e-8, 1}, AbbName::scherung, 1, 1},
        {{1, 0, 1e-15, 1}, AbbName::identitaet, 1, 1},
        {{1e15, 0, 0, 1e-15}, AbbName::euler, 1e15, 1e-15},
        {{-1, 0, 0, 3}, AbbName::euler, 3, -1},
        {{0.1, -0.1, 0.4, 0.5}, AbbName::scherstreckung, 0.3, 0.3},
    };
    for (const auto& [abb, name, k1, k2] : faelle) {
        const Klassifikation k = klassifiziere(abb);
        EXPECT_EQ(k.name, name) << k1;
        EXPECT_DOUBLE_EQ(k.k1, k1);
        EXPECT_DOUBLE_EQ(k.k2, k2);
        expect_stimmig(abb, k);
    }
}

// The fixed set is where the numbers as typed put it. A line of fixed points passes through the point that
// solves (M - E)·x = -t, far or near, and where no point does, there is none.
TEST(Klassifikation, TheFixedSetIsWhereTheTypedNumbersPutIt) {
    const struct {
        Abbildung abb;
        Fixmenge menge;
        TPunkt2 auf_der_geraden;
    } faelle[] = {
        {{1, 0, 0, 2, 0, 1}, Fixmenge::gerade, {0, -1}},
        // A shift of 1e-9 along the axis lies within the tolerance, and 1e-6 does not.
        {{1, 0, 0, 2, 1e-9, 1}, Fixmenge::gerade, {0, -1}},
        {{1, 0, 0, 2, 1e-6, 1}, Fixmenge::leer, {}},
        {{1, 1e-10, 0, 1, 3, -3}, Fixmenge::leer, {}},
        {{1, 2e-8, 0, 1, 0, -3}, Fixmenge::gerade, {1.5e8, 0}},
        {{1, 0, 0, 1.00000002, 0, 0.5}, Fixmenge::gerade, {0, -25000000}},
        {{1.00000002, 0, 0, 1, 2e-8, 0}, Fixmenge::gerade, {-1, 0}},
        {{1, 0, 0, 0.99999998, 2, 0}, Fixmenge::leer, {}},
        // M - E has the rows (1, 2) and (0.5, 1), and t is their multiple as far as typed numbers tell.
        {{2, 0.5, 2, 2, 2, 1.00000001}, Fixmenge::gerade, {-2, 0}},
        // A reflection typed with rounded numbers, in the line that t/2 lies on.
        {{0.5, 0.8660254, 0.8660254, -0.5, -0.5, 0.8660254}, Fixmenge::gerade, {-0.25, 0.4330127}},
        // x' = 1.000000005·x + 1e-9·y keeps (0.2/-1), and 1.000000005 counts as 1.
        {{1.000000005, 0, 1e-9, 2, 0, 1}, Fixmenge::gerade, {0.2, -1}},
        // A shear of 2e-8 along y, and a shift of 1e-9 across it that lies within the tolerance: the line of
        // fixed points lies 5e7 away.
        {{1.00000001, 2e-8, 0, 1.00000001, 1e-9, 0.99999999}, Fixmenge::gerade, {-49999999.5, 0}},
        {{1.00000001, 2e-8, 0, 1.00000001, 1e-6, 0.99999999}, Fixmenge::leer, {}},
        // 0.99999999 lies within 1e-8 of 1, as its decimals say.
        {{0.99999999, 0, 0, 1, 0, 0}, Fixmenge::ebene, {}},
        {{0.999999995, 0, 0, 1.000000005, 0, 0}, Fixmenge::ebene, {}},
        // A translation is one however small, as for the unit matrix itself.
        {{0.999999995, 0, 0, 1.000000005, 1e-9, 0}, Fixmenge::leer, {}},
    };
    for (const auto& [abb, menge, p] : faelle) {
        SCOPED_TRACE(testing::Message()
                     << abb.a1().wert() << " " << abb.a2().wert() << " " << abb.b1().wert() << " "
                     << abb.b2().wert() << " " << abb.t1().wert() << " " << abb.t2().wert());
        const Klassifikation k = klassifiziere(abb);
        EXPECT_EQ(k.fixmenge, menge);
        if (k.fixmenge == Fixmenge::gerade) {
            EXPECT_LT(std::abs(kreuz(p - k.f, k.achse())), 1e-6 * (1 + laenge(p)) * laenge(k.achse()));
        }
        expect_stimmig(abb, k);
    }
}

TEST(Klassifikation, RotationsRunToAHalfTurn) {
    const Drehdaten stumpf = klassifiziere({-1, 1, -1, -1}).drehung.value();
    EXPECT_DOUBLE_EQ(stumpf.drehwinkel, 135);
    EXPECT_DOUBLE_EQ(stumpf.streckfaktor, std::sqrt(2));

    const Abbildung sechstel = vorlagen()[static_cast<std::size_t>(AbbName::drehung)].abb;
    EXPECT_EQ(klassifiziere(verkette(sechstel, verkette(sechstel, sechstel))).name, AbbName::punktspiegelung);
}

}  // namespace
}  // namespace lumarith::affin
