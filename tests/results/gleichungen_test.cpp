/*
 * Prints random planes, spheres and lines, reads the formulas back from the page, and checks that
 * they still describe the object they came from. fenster() and loesung() turn a task and its
 * objects into a page, schreibe_ab() takes one formula off it, and dieselbe() compares the plane
 * read with the plane expected. Planes are compared by position and not by their numbers, because
 * a written equation may be a multiple of the stored one.
 */
#include <regex>

#include <gmock/gmock.h>

#include "core/charset.h"
#include "core/spuren.h"
#include "core/zufall.h"
#include "results/ergebnisse.h"
#include "results/rechenweg/rechenweg.h"

namespace lumarith {
namespace {

using enum Aufgabe;

/// A formula as a pupil copies it from the screen.
struct Abschrift {
    std::vector<Vektor> spalten;
    double faktor = 1;  ///< before the first column
    double konstante = 0;

    Ebene normalenform() const { return Ebene::koord_param_ebene(spalten.at(0), konstante); }
    Ebene parameterform() const { return Ebene::hnf_ebene(spalten.at(0), spalten.at(1), spalten.at(2)); }
};

/// The first formula that has `label` on its middle line.
Abschrift schreibe_ab(const Page& page, const std::string& label) {
    static const std::regex eintrag(R"(\|( *-?[\d.]+)\|)");
    static const std::regex konstante(R"(x += +(-?[\d.]+))");
    static const std::regex faktor("= (\\d+) \xB7");
    // Windows-1252 has one byte per character, so a position found in the middle line points at
    // the same column in the lines above and below.
    const auto zeile = [&](std::size_t i) { return to_windows_1252(page.runs().at(i).text.str()); };
    const auto mit_spalten = [&](std::size_t i) { return zeile(i).find('|') != std::string::npos; };
    // Starts at 1 because a formula needs a line above its middle one. Bars are required in both
    // lines, so the top line of a vector is passed over even if it begins with the label.
    std::size_t i = 1;
    while (!zeile(i).starts_with(label) || !mit_spalten(i - 1) || !mit_spalten(i)) {
        ++i;
    }
    const std::string mitte = zeile(i);
    Abschrift abschrift;
    for (std::sregex_iterator m(mitte.begin(), mitte.end(), eintrag), ende; m != ende; ++m) {
        const auto zahl = [&](std::size_t j) {
            return std::stod(zeile(j).substr(m->position(1), m->length(1)));
        };
        abschrift.spalten.push_back({zahl(i - 1), zahl(i), zahl(i + 1)});
    }
    std::smatch m;
    abschrift.konstante = std::regex_search(mitte, m, konstante) ? std::stod(m[1]) : 0;
    abschrift.faktor = std::regex_search(mitte, m, faktor) ? std::stod(m[1]) : 1;
    return abschrift;
}

/// Three decimals of a vector that is 0.1 long are good to a hundredth.
constexpr double genauigkeit = 0.015;

// Puts the foot of the perpendicular from the origin to e into the equation read; divided by the
// length of the normal, the result is the foot's distance from that plane. The sine ignores the
// sign of the normals, so opposite ones count as equal. A small tilt shifts a distant plane
// further, hence the limit grows with the foot: at length 2 it is 0.015 * 2.4 = 0.036.
testing::AssertionResult dieselbe(const Ebene& gelesen, const Ebene& e) {
    const Vektor fuss = lotfusspunkt(e, ursprung);
    const double abstand = std::abs(gelesen.eingesetzt(fuss).wert()) / laenge(gelesen.n());
    const double sinus = laenge(normalen_vektor(einheitsvektor(gelesen.n()), einheitsvektor(e.n())));
    if (sinus < genauigkeit && abstand < genauigkeit * (0.4 + laenge(fuss))) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "off by the sine " << sinus << " and the distance " << abstand;
}

Page fenster(Aufgabe aufgabe, const Objekte& o) {
    return ergebnisse({.aufgaben = {aufgabe}, .objekte = o});
}

Page loesung(Aufgabe aufgabe, const Objekte& o) {
    return rechenweg::rechenverfahren_ausgeben({.aufgaben = {aufgabe}, .objekte = o}, "");
}

/// Tries objects of the size of a schoolbook's, and much smaller ones.
class GeschriebeneGleichung : public testing::TestWithParam<double> {
protected:
    Vektor klein() { return GetParam() * zufall.richtung(); }

    Zufall zufall;
};

TEST_P(GeschriebeneGleichung, OfAPlaneIsThatPlane) {
    for (int i = 0; i < 300 && !HasFailure(); ++i) {
        const Vektor a = klein();
        const Vektor p = zufall.punkt() / 7;
        const Objekte pf{.p = klein(), .e1 = Ebene::nf_ebene(p, a, GetParam() * zufall.richtung_neben(a))};
        EXPECT_TRUE(dieselbe(schreibe_ab(fenster(ebene_zeichnen, pf), "Ebene E: ").normalenform(), pf.e1));
        const Objekte nf{.p = klein(), .e1 = Ebene::koord_param_ebene(a, skalar_produkt(a, p))};
        // The "x=" selects the parameter form. The shorter label above fits both forms and takes
        // whichever the page writes first.
        EXPECT_TRUE(dieselbe(schreibe_ab(fenster(ebene_zeichnen, nf), "Ebene E: x=").parameterform(), nf.e1));

        for (const Objekte& o : {pf, nf}) {
            const Abschrift normale = schreibe_ab(loesung(ebene_zeichnen, o), " n = ");
            const Vektor n = normale.spalten.at(2);
            // The cross product has the length |n| |m| sin, so this bounds the sine without
            // dividing by a tiny length.
            EXPECT_LT(laenge(normalen_vektor(n, o.e1.n())), genauigkeit * laenge(n) * laenge(o.e1.n()));
            const Vektor produkt = normale.faktor * normalen_vektor(normale.spalten[0], normale.spalten[1]);
            EXPECT_LT(laenge(produkt - n),
                      genauigkeit * normale.faktor * laenge(o.e1.a()) * laenge(o.e1.b()) + 0.001);

            // A point in E maps E onto itself, so only a point outside gives a new plane. There p
            // goes to 2P - p and the directions stay: 1 mirrored in 3 gives 5.
            if (lage_ebene_punkt(o.e1, o.p) == EbenePunktLage::ausserhalb) {
                const Ebene bild = Ebene::hnf_ebene(2 * o.p - p, o.e1.a(), o.e1.b());
                EXPECT_TRUE(
                    dieselbe(schreibe_ab(fenster(sym_ebene_punkt_zeichnen, o), "E`:").normalenform(), bild));
            }
        }
    }
}

TEST_P(GeschriebeneGleichung, OfATangentOrSectionPlaneIsThatPlane) {
    for (int i = 0; i < 300 && !HasFailure(); ++i) {
        const Vektor m = zufall.punkt() / 7;
        const Vektor v = klein();
        // P lies on K1, and K2 has the same radius with its centre in P. The spheres therefore cut
        // in the plane halfway, through m + v / 2.
        const Objekte o{.p = m + v,
                        .k1 = Kugel::kugel_m_koord(m, laenge(v)),
                        .k2 = Kugel::kugel_m_koord(m + v, laenge(v))};
        const Ebene tangential = Ebene::koord_param_ebene(v, skalar_produkt(v, o.p));
        EXPECT_TRUE(dieselbe(schreibe_ab(fenster(kugel_punkt_zeichnen, o), " |").normalenform(), tangential));
        EXPECT_TRUE(
            dieselbe(schreibe_ab(loesung(kugel_punkt_zeichnen, o), "Also").normalenform(), tangential));
        const Ebene mitte = Ebene::koord_param_ebene(v, skalar_produkt(v, m + v / 2));
        EXPECT_TRUE(dieselbe(schreibe_ab(fenster(kugel_kugel_zeichnen, o), " Es:").normalenform(), mitte));
        EXPECT_TRUE(
            dieselbe(schreibe_ab(loesung(kugel_kugel_zeichnen, o), "Normalenform").normalenform(), mitte));
    }
}

TEST_P(GeschriebeneGleichung, OfALineIsThatLine) {
    const std::regex gleichung(R"(z=0; (-?[\d.]+)x([-+][\d.]+)y =(-?[\d.]+))");
    for (int i = 0; i < 300 && !HasFailure(); ++i) {
        // Neither part may be zero, or the x or y term would drop out of the text and the pattern
        // would not match.
        const Vektor a = GetParam() * Vektor{zufall.nicht_null(), zufall.nicht_null(), 0};
        const Gerade g{mit_koordinate(zufall.punkt() / 7, Achse::z, 0), a};
        const std::string text = gerade_koord_form(g);
        std::smatch m;
        ASSERT_TRUE(std::regex_match(text, m, gleichung)) << text;
        // Without its z=0 the equation describes the upright plane over g, which dieselbe() can
        // compare.
        const Ebene wand = Ebene::koord_param_ebene({std::stod(m[1]), std::stod(m[2]), 0}, std::stod(m[3]));
        EXPECT_TRUE(dieselbe(wand, Ebene::hnf_ebene(g.p, a, {0, 0, 1}))) << text;

        // Both parts are perpendicular to a, so g.p is the foot of the perpendicular from P. The
        // window writes the direction from P to g and the solution the reverse, hence the two
        // signs.
        const Vektor lot = GetParam() * Vektor{0, 0, zufall.nicht_null()} + normalen_vektor(a, {0, 0, 1});
        const Objekte o{.p = g.p + lot, .g1 = g};
        const Vektor r = einheitsvektor(lot);
        EXPECT_TRUE(
            nahe(einheitsvektor(schreibe_ab(fenster(gerade_punkt_zeichnen, o), " l: x=").spalten.at(1)), -r,
                 genauigkeit));
        EXPECT_TRUE(
            nahe(einheitsvektor(schreibe_ab(loesung(gerade_punkt_zeichnen, o), " x = ").spalten.at(1)), r,
                 genauigkeit));
    }
}

// Rounded to three decimals, an entry of 1/600 would become 0.002, a fifth too large, and one of
// 1e-5 would vanish.
INSTANTIATE_TEST_SUITE_P(AtAnySize, GeschriebeneGleichung, testing::Values(1, 0.1, 0.01, 1 / 600.0, 1e-5));

TEST(Lesbar, WhatIsTypedOrExactStaysAsItIs) {
    const Page page = fenster(ebene_zeichnen, {.e1 = Ebene::koord_param_ebene({0.01, 0.02, 0}, 0.0025)});
    EXPECT_EQ(schreibe_ab(page, "Ebene E: ").spalten.at(0), (Vektor{0.01, 0.02, 0}));
    EXPECT_EQ(schreibe_ab(page, "Ebene E: x=").spalten.at(1), (Vektor{-0.02, 0.01, 0}));
    // The normal is (0, 0, 0.01), the plain cross product; scaled to length 1 it would give 3
    // instead of 0.03.
    EXPECT_EQ(Ebene::nf_ebene({0, 0, 3}, {0.1, 0, 0}, {0, 0.1, 0}).d(), 0.1 * 0.1 * 3);
}

}  // namespace
}  // namespace lumarith
