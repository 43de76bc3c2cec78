/*
 * Draws whole figures with `figur` and asks what they show at places in space. In the table tests,
 * `zustand` builds the input of a case, and `pruefe` has `Bild` draw it and project the expected
 * places with the same view and size, so markers, labels and strokes can be looked up at those
 * pixels. The remaining tests use special, extreme or seeded random input for rules on line style,
 * axis names, tick counts and the size of the drawing.
 */
#include "mainwin/figures/figur.h"

#include <algorithm>
#include <random>

#include <gtest/gtest.h>

#include "display/text.h"
#include "mainwin/figures/schraegbild.h"
#include "support/strokes.h"

namespace lumarith {
namespace {

using enum Aufgabe;
using enum LineStyle;

constexpr int side = 600;

using Gegeben = std::vector<std::pair<Rolle, std::vector<double>>>;

// The options in `umgeschaltet` are flipped against their default rather than switched on, so one
// list can show one thing and hide another.
Zustand zustand(Aufgabe aufgabe, const Gegeben& gegeben,
                const std::vector<bool Optionen::*>& umgeschaltet = {}) {
    Zustand z;
    z.aufgaben = {aufgabe};
    // This is why the linear dependence case can pass four vectors and still expect only a, b and
    // c.
    z.objekte.anz_vekt = 3;
    for (const auto& [rolle, werte] : gegeben) {
        // ASSERT_TRUE would need a function returning void; here a rejected value fails the test,
        // but the state is still returned.
        EXPECT_TRUE(setze(z.objekte, rolle, werte));
    }
    for (const auto option : umgeschaltet) {
        z.optionen.*option = !(z.optionen.*option);
    }
    return z;
}

/// A figure that is asked about places in space.
struct Bild {
    explicit Bild(const Zustand& z) : drawing(figur(z, side)), schraegbild(z.ansicht, side) {}

    /// The style of the topmost stroke of that colour through `p`.
    std::optional<LineStyle> stil(const Vektor& p, Farbe farbe) const {
        // The last match wins, as later strokes cover earlier ones. Strokes of other colours are
        // ignored, so empty means only that this colour is absent.
        std::optional<LineStyle> gefunden;
        for (const Drawing::Stroke& stroke : drawing.strokes()) {
            if (stroke.pen.farbe == farbe && geht_durch(stroke, schraegbild.transform(p))) {
                gefunden = stroke.pen.style;
            }
        }
        return gefunden;
    }

    bool punktiert_bei(const Vektor& p) const {
        return std::ranges::any_of(drawing.dots(), [&](const Drawing::Spot& s) {
            return abstand(s.at, schraegbild.transform(p)) < 0.01;
        });
    }

    // Marker and label are looked up separately: the marker must lie within 0.01 pixel of the
    // place, the label within 50, since text stands beside its point. Names must match exactly,
    // including a leading space.
    bool markiert(const Vektor& p, const std::string& name, Farbe farbe) const {
        const Pixel at = schraegbild.transform(p);
        return std::ranges::any_of(
                   drawing.markers(),
                   [&](const Drawing::Spot& s) { return s.farbe == farbe && abstand(s.at, at) < 0.01; }) &&
               std::ranges::any_of(drawing.labels(), [&](const Drawing::Label& l) {
                   return l.text == name && l.farbe == farbe && abstand(l.at, at) < 50;
               });
    }

    Drawing drawing;
    figures::Schraegbild schraegbild;
};

struct Punkt {
    std::string name;
    Vektor ort;
    Farbe farbe;
};

struct Probe {
    Vektor ort;
    Farbe farbe;
    std::optional<LineStyle> stil;  ///< empty where no stroke may run
};

struct Fall {
    const char* was;
    Zustand zustand;
    std::vector<Punkt> punkte;  ///< all that are marked
    std::vector<Probe> proben;
};

void pruefe(const std::vector<Fall>& faelle) {
    for (const auto& [was, z, punkte, proben] : faelle) {
        SCOPED_TRACE(was);
        const Bild bild(z);
        // Catches markers that nobody expected; the loop below finds only missing or misplaced
        // ones.
        EXPECT_EQ(bild.drawing.markers().size(), punkte.size());
        for (const auto& [name, ort, farbe] : punkte) {
            EXPECT_TRUE(bild.markiert(ort, name, farbe)) << name;
        }
        for (const auto& [ort, farbe, stil] : proben) {
            EXPECT_EQ(bild.stil(ort, farbe), stil) << punkt_text(ort).str();
        }
    }
}

// Short names keep the tables readable.
constexpr Farbe g1 = Farbe::gerade1, g2 = Farbe::gerade2, lot = Farbe::lot_gerade, spur = Farbe::spurpunkt;
constexpr Farbe e1 = Farbe::ebene1, e2 = Farbe::ebene2, k1 = Farbe::kugel1;
constexpr std::nullopt_t nichts = std::nullopt;

// P has y = -2, so the lines leading to it are dotted and the y axis continues to its negative
// side, while the x axis does not.
TEST(Figur, PointsAndSegments) {
    const Gegeben p{{Rolle::p, {3, -2, 4}}};
    // The segment crosses y = 0 at t = 0.75, in (4, 0, 2.5). The probes at y = 0.1 and y = -0.1
    // lie on either side and pin down where solid turns to dotted. (3, 1, 1) is on the diagonal of
    // the box's bottom face.
    const Gegeben pq{{Rolle::p, {1, 3, 1}}, {Rolle::q, {5, -1, 3}}};
    pruefe({
        {"point",
         zustand(punkt_zeichnen, p),
         {{"P", {3, -2, 4}, spur}},
         {{{1.5, -1, 2}, spur, dot},
          {{3, -2, 1}, g2, dot},
          {{3, -1, 0}, g2, dot},
          {{1, -2, 0}, g2, dot},
          {{0, -1, 0}, Farbe::koord, dot},
          {{-1, 0, 0}, Farbe::koord, nichts},
          {{3, -1, 4}, Farbe::quader, dot}}},
        {"bare point",
         zustand(punkt_zeichnen, p, {&Optionen::punkt_quader_zeigen, &Optionen::punktlinien_zeigen}),
         {{"P", {3, -2, 4}, spur}},
         {{{3, -2, 1}, g2, nichts}, {{0, -1, 0}, Farbe::koord, nichts}, {{3, -1, 4}, Farbe::quader, nichts}}},
        {"segment",
         zustand(strecke_zeichnen, pq),
         {{"P", {1, 3, 1}, g1}, {"Q", {5, -1, 3}, g1}, {"M", {3, 1, 2}, g1}},
         {{{3.9, 0.1, 2.45}, g1, solid},
          {{4.1, -0.1, 2.55}, g1, dot},
          {{3, 1, 1}, g1, dash_dot},
          {{5, -1, 2}, g1, dash_dot},
          {{5, 1, 1}, g1, dot},
          {{1, 3, 0.5}, spur, dot}}},
        {"segment without box",
         zustand(strecke_zeichnen, pq, {&Optionen::strecken_quader_zeigen}),
         {{"P", {1, 3, 1}, g1}, {"Q", {5, -1, 3}, g1}, {"M", {3, 1, 2}, g1}},
         {{{3, 1, 1}, g1, nichts}}},
    });
}

// A transversal lies in the plane through P and g1, here x = 2. Where g2 meets that plane in (2,
// 5, 5), the line runs from P along (0, 1, 2) and hits g1 in (2, 3, 1). If it is parallel to g1,
// only F2 is marked besides P; if g2 never meets the plane, no line is drawn.
TEST(Figur, Lines) {
    const Gegeben::value_type g{Rolle::g1, {2, 0, 1, 0, 1, 0}};
    // A trace point has one coordinate zero: (1, 1, 1) + t(1, 2, 3) has z = 0 at t = -1/3, in
    // (2/3, 1/3, 0). Coinciding traces share one marker, even after rounding: the second line
    // reaches the origin at t = -3 with steps like 0.1, which doubles cannot hold exactly.
    const std::vector mit_spuren{&Optionen::spur_punkte_zeigen, &Optionen::projektionsgeraden_zeigen};
    pruefe({
        {"traces",
         zustand(gerade_zeichnen, {{Rolle::g1, {1, 1, 1, 1, 2, 3}}}, mit_spuren),
         {{" S12", {2. / 3, 1. / 3, 0}, spur}, {" S23", {0, -1, -2}, spur}, {" S13", {0.5, 0, -0.5}, spur}},
         {{{3, 5, 0}, Farbe::red, solid},
          {{3, 0, 7}, Farbe::red, solid},
          {{0, -2, -3.5}, Farbe::red, dot},
          {{0, -0.5, -2}, spur, dot},
          {{0, 0, -1}, Farbe::koord, dot}}},
        {"one trace point",
         zustand(gerade_zeichnen, {{Rolle::g1, {0.3, 0.6, 2.1, 0.1, 0.2, 0.7}}}, mit_spuren),
         {{" S12", {}, spur}},
         {}},
        {"through the z axis",
         zustand(gerade_zeichnen, {{Rolle::g1, {1, 2, 3, 1, 2, 0}}}, mit_spuren),
         {{" S13", {0, 0, 3}, spur}},
         {}},
        {"meeting",
         zustand(gerade_gerade_zeichnen, {g, {Rolle::g2, {2, 3, 5, 0, 0, 1}}}),
         {{"S", {2, 3, 1}, lot}},
         {{{2, 6, 1}, g1, solid}, {{2, 3, -1}, g2, dot}}},
        {"skew",
         zustand(gerade_gerade_zeichnen, {g, {Rolle::g2, {0, 3, 5, 1, 0, 0}}}),
         {{"F1", {2, 3, 1}, lot}, {"F2", {2, 3, 5}, lot}},
         {{{2, 3, 8}, lot, solid}}},
        {"parallel", zustand(gerade_gerade_zeichnen, {g, {Rolle::g2, {0, 3, 5, 0, 2, 0}}}), {}, {}},
        {"point beside",
         zustand(gerade_punkt_zeichnen, {g, {Rolle::p, {2, 4, 3}}}),
         {{"P", {2, 4, 3}, g2}, {"F", {2, 4, 1}, lot}, {"P`", {2, 4, -1}, g2}},
         {{{2, 4, 6}, lot, solid}}},
        {"point on", zustand(gerade_punkt_zeichnen, {g, {Rolle::p, {2, 4, 1}}}), {{"P", {2, 4, 1}, g2}}, {}},
        {"candidates",
         zustand(punkt_auf_gerade_zeichnen, {g, {Rolle::p, {3, 4, 5}}}),
         {{"Z1", {2, 4, 1}, g2}},
         {}},
        {"transversal",
         zustand(punkt_gerade_gerade_zeichnen, {g, {Rolle::g2, {0, 5, 5, 1, 0, 0}}, {Rolle::p, {2, 4, 3}}}),
         {{"P", {2, 4, 3}, lot}, {"F2", {2, 5, 5}, spur}, {" F1", {2, 3, 1}, spur}},
         {{{2, 6, 7}, lot, solid}}},
        {"transversal parallel to g1",
         zustand(punkt_gerade_gerade_zeichnen, {g, {Rolle::g2, {0, 5, 3, 1, 0, 0}}, {Rolle::p, {2, 4, 3}}}),
         {{"P", {2, 4, 3}, lot}, {"F2", {2, 5, 3}, spur}},
         {{{2, 7, 3}, lot, solid}}},
        {"no transversal",
         zustand(punkt_gerade_gerade_zeichnen, {g, {Rolle::g2, {5, 5, 3, 0, 0, 1}}, {Rolle::p, {2, 4, 3}}}),
         {{"P", {2, 4, 3}, lot}},
         {{{2, 4, 3}, lot, nichts}}},
    });
}

// The piercing line reaches z = 2 at t = -1, in (4, 5, 2), and its mirror image rises from there
// through (4, 3, 4). The plane x + 2z = 4 is parallel to the y axis, so S1 and S3 are marked but
// no S2.
TEST(Figur, Planes) {
    // Normal first, then the right-hand side: 0x + 0y + 1z = 2, a horizontal plane.
    const Gegeben::value_type boden{Rolle::e1_nf, {0, 0, 1, 2}};
    const Gegeben::value_type p{Rolle::p, {4, 5, 4}};
    // Flipping both swaps the representations: the parallelogram appears and the box goes, hence
    // no box edge at (8, 8, 3).
    const std::vector parallelogramm{&Optionen::parameterdarst_zeigen, &Optionen::quader_darst_zeigen};
    pruefe({
        {"hidden section",
         zustand(ebene_zeichnen, {{Rolle::e1_nf, {1, 1, 1, 3}}}, {&Optionen::quader_schnitte_zeigen}),
         {{"Z1", {3, 0, 0}, e1}, {"Z2", {0, 3, 0}, e1}, {"Z3", {0, 0, 3}, e1}},
         {{{1, 2, 0}, e1, dash_dot}, {{1, 0, 2}, e1, dash_dot}, {{8, 8, 3}, Farbe::quader, dot}}},
        {"section all round the box",
         zustand(ebene_zeichnen, {boden}),
         {},
         {{{8, 4, 2}, e1, solid},
          {{4, 8, 2}, e1, solid},
          {{0, 4, 2}, e1, dash_dot},
          {{4, 4, 2}, e1, nichts}}},
        {"traces",
         zustand(ebene_zeichnen, {{Rolle::e1_nf, {1, 0, 2, 4}}},
                 {&Optionen::ebene_koord_punkte_zeigen, &Optionen::spurgeradendarst_zeigen}),
         {{"S1", {4, 0, 0}, Farbe::dark_yellow}, {"S3", {0, 0, 2}, Farbe::dark_yellow}},
         {{{4, 3, 0}, Farbe::dark_yellow, solid},
          {{0, -3, 2}, Farbe::dark_yellow, dot},
          {{2, 0, 1}, Farbe::dark_yellow, solid}}},
        {"pierced",
         zustand(gerade_ebene_zeichnen, {boden, {Rolle::g1, {4, 6, 3, 0, 1, 1}}},
                 {&Optionen::spiegelgerade_zeigen, &Optionen::parameterdarst_zeigen}),
         {{"S", {4, 5, 2}, lot}},
         {{{4, 7, 4}, g2, solid},
          {{4, 3, 4}, lot, solid},
          {{7.5, 5, 2}, e1, solid},
          {{4, 6.9, 2}, e1, solid}}},
        {"two planes",
         zustand(ebene_ebene_zeichnen, {boden, {Rolle::e2_nf, {0, 1, 0, 3}}},
                 {&Optionen::ebene_koord_punkte_zeigen, &Optionen::spurgeradendarst_zeigen}),
         {{"S3", {0, 0, 2}, Farbe::dark_yellow}, {"S2", {0, 3, 0}, Farbe::dark_green}},
         {{{5, 3, 2}, lot, solid},
          {{8, 3, 5}, e2, solid},
          {{0, 5, 2}, Farbe::dark_yellow, solid},
          {{4, 3, 0}, Farbe::dark_green, solid}}},
        {"point above",
         zustand(ebene_punkt_zeichnen, {boden, p}, parallelogramm),
         {{"P", {4, 5, 4}, e2}, {"F", {4, 5, 2}, lot}, {"P`", {4, 5, 0}, spur}},
         {{{4, 5, 7}, lot, solid},
          {{4, 8.5, 2}, e1, solid},
          {{4, 2.5, 0}, Farbe::red, dot},
          {{8, 8, 3}, Farbe::quader, nichts}}},
        {"point within",
         zustand(ebene_punkt_zeichnen, {boden, {Rolle::p, {4, 5, 2}}}, {&Optionen::spur_punkte_zeigen}),
         {{"P", {4, 5, 2}, e2}, {" S12", {4, 5, 0}, spur}},
         {{{4, 5, 7}, lot, solid}}},
        {"mirrored",
         zustand(sym_ebene_punkt_zeichnen, {boden, p}),
         {{"P", {4, 5, 4}, lot}, {"F", {4, 5, 2}, e1}, {"F`", {4, 5, 6}, e2}},
         {{{8, 4, 6}, e2, solid}}},
        {"candidates", zustand(punkt_auf_ebene_zeichnen, {boden, p}), {{"Z1", {4, 5, 2}, e2}}, {}},
        // The direction (-6, 8, 0) is reduced to (-3, 4, 0) and shortened twice; (0, 0, 1) is doubled.
        {"parallelogram",
         zustand(ebene_zeichnen, {{Rolle::e1_nf, {8, 6, 0, 40}}}, parallelogramm),
         {},
         {{{5 - 1.75 * 1.47, 1.75 * 1.96, 1}, e1, solid}, {{5 - 1.47, 1.96, -3.5}, e1, dot}}},
    });
}

// The pole of a cutting plane is radius² / distance from the centre: 25 / 4 = 6.25, so z = 6 -
// 6.25 = -0.25. The polar plane case leads from that point back to z = 2. A touching plane has no
// pole marked, and a point in the centre gives no direction for a line.
TEST(Figur, Spheres) {
    // Centre (6, 6, 6) and radius 5 lead to 3-4-5 triangles. The secant at z = 9 is 3 from the
    // centre and cuts 4 to either side, at y = 2 and y = 10. The plane z = 2 is 4 away and cuts a
    // circle of radius 3.
    const Gegeben::value_type k{Rolle::k1_m, {6, 6, 6, 5}};
    const Punkt m{" M", {6, 6, 6}, k1};
    // The two spheres have equal radii and centres at z = 6 and z = -2, so their circle lies in z
    // = 2 too.
    const std::vector kreis{&Optionen::schnittkreis_zeigen};
    pruefe({
        {"sphere",
         zustand(kugel_zeichnen, {{Rolle::k1_m, {1, 5, 5, 2}}}, {&Optionen::koord_schnitt_punkte_zeigen}),
         {{" M", {1, 5, 5}, k1}, {"M23", {0, 5, 5}, lot}},
         {{{2.2, 6.6, 5}, k1, solid},
          {{1, 3.8, 6.6}, k1, solid},
          {{2.2, 5, 3.4}, k1, solid},
          {{1, 6.5, 5}, k1, solid}}},
        {"secant",
         zustand(gerade_kugel_zeichnen, {k, {Rolle::g1, {6, 0, 9, 0, 1, 0}}}),
         {m,
          {"S1", {6, 10, 9}, lot},
          {"S2", {6, 2, 9}, lot},
          {"F1", {6, 6, 11}, spur},
          {"F2", {6, 6, 1}, spur},
          {"L", {6, 6, 9}, g2}},
         {{{6, 6, 3}, spur, solid}}},
        {"through the centre",
         zustand(gerade_kugel_zeichnen, {k, {Rolle::g1, {6, 0, 6, 0, 1, 0}}}),
         {m,
          {"S1", {6, 11, 6}, lot},
          {"S2", {6, 1, 6}, lot},
          {"F1", {11, 6, 6}, spur},
          {"F2", {1, 6, 6}, spur},
          {"L", {6, 6, 6}, g2}},
         {{{3, 6, 6}, spur, solid}}},
        {"tangent",
         zustand(gerade_kugel_zeichnen, {k, {Rolle::g1, {6, 0, 1, 0, 1, 0}}}),
         {m, {"S", {6, 6, 1}, lot}, {"S`", {6, 6, 11}, spur}},
         {{{6, 6, 3}, lot, solid}}},
        {"passing",
         zustand(gerade_kugel_zeichnen, {k, {Rolle::g1, {6, 0, 0, 0, 1, 0}}}),
         {m, {"F1", {6, 6, 1}, spur}, {"F2", {6, 6, 11}, spur}, {"F", {6, 6, 0}, lot}},
         {{{6, 6, 3}, lot, solid}}},
        {"cutting plane",
         zustand(ebene_kugel_zeichnen, {k, {Rolle::e1_nf, {0, 0, 1, 2}}}, kreis),
         {m, {"Mk", {6, 6, 2}, lot}, {"Pol", {6, 6, -0.25}, spur}},
         {{{6, 9, 2}, lot, solid}, {{6, 4, 2}, lot, solid}, {{8, 1, 2}, e2, solid}}},
        {"touching plane",
         zustand(ebene_kugel_zeichnen, {k, {Rolle::e1_nf, {0, 0, 1, 1}}}, kreis),
         {m, {"Mk", {6, 6, 1}, lot}},
         {}},
        {"plane apart",
         zustand(ebene_kugel_zeichnen, {k, {Rolle::e1_nf, {0, 0, 2, 1}}}, kreis),
         {m},
         {{{8, 1, 0.5}, e2, solid}}},
        {"point inside",
         zustand(kugel_punkt_zeichnen, {k, {Rolle::p, {6, 7, 7}}}),
         {m, {"P", {6, 7, 7}, g2}},
         {{{6, 2, 2}, spur, solid}}},
        {"centre",
         zustand(kugel_punkt_zeichnen, {k, {Rolle::p, {6, 6, 6}}}),
         {m, {"P", {6, 6, 6}, g2}},
         {{{6, 6, 6}, spur, nichts}}},
        {"polar plane",
         zustand(kugel_punkt_zeichnen, {k, {Rolle::p, {6, 6, -0.25}}}, kreis),
         {m, {"P", {6, 6, -0.25}, g2}},
         {{{8, 1, 2}, lot, solid}, {{6, 9, 2}, lot, solid}}},
        {"candidates",
         zustand(punkt_auf_kugel_zeichnen, {k, {Rolle::p, {6, 9, 0}}}),
         {m, {"Z1", {6, 9, 2}, g2}, {"Z2", {6, 9, 10}, g2}},
         {}},
        {"two spheres",
         zustand(kugel_kugel_zeichnen, {k, {Rolle::k2_m, {6, 6, -2, 5}}}, kreis),
         {m, {" M", {6, 6, -2}, Farbe::kugel2}},
         {{{8, 1, 2}, lot, solid}, {{6, 9, 2}, lot, solid}}},
        {"without the circle",
         zustand(kugel_kugel_zeichnen, {k, {Rolle::k2_m, {6, 6, -2, 5}}}),
         {m, {" M", {6, 6, -2}, Farbe::kugel2}},
         {{{6, 9, 2}, lot, nichts}}},
        {"four points",
         zustand(kugel_4_punkte_zeichnen, {k,
                                           {Rolle::p, {1, 6, 6}},
                                           {Rolle::q, {6, 1, 6}},
                                           {Rolle::r, {6, 6, 1}},
                                           {Rolle::s, {6, 9, 10}}}),
         {m, {"P", {1, 6, 6}, g2}, {"Q", {6, 1, 6}, g2}, {"R", {6, 6, 1}, g2}, {"S", {6, 9, 10}, g2}},
         {}},
    });
}

// For the scalar product, a is dropped onto b: 12 / 20 = 0.6 puts the foot at (0, 1.2, 2.4), and
// the probe (0, 3.6, 1.2) is halfway to a's tip. The vector product is (24, 0, 0), but n is marked
// shorter, at (2, 0, 0).
TEST(Figur, Vectors) {
    // The edge of the parallelepiped from a + c = (3, 6, -1) to a + b + c = (3, 8, 3) starts below
    // the floor and is expected dotted even at z = 2.
    const Gegeben v{
        {Rolle::v1, {0, 6, 0}}, {Rolle::v2, {0, 2, 4}}, {Rolle::v3, {3, 0, -1}}, {Rolle::v4, {1, 1, 1}}};
    // P, Q and R lie in z = 2, with centroid (3, 3, 2). The line upwards from there must end
    // between z = 3.9 and z = 4.1.
    const Gegeben ecken{
        {Rolle::p, {6, 1, 2}}, {Rolle::q, {3, 7, 2}}, {Rolle::r, {0, 1, 2}}, {Rolle::s, {2, 3, 7}}};
    const Punkt a{"a", {0, 6, 0}, g1}, b{"b", {0, 2, 4}, g2};
    const Punkt p{"P", {6, 1, 2}, e1}, q{"Q", {3, 7, 2}, e1}, r{"R", {0, 1, 2}, e1};
    pruefe({
        {"scalar product",
         zustand(skalar_produkt_zeichnen, v),
         {a, b},
         {{{0, 2, 2}, Farbe::spurgerade2, solid}, {{0, 3.6, 1.2}, Farbe::spurgerade1, solid}}},
        {"vector product",
         zustand(vektorprodukt_zeichnen, v),
         {a, b, {"n", {2, 0, 0}, spur}},
         {{{1, 0, 0}, spur, dot},
          {{0, 7, 2}, Farbe::spurgerade1, solid},
          {{0, 5, 4}, Farbe::spurgerade2, solid}}},
        {"parallelepiped",
         zustand(spat_produkt_zeichnen, v),
         {a, {"b", {0, 2, 4}, g1}, {"c", {3, 0, -1}, g1}},
         {{{3, 5.5, 3}, Farbe::spurgerade1, solid},
          {{3, 7.5, 2}, Farbe::spurgerade1, dot},
          {{1.5, 8, 3.5}, Farbe::spurgerade1, solid}}},
        {"triangle",
         zustand(dreiecksflaeche_zeichnen, ecken),
         {p, q, r, {" S", {3, 3, 2}, spur}},
         {{{3, 3, 3.9}, lot, solid}, {{3, 3, 4.1}, lot, nichts}, {{3, 1, 2}, e1, solid}}},
        {"tetrahedron",
         zustand(tetraeder_zeichnen, ecken),
         {p, q, r, {"S", {2, 3, 7}, e1}, {"H", {2, 3, 2}, lot}},
         {{{3, 1, 2}, spur, solid}, {{1, 2, 4.5}, e1, solid}, {{2, 3, 9}, lot, solid}}},
        {"three of four vectors",
         zustand(lin_abh_zeichnen, v),
         {a, b, {"c", {3, 0, -1}, lot}},
         {{{1.5, 0, -0.5}, lot, dot}}},
    });
}

TEST(Figur, ALineIsSolidExactlyInTheFirstOctantAndNeverMissing) {
    std::mt19937 zufall(1);
    const auto zahl = [&](int bis) { return std::uniform_int_distribution(-bis, bis)(zufall); };
    for (int i = 0; i < 500; ++i) {
        // Starts are multiples of 0.5, directions whole numbers from -3 to 3. All three components
        // can be zero, and `setze` is not asked here.
        const Gerade g{{zahl(20) / 2.0, zahl(20) / 2.0, zahl(20) / 2.0},
                       {zahl(3) * 1.0, zahl(3) * 1.0, zahl(3) * 1.0}};
        Zustand z = zustand(gerade_zeichnen, {});
        // The same line, given by a point far outside and a tiny direction.
        z.objekte.g1 = {ort_gerade(g, 1e6), 1e-9 * g.a};
        z.ansicht.drehwinkel = {zahl(180), zahl(180), zahl(180)};
        const Bild bild(z);
        const Pixel schritt = bild.schraegbild.schritt(g.a);
        // Coordinates change sign only where r is a multiple of 1/2, 1/4 or 1/6, so steps of 1
        // from -20.04 stay at least 0.04 clear of a change of style. Lines seen nearly end on, and
        // zero directions, fail the 10 pixel condition and are skipped.
        for (double r = -20.04; r < 20 && abstand(schritt, {}) > 10; ++r) {
            const Vektor p = ort_gerade(g, r);
            if (bild.drawing.contains(bild.schraegbild.transform(p))) {
                // A missing stroke gives an empty result and fails too. A coordinate of exactly 0
                // still counts as solid.
                ASSERT_EQ(bild.stil(p, g1), std::min({p.x, p.y, p.z}) >= 0 ? solid : dot) << i << " " << r;
            }
        }
    }
}

TEST(Figur, WhatIsSeenEndOnShrinksToAPoint) {
    Zustand z = zustand(gerade_zeichnen, {{Rolle::g1, {0, 1, 2, 0.1, 0.1, 0.1}}});
    // With the origin in the middle, equal steps along x, y and z cancel out in the picture, so
    // this direction is seen end on and no stroke is left.
    z.ansicht.ursprung = {0.5, 0.5};
    EXPECT_EQ(Bild(z).drawing.markers().size(), 1U);
    EXPECT_EQ(Bild(z).stil({0, 1, 2}, g1), nichts);
}

TEST(Figur, ACircleTurnsToDotsWhereItGoesBehind) {
    // The circle in z = -1 lies below the floor, but only x and y decide.
    const Bild bild(zustand(kugel_zeichnen, {{Rolle::k1_m, {1, 1, -1, 2.5}}}));
    // Around the centre (1, 1) with radius 2.5, y is 1 + 1.25 = 2.25 at 30 degrees and about 1 -
    // 2.17 = -1.17 at 300.
    const Vektor bei_30_grad{1 + 1.25 * std::sqrt(3), 2.25, -1};
    const Vektor bei_300_grad{2.25, 1 - 1.25 * std::sqrt(3), -1};
    EXPECT_EQ(bild.stil(bei_30_grad, k1), solid);
    EXPECT_FALSE(bild.punktiert_bei(bei_30_grad));
    // The part behind is made of single dots, not of a stroke in the style `dot`, so both lookups
    // are needed.
    EXPECT_EQ(bild.stil(bei_300_grad, k1), nichts);
    EXPECT_TRUE(bild.punktiert_bei(bei_300_grad));

    // Near the origin this sphere is almost flat: at z = 4 its circle in x = 0 strays from y = 3
    // by only 16 / 2e6.
    const Bild riesig(zustand(kugel_zeichnen, {{Rolle::k1_m, {0, 1e6 + 3, 0, 1e6}}}));
    EXPECT_EQ(riesig.stil({0, 3, 4}, k1), solid);
    EXPECT_EQ(riesig.stil({0, 3, -4}, k1), dot);
}

TEST(Figur, AnAxisHasATickForEachUnitUntilTheyCrowd) {
    // The last unit gets no tick, so 10 units give 9. Crowded axes keep fewer: every tenth of 200
    // gives 20 - 1 = 19, every thousandth of 32767 gives 32, all short of the end.
    for (const auto& [einheiten, teilstriche] :
         {std::pair{1, 0}, {10, 9}, {60, 59}, {200, 19}, {32767, 32}}) {
        Zustand z;
        z.ansicht.einheiten = {einheiten, einheiten, einheiten};
        const Drawing drawing = figur(z, side);
        EXPECT_EQ(drawing.strokes().size(), 3U * (1 + teilstriche)) << einheiten;
    }
}

TEST(Figur, EachAxisKeepsItsNameBesideItHoweverItIsTurned) {
    std::mt19937 zufall(3);
    const auto winkel = [&] { return static_cast<int>(zufall() % 72 * 5); };
    Zustand z;
    for (int i = 0; i < 1000; ++i) {
        const Bild bild(z);
        ASSERT_EQ(bild.drawing.labels().size(), 3U) << i;
        for (const Achse c : achsen) {
            // The labels must come in the order of the axes. The offset leads from a label's
            // position to about the middle of its letter.
            const Pixel mitte = bild.drawing.labels()[static_cast<int>(c)].at + Pixel{4, 7};
            const Pixel o = bild.schraegbild.transform(ursprung);
            ASSERT_LT(abstand(mitte, o, bild.schraegbild.transform(1e6 * achsenvektor(c))), 16) << i;
        }
        z.ansicht.drehwinkel = {winkel(), winkel(), winkel()};
    }
}

TEST(Figur, AnyInputGivesASmallDrawingWithinTheSquare) {
    std::mt19937 zufall(2);
    const auto eins_von = [&]<class T>(std::initializer_list<T> werte) {
        return werte.begin()[zufall() % werte.size()];
    };
    const auto einheiten = [&] { return eins_von({1, 2, 3, 4, 10, 32767}); };
    const auto winkel = [&] { return eins_von({0, 0, 35, 45, 90, 180, 364}); };
    const auto ort = [&] { return eins_von({0.4, 0.5, 0.5, 0.0, 1.0, -20.0, 30.0}); };
    // Each of the 26 task numbers gets 300 rounds.
    for (int i = 0; i < 26 * 300; ++i) {
        Zustand z = zustand(static_cast<Aufgabe>(i % 26), {},
                            {&Optionen::spur_punkte_zeigen, &Optionen::projektionsgeraden_zeigen,
                             &Optionen::ebene_koord_punkte_zeigen, &Optionen::quader_schnitte_zeigen,
                             &Optionen::parameterdarst_zeigen, &Optionen::spurgeradendarst_zeigen,
                             &Optionen::koord_schnitt_punkte_zeigen, &Optionen::schnittkreis_zeigen,
                             &Optionen::spiegelgerade_zeigen});
        for (int rolle = 0; rolle < anzahl_rollen; ++rolle) {
            std::array<double, 9> werte{};
            // Values that `setze` rejects are drawn again, so each role ends up filled with input
            // it accepts.
            do {
                std::ranges::generate(werte, [&] {
                    return eins_von({0.0, 0.0, 1.0, -1.0, 2.5, 0.1, 7.0, 1e-15, 1e15, -1e15});
                });
            } while (!setze(z.objekte, static_cast<Rolle>(rolle), werte));
        }
        z.ansicht.einheiten = {einheiten(), einheiten(), einheiten()};
        z.ansicht.drehwinkel = {winkel(), winkel(), winkel()};
        z.ansicht.ursprung = {ort(), ort()};
        const Drawing drawing = figur(z, side);
        // Dots and stroke points count together; the bound fails if huge coordinates or 32767
        // units make the drawing grow with them.
        std::size_t groesse = drawing.dots().size();
        for (const auto& stroke : drawing.strokes()) {
            groesse += stroke.points.size();
            ASSERT_TRUE(std::ranges::all_of(stroke.points, [&](Pixel p) { return drawing.contains(p); }))
                << i;
        }
        ASSERT_LT(groesse, 3000U) << i;
    }
}

}  // namespace
}  // namespace lumarith
