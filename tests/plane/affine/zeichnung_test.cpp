#include "plane/affine/zeichnung.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "display/text.h"
#include "plane/affine/eingabe.h"
#include "plane/affine/klassifikation.h"
#include "support/strokes.h"

namespace lumarith::affin {
namespace {

using testing::HasSubstr;

constexpr int side = 800;

/// A drawing of 40 units across, read back in the units of the plane.
class Bild {
public:
    explicit Bild(const AffZustand& aff) : drawing_(zeichnung(aff, ohne_gitter(), side)) {}

    std::string namen() const {
        std::string alle;
        for (const Drawing::Label& label : drawing_.labels()) {
            alle += label.text + ',';
        }
        return alle.substr(std::string("x,y,").size());
    }

    /// Is one straight piece drawn through both points?
    bool verbindet(TPunkt2 p, TPunkt2 q) const {
        return zaehle([&](const Drawing::Stroke& s) {
                   return std::adjacent_find(s.points.begin(), s.points.end(), [&](Pixel a, Pixel b) {
                              return liegt_auf(p, a, b) && liegt_auf(q, a, b);
                          }) != s.points.end();
               }) > 0;
    }

    bool geht_durch(Farbe farbe, const std::vector<TPunkt2>& punkte) const {
        return ein_strich_durch(drawing_, {ohne_gitter().ansicht, side}, farbe, punkte);
    }

    /// The colour that is painted last at the point.
    std::optional<Farbe> oben(TPunkt2 p) const {
        std::optional<Farbe> farbe;
        for (const Drawing::Stroke& s : drawing_.strokes()) {
            farbe = lumarith::geht_durch(s, Massstab(ohne_gitter().ansicht, side).transform2(p)) ? s.pen.farbe
                                                                                                 : farbe;
        }
        return farbe;
    }

    /// Where the marker with that name lies.
    TPunkt2 ort(const std::string& name) const {
        const auto caption = std::ranges::find(drawing_.captions(), name, &Drawing::Caption::text);
        return in_ebene(drawing_.captions().at(caption - drawing_.captions().begin()).at);
    }

    bool markiert(TPunkt2 p) const {
        return std::any_of(drawing_.markers().begin(), drawing_.markers().end(),
                           [&](const Drawing::Spot& spot) { return abstand2(in_ebene(spot.at), p) < 1e-6; });
    }

    /// The helper lines that pass through `p` and do not run along `richtung`.
    int querlinien(TPunkt2 p, TPunkt2 richtung) const {
        return zaehle([&](const Drawing::Stroke& s) {
            const TPunkt2 weg = in_ebene(s.points[1]) - in_ebene(s.points[0]);
            return s.pen.farbe == Farbe::quader && liegt_auf(p, s.points[0], s.points[1]) &&
                   std::abs(kreuz(weg, richtung)) > 0.1 * laenge(weg) * laenge(richtung);
        });
    }

    int kurven() const {
        return zaehle([](const Drawing::Stroke& s) { return s.points.size() > 8; });
    }
    int striche(Farbe farbe) const {
        return zaehle([&](const Drawing::Stroke& s) { return s.pen.farbe == farbe; });
    }
    int striche() const { return static_cast<int>(drawing_.strokes().size()); }
    int marken() const { return static_cast<int>(drawing_.markers().size()); }

private:
    static Zustand ohne_gitter() {
        Zustand zustand;
        zustand.optionen.koord_gitter_zeigen = false;
        zustand.ansicht.einheiten = {20, 20, 20};
        return zustand;
    }
    static TPunkt2 in_ebene(Pixel at) { return {at.x / 20 - 20, 20 - at.y / 20}; }
    static bool liegt_auf(TPunkt2 p, Pixel a, Pixel b) {
        return abstand2(in_ebene(a), p) + abstand2(p, in_ebene(b)) - abstand2(in_ebene(a), in_ebene(b)) <
               1e-7;
    }
    int zaehle(const auto& bedingung) const {
        return static_cast<int>(
            std::count_if(drawing_.strokes().begin(), drawing_.strokes().end(), bedingung));
    }

    Drawing drawing_;
};

/// The preset in oblique axes about (1, -1), with the constructions on.
AffZustand schief(AbbName name) {
    const Abbildung basis{1, 0.25, 0.5, 1, 1, -1};
    const Abbildung vorlage = vorlagen()[static_cast<std::size_t>(name)].abb;
    AffZustand aff;
    aff.setze_abbildung(1, verkette(verkette(basis, vorlage), invertiere_abb(basis).value()));
    aff.optionen.konstruktion_ein = true;
    return aff;
}

TEST(AffinZeichnung, EachKindNamesTheStepsOfItsConstructions) {
    using enum AbbName;
    const struct {
        AbbName name;
        std::string vorab, punkt, vorschau, dreieck, kreis;
    } faelle[] = {
        {AbbName::verschiebung, " v1,", "", "", "", ""},
        {zentr_streck, " F,", "", "", "", ""},
        {punktspiegelung, " F,", "M,", "", "", ""},
        {AbbName::parallelstreckung, " v1, v2,", "", "", "F,Q`,", "M, S1, S2,"},
        {schraegspiegelung, " v1, v2,", "", "", "P, Q,P`, Q`, F,", "M, S1, S2,"},
        {euler, " F, v1, v2,", "P°,", "A°,B°,C°,", "", "M`,"},
        {streckspiegelung, " F, v1, v2,", "P°,", "A°,B°,C°,", "", "M`,"},
        {schubparallelstreckung, " v1, v2,", "P°,", "A°,B°,C°,", "F,Q`,", "M`,M, S1, S2,"},
        {schubspiegelung, " v1, v2,", "P°,", "A°,B°,C°,", "P, Q,P`, Q`, F,", "M`,M, S1, S2,"},
        {scherung, " v1,", "", "", "", "M, S1, S2,"},
        {scherstreckung, " F, v1,", "P°,", "", "A°,B°,C°,", "M`,"},
        {schubscherung, " v1,", "P°,", "A°,B°,C°,", "", "M`,M, S1, S2,"},
        {drehung, " F,", "", "", "", ""},
        {drehstreckung, " F,", "", "", "A°,B°,C°,", "M`,"},
    };
    for (const auto& [name, vorab, punkt, vorschau, dreieck, kreis] : faelle) {
        SCOPED_TRACE(static_cast<int>(name));
        AffZustand aff = schief(name);
        aff.punkt = {3, 2};
        aff.punkt_abbilden = true;
        EXPECT_THAT(Bild(aff).namen(), testing::StartsWith(vorab + "A,A`," + punkt));
        aff = schief(name);
        aff.dreieck = Dreieck{{{3, 2}, {-2, 3}, {1, 4}}};
        EXPECT_EQ(Bild(aff).namen(), vorab + vorschau + "A,B,C,A`,B`,C`," + dreieck);
        aff = schief(name);
        aff.kreis = TKreis2{{3, 2}, 1};
        EXPECT_THAT(Bild(aff).namen(), testing::StartsWith(vorab + "M,M`," + kreis));
    }
}

// Without the option a point and a circle show themselves and their images alone (a circle and an ellipse are
// a stroke each), and a triangle the preview of its kind, of which only those in two steps have the
// intermediate triangle. A kind that stretches first has no preview: its first step is its construction.
TEST(AffinZeichnung, WithoutTheOptionNoConstructionIsDrawn) {
    using enum AbbName;
    for (std::size_t i = 0; i < vorlagen().size(); ++i) {
        const auto name = static_cast<AbbName>(i);
        SCOPED_TRACE(static_cast<int>(name));
        AffZustand aff = schief(name);
        aff.optionen.konstruktion_ein = false;
        const Bild ohne_objekt(aff);

        aff.punkt = {3, 2};
        aff.punkt_abbilden = true;
        const Bild punkt(aff);
        EXPECT_EQ(punkt.namen(), ohne_objekt.namen() + "A,A`,");
        EXPECT_EQ(punkt.striche(), ohne_objekt.striche());
        EXPECT_EQ(punkt.marken(), ohne_objekt.marken() + 2);

        aff.punkt_abbilden = false;
        aff.kreis = TKreis2{{3, 2}, 1};
        const Bild kreis(aff);
        EXPECT_EQ(kreis.namen(), ohne_objekt.namen() + "M,M`,");
        EXPECT_EQ(kreis.striche(), ohne_objekt.striche() + 2);
        EXPECT_EQ(kreis.marken(), ohne_objekt.marken() + 2);

        aff.kreis.reset();
        aff.dreieck = Dreieck{{{3, 2}, {-2, 3}, {1, 4}}};
        const bool zwei_schritte = name == schubscherung || name == streckspiegelung || name == euler ||
                                   name == schubparallelstreckung || name == schubspiegelung;
        EXPECT_EQ(Bild(aff).namen(),
                  ohne_objekt.namen() + (zwei_schritte ? "A°,B°,C°," : "") + "A,B,C,A`,B`,C`,");
    }
}

// Each construction draws what defines it: where a line and its image meet, the axis; the intermediate point
// of a map in two steps, where the first step takes the point; the circle about F through a point that turns.
TEST(AffinZeichnung, EachConstructionHasTheLinesAndPointsThatDefineIt) {
    using enum AbbName;
    using Paar = std::pair<TPunkt2, TPunkt2>;
    const Dreieck abc{{{1, 1}, {3, 2}, {2, 4}}};
    const TKreis2 kreis{{3, 2}, 1};
    const double w5 = std::sqrt(5.0);
    const double w8 = std::sqrt(8.0);
    // The diameter across the way of the centre to F(0/0), and that across the shift by (2, 1).
    const TPunkt2 quer = TPunkt2{2, -3} / std::sqrt(13.0);
    const TPunkt2 quer_schub = TPunkt2{-1, 2} / w5;
    struct Fall {
        AbbName name;
        Abbildung abb;
        std::optional<TPunkt2> punkt;
        std::optional<Dreieck> dreieck;
        std::optional<TKreis2> kreis;
        std::vector<Paar> linien;
        std::vector<std::pair<std::string, TPunkt2>> orte = {};
        std::vector<TPunkt2> kreis_durch = {};
        Farbe kreisfarbe = Farbe::quader;
    };
    const std::vector<Fall> faelle{
        // The axis is y = 0 for the shear, the reflections and the stretch along y. A line through P and its
        // image through P` meet on it.
        {scherung,
         {1, 0, 1, 1},
         TPunkt2{1, 2},
         {},
         {},
         {{{0, 0}, {1, 2}}, {{0, 0}, {3, 2}}, {{1, 2}, {3, 2}}}},
        {schraegspiegelung, {1, 0, 0, -1}, TPunkt2{1, 2}, {}, {}, {{{0, 0}, {1, 2}}, {{0, 0}, {1, -2}}}},
        {parallelstreckung, {1, 0, 0, 2}, TPunkt2{3, 2}, {}, {}, {{{1, 0}, {3, 2}}, {{1, 0}, {3, 4}}}},
        // PH goes to P`H`, and HH` passes through F.
        {zentr_streck,
         {2, 0, 0, 2},
         TPunkt2{1, 2},
         {},
         {},
         {{{1, 2}, {2, 3}}, {{2, 4}, {4, 6}}, {{0, 0}, {4, 6}}}},
        {punktspiegelung,
         {-1, 0, 0, -1},
         TPunkt2{1, 2},
         {},
         {},
         {{{1, 2}, {-1, -2}}},
         {},
         {{w5, 0}, {0, w5}, {-w5, 0}}},
        // The parallelogram of P, P`, H and H`.
        {AbbName::verschiebung,
         {1, 0, 0, 1, 2, 1},
         TPunkt2{1, 3},
         {},
         {},
         {{{1, 3}, {2, 4}}, {{3, 4}, {4, 5}}, {{2, 4}, {4, 5}}, {{1, 3}, {3, 4}}}},
        // First along v2 by k2, then along v1.
        {euler, {2, 0, 0, 3}, TPunkt2{1, 1}, {}, {}, {{{1, 1}, {2, 1}}, {{2, 1}, {2, 3}}}, {{"P°", {2, 1}}}},
        // First the stretch about F, then the reflection.
        {streckspiegelung,
         {2, 0, 0, -2},
         TPunkt2{1, 1},
         {},
         {},
         {{{0, 0}, {2, 2}}, {{2, 2}, {2, -2}}},
         {{"P°", {2, 2}}}},
        // First the shift, then the stretch along y about y = 1.
        {schubparallelstreckung,
         {1, 0, 0, 2, 2, 1},
         TPunkt2{1, 1},
         {},
         {},
         {{{1, 1}, {3, 2}}, {{3, 2}, {3, 3}}},
         {{"P°", {3, 2}}}},
        // First the linear reflection, whose axis y = 0 meets PP° and P°P°... in (0/0), then the shift.
        {schubspiegelung,
         {1, 0, 0, -1, 2, 1},
         TPunkt2{1, 2},
         {},
         {},
         {{{0, 0}, {1, 2}}, {{0, 0}, {1, -2}}, {{1, -2}, {3, -1}}},
         {{"P°", {1, -2}}}},
        {scherstreckung,
         {2, 0, 1, 2},
         TPunkt2{1, 1},
         {},
         {},
         {{{0, 0}, {2, 2}}, {{2, 2}, {3, 2}}},
         {{"P°", {2, 2}}}},
        {drehung,
         {0, 1, -1, 0},
         TPunkt2{1, 2},
         {},
         {},
         {{{0, 0}, {1, 2}}, {{0, 0}, {-2, 1}}},
         {},
         {{w5, 0}, {0, -w5}}},

        // AB meets the axis in F, and so does A`B`. The lines through the corners run along the stretch.
        {parallelstreckung,
         {1, 0, 0, 2},
         {},
         abc,
         {},
         {{{-1, 0}, {1, 1}},
          {{-1, 0}, {3, 2}},
          {{-1, 0}, {1, 2}},
          {{-1, 0}, {3, 4}},
          {{1, 1}, {1, 2}},
          {{3, 2}, {3, 4}},
          {{2, 4}, {2, 8}}},
         {{"F", {-1, 0}}}},
        {schraegspiegelung,
         {1, 0, 0, -1},
         {},
         abc,
         {},
         {{{-1, 0}, {1, 1}}, {{-1, 0}, {3, 2}}, {{-1, 0}, {1, -1}}, {{-1, 0}, {3, -2}}, {{1, 1}, {1, -1}}},
         {{" F", {-1, 0}}}},
        {scherung, {1, 0, 1, 1}, {}, abc, {}, {{{1, 1}, {2, 1}}, {{3, 2}, {5, 2}}, {{2, 4}, {6, 4}}}},
        {zentr_streck, {2, 0, 0, 2}, {}, abc, {}, {{{0, 0}, {2, 2}}, {{0, 0}, {6, 4}}, {{0, 0}, {4, 8}}}},
        {streckspiegelung,
         {2, 0, 0, -2},
         {},
         abc,
         {},
         {{{1, 1}, {2, 2}}, {{2, 2}, {2, -2}}, {{4, 8}, {4, -8}}}},
        {drehstreckung,
         {0, 2, -2, 0},
         {},
         abc,
         {},
         {{{1, 1}, {2, 2}}, {{0, 0}, {-2, 2}}},
         {{"A°", {2, 2}}},
         {{w8, 0}, {0, w8}, {-w8, 0}}},
        {AbbName::verschiebung, {1, 0, 0, 1, 2, 1}, {}, abc, {}, {{{1, 1}, {3, 2}}, {{2, 4}, {4, 5}}}},
        // The stretch as above, then the shift from its image to the image.
        {schubparallelstreckung,
         {1, 0, 0, 2, 2, 1},
         {},
         abc,
         {},
         {{{-1, 0}, {1, 2}}, {{1, 2}, {3, 3}}},
         {{"F", {-1, 0}}}},

        // The ends of the diameters along the stretch and across it go straight to their images.
        {parallelstreckung,
         {1, 0, 0, 2},
         {},
         {},
         kreis,
         {{{3, 3}, {3, 6}}, {{3, 1}, {3, 2}}, {{4, 2}, {4, 4}}}},
        // The way of the centre passes through F, and so do those of the ends of the diameter across it.
        {zentr_streck,
         {2, 0, 0, 2},
         {},
         {},
         kreis,
         {{{0, 0}, {3, 2}},
          {{0, 0}, kreis.m + quer},
          {{0, 0}, kreis.m - quer},
          {{6, 4}, TPunkt2{6, 4} + quer}}},
        {AbbName::verschiebung,
         {1, 0, 0, 1, 2, 1},
         {},
         {},
         kreis,
         {{{3, 2}, {5, 3}}, {kreis.m + quer_schub, kreis.m + quer_schub + TPunkt2{2, 1}}}},
        // First along v1 by k1 = 3, then along v2 by 2.
        {euler,
         {2, 0, 0, 3},
         {},
         {},
         kreis,
         {{{3, 3}, {3, 9}}, {{3, 9}, {6, 9}}, {{4, 2}, {4, 6}}, {{4, 6}, {8, 6}}}},
        // The central stretch by 2, then the quarter turn on the circle through the stretched centre.
        {drehstreckung,
         {0, 2, -2, 0},
         {},
         {},
         kreis,
         {{{0, 0}, {8, 4}}, {{0, 0}, {6, 6}}},
         {},
         {{6, 4}, {-6, -4}, {-4, 6}},
         Farbe::konstr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(static_cast<int>(f.name)) + (f.punkt     ? " point"
                                                                 : f.dreieck ? " triangle"
                                                                             : " circle"));
        AffZustand aff;
        aff.setze_abbildung(1, f.abb);
        ASSERT_EQ(klassifiziere(f.abb).name, f.name);
        aff.optionen.konstruktion_ein = true;
        aff.punkt = f.punkt.value_or(TPunkt2{});
        aff.punkt_abbilden = f.punkt.has_value();
        aff.dreieck = f.dreieck;
        aff.kreis = f.kreis;
        const Bild bild(aff);
        for (const auto& [p, q] : f.linien) {
            EXPECT_TRUE(bild.verbindet(p, q)) << punkt_text(p).str() << " " << punkt_text(q).str();
        }
        for (const auto& [name, ort] : f.orte) {
            EXPECT_LT(abstand2(bild.ort(name), ort), 1e-6) << name;
        }
        if (!f.kreis_durch.empty()) {
            EXPECT_TRUE(bild.geht_durch(f.kreisfarbe, f.kreis_durch));
        }
    }
}

TEST(AffinZeichnung, TheEulerTriangleGoesFirstAlongTheSecondEigenvector) {
    AffZustand aff = schief(AbbName::euler);
    aff.setze_abbildung(1, {2, 0, 0, 3});
    aff.dreieck = Dreieck{{{1, 1}, {3, 2}, {2, 4}}};
    const Bild bild(aff);
    EXPECT_TRUE(bild.markiert({2, 1}));
    EXPECT_FALSE(bild.markiert({1, 3}));
    EXPECT_TRUE(bild.verbindet({-20, 1}, {2, 1}));
    EXPECT_TRUE(bild.verbindet({2, -20}, {2, 3}));
}

TEST(AffinZeichnung, TheShearAfterAShiftHasItsAxisThroughT) {
    AffZustand aff = schief(AbbName::schubscherung);
    aff.setze_abbildung(1, {1, 0, 1, 1, 2, 1});
    aff.punkt = {1, 3};
    aff.punkt_abbilden = true;
    EXPECT_TRUE(Bild(aff).verbindet({2, 1}, {3, 4}));
    EXPECT_TRUE(Bild(aff).verbindet({2, 1}, {6, 4}));
}

TEST(AffinZeichnung, TheTriangleIsShiftedBeforeItIsSheared) {
    AffZustand aff = schief(AbbName::schubscherung);
    aff.setze_abbildung(1, {1, 0, 1, 1, 2, 1});
    aff.dreieck = Dreieck{{{1, 3}, {4, 5}, {2, 8}}};
    const Bild bild(aff);
    EXPECT_TRUE(bild.markiert({3, 4}));
    EXPECT_TRUE(bild.verbindet({-20, 4}, {6, 4}));
    EXPECT_FALSE(bild.verbindet({4, 3}, {6, 4}));
}

TEST(AffinZeichnung, CirclesAboutFAreDrawnOnlyWhereAnglesAreKept) {
    for (const auto& [abb, kurven] : std::initializer_list<std::pair<Abbildung, int>>{
             {{0, 1, -1, 0}, 2 + 2}, {{1, 1, -1, 0}, 2}, {{0, 2, -2, 0}, 3 + 4}, {{2, 2, -2, 0}, 3}}) {
        AffZustand aff = schief(AbbName::drehung);
        aff.setze_abbildung(1, abb);
        aff.punkt = {1, 2};
        aff.punkt_abbilden = true;
        aff.dreieck = Dreieck{{{1, 1}, {3, 2}, {2, 4}}};
        aff.kreis = TKreis2{{-2, 0}, 1};
        EXPECT_EQ(Bild(aff).kurven(), kurven);
    }
}

TEST(AffinZeichnung, ConstructionsSurviveAnObjectOnTheAxis) {
    // The axis is x = 0, and points move along (1, 1).
    AffZustand aff = schief(AbbName::parallelstreckung);
    aff.setze_abbildung(1, {2, 1, 0, 1});
    aff.dreieck = Dreieck{{{0, 1}, {3, 2}, {2, 5}}};
    EXPECT_TRUE(Bild(aff).verbindet({-7, -8}, {3, 2}));

    // AB points along the stretch: F1 is (0, 3), and F2 twice as far from where AB meets the axis.
    aff.dreieck = Dreieck{{{1, 2}, {3, 4}, {2, 7}}};
    EXPECT_THAT(Bild(aff).namen(), HasSubstr("F1,F2,"));
    EXPECT_TRUE(Bild(aff).verbindet({0, 5}, {6, 7}));

    aff.dreieck.reset();
    aff.kreis = TKreis2{{0, 2}, 1};
    const auto [r1, r2] = invariantes_rechtwinkel_paar(aff.abbildung(1));
    EXPECT_TRUE(Bild(aff).markiert(durchmesser(*aff.kreis, r1).front()));
    EXPECT_EQ(Bild(aff).namen(), " v1, v2,M,M`,");
}

TEST(AffinZeichnung, HelperCirclesPassThroughThePointsThatDefineThem) {
    // M(1/2) goes to M`(3/2), so the Thales circle has the centre (2/0) on the axis and the radius √5.
    AffZustand aff = schief(AbbName::scherung);
    aff.setze_abbildung(1, {1, 0, 1, 1});
    aff.kreis = TKreis2{{1, 2}, 1};
    const TPunkt2 s1{2 + std::sqrt(5.0), 0};
    const TPunkt2 s2{2 - std::sqrt(5.0), 0};
    EXPECT_TRUE(Bild(aff).geht_durch(Farbe::konstr, {{1, 2}, {3, 2}, s1, s2}));
    for (const TPunkt2 s : {s1, s2}) {
        EXPECT_TRUE(Bild(aff).markiert(s) && Bild(aff).verbindet({1, 2}, s) &&
                    Bild(aff).verbindet({3, 2}, s));
    }

    // A quarter turn and a half turn about F(1/1).
    aff.kreis.reset();
    aff.punkt = {4, 2};
    aff.punkt_abbilden = true;
    for (const Abbildung& abb : {Abbildung{0, 1, -1, 0, 2, 0}, {-1, 0, 0, -1, 2, 2}}) {
        aff.setze_abbildung(1, abb);
        EXPECT_TRUE(Bild(aff).geht_durch(Farbe::quader, {{4, 2}, {0, 4}, {-2, 0}}));
    }
}

TEST(AffinZeichnung, TheParallelsOfAStretchLieOnTopOfTheSides) {
    AffZustand aff = schief(AbbName::zentr_streck);
    aff.setze_abbildung(1, {2, 0, 0, 2});
    aff.dreieck = Dreieck{{{1, 1}, {5, 2}, {2, 4}}};
    EXPECT_EQ(Bild(aff).oben({4, 1.75}), Farbe::konstr);
    EXPECT_EQ(Bild(aff).oben({8, 3.5}), Farbe::konstr);
}

TEST(AffinZeichnung, NoHelperPointLiesOnTheLineThatItIsToLeave) {
    // For each map the usual helper point lies on the way of P, which would leave that one line.
    for (const auto& [abb, p] :
         std::initializer_list<std::pair<Abbildung, TPunkt2>>{{{1, 0, 0, 1, 1, 1}, {2, 4}},
                                                              {{2, 0, 0, 2}, {3, 3}},
                                                              {{1, 0, 0, 2}, {1, 3}},
                                                              {{1, 0, 0, -1}, {0, 3}}}) {
        AffZustand aff = schief(AbbName::verschiebung);
        aff.setze_abbildung(1, abb);
        aff.punkt = p;
        aff.punkt_abbilden = true;
        const Bild bild(aff);
        for (const TPunkt2 ende : {p, abb(p)}) {
            EXPECT_GE(bild.querlinien(ende, abb(p) - p), 1) << p.x << ' ' << p.y;
        }
    }

    AffZustand aff = schief(AbbName::zentr_streck);
    aff.setze_abbildung(1, {2, 0, 0, 2});
    aff.dreieck = Dreieck{{{1, 0}, {4, 0}, {2, 3}}};
    const Bild bild(aff);
    const TPunkt2 h1 = bild.ort("H1");
    EXPECT_GT(std::abs(h1.y), 0.5);
    EXPECT_TRUE(bild.verbindet({1, 0}, h1) && bild.verbindet(h1, {4, 0}));
    EXPECT_TRUE(bild.verbindet({2, 0}, 2 * h1) && bild.verbindet(2 * h1, {8, 0}));

    // Points move along (1, 1), and AB meets the axis y = 0 one unit to the right of A.
    aff.setze_abbildung(1, {1, 0, 1, 2});
    aff.dreieck = Dreieck{{{1, -1}, {5, 3}, {0, 4}}};
    EXPECT_GT(abstand2(Bild(aff).ort("F1"), {2, 0}), 0.5);
    EXPECT_TRUE(Bild(aff).verbindet(Bild(aff).ort("F2"), {8, 6}));
}

TEST(AffinZeichnung, PencilsHaveElevenLinesToADirection) {
    using enum AbbName;
    for (const auto& [name, linien] :
         std::initializer_list<std::pair<AbbName, int>>{{AbbName::verschiebung, 11},
                                                        {schubscherung, 11},
                                                        {scherstreckung, 0},
                                                        {euler, 22},
                                                        {zentr_streck, 0}}) {
        AffZustand aff = schief(name);
        EXPECT_EQ(Bild(aff).striche(Farbe::quader), 0);
        aff.optionen.geraden_bueschel_zeigen = true;
        EXPECT_EQ(Bild(aff).striche(Farbe::quader), linien);
    }
}

TEST(AffinZeichnung, ASingularMapHasImagesButNoConstructionAndNoPreimage) {
    AffZustand aff = schief(AbbName::euler);
    aff.setze_abbildung(1, {1, 0, 0, 0});
    aff.dreieck = Dreieck{{{1, 1}, {3, 2}, {2, 4}}};
    aff.bild_punkt = TPunkt2{-4, 4};
    EXPECT_EQ(Bild(aff).namen(), "A,B,C,A`,B`,C`,A`,");
    aff.keine_abbildung();
    EXPECT_EQ(Bild(aff).namen(), "");
}

}  // namespace
}  // namespace lumarith::affin
