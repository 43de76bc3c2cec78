/*
 * Checks that objects accept just those numbers that describe them, that degenerate sets of points
 * are refused, and that the dialogs keep the texts typed into them until the objects are set anew.
 */
#include "core/objekte.h"

#include "core/dialogtexte.h"
#include "core/zufall.h"

namespace lumarith {
namespace {

TEST(Objekte, NumbersThatMakeNoObjectChangeNothing) {
    const struct {
        Rolle rolle;
        std::vector<double> gueltig;
        std::vector<double> ungueltig;
    } faelle[] = {
        {Rolle::g2, {1, 2, 3, 0, 0, 1e-15}, {4, 5, 6, 0, 0, 0}},
        {Rolle::e2_nf, {0, 4, 0, 8}, {0, 0, 0, 1}},
        {Rolle::e1_pf, {7, 8, 9, 1, 2, 3, 1, 2, 3.001}, {0, 0, 0, 1.4, 0, 2.2, -4.2, 0, -6.6}},
        {Rolle::k2_m, {1, 2, 3, 0.1}, {1, 2, 3, 0}},
        {Rolle::k1_v, {2, 0, 0, -1}, {2, 0, 0, -1.5}},
    };
    // The valid numbers are set first, so that a refused second attempt must leave them in place.
    // For e1_pf the refused directions are multiples by -3, and for k1_v the radius squared would
    // be 1 - 1.5.
    for (const auto& [rolle, gueltig, ungueltig] : faelle) {
        Objekte objekte;
        EXPECT_TRUE(setze(objekte, rolle, gueltig));
        EXPECT_FALSE(setze(objekte, rolle, ungueltig));
        EXPECT_EQ(zahlen(objekte, rolle), gueltig);
    }
}

TEST(Objekte, PointsMustSpanWhatTheTaskNeeds) {
    // Both quotients mean one third, so a difference by rounding must not make them two points.
    EXPECT_FALSE(data_valid_2_punkte({1.0 / 3, 0, 0}, {0.1 / 0.3, 0, 0}));
    EXPECT_FALSE(data_valid_p3_ebene({1, 0, 0}, {1, 0, 0}, {0, 1, 0}));
    EXPECT_FALSE(data_valid_p3_ebene({9000.1, 0.1, 0}, {9000.2, 0.2, 0}, {9000.4, 0.4, 0}));
    // Moving the last point by 0.001 off the common line is enough for a plane.
    EXPECT_TRUE(data_valid_p3_ebene({9000.1, 0.1, 0}, {9000.2, 0.2, 0}, {9000.4, 0.401, 0}));
    EXPECT_FALSE(data_valid_2_vektoren({}, {1, 2, 3}) || data_valid_2_vektoren({1, 2, 3}, {}));
}

TEST(Dialogtexte, ARecordKeepsItsOwnTextsUntilTheObjectIsGivenAnew) {
    Dialogtexte texte;
    // Texts that are not numbers are kept as well, and just in this record: another one with the
    // same role still shows zeros.
    texte.merke(Satz::ps, Rolle::p, {"1/3", "x", ""});
    texte.init(Rolle::q, {"4", "5", "6"});
    EXPECT_EQ(texte.texte(Satz::ps, Rolle::p), (Texte{"1/3", "x", ""}));
    EXPECT_EQ(texte.texte(Satz::streckes, Rolle::p), (Texte{"0", "0", "0"}));
    EXPECT_EQ(texte.texte(Satz::dreiecks, Rolle::q), (Texte{"4", "5", "6"}));

    Objekte objekte;
    objekte.p = {1.0 / 3, 2, -3};
    texte.set_all_vektorstrings(objekte);
    EXPECT_EQ(texte.texte(Satz::ps, Rolle::p), (Texte{"0.333", "2", "-3"}));
}

}  // namespace
}  // namespace lumarith
