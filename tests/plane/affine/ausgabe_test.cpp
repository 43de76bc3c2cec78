#include "plane/affine/ausgabe.h"

#include <algorithm>
#include <deque>
#include <numbers>
#include <random>
#include <sstream>

#include <gmock/gmock.h>

#include "core/charset.h"
#include "core/zahltext.h"
#include "plane/affine/eingabe.h"
#include "plane/affine/hilfsmittel.h"
#include "plane/affine/klick.h"
#include "plane/affine/zeichnung.h"

namespace lumarith::affin {
namespace {

using testing::HasSubstr;
using testing::Not;

AffZustand mit(const Abbildung& abb) {
    AffZustand aff;
    aff.setze_abbildung(1, abb);
    return aff;
}

void zeige_alles(AffZustand& aff) {
    aff.punkt = {1, 2};
    aff.punkt_abbilden = aff.kreis_m_p_abbilden = true;
    aff.dreieck = Dreieck{{{0, 0}, {2, 0}, {-1, 1}}};
    aff.gerade = TGeradeXyd{1, -2, 4};
    aff.kreis = TKreis2{{1, 0}, 2};
    aff.bild_punkt = TPunkt2{4, 5};
    aff.optionen = {true, true, true, true, true, true, true, true};
}

/// x' = x + 2, y' = 2y + 1, with everything shown.
AffZustand beispiel() {
    AffZustand aff;
    aff.setze_vorgabe({Vorgabe::Art::drei_paare, {{{{0, 0}, {2, 1}, {1, 0}, {3, 1}, {0, 1}, {2, 3}}}}});
    zeige_alles(aff);
    return aff;
}

TEST(AffinAusgabe, TheWholePage) {
    EXPECT_EQ(ergebnisse({}).str(), "Auswertung:\n");
    EXPECT_EQ(ergebnisse(beispiel()).str(), R"(Auswertung:
Geg: 3 Punkte/BildPunkte
P1(0/0) --> P1`(2/1)
P2(1/0) --> P2`(3/1)
P3(0/1) --> P3`(2/3)
Geg: SCHUBPARALLELSTRECKUNG:
Abbildungsgleichung:
   |1 0|     |2|
x`=|   |*x + | |
   |0 2|     |1|
Es ex. kein Fixpunkt !
--------------------------------------------------
Zwei EWe: k1=2
          k2=1
2 Fixrichtungen !
Fixgerade: 1y = -1
------------------------------
Normalform der Abbildung:
    |2 0|     |1|
x`= |   |*x + | |
    |0 1|     |2|
Ursprung: O`(0/0)
Neue Koordinatenachsen:
  | 0|
x=
  | 1|
  | 1|
y=
  | 0|
------------------------------
       | 0|
EV: v1=
       | 1|
       | 1|
EV: v2=
       | 0|
--------------------------------------------------
A(1/2) --> A`(3/5)
Dreieck und Bilddreieck:
A(0/0) --> A`(2/1)
B(2/0) --> B`(4/1)
C(-1/1) --> C`(1/3)
Dreieckswinkel:
 <a = 135
 <ß = 18.435
 <g = 26.565
Dreiecksdaten:
Fläche:A =1
BildFl:A`=2
------------------------------
g : 1·x-2·y = 4
    y = 0.5·x + (-2)
g`: -2·x+2·y = -10
    y = 1·x + (-5)
------------------------------
Kreis:
 M(1/0) --> M`(3/1)
 P(1/2) --> P`(3/5)
 r = 2
 
 Kreisfläche: A = 12.566
 BildKreisfl: A`= 25.133
------------------------------
A`(4/5) <-- A(2/2)
Inverse Abbildungsgln.:
          |1   0|     |  -2|
a(-1): x`=|     |*x + |    |
          |0 0.5|     |-0.5|
------------------------------
Invariantes
Rechtwinkelpaar:
   | 1|
r1=
   | 0|
   | 0|
r2=
   | 1|
Bildvektoren:
    | 1|
r1`=
    | 0|
    | 0|
r2`=
    | 2|
------------------------------
)");
}

TEST(AffinAusgabe, TheWholeReport) {
    EXPECT_EQ(save_aff_daten({}).str(), "");
    AffZustand aff = mit({-1, 1, -1, -1, 2, -1});
    zeige_alles(aff);
    aff.optionen.rechtwinkel_paar_zeigen = false;
    EXPECT_EQ(save_aff_daten(aff).str(), R"(Geg:
Abbildungsgleichung:
   |-1 -1|     | 2|
x`=|     |·x + |  |
   | 1 -1|     |-1|
Es existiert ein Fixpunkt F(1/0)
--------------------------------------------------
Es gibt keinen Eeigenwert, keine FixRichtung !
D r e h s t r e c k u n g:
keine Fixgeraden!
Streckfaktor = 1.414
Drehwinkel   = 135
--------------------------------------------------
--------------------------------------------------
Normalform der Abbildung:
    |-1 -1|     |0|
x`= |     |·x + | |
    | 1 -1|     |0|
Urspr: (1/0)
Neue Koordinatenachsen:
   | 1|
x=
   | 0|
 
   | 0|
y=
   | 1|
 
Streckfaktor=1.414
Drehwinkel  =135
--------------------------------------------------
--------------------------------------------------
A(1/2) --> A`(-1/-2)
Dreieck und Bilddreieck:
A(0/0) --> A`(2/-1)
B(2/0) --> B`(0/1)
C(-1/1) --> C`(2/-3)
 
Dreieckswinkel:
 <a = 135
 <ß = 18.435
 <g = 26.565
 
Dreiecksdaten:
Fläche:A =1
BildFl:A`=2
--------------------------------------------------
g :1·x-2·y = 4
g`:-1·x-3·y = -7
--------------------------------------------------
Kreis:
 M(1/0) --> M`(1/0)
 r = 2
 
 Kreisfläche: A = 12.566
 BildKreisfl: A`= 25.133
--------------------------------------------------
A`(4/5)  <-- A(2/-4)
Inverse Abbildungsgleichung:
          |-0.5  0.5|     |1.5|
a(-1): x`=|         |·x + |   |
          |-0.5 -0.5|     |0.5|
--------------------------------------------------
)");
}

TEST(AffinAusgabe, EachKindIsWordedInBothPlaces) {
    const struct {
        Abbildung abb;
        const char* fenster;
        const char* datei;
    } faelle[] = {
        {{3, 1, 1, 3, -3, -3},
         "Fixgeraden:\n1x - 1y = 0\n-1x - 1y = -2\n       | 1|\nEV: v1=\n       | 1|\n       | 1|\nEV: v2=\n "
         "      |-1|",
         "F(1/1)"},
        {{3, 0, 0, 2, 2, -3}, "Fixgeraden:\n -1y = -3\n1x = -1\n", "F(-1/3)\nund eine Fixgerade:\n---"},
        {{1, 0, 0, -1, 2, 1}, "Fixgerade: -2y = -1\n", "S c h u b s p i e g e l u n g:\n-2y = -1\n"},
        {{0, 1, 1, 0, 1, 0}, "Fixgerade: -2x +2y = -1\n", "Kein Fixpunkt !"},
        {{1, 0, 0, 1.0001, 1, 1}, "Fixgerade: 1y = -10000", "Zwei Fixrichtungen !"},
        {{1, 0, 1, 1}, "v1=\n               | 0|\nFixgerade: y = 0\n", "S c h e r u n g:\ny = 0\n"},
        {{2, 1, 0, 2}, "Geg: SCHERSTRECKUNG:", "S c h e r s t r e c k u n g\nx = 0\n"},
        {{-1, 0, 0, -1},
         "Es ex. ein EW:\nJede Richtung ist fix !\nEigenwert:  k1=-1\n",
         "P u n k t s p i e g e l u n g:\nJede Gerade durch F ist Fixgerade !\nEin Egenwert;  bel. "
         "Fixrichtung !"},
        {{1, 0, 0, 1, -12.5, 1},
         "       |-12.5|\nEV: v1=\n       |  1  |\nAlle Geraden in Richtung von v1\nsind Fixgeraden !\n",
         "alle in Richtung von v1\nEigenwert:  k1=1\n"},
        {{1, 0, 0, 1}, "Jeder Pkt ist Fixpunkt !\nEigenwert:  k1=1\n", "==> Identität\nI d e n t i t ä t:\n"},
        // Singular: no name, and the line that collapses is no fixed line.
        {{2, 0, 0, 0}, "Geg:\nAbbildungsgleichung:", "k2=0\ny = 0\n---"},
    };
    for (const auto& [abb, fenster, datei] : faelle) {
        EXPECT_THAT(ergebnisse(mit(abb)).str(), HasSubstr(fenster));
        EXPECT_THAT(save_aff_daten(mit(abb)).str(), HasSubstr(datei));
    }
}

// A rotation and a reflection typed with as many decimals as a field holds are what they stand for. Typed
// with fewer, they are not, and then the numbers beside the name show why.
/// Every text of `fenster` stands on the page of `aff`, and every one of `datei` in its report.
void expect_texte(const AffZustand& aff, const std::vector<std::string>& fenster,
                  const std::vector<std::string>& datei) {
    const std::string seite = ergebnisse(aff).str();
    const std::string bericht = save_aff_daten(aff).str();
    for (const std::string& text : fenster) {
        EXPECT_THAT(seite, HasSubstr(text));
    }
    for (const std::string& text : datei) {
        EXPECT_THAT(bericht, HasSubstr(text));
    }
}

TEST(AffinAusgabe, TypedNumbersGiveTheNameThatTheNumbersBesideItSay) {
    const struct {
        Abbildung abb;
        std::vector<std::string> fenster, datei;
    } faelle[] = {
        {{0.5, 0.8660254, -0.8660254, 0.5},
         {"Geg: D R E H U N G:", "F(0/0)", "Streckfaktor = 1\n", "Drehwinkel   = 60.\n"},
         {"D r e h u n g:", "Streckfaktor = 1\n"}},
        {{0.8660254, 0.5, -0.5, 0.8660254, 1, 2},
         {"Geg: D R E H U N G:", "F(-3.232/2.866)", "Streckfaktor = 1\n", "Drehwinkel   = 30.\n"},
         {"D r e h u n g:", "F(-3.232/2.866)", "Streckfaktor = 1\n"}},
        {{0.5, 0.8660254, 0.8660254, -0.5},
         {"Es ex. eine Fixpunktgerade:", "Geg: SCHRÄGSPIEGELUNG:", "k1=1\n", "k2=-1\n",
          "Fixgerade: 0.577x - 1y = 0\n"},
         {"Es existiert eine Fixpunktgerade:", "S c h r ä g s p i e g e l u n g:", "k1=1\n", "k2=-1\n"}},
        {{1.00000001, 0, 0, 3}, {"Geg: PARALLELSTRECKUNG:", "k1=3\n", "k2=1\n"}, {"k2=1\n"}},
        // An eigenvalue that differs from 1 in the fifth decimal is no longer 1, nor is a small one 0.
        {{1.00001, 0, 0, 3}, {"Geg: EULER-AFFINITÄT !", "k1=3\n", "k2=1.00001\n"}, {"k2=1.00001\n"}},
        {{0.00001, 0, 0, 0.00001},
         {"Geg: ZENTRISCHE STRECKUNG:", "k1=0.00001\n"},
         {"Z e n t r i s c h e  S t r e c k u n g:", "k1=0.00001\n"}},
        {{0.5, 0.866, -0.866, 0.5},
         {"Geg: DREHSTRECKUNG:", "Streckfaktor = 0.99998\n"},
         {"D r e h s t r e c k u n g:", "Streckfaktor = 0.99998\n"}},
        {{0.5, 0.866, 0.866, -0.5},
         {"Es ex. ein Fixpunkt F(0/0)", "Geg: STRECKSPIEGELUNG !", "k1=0.99998\n", "k2=-0.99998\n"},
         {"A f f i n e  S t r e c k s p i e g e l u n g !", "k1=0.99998\n", "k2=-0.99998\n"}},
        // Two eigenvalues that differ do not look alike, nor opposite.
        {{2, 0, 0, 2.00001}, {"Geg: EULER-AFFINITÄT !", "k1=2.00001\n", "k2=2\n"}, {"k1=2.00001\n"}},
        {{2, 0, 0, -1.99999}, {"Geg: EULER-AFFINITÄT !", "k1=2\n", "k2=-1.99999\n"}, {"k2=-1.99999\n"}},
        {{-0.99999, 0, 0, -0.99999}, {"Geg: ZENTRISCHE STRECKUNG:", "k1=-0.99999\n"}, {"k1=-0.99999\n"}},
        {{1.00001, 0, 1, 1.00001}, {"Geg: SCHERSTRECKUNG:", "k = 1.00001\n"}, {"k = 1.00001\n"}},
    };
    for (const auto& [abb, fenster, datei] : faelle) {
        SCOPED_TRACE(fenster.front());
        expect_texte(mit(abb), fenster, datei);
    }
}

/// What follows `marke` on its line, or nothing if there is no such line.
std::optional<std::string> nach(const std::string& text, const std::string& marke) {
    const std::size_t anfang = text.find(marke);
    if (anfang == std::string::npos) {
        return std::nullopt;
    }
    const std::size_t wert = anfang + marke.size();
    return text.substr(wert, text.find('\n', wert) - wert);
}

TEST(AffinAusgabe, RotationsAndReflectionsTypedWithAnyDecimalsAgreeWithTheirNumbers) {
    for (int stellen = 3; stellen <= 8; ++stellen) {
        for (int grad = 1; grad < 360; ++grad) {
            SCOPED_TRACE(std::to_string(grad) + "° with " + std::to_string(stellen) + " decimals");
            const double c = gerundet(std::cos(grad * std::numbers::pi / 180), stellen);
            const double s = gerundet(std::sin(grad * std::numbers::pi / 180), stellen);
            for (const bool bericht : {false, true}) {
                const auto text = [&](const Abbildung& abb) {
                    return bericht ? save_aff_daten(mit(abb)).str() : ergebnisse(mit(abb)).str();
                };
                const std::string drehung = text({c, s, -s, c, 1, 2});
                const std::string faktor = nach(drehung, "Streckfaktor = ").value_or("");
                if (grad == 180) {
                    EXPECT_THAT(drehung,
                                HasSubstr(bericht ? "P u n k t s p i e g e l u n g:" : "PUNKTSPIEGELUNG:"));
                } else if (drehung.find(bericht ? "D r e h u n g:" : "D R E H U N G:") != std::string::npos) {
                    EXPECT_EQ(faktor, "1");
                } else {
                    EXPECT_THAT(drehung,
                                HasSubstr(bericht ? "D r e h s t r e c k u n g:" : "DREHSTRECKUNG:"));
                    EXPECT_NE(std::stod(faktor), 1) << faktor;
                }

                const std::string spiegelung = text({c, s, s, -c});
                const std::string k1 = nach(spiegelung, "k1=").value_or("");
                const std::string k2 = nach(spiegelung, "k2=").value_or("");
                if (spiegelung.find(bericht ? "S c h r ä g s p i e g e l u n g:" : "SCHRÄGSPIEGELUNG:") !=
                    std::string::npos) {
                    EXPECT_EQ(k1 + " " + k2, "1 -1");
                    EXPECT_THAT(spiegelung, HasSubstr("Fixpunktgerade:"));
                } else {
                    EXPECT_THAT(spiegelung, HasSubstr(bericht ? "S t r e c k s p i e g e l u n g !"
                                                              : "STRECKSPIEGELUNG !"));
                    EXPECT_NE(std::stod(k1), 1) << k1;
                    EXPECT_EQ("-" + k1, k2);
                    EXPECT_THAT(spiegelung, HasSubstr("Fixpunkt F(0/0)"));
                }
            }
        }
    }
}

/// A map with the point (2/1), a triangle of area 3 and the preimage of (4/5), with its normal form and
/// inverse.
AffZustand mit_allem(const Abbildung& abb) {
    AffZustand aff = mit(abb);
    aff.punkt = {2, 1};
    aff.punkt_abbilden = true;
    aff.dreieck = Dreieck{{{0, 0}, {3, 0}, {0, 2}}};
    aff.bild_punkt = TPunkt2{4, 5};
    aff.optionen.normal_form_zeigen = aff.optionen.inverse_abb_zeigen = true;
    return aff;
}

// Whether a determinant is 0 or 1, whether an eigenvalue is 1 or -1 and whether the shift can be undone is
// decided once, and name, eigenvalues, fixed set, image area, inverse and normal form all follow it.
TEST(AffinAusgabe, WhatTypedNumbersDecideIsShownAlikeEverywhere) {
    const struct {
        Abbildung abb;
        std::vector<std::string> fenster, datei;
    } faelle[] = {
        // x' = x + 3 leaves no point in place. Where y' depends on x no more than the tolerance allows, the
        // map
        // is a translation, else a shear with a shift.
        {{1, 1e-10, 0, 1, 3, -3},
         {"Geg: VERSCHIEBUNG:", "Es ex. kein Fixpunkt !"},
         {"P a r a l l e l v e r s c h i e b u n g:", "Kein Fixpunkt !"}},
        {{1, 0, 1e-8, 1, 3, -3}, {"Geg: VERSCHIEBUNG:", "Es ex. kein Fixpunkt !"}, {"Kein Fixpunkt !"}},
        {{1, 2e-8, 0, 1, 3, -3},
         {"Geg: SCHUBSCHERUNG:", "Es ex. kein Fixpunkt !"},
         {"S c h u b s c h e r u n g:", "Kein Fixpunkt !"}},
        {{1, 5e-8, 0, 1, 0.5, 2}, {"Geg: SCHUBSCHERUNG:", "Es ex. kein Fixpunkt !"}, {"Kein Fixpunkt !"}},
        // A shift along the axis that lies just outside the tolerance stays, with its digits.
        {{1, 0, 0, 2, 2e-8, 1},
         {"Geg: SCHUBPARALLELSTRECKUNG:",
          "|         1|\nx`= |   |*x + |          |\n    |0 1|     |0.00000002|"},
         {"|0 1|     |0.00000002|"}},
        // An eigenvalue 2e-8 from 1 is not 1, and the shift along the axis stays.
        {{1, 0, 0, 0.99999998, 2, 0},
         {"Geg: SCHUBPARALLELSTRECKUNG:", "k2=0.99999998\n", "Es ex. kein Fixpunkt !"},
         {"S c h u b p a r a l l e l s t r e c k u n g:"}},
        // The line lies where the decimals put it, not where the binary form of 1.00000002 does.
        {{1, 0, 0, 1.00000002, 0, 0.5},
         {"Geg: PARALLELSTRECKUNG:", "k1=1.00000002\n",
          "Es ex. eine Fixpunktgerade:", "Fixgerade:  -1y = 25000000\n"},
         {"P a r a l l e l s t r e c k u n g:", "Es existiert eine Fixpunktgerade:", " -1y = 25000000\n"}},
        {{1.00000002, 0, 0, 1, 2e-8, 0},
         {"Geg: PARALLELSTRECKUNG:", "Es ex. eine Fixpunktgerade:", "Fixgerade: 1x = -1\n"},
         {"Es existiert eine Fixpunktgerade:", "1x = -1\n"}},
        // Determinants of 1e-7 and 5e-8 are not 0, nor is the eigenvalue that is their fifth.
        {{1, 2, 2, 4.0000001},
         {"Geg: EULER-AFFINITÄT !", "k2=0.00000002\n", "a(-1): x`="},
         {"E u l e r  -  A f f i n i t ä t !", "a(-1): x`="}},
        {{1, 2, 2, 4.00000005}, {"Geg: EULER-AFFINITÄT !", "k2=0.00000001\n", "a(-1): x`="}, {"a(-1): x`="}},
        // One of 1e-9 is, and then nothing is shown that only a regular map has.
        {{1, 2, 2, 4.000000001},
         {"k2=0\n", "BildFl:A`=0\n", "A`(4/5) <-- \nInverse Abbildungsgln.:\n---"},
         {"k2=0\n", "BildFl:A`=0\n", "Inverse Abbildungsgleichung:\n---"}},
        {{0.00001, 0, 0, 0.00001}, {"Geg: ZENTRISCHE STRECKUNG:", "k1=0.00001\n"}, {"k1=0.00001\n"}},
        // An eigenvalue that is taken for -1, the second of two, keeps areas as -1 does.
        {{2, 0, 0, -0.999999995},
         {"Geg: EULER-AFFINITÄT !", "k1=2\n", "k2=-1\n", "BildFl:A`=6\n"},
         {"k2=-1\n", "BildFl:A`=6\n"}},
        {{1, 0, 0, -0.999999995},
         {"Geg: SCHRÄGSPIEGELUNG:", "k2=-1\n", "BildFl:A`=3\n"},
         {"S c h r ä g s p i e g e l u n g:", "BildFl:A`=3\n"}},
        // An entry 1e-8 from 1 or -1 lies within the tolerance, whichever way its binary form falls.
        {{0.99999999, 0, 0, -1.00000001},
         {"Geg: SCHRÄGSPIEGELUNG:", "k1=1\n", "k2=-1\n", "BildFl:A`=3\n"},
         {"S c h r ä g s p i e g e l u n g:"}},
        {{1e-5, 0, 2e-8, 1.00000001, -1, 1.0000001},
         {"Geg: SCHUBPARALLELSTRECKUNG:", "k1=1\n", "k2=0.00001\n", "Es ex. kein Fixpunkt !"},
         {"S c h u b p a r a l l e l s t r e c k u n g:"}},
        // Taken for the identity and for a point reflection, they map each point as those do.
        {{0.999999995, 0, 0, 1},
         {"Geg: IDENTITÄT:", "A(2/1) --> A`(2/1)\n", "BildFl:A`=3\n", "A`(4/5) <-- A(4/5)\n",
          "          |1 0|     |0|\na(-1): x`=|   |*x + | |\n"},
         {"I d e n t i t ä t:", "A(2/1) --> A`(2/1)"}},
        {{-0.999999995, 0, 0, -0.999999995, 1, 0},
         {"Geg: PUNKTSPIEGELUNG:", "Es ex. ein Fixpunkt F(0.5/0)", "A(2/1) --> A`(-1/-1)\n",
          "A`(4/5) <-- A(-3/-5)\n"},
         {"A(2/1) --> A`(-1/-1)"}},
        // A reflection in a line that the shift, typed across it, moves off the origin.
        {{0.5, 0.8660254, 0.8660254, -0.5, -0.5, 0.8660254},
         {"Geg: SCHRÄGSPIEGELUNG:", "Es ex. eine Fixpunktgerade:", "k2=-1\n"},
         {"S c h r ä g s p i e g e l u n g:"}},
        // A glide reflection typed with eight decimals: the shift runs along the axis, through the origin.
        {{-0.85304111, 0.52184371, 0.52184371, 0.85304111, 0.27107092, 0.96255938},
         {"Geg: SCHUBSPIEGELUNG:", "Fixgerade: -7.102x +2y = 0\n",
          "    |1  0|     |0.271|\nx`= |    |*x + |     |\n    |0 -1|     |    0|\n"},
         {"A f f i n e   S c h u b s p i e g e l u n g:", "-7.102x +2y = 0\n"}},
        // Its shift runs along the axis of the eigenvalue 1, as far as typed numbers tell, and so does the
        // line.
        {{1.25, -0.4330127, -0.4330127, 1.75, 0.8660254, 0.5},
         {"Geg: SCHUBPARALLELSTRECKUNG:", "Fixgerade: 0.577x +-1.y = 0\n",
          "    |2. 0|     |    0|\nx`= |    |*x + |     |\n    | 0 1|     |0.866|\n"},
         {"0.577x +-1.y = 0\n"}},
        // Far lines, inverses and eigenvalues show the digits that the decimals give, not those of their
        // binary
        // form.
        {{1, 0, 0, 1.00000002, 1, 0.5}, {"Fixgerade: 1y = -25000000\n"}, {"1y = -25000000\n"}},
        {{1.00000002, 0, 0, 1, 1, 1}, {"Fixgerade: 1x = -50000000\n"}, {"1x = -50000000\n"}},
        // A shear whose double eigenvalue 1.00000001 is taken for 1, and its mirror image: the line of fixed
        // points of x' = 0.99999999x + 1e-8y + 1, y' = -1e-8x + 1.00000001y + 1.
        {{1, -0.00000001, 0.00000001, 1.00000002, 1, 1},
         {"Geg: SCHERUNG:", "Fixgerade: 1x - 1y = 100000000\n"},
         {"1x - 1y = 100000000\n"}},
        {{1.00000002, 0.00000001, -0.00000001, 1, 1, 1},
         {"Geg: SCHERUNG:", "Fixgerade: 1x - 1y = -100000000\n"},
         {"1x - 1y = -100000000\n"}},
        {{1, 2, 2, 4.0000001},
         {"          | 40000001 -20000000|     |0|\na(-1): x`=|                   |*x + | |\n"
          "          |-20000000  10000000|     |0|\n"},
         {"| 40000001 -20000000|"}},
        {{10, 20, 5, 9.99999999, 1, 2},
         {"          |-99999999.9   50000000|     |-0.1|\n",
          "          |  200000000 -100000000|     |   0|\n"},
         {"|-99999999.9   50000000|"}},
        {{1.00000005, 0, 0, 1, 2, 0},
         {"k1=1.00000005\n", "Fixgerade: 1x = -40000000\n", "    |1.00000005 0|"},
         {"k1=1.00000005\n", "|1.00000005 0|"}},
        {{1, 0, 0.5, 1.00000002, 0, 0.5},
         {"Geg: SCHUBPARALLELSTRECKUNG:", "|1.00000002 0|     | 12500000|", "|         0 1|     |-12500000|"},
         {"| 12500000|"}},
        // A glide reflection by 1 degree, typed with seven decimals, and a map whose shift lies along its
        // axis within the tolerance.
        {{0.9998477, 0.0174524, 0.0174524, -0.9998477, 1.9999238, 0.0174531},
         {"Geg: SCHUBSPIEGELUNG:", "    |1  0|     |2.|\nx`= |    |*x + |  |\n    |0 -1|     | 0|\n"},
         {"|0 -1|     | 0|"}},
        {{2, 0.0000003, -0.00000001, 1, 0.00000002, 0}, {"Es ex. eine Fixpunktgerade:"}, {}},
        // The eigenvalue 1 that is shown, and the line of fixed points that it has.
        {{1.00000001, 0, 1, 1.00000001, 2, 0},
         {"Geg: SCHERUNG:", "Fixgerade:  -1y = 2\n", "A`(4/5) <-- A(-3/5)\n"},
         {"S c h e r u n g:"}},
        // Determinants of -1e-8 and 1e-8 are both 0.
        {{1, 1, 1, 0.99999999}, {"k2=0\n", "BildFl:A`=0\n", "Inverse Abbildungsgln.:\n---"}, {"k2=0\n"}},
        {{1, 1, 1, 1.00000001}, {"k2=0\n", "BildFl:A`=0\n", "Inverse Abbildungsgln.:\n---"}, {"k2=0\n"}},
        {{0.6, 0.3, 2.00000003, 1}, {"k2=0\n", "Inverse Abbildungsgln.:\n---"}, {"k2=0\n"}},
        // So is one of -1e-8 from entries of 0.5, whose products are smaller than 1, and its mirror image.
        {{0.5, 0.5, 0.50000002, 0.5, 1, 2},
         {"k2=0\n", "BildFl:A`=0\n", "Inverse Abbildungsgln.:\n---"},
         {"k2=0\n"}},
        {{0.5, 0.50000002, 0.5, 0.5, 2, 1},
         {"k2=0\n", "BildFl:A`=0\n", "Inverse Abbildungsgln.:\n---"},
         {"k2=0\n"}},
        {{-0.99999999, 0, 0, -1}, {"Geg: PUNKTSPIEGELUNG:", "A(2/1) --> A`(-2/-1)\n"}, {}},
        // An entry of 1e-8 off the diagonal vanishes beside -1 as it does beside 1, and one of 2e-8 does not.
        {{-1, 0, 0.00000001, -1},
         {"Geg: PUNKTSPIEGELUNG:", "A(2/1) --> A`(-2/-1)\n"},
         {"P u n k t s p i e g e l u n g:", "A(2/1) --> A`(-2/-1)\n"}},
        {{-1, 0.00000001, 0, -1}, {"Geg: PUNKTSPIEGELUNG:", "A(2/1) --> A`(-2/-1)\n"}, {}},
        {{1, 0, 0.00000001, 1}, {"Geg: IDENTITÄT:", "A(2/1) --> A`(2/1)\n"}, {}},
        {{-1, 0, 0.00000002, -1}, {"Geg: SCHERSTRECKUNG:", "k = -1\n"}, {"S c h e r s t r e c k u n g"}},
        {{1, 0, 1e-15, 1},
         {"Geg: IDENTITÄT:", "A(2/1) --> A`(2/1)\n", "          |1 0|     |0|\na(-1): x`=|   |*x + | |\n"},
         {}},
        // A point on the line of fixed points is mapped to itself, and areas and the inverse agree.
        {{0.99999999, 0, 0, 3},
         {"Geg: PARALLELSTRECKUNG:", "Fixgerade: y = 0\n", "A(2/1) --> A`(2/3)\n", "B(3/0) --> B`(3/0)\n",
          "BildFl:A`=9\n",
          "          |1     0|     |0|\na(-1): x`=|       |*x + | |\n          |0 0.333|     |0|\n"},
         {"BildFl:A`=9\n"}},
        // A shift of 1e-6 along an eigenvalue that is taken for 1 leaves no point in place.
        {{0.99999999, 0, 0, 2, 0.000001, 1}, {"Geg: SCHUBPARALLELSTRECKUNG:", "Es ex. kein Fixpunkt !"}, {}},
        // A small shear and a small shift are not rounded away in the normal form.
        {{1, 0, 0.0001, 1},
         {"Geg: SCHERUNG:", "    |1 0.0001|     |0|\nx`= |        |*x + | |\n"},
         {"|1 0.0001|"}},
        {{1, 0, 0, 2, 0.0001, 0},
         {"Geg: SCHUBPARALLELSTRECKUNG:",
          "    |2 0|     |     0|\nx`= |   |*x + |      |\n    |0 1|     |0.0001|\n"},
         {"|0 1|     |0.0001|"}},
    };
    for (const auto& [abb, fenster, datei] : faelle) {
        SCOPED_TRACE(fenster.front());
        expect_texte(mit_allem(abb), fenster, datei);
        const std::string seite = ergebnisse(mit_allem(abb)).str();
        // Nothing needs ten decimals where none was typed with more than eight.
        const auto wert = [](const Term& w) { return w.wert(); };
        const std::array werte{wert(abb.a1()), wert(abb.a2()), wert(abb.b1()),
                               wert(abb.b2()), wert(abb.t1()), wert(abb.t2())};
        if (std::ranges::all_of(werte, [](double w) { return gerundet(w, 8) == w; })) {
            EXPECT_THAT(seite, Not(testing::ContainsRegex("[0-9][.][0-9]{10}")));
        }
    }
}

// Whether a shift lies along the direction that the map moves points along is asked of the typed decimals,
// however large the shift beside them: y' = y + 0.00009 moves every point, y' = -y + 999 keeps y = 499.5 and
// y' = 2y + 0.5 keeps y = -0.5. Each map is followed by its mirror image across y = x.
TEST(AffinAusgabe, ASmallShiftBesideALargeOneCountsAsTyped) {
    const struct {
        Abbildung abb;
        std::vector<std::string> fenster, datei;
    } faelle[] = {
        {{1, 0, 1, 1, 100000000, 0.00009},
         {"Geg: SCHUBSCHERUNG:", "Es ex. kein Fixpunkt !"},
         {"S c h u b s c h e r u n g:", "Kein Fixpunkt !"}},
        {{1, 1, 0, 1, 0.00009, 100000000},
         {"Geg: SCHUBSCHERUNG:", "Es ex. kein Fixpunkt !"},
         {"S c h u b s c h e r u n g:", "Kein Fixpunkt !"}},
        {{1, 0, 1, 1, 100000, 0.0000001},
         {"Geg: SCHUBSCHERUNG:", "Es ex. kein Fixpunkt !"},
         {"S c h u b s c h e r u n g:", "Kein Fixpunkt !"}},
        {{1, 1, 0, 1, 0.0000001, 100000},
         {"Geg: SCHUBSCHERUNG:", "Es ex. kein Fixpunkt !"},
         {"S c h u b s c h e r u n g:", "Kein Fixpunkt !"}},
        {{1, 0, 0, -1, 1e15, 999},
         {"Geg: SCHUBSPIEGELUNG:", "Fixgerade: -2y = -999\n"},
         {"A f f i n e   S c h u b s p i e g e l u n g:\n-2y = -999\n"}},
        {{-1, 0, 0, 1, 999, 1e15},
         {"Geg: SCHUBSPIEGELUNG:", "Fixgerade: -2x = -999\n"},
         {"A f f i n e   S c h u b s p i e g e l u n g:\n-2x = -999\n"}},
        {{1, 0, 0, 2, 1e12, 0.5},
         {"Geg: SCHUBPARALLELSTRECKUNG:", "Fixgerade: 1y = -0.5\n"},
         {"S c h u b p a r a l l e l s t r e c k u n g:\n1y = -0.5\n"}},
        {{2, 0, 0, 1, 0.5, 1e12},
         {"Geg: SCHUBPARALLELSTRECKUNG:", "Fixgerade: 1x = -0.5\n"},
         {"S c h u b p a r a l l e l s t r e c k u n g:\n1x = -0.5\n"}},
    };
    for (const auto& [abb, fenster, datei] : faelle) {
        SCOPED_TRACE(fenster.back());
        expect_texte(mit(abb), fenster, datei);
        EXPECT_THAT(ergebnisse(mit(abb)).str(), Not(HasSubstr("Fixpunktgerade")));
        EXPECT_THAT(save_aff_daten(mit(abb)).str(), Not(HasSubstr("Fixpunktgerade")));
    }
}

// A determinant of -4e-8 is not 0 where large entries cancel in it, far below the noise of their size: the
// eigenvalue 1000 - √(1000000.00000004) = -0.00000000002 needs all its decimals. So for the mirror image.
TEST(AffinAusgabe, ALargeMapIsRegularAsItsDecimalsSay) {
    for (const Abbildung& abb :
         {Abbildung{1000.0002, 1000, 1000, 999.9998}, {999.9998, 1000, 1000, 1000.0002}}) {
        expect_texte(mit_allem(abb),
                     {"Geg: EULER-AFFINITÄT !", "k1=2000.00000000002\n", "k2=-0.00000000002\n",
                      "BildFl:A`=0.\n", "a(-1): x`="},
                     {"E u l e r  -  A f f i n i t ä t !", "k2=-0.00000000002\n", "a(-1): x`="});
    }
}

/// The map that takes the three points to their images, as typed, with `p` to be mapped.
AffZustand durch_punkte(const std::array<TPunkt2, 6>& paare, TPunkt2 p = {}) {
    AffZustand aff;
    EXPECT_TRUE(aff.setze_vorgabe(
        {Vorgabe::Art::drei_paare, {{paare[0], paare[1], paare[2], paare[3], paare[4], paare[5]}}}));
    aff.punkt = p;
    aff.punkt_abbilden = true;
    return aff;
}

/// Types the words of `texte` into the fields of a dialog in the order in which it describes them, and a
/// number for each box of radio buttons, and confirms. A dialog that asks again, after a refusal or in a
/// calculator, is cancelled, and what it shows by then is kept.
class Tippen : public Dialogs {
public:
    explicit Tippen(const std::string& texte) {
        std::istringstream woerter(texte);
        for (std::string wort; woerter >> wort;) {
            texte_.push_back(wort);
        }
    }

    bool run(const Form& form) override {
        ausgaben.clear();
        for (const Form::Element& zeile : form.lines) {
            fuelle(zeile);
        }
        return gefragt_++ == 0;
    }
    void error(const Message& message) override { meldungen += message.text + "\n"; }

    std::string meldungen;
    /// The results that the last dialog shows.
    std::string ausgaben;

private:
    void fuelle(const Form::Element& element) {
        using enum Form::Element::Kind;
        if (element.kind == output) {
            ausgaben += element.text + "\n";
        } else if (!texte_.empty() && element.kind == field) {
            *element.value = texte_.front();
            texte_.pop_front();
        } else if (!texte_.empty() && element.kind == radios) {
            *element.chosen = std::stoi(texte_.front());
            texte_.pop_front();
        }
        for (const Form::Element& teil : element.parts) {
            fuelle(teil);
        }
    }

    std::deque<std::string> texte_;
    int gefragt_ = 0;
};

void abbildung_1(AffZustand& aff, Dialogs& dialogs) {
    eingabe_abb(aff, dialogs, 1);
}
void abbildung_2(AffZustand& aff, Dialogs& dialogs) {
    eingabe_abb(aff, dialogs, 2);
}

/// A command of the menu and what is typed into its dialog.
struct Schritt {
    void (*befehl)(AffZustand&, Dialogs&);
    std::string texte;
};

/// The state after the steps, with all else shown, and what their dialogs said.
struct Nach {
    AffZustand aff;
    std::string meldungen;
    std::string ausgaben;
};

Nach nach(const std::vector<Schritt>& schritte) {
    Nach n;
    zeige_alles(n.aff);
    for (const auto& [befehl, texte] : schritte) {
        Tippen tippen(texte);
        befehl(n.aff, tippen);
        n.meldungen += tippen.meldungen;
        n.ausgaben += tippen.ausgaben;
    }
    return n;
}

// Whichever menu makes a map from typed numbers, by its equation, from points, as an inverse or as a
// composition, it is the map that those numbers give exactly, and a typed fraction is what it is. Large
// entries that cancel leave what they give, and the program does not end, where a division by 0 in the axes
// of the normal form ended it.
TEST(AffinAusgabe, EveryMenuMakesTheMapThatTheTypedNumbersGiveExactly) {
    const struct {
        std::vector<Schritt> schritte;
        std::vector<std::string> fenster, datei;
    } faelle[] = {
        // The inverse of a shear with a stretch by 2 and det 4.
        {{{abbildung_1, "1000001 -999999 999999 -999997 2 -1"}, {inverse, "1"}},
         {"Geg: SCHERSTRECKUNG:", "|-249999.25 -249999.75|", "F(999997/-999998)", "Eigenwert: k = 0.5\n",
          "-1x - 1y = 1\n"},
         {"S c h e r s t r e c k u n g\n-1x - 1y = 1\n"}},
        {{{abbildung_1, "1000002 -1000000 1000000 -999998 1e9 0"}, {inverse, "1"}},
         {"Geg: SCHERSTRECKUNG:", "Eigenwert: k = 0.5\n"},
         {"S c h e r s t r e c k u n g"}},
        // A shear along 1000000x - 2y = 1, with det 1.
        {{{eingabe_aff_pg, "0 -1 2 999999 1000000 -2 1"}},
         {"Geg: SCHERUNG:", "Es ex. eine Fixpunktgerade:", "Fixgerade: 500000x - 1y = 0.5\n"},
         {"S c h e r u n g:\n500000x - 1y = 0.5\n"}},
        {{{eingabe_aff_pg, "0 1 -1000000 1000001 1 1 0"}},
         {"Geg: SCHERUNG:", "Fixgerade: -1x - 1y = 0\n"},
         {"S c h e r u n g:\n-1x - 1y = 0\n"}},
        // x' = 1.49999999998x + 0.1y + 0.00000002: it keeps a line, and is regular.
        {{{eingabe_aff_p3, "1000 100000000 10001500 100000000 2 -9 2.10000002 -9 2 -4 2.60000002 -4"}},
         {"Geg: PARALLELSTRECKUNG:", "Es ex. eine Fixpunktgerade:", "k1=1.5\n"},
         {"P a r a l l e l s t r e c k u n g:"}},
        // It keeps the line through (0/-3) and (2/0), and stretches by -1.5.
        {{{eingabe_aff_pf, "6 6.00000001 1e-8 -3 0 -3 2 0"}},
         {"Geg: PARALLELSTRECKUNG:", "k2=-1.5\n", "Fixgerade: 1.5x - 1y = 3\n"},
         {"P a r a l l e l s t r e c k u n g:\n1.5x - 1y = 3\n"}},
        // The shift of x' = 2x + 1e9/3, y' = 3x + y + 1e9 lies along the column (1, 3) of M - E exactly.
        {{{abbildung_1, "2 3 0 1 1e9/3 1e9"}},
         {"Geg: PARALLELSTRECKUNG:", "Es ex. eine Fixpunktgerade:", "Fixgerade: 1x = -333333333.333\n"},
         {"P a r a l l e l s t r e c k u n g:\n1x = -333333333.333\n"}},
        // det -1 and the eigenvalues 1 and -1, with a shift that no point undoes.
        {{{abbildung_1, "-1000000 1000001 -999999 1000000 2 -1"}},
         {"Geg: SCHUBSPIEGELUNG:", "Es ex. kein Fixpunkt !", "Zwei EWe: k1=1\n          k2=-1\n",
          "BildFl:A`=1\n"},
         {"A f f i n e   S c h u b s p i e g e l u n g:"}},
        // Inverses of shears with a stretch by 7 and by 3, and det 49 and 9.
        {{{abbildung_1, "1000000007 -1e9 1000000000 -999999993 2 -1"}, {inverse, "1"}},
         {"Geg: SCHERSTRECKUNG:", "Eigenwert: k = 0.143\n"},
         {"S c h e r s t r e c k u n g"}},
        // The image of the line x - 2y = 4 needs the determinant 49, and the determinant 1 of the second.
        {{{abbildung_1, "1000000007 -1e9 1000000000 -999999993 2 -1"}},
         {"g`: 2999999993·x+3000000014·y = 2999999776\n"},
         {"g`:2999999993·x+3000000014·y = 2999999776\n"}},
        {{{abbildung_1, "123456789 123456788 123456790 123456789 1 1"}},
         {"g`: -370370365·x+370370368·y = -1\n"},
         {"g`:-370370365·x+370370368·y = -1\n"}},
        {{{abbildung_1, "100000003 1e8 -1e8 -99999997 0 0"}, {inverse, "1"}},
         {"Geg: SCHERSTRECKUNG:", "Eigenwert: k = 0.333\n", "Neue Koordinatenachsen:\n  | 1|\nx=\n  | 1|\n"},
         {"S c h e r s t r e c k u n g"}},
        // The line through the far fixed point (-5e14/5e14) has the constant 500000.00025.
        {{{abbildung_1, "1000000001 1000000000 1000000000 999999999 0 1e15"}},
         {"Geg: EULER-AFFINITÄT !", "-1.x - 1y = 500000.\n"},
         {"-1.x - 1y = 500000.\n"}},
        // Through (-1e15/6, 1e15/6), a point that no double holds, the constant is 166666.66675.
        {{{abbildung_1, "1000000001 1000000000 1000000000 999999999 0 1e15/3"}},
         {"-1.x - 1y = 166666.667\n"},
         {"-1.x - 1y = 166666.667\n"}},
        // The eigenvalues 1 ± 0.00000002, whose directions (1, -3) and (1, 1) pass through
        // (-82500000/162500000).
        {{{abbildung_1, "0.99999999 -3e-08 -1e-08 1.00000001 0.8 -4.1"}},
         {"Geg: EULER-AFFINITÄT !", "-3x - 1y = 85000000\n1x - 1y = -245000000\n"},
         {"-3x - 1y = 85000000\n1x - 1y = -245000000\n"}},
        // Exact images under x' = -x + 0.3y + 50000000, y' = y, which keeps 6.667x - y = 166666666.667, as
        // that map typed does.
        {{{eingabe_aff_p3, "0 10 50000003 10 2 -9 49999995.3 -9 2 -10 49999995 -10"}},
         {"Geg: SCHRÄGSPIEGELUNG:", "Zwei EWe: k1=1\n          k2=-1\n",
          "Fixgerade: 6.667x - 1y = 166666666.667\n"},
         {"S c h r ä g s p i e g e l u n g:\n6.667x - 1y = 166666666.667\n"}},
        {{{abbildung_1, "-1 0 0.3 1 50000000 0"}},
         {"Geg: SCHRÄGSPIEGELUNG:", "Fixgerade: 6.667x - 1y = 166666666.667\n"},
         {"S c h r ä g s p i e g e l u n g:\n6.667x - 1y = 166666666.667\n"}},
        // The line of fixed points that was given is the one shown.
        {{{eingabe_aff_pg, "1 3 0.1 -2 0.5 0.1 -50000000"}},
         {"Es ex. eine Fixpunktgerade:", "Fixgerade: -5x - 1y = 500000000\n"},
         {"-5x - 1y = 500000000\n"}},
        {{{eingabe_aff_pf, "0.25 -1 3 3 -999999 -50000000 -999999 99999999"}},
         {"Es ex. eine Fixpunktgerade:", "Fixgerade: 1x = -999999\n"},
         {"1x = -999999\n"}},
        {{{eingabe_aff_pg, "10 100000 32 100100000 1 0 1000000000"}},
         {"Geg: PARALLELSTRECKUNG:", "Fixgerade: 1x = 1000000000\n"},
         {"P a r a l l e l s t r e c k u n g:\n1x = 1000000000\n"}},
        {{{eingabe_aff_p3,
           "0 100000000 -75000000 -125000000 -999999 29999998 -5999997 15000004 2 -1 25000003 75000002"}},
         {"Geg: PARALLELSTRECKUNG:", "Fixgerade:  -1y = -25000000\n"},
         {"P a r a l l e l s t r e c k u n g:\n -1y = -25000000\n"}},
        {{{abbildung_1, "3 2 0 1 2000000000 2000000000"}, {inverse, "1"}},
         {"Geg: PARALLELSTRECKUNG:", "Fixgerade: 1x = -1000000000\n"},
         {"P a r a l l e l s t r e c k u n g:\n1x = -1000000000\n"}},
        // Two regular maps, with det -1 and det -9000009: their composition is regular.
        {{{abbildung_2, "999999 1000000 1000001 1000001 2 -0.3"},
          {abbildung_1, "123456792 -123456789 -123456789 123456786 0.00000002 -4"},
          {verkettung, "12"}},
         {"Geg: EULER-AFFINITÄT !"},
         {"E u l e r  -  A f f i n i t ä t !"}},
        // The eigenvalue 1 exactly and -0.99999999, taken for -1: the shift lies along the direction of -1.
        {{{abbildung_1, "0.00000001 0.99999999 1 0 1e12 -1e12"}},
         {"Geg: SCHRÄGSPIEGELUNG:", "Es ex. eine Fixpunktgerade:"},
         {"S c h r ä g s p i e g e l u n g:"}},
    };
    for (const auto& [schritte, fenster, datei] : faelle) {
        SCOPED_TRACE(schritte.front().texte);
        const Nach n = nach(schritte);
        EXPECT_EQ(n.meldungen, "");
        expect_texte(n.aff, fenster, datei);
        EXPECT_THAT(ergebnisse(n.aff).str(), Not(HasSubstr(std::string(keine_zahl))));
        EXPECT_THAT(save_aff_daten(n.aff).str(), Not(HasSubstr(std::string(keine_zahl))));
    }
}

// 1/9·9e12 - 1e12·1 is 0 exactly, and 123456789² - 123456788·123456790 is 1.
TEST(AffinAusgabe, ATypedFractionIsWhatItIsInTheMapAndInTheCalculators) {
    EXPECT_EQ(nach({{abbildung_1, "1/9 1e12 1 9e12 0 0"}}).meldungen,
              "Die Eingabedaten ergeben keine reguläre aff. Abbildung !\n");
    const Nach singulaer = nach({{eingabe_matrix_inverse, "1/9 1e12 1 9e12"}});
    EXPECT_EQ(singulaer.meldungen, "Keine reguläre Matrix !\n");
    EXPECT_EQ(singulaer.ausgaben, "?\n?\n?\n?\n0\n");
    EXPECT_EQ(nach({{eingabe_matrix_inverse, "123456789 123456788 123456790 123456789"}}).ausgaben,
              "123456789\n-123456788\n-123456790\n123456789\n1\n");
    EXPECT_THAT(nach({{eingabe_charakter, "123456789 123456788 123456790 123456789"}}).ausgaben,
                HasSubstr("k² -246913578 k  +1 = 0\n"));
}

// A map that the program makes from typed numbers is what they give exactly. x' = -x + 2y - 1e8,
// y' = -2x + 3y - 1e8 keeps the line x - y = -50000000, given by three points and their images, as their
// mirror images keep x - y = 50000000, and so does its inverse. The typed shear x' = 0.79x - 0.09y - 3e8,
// y' = 0.49x + 1.21y + 7e8 keeps 7x + 3y = -1e10, and so does its square. A point on a line of fixed points
// stays where it is.
TEST(AffinAusgabe, AMapMadeFromTypedNumbersKeepsTheLineThatTheyGive) {
    const std::array<TPunkt2, 6> paare{{{-2999944, 6999954},
                                        {-83000148, -73000250},
                                        {-7000047, -2999978},
                                        {-98999909, -94999840},
                                        {-8999969, -9000024},
                                        {-109000079, -109000134}}};
    std::array<TPunkt2, 6> gespiegelt{};
    std::ranges::transform(paare, gespiegelt.begin(), [](TPunkt2 p) { return TPunkt2{p.y, p.x}; });
    AffZustand zurueck = durch_punkte(paare);
    zurueck.setze_abbildung(abgeleitete_abb, invertiere_abb(zurueck.abbildung(1)).value());
    const Abbildung scherung{0.79, 0.49, -0.09, 1.21, -300000000, 700000000};
    AffZustand quadrat = mit(scherung);
    quadrat.setze_abbildung(abgeleitete_abb, verkette(scherung, scherung));
    const struct {
        AffZustand aff;
        std::vector<std::string> fenster, datei;
    } faelle[] = {
        {durch_punkte(paare),
         {"Geg: SCHERUNG:", "Es ex. eine Fixpunktgerade:", "Fixgerade: 1x - 1y = -50000000\n"},
         {"Es existiert eine Fixpunktgerade:", "S c h e r u n g:\n1x - 1y = -50000000\n"}},
        {durch_punkte(gespiegelt),
         {"Geg: SCHERUNG:", "Es ex. eine Fixpunktgerade:", "Fixgerade: 1x - 1y = 50000000\n"},
         {"Es existiert eine Fixpunktgerade:", "S c h e r u n g:\n1x - 1y = 50000000\n"}},
        {zurueck,
         {"Geg: SCHERUNG:", "Es ex. eine Fixpunktgerade:", "Fixgerade: 1x - 1y = -50000000\n"},
         {"S c h e r u n g:\n1x - 1y = -50000000\n"}},
        {quadrat,
         {"Geg: SCHERUNG:", "Es ex. eine Fixpunktgerade:", "Fixgerade: -2.333x - 1y = 3333333333.333\n"},
         {"S c h e r u n g:\n-2.333x - 1y = 3333333333.333\n"}},
        // x' = 1.00000001·x, y' = 0, taken for x' = x, y' = 0: every point of the x axis stays.
        {durch_punkte({{{0, 0}, {0, 0}, {1, 0}, {1.00000001, 0}, {0, 1}, {0, 0}}}, {100000000, 0}),
         {"Es ex. eine Fixpunktgerade:", "Fixgerade: y = 0\n", "A(100000000/0) --> A`(100000000/0)\n"},
         {"Es existiert eine Fixpunktgerade:", "A(100000000/0) --> A`(100000000/0)\n"}},
        {durch_punkte({{{0, 0}, {0, 0}, {0, 1}, {0, 1.00000001}, {1, 0}, {0, 0}}}, {0, 100000000}),
         {"Es ex. eine Fixpunktgerade:", "Fixgerade: x = 0\n", "A(0/100000000) --> A`(0/100000000)\n"},
         {"Es existiert eine Fixpunktgerade:", "A(0/100000000) --> A`(0/100000000)\n"}},
    };
    for (const auto& [aff, fenster, datei] : faelle) {
        SCOPED_TRACE(fenster.back());
        expect_texte(aff, fenster, datei);
    }
}

// 0.99999999 lies just 1e-8 from 1. Whichever it is taken for, the point, the area and the name agree.
TEST(AffinAusgabe, AnEigenvalueAtTheEdgeOfTheToleranceIsOneThingThroughout) {
    const std::string seite = ergebnisse(mit_allem({0.99999999, 0, 0, 1})).str();
    if (seite.find("IDENTITÄT") != std::string::npos) {
        EXPECT_THAT(seite, HasSubstr("A(2/1) --> A`(2/1)\n"));
        EXPECT_THAT(seite, HasSubstr("BildFl:A`=3\n"));
    } else {
        EXPECT_THAT(seite, HasSubstr("k2=0.99999999\n"));
        EXPECT_THAT(seite, HasSubstr("A(2/1) --> A`(2./1)\n"));
        EXPECT_THAT(seite, HasSubstr("BildFl:A`=3.\n"));
    }
}

TEST(AffinAusgabe, OnlyTheEulerNormalFormEndsWithALineWithoutABlank) {
    for (const auto& [abb, eulerform] :
         std::initializer_list<std::pair<Abbildung, bool>>{{{2, 0, 0, 3}, true},
                                                           {{1, 0, 0, -1}, true},
                                                           {{2, 0, 0, 2}, true},
                                                           {{2, 0, 1, 2}, false},
                                                           {{1, 0, 0, 2, 2, 1}, false},
                                                           {{1, 0, 0, 1, 1, 1}, false}}) {
        AffZustand aff = mit(abb);
        aff.optionen.normal_form_zeigen = true;
        EXPECT_THAT(save_aff_daten(aff).str(), HasSubstr(eulerform ? "|\n \n \n\n---" : "|\n \n \n \n---"));
    }
}

TEST(AffinAusgabe, WhatDoesNotExistIsLeftOut) {
    AffZustand aff = mit({1, 0, 0, 0});
    zeige_alles(aff);
    aff.gerade = TGeradeXyd{2, 0, 3};
    aff.dreieck = Dreieck{{{1, 1}, {1, 1}, {2, 3}}};
    EXPECT_THAT(ergebnisse(aff).str(), HasSubstr("g : 2·x+0·y = 3\n    x = 1.5\n---"));
    EXPECT_THAT(ergebnisse(aff).str(), HasSubstr("A`(4/5) <-- \nInverse Abbildungsgln.:\n---"));
    EXPECT_THAT(ergebnisse(aff).str(), HasSubstr(" <a = ----\n <ß = ----\n <g = 0\n"));
    EXPECT_THAT(save_aff_daten(aff).str(), Not(HasSubstr("<--")));
    EXPECT_THAT(save_aff_daten(aff).str(), Not(HasSubstr("Normalform")));
}

TEST(AffinAusgabe, OnlyGivenNumbersCanBeClickedAndEachStepsItself) {
    const auto gezeigt = [](const AffZustand& aff, NumberId id) {
        const Page page = ergebnisse(aff);
        for (const Page::Run& run : page.runs()) {
            for (const auto& [column, length, nummer] : run.text.numbers()) {
                if (nummer == id) {
                    return std::stod(to_windows_1252(run.text.str()).substr(column, length));
                }
            }
        }
        return std::nan("");
    };
    AffZustand aff = beispiel();
    const auto ziele = ergebnisse(aff).targets();
    EXPECT_EQ(ziele.size(), 6 + 2 + 6 + 3 + 2 + 2 + 1 + 2);
    for (const Page::Target& ziel : ziele) {
        AffZustand danach = aff;
        aendere_zahl(danach, ziel.id, -1);
        EXPECT_EQ(gezeigt(danach, ziel.id), gezeigt(aff, ziel.id) - 1);
    }
    aff.setze_abbildung(abgeleitete_abb, verschiebung({1, 1}));
    EXPECT_EQ(ergebnisse(aff).targets().size(), ziele.size() - 6);
}

TEST(AffinAusgabe, NoInputGivesAnUndefinedNumber) {
    std::mt19937 zufall(8);
    constexpr std::array werte{0.0, 0.0, 1.0, 1.0, -1.0, 2.0, 0.1, 1e-15, -1e-15, 1e15, -1e15, 1.000000001};
    const auto wert = [&] { return werte[zufall() % werte.size()]; };
    const auto punkt = [&] { return TPunkt2{wert(), wert()}; };
    for (int i = 0; i < 3000 && !HasFailure(); ++i) {
        const Abbildung getippt{wert(), wert(), wert(), wert(), wert(), wert()};
        AffZustand aff = mit(getippt);
        if (i % 3 != 0) {
            aff.setze_vorgabe(
                {Vorgabe::Art::drei_paare, {{punkt(), punkt(), punkt(), punkt(), punkt(), punkt()}}});
        }
        if (i % 3 == 2) {
            aff.setze_abbildung(abgeleitete_abb, verkette(getippt, aff.abbildung(1)));
        }
        zeige_alles(aff);
        aff.punkt = punkt();
        aff.dreieck = Dreieck{punkt(), punkt(), punkt()};
        aff.gerade = TGeradeXyd{1e-15, wert(), wert()};
        aff.kreis = TKreis2{punkt(), wert()};
        EXPECT_THAT(ergebnisse(aff).str(), Not(HasSubstr(std::string(keine_zahl))));
        EXPECT_LT(zeichnung(aff, {}, 600).strokes().size(), 1000);
    }
}

// Every menu that makes a map, with numbers that cancel, fractions, and the points, lines and maps that once
// ended the program with a division by 0.
TEST(AffinAusgabe, NoMenuThatMakesAMapEndsTheProgramOrGivesAnUndefinedNumber) {
    std::vector<std::vector<Schritt>> eingaben{
        {{abbildung_1, "1000001 -999999 999999 -999997 2 -1"}, {inverse, "1"}},
        {{abbildung_1, "1000002 -1000000 1000000 -999998 1e9 0"}, {inverse, "1"}},
        {{eingabe_aff_pg, "0 -1 2 999999 1000000 -2 1"}},
        {{eingabe_aff_pg, "0 1 -1000000 1000001 1 1 0"}},
        {{eingabe_aff_p3, "1000 100000000 10001500 100000000 2 -9 2.10000002 -9 2 -4 2.60000002 -4"}},
        {{eingabe_aff_pf, "6 6.00000001 1e-8 -3 0 -3 2 0"}},
    };
    std::mt19937 zufall(36);
    const std::array werte{"0",    "1",          "-1",         "2",         "1e-15",     "-1e15",   "1e15",
                           "1/3",  "1e9/3",      "-2/7",       "1000000",   "-999999",   "1000001", "999999",
                           "1e-8", "0.99999999", "1.00000001", "123456789", "123456788", "0.3",     "1e12"};
    const auto texte = [&](int anzahl) {
        std::string t;
        for (int i = 0; i < anzahl; ++i) {
            t += std::string(werte[zufall() % werte.size()]) + " ";
        }
        return t;
    };
    const std::array menues{abbildung_1, eingabe_aff_p3, eingabe_aff_pf, eingabe_aff_pg};
    const std::array felder{6, 12, 8, 7};
    for (int i = 0; i < 3000; ++i) {
        const std::size_t menue = zufall() % menues.size();
        std::vector<Schritt> schritte{{abbildung_2, texte(6)}, {menues[menue], texte(felder[menue])}};
        if (i % 3 == 1) {
            schritte.push_back({inverse, "1"});
        } else if (i % 3 == 2) {
            schritte.push_back({verkettung, i % 2 == 0 ? "12" : "21"});
        }
        eingaben.push_back(schritte);
    }
    for (const std::vector<Schritt>& schritte : eingaben) {
        SCOPED_TRACE(schritte.back().texte);
        Nach n = nach(schritte);
        n.aff.optionen = {true, true, true, true, true, true, true, true};
        EXPECT_THAT(ergebnisse(n.aff).str(), Not(HasSubstr(std::string(keine_zahl))));
        EXPECT_THAT(save_aff_daten(n.aff).str(), Not(HasSubstr(std::string(keine_zahl))));
        EXPECT_LT(zeichnung(n.aff, {}, 600).strokes().size(), 1000);
        if (HasFailure()) {
            break;
        }
    }
}

TEST(AffinAusgabe, NoSheetOfAnyHeightPartsAMatrixOrAVector) {
    AffZustand aff;
    aff.setze_abbildung(1, {3, 0, 1, 2, -3, -1});
    aff.optionen = {.normal_form_zeigen = true,
                    .rechtwinkel_paar_zeigen = true,
                    .inverse_abb_zeigen = true,
                    .schrift_groesse = 16};
    const Page page = ergebnisse(aff);
    for (int height = 100; height < page.extent().y; ++height) {
        const double end = page.sheet_end(0, height);
        EXPECT_GT(end, height - 4 * 16);
        // A matrix has bars in three rows, and a vector in two that have its name between them.
        int matrix_rows = 0;
        int vector_rows = 0;
        for (const Page::Run& run : page.runs()) {
            const auto bars = run.at.y < end ? std::ranges::count(run.text.str(), '|') : 0;
            matrix_rows += bars == 4 ? 1 : 0;
            vector_rows += bars == 2 ? 1 : 0;
        }
        ASSERT_EQ(matrix_rows % 3, 0) << height;
        ASSERT_EQ(vector_rows % 2, 0) << height;
    }
}

}  // namespace
}  // namespace lumarith::affin
