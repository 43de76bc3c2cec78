// What typed numbers decide of a map, tried on maps as a user types them: rounded, and near the tolerance.

#include <cmath>
#include <gmpxx.h>
#include <numbers>
#include <random>
#include <regex>
#include <sstream>

#include <gmock/gmock.h>

#include "core/zahltext.h"
#include "plane/affine/aff_zustand.h"
#include "plane/affine/ausgabe.h"
#include "plane/affine/klassifikation.h"

namespace lumarith::affin {
namespace {

using Eintraege = std::array<double, 6>;

Abbildung als_abbildung(const Eintraege& e) {
    return {e[0], e[1], e[2], e[3], e[4], e[5]};
}

/// The map with x and y swapped: x' = b2·x + a2·y + t2, y' = b1·x + a1·y + t1.
Eintraege gespiegelt(const Eintraege& e) {
    return {e[3], e[2], e[1], e[0], e[5], e[4]};
}

/// Maps with at most eight decimals whose eigenvalues, determinants and shifts lie near 0, 1 or -1:
/// rotations, reflections and glides by whole degrees typed with seven or eight decimals, and entries a few
/// units of the last place away from where the tolerance decides.
std::vector<Eintraege> getippte_abbildungen() {
    std::vector<Eintraege> maps;
    std::mt19937 zufall(28);
    const auto eins_aus = [&](const std::vector<double>& werte) { return werte[zufall() % werte.size()]; };
    const std::vector<double> schub{0, 1, -0.5, 2, 0.00000001, -0.00000002};
    for (int grad = 1; grad < 360; grad += 7) {
        for (const int stellen : {7, 8}) {
            const double c = gerundet(std::cos(grad * std::numbers::pi / 180), stellen);
            const double s = gerundet(std::sin(grad * std::numbers::pi / 180), stellen);
            maps.push_back({c, s, -s, c, eins_aus(schub), eins_aus(schub)});
            maps.push_back({c, s, s, -c, eins_aus(schub), eins_aus(schub)});
            // A glide along the axis, by as much as (2, 0) turned by half the angle, typed rounded too.
            const double c2 = gerundet(2 * std::cos(grad * std::numbers::pi / 360), stellen);
            const double s2 = gerundet(2 * std::sin(grad * std::numbers::pi / 360), stellen);
            maps.push_back({c, s, s, -c, c2, s2});
        }
    }
    const std::vector<double> diagonale{1,  1.00000001,  0.99999999,  1.00000002,  0.99999998, 1.00000005,
                                        -1, -0.99999999, -1.00000001, -0.99999998, 2,          0.5,
                                        3};
    const std::vector<double> neben{0, 0, 0.00000001, -0.00000001, 0.00000002, 0.5, 1, -1};
    for (int i = 0; i < 3000; ++i) {
        maps.push_back({eins_aus(diagonale), eins_aus(neben), eins_aus(neben), eins_aus(diagonale),
                        eins_aus(schub), eins_aus(schub)});
    }
    return maps;
}

std::string text(const Eintraege& e) {
    std::string t;
    for (const double w : e) {
        t += zstr(w, 10) + " ";
    }
    return t;
}

TEST(Entscheidung, AMapAndItsMirrorImageGetOneName) {
    for (const Eintraege& e : getippte_abbildungen()) {
        EXPECT_EQ(klassifiziere(als_abbildung(e)).name, klassifiziere(als_abbildung(gespiegelt(e))).name)
            << text(e);
    }
}

// From maps that lie clearly on one side of every decision, an entry moved by less than the tolerance keeps
// them all: name, eigenvalues and fixed set.
TEST(Entscheidung, AnEntryMovedWithinTheToleranceKeepsTheDecisions) {
    const double diagonale[] = {1, -1, 2, 0.5, -2};
    const double schub[] = {0, 1, -1, 0.5};
    for (const double a1 : diagonale) {
        for (const double b2 : diagonale) {
            for (const double b1 : {0.0, 0.5, 1.0}) {
                for (const double t1 : schub) {
                    for (const double t2 : schub) {
                        const Eintraege mitte{a1, 0, b1, b2, t1, t2};
                        const Klassifikation soll = klassifiziere(als_abbildung(mitte));
                        // An eigenvalue 1 or -1 on the diagonal, and the shift. Any other entry turns a
                        // direction, which moves a shift that is 2 long by twice as much across it.
                        for (const std::size_t eintrag : {0, 3, 4, 5}) {
                            // A translation is one however small: the shift of the unit matrix is decided
                            // exactly.
                            const bool einheit = a1 == 1 && b2 == 1 && b1 == 0;
                            if ((eintrag < 4 && std::abs(mitte[eintrag]) != 1) || (eintrag >= 4 && einheit)) {
                                continue;
                            }
                            for (const int schritte : {-9, -4, -1, 1, 4, 9}) {
                                Eintraege e = mitte;
                                e[eintrag] += schritte * 1e-9;
                                const Klassifikation k = klassifiziere(als_abbildung(e));
                                EXPECT_EQ(k.name, soll.name) << text(e);
                                EXPECT_EQ(k.fixmenge, soll.fixmenge) << text(e);
                                for (const auto& [ist, gewollt] :
                                     {std::pair(k.k1, soll.k1), {k.k2, soll.k2}}) {
                                    // Only 0, 1 and -1 are decided; the other eigenvalues move with the
                                    // entry.
                                    EXPECT_NEAR(ist, gewollt, 1e-8) << text(e);
                                    EXPECT_EQ(ist == gewollt,
                                              gewollt == 0 || std::abs(gewollt) == 1 || ist == gewollt)
                                        << text(e);
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}

AffZustand mit_punkt(const Eintraege& e, TPunkt2 p) {
    AffZustand aff;
    aff.setze_abbildung(1, als_abbildung(e));
    aff.punkt = p;
    aff.punkt_abbilden = true;
    aff.optionen.normal_form_zeigen = aff.optionen.inverse_abb_zeigen = true;
    return aff;
}

// A point that the page calls fixed, or that lies on its line of fixed points, is shown mapped to itself,
// and nothing needs ten decimals where none was typed with more than eight.
TEST(Entscheidung, WhatThePageCallsFixedStaysAndNoDigitIsOnlyRounding) {
    const std::regex bild(R"(A\(([^)]*)\) --> A`\(([^)]*)\))");
    for (const Eintraege& e : getippte_abbildungen()) {
        const Klassifikation k = klassifiziere(als_abbildung(e));
        if (!k.name || k.fixmenge == Fixmenge::leer) {
            continue;
        }
        // Away from the origin on the line, so that a shift left along it would show.
        const TPunkt2 p = k.fixmenge == Fixmenge::gerade ? k.f + 3 * k.achse() : k.f;
        const std::string seite = ergebnisse(mit_punkt(e, p)).str();
        std::smatch treffer;
        ASSERT_TRUE(std::regex_search(seite, treffer, bild)) << text(e);
        EXPECT_EQ(treffer[1], treffer[2]) << text(e);
        if (std::abs(p.x) < 1e6 && std::abs(p.y) < 1e6) {
            EXPECT_THAT(seite, testing::Not(testing::ContainsRegex("[0-9][.][0-9]{10}"))) << text(e);
        }
    }
}

/// An exact decimal.
mpq_class dezimal(std::string text) {
    const std::size_t punkt = text.find('.');
    std::string nenner = "1";
    if (punkt != std::string::npos) {
        nenner += std::string(text.size() - punkt - 1, '0');
        text.erase(punkt, 1);
    }
    mpq_class q(text + "/" + nenner, 10);
    q.canonicalize();
    return q;
}

/// A number of at most eight decimals, as a field reads it.
double getippt(const mpq_class& q) {
    const mpz_class hundert_millionstel = q.get_num() * 100'000'000 / q.get_den();
    mpz_class ganz, rest;
    mpz_tdiv_qr(ganz.get_mpz_t(), rest.get_mpz_t(), hundert_millionstel.get_mpz_t(),
                mpz_class(100'000'000).get_mpz_t());
    const std::string nachkomma = mpz_class(abs(rest) + 100'000'000).get_str().substr(1);
    return std::stod((sgn(q) < 0 && ganz == 0 ? "-" : "") + ganz.get_str() + "." + nachkomma);
}

/// `w` as the decimals of `text` show it: no farther from it than half a unit of their last place.
void expect_gezeigt(const std::string& text, const mpq_class& w) {
    const std::size_t punkt = text.find('.');
    const std::size_t stellen = punkt == std::string::npos ? 0 : text.size() - punkt - 1;
    const mpq_class halb(mpz_class(1), mpz_class("2" + std::string(stellen, '0')));
    EXPECT_LE(abs(mpq_class(dezimal(text) - w)), halb) << text << " for " << w.get_d();
}

/// The exact decision, and what follows from it, for x' = a1·x + b1·y + t1, y' = a2·x + b2·y + t2 with the
/// eigenvalue 1 and M - E not 0: does t lie along the column of M - E, within the tolerance beside 1?
struct Erwartet {
    AbbName name;
    Fixmenge fixmenge;
    /// Where there is no fixed point and a second eigenvalue k: a point of the line along the eigenvalue 1
    /// that the map takes to itself, t = α·v + β·w moved back by β·w/(k - 1). It is the origin where t lies
    /// along v within the same tolerance.
    std::optional<std::array<mpq_class, 2>> punkt;
    std::array<mpq_class, 2> v;
};

/// `r` divided by its larger entry, and how far `t` lies across it.
mpq_class quer(const mpq_class& tx, const mpq_class& ty, const mpq_class& rx, const mpq_class& ry) {
    const mpq_class& gross = abs(rx) >= abs(ry) ? rx : ry;
    return abs(mpq_class(tx * (ry / gross) - ty * (rx / gross)));
}

Erwartet erwartet(const std::array<mpq_class, 6>& q) {
    const auto& [a1, a2, b1, b2, t1, t2] = q;
    const mpq_class grenze(1, 100'000'000);
    const mpq_class p = a1 - 1, r = a2, s = b2 - 1;
    const mpq_class& b = b1;
    const bool zweite = std::max(abs(b), abs(s)) > std::max(abs(p), abs(r));
    const bool laengs = zweite ? quer(t1, t2, b, s) <= grenze : quer(t1, t2, p, r) <= grenze;
    const mpq_class k = a1 + b2 - 1;
    using enum AbbName;
    const AbbName name = k == 1    ? (laengs ? scherung : schubscherung)
                         : k == -1 ? (laengs ? schraegspiegelung : schubspiegelung)
                                   : (laengs ? parallelstreckung : schubparallelstreckung);
    const bool erste_zeile = sgn(p) != 0 || sgn(b) != 0;
    const std::array<mpq_class, 2> v{erste_zeile ? b : s, erste_zeile ? mpq_class(-p) : mpq_class(-r)};
    Erwartet e{name, laengs ? Fixmenge::gerade : Fixmenge::leer, std::nullopt, v};
    if (laengs || k == 1) {
        return e;
    }
    if (quer(t1, t2, v[0], v[1]) <= grenze) {
        e.punkt = {0, 0};
        return e;
    }
    const bool oben = sgn(a1 - k) != 0 || sgn(b) != 0;
    const std::array<mpq_class, 2> w{oben ? b : mpq_class(b2 - k), oben ? mpq_class(k - a1) : mpq_class(-a2)};
    const mpq_class beta = (v[0] * t2 - v[1] * t1) / (v[0] * w[1] - v[1] * w[0]);
    e.punkt = {-beta / (k - 1) * w[0], -beta / (k - 1) * w[1]};
    return e;
}

/// Is `w` within `anteil` of the sum of the sizes of its terms?
bool fast_null(const mpq_class& w, const mpq_class& groesse, double anteil) {
    return abs(w) <= anteil * groesse;
}

// Of a map with the eigenvalue 1 exactly and a shift of 1e4 to 1e15 beside a small one, the decimals decide
// whether the shift lies along the direction that the map moves points along, however large it is: name,
// fixed set and the line that is kept without a fixed point agree with exact fractions, for the map and its
// mirror image alike.
TEST(Entscheidung, ALargeShiftIsJudgedByTheDecimalsBesideIt) {
    std::mt19937 zufall(33);
    const auto eins_aus = [&](const std::vector<std::string>& werte) {
        return werte[zufall() % werte.size()];
    };
    const std::vector<std::string> k{"1", "-1", "2", "0.5", "3", "-2", "1.5"};
    // Powers of 2, so that the directions are exact in binary too.
    const std::vector<std::string> b{"0", "1", "-1", "0.5", "2", "-0.25", "4"};
    const std::vector<std::string> gross{"10000",          "-30000",           "123456",
                                         "1000000",        "-25000000",        "99999999",
                                         "1000000000",     "-30000000000",     "1000000000000",
                                         "40000000000000", "-100000000000000", "1000000000000000"};
    const std::vector<std::string> klein{"0",           "0.00000001", "-0.00000001", "0.00000002",
                                         "-0.00000002", "0.00000005", "0.0000001",   "0.00009",
                                         "0.5",         "-3",         "999"};
    for (int i = 0; i < 2000; ++i) {
        const std::string kk = eins_aus(k);
        const std::string bb = eins_aus(b);
        if (kk == "1" && bb == "0") {
            continue;
        }
        const std::string g = eins_aus(gross);
        const std::string l = eins_aus(klein);
        // x' = x + b·y + t1, y' = k·y + t2, or x' = k·x + b·y + t1, y' = y + t2; and each mirrored.
        const std::array<std::string, 4> m = zufall() % 2 == 0 ? std::array<std::string, 4>{"1", "0", bb, kk}
                                                               : std::array<std::string, 4>{kk, "0", bb, "1"};
        const bool t1_gross = zufall() % 2 == 0;
        const std::array<std::string, 6> getippt{m[0], m[1], m[2], m[3], t1_gross ? g : l, t1_gross ? l : g};
        for (const auto& text : {getippt, std::array<std::string, 6>{getippt[3], getippt[2], getippt[1],
                                                                     getippt[0], getippt[5], getippt[4]}}) {
            std::array<mpq_class, 6> q;
            Eintraege e{};
            for (std::size_t j = 0; j < 6; ++j) {
                q[j] = dezimal(text[j]);
                e[j] = std::stod(text[j]);
            }
            SCOPED_TRACE(text[0] + " " + text[1] + " " + text[2] + " " + text[3] + " " + text[4] + " " +
                         text[5]);
            const Erwartet soll = erwartet(q);
            const Klassifikation ist = klassifiziere(als_abbildung(e));
            EXPECT_EQ(ist.name, soll.name);
            EXPECT_EQ(ist.fixmenge, soll.fixmenge);
            if (!soll.punkt) {
                continue;
            }
            const auto& gerade = ist.k1 == 1 ? ist.fixgerade1 : ist.fixgerade2;
            ASSERT_TRUE(gerade.has_value());
            const mpq_class gx = gerade->x, gy = gerade->y, gd = gerade->d;
            const auto& [px, py] = *soll.punkt;
            EXPECT_TRUE(
                fast_null(gx * soll.v[0] + gy * soll.v[1], abs(gx * soll.v[0]) + abs(gy * soll.v[1]), 1e-12))
                << gx.get_d() << " " << gy.get_d();
            EXPECT_TRUE(fast_null(gx * px + gy * py - gd, abs(gx * px) + abs(gy * py) + abs(gd), 1e-12))
                << gx.get_d() << "x + " << gy.get_d() << "y = " << gd.get_d() << " through " << px.get_d()
                << " " << py.get_d();
        }
    }
}

// A determinant is 0 where its decimals say so, however large the entries whose products cancel in it: of
// x' = (g + d)·x + g·y, y' = g·x + (g - d)·y it is -d², and the noise of products of the size g² decides
// nothing. Beside the map, its mirror image, and the same with another entry off the diagonal.
TEST(Entscheidung, ALargeMapIsRegularAsItsDecimalsSay) {
    std::mt19937 zufall(33);
    const std::vector<std::string> gross{"10", "100", "1000", "3000", "12345", "100000", "1000000"};
    const std::vector<std::string> klein{"0.00001", "0.00002", "0.0001", "0.0002",
                                         "0.0005",  "0.001",   "0.003"};
    for (int i = 0; i < 500; ++i) {
        const mpq_class g = dezimal(gross[zufall() % gross.size()]);
        const mpq_class d = dezimal(klein[zufall() % klein.size()]);
        const mpq_class neben = g + mpq_class(static_cast<int>(zufall() % 3) - 1, 100'000'000);
        const std::array<mpq_class, 4> m{g + d, g, neben, g - d};
        Eintraege e{};
        for (std::size_t j = 0; j < 4; ++j) {
            e[j] = getippt(m[j]);
        }
        const mpq_class det = m[0] * m[3] - m[1] * m[2];
        const mpq_class terme = abs(mpq_class(m[0] * m[3])) + abs(mpq_class(m[1] * m[2]));
        const bool singulaer = abs(det) <= mpq_class(1, 100'000'000) * std::min(terme, mpq_class(1));
        for (const Eintraege& abb : {e, gespiegelt(e)}) {
            EXPECT_EQ(als_abbildung(abb).regulaer(), !singulaer)
                << text(abb) << " with the determinant " << det.get_d();
        }
    }
}

std::vector<std::string> zeilen(const std::string& seite) {
    std::vector<std::string> z;
    std::istringstream in(seite);
    for (std::string zeile; std::getline(in, zeile);) {
        z.push_back(zeile);
    }
    return z;
}

// Where entries cancel, far fixed lines and inverses are what the decimals give, to every digit shown.
TEST(Entscheidung, FarLinesAndInversesAreWhatExactFractionsGive) {
    const std::regex zeile(R"(\|\s*(-?[0-9.]+)\s+(-?[0-9.]+)\|)");
    for (const std::string a : {"1", "2", "0.6", "10", "20", "5"}) {
        for (const std::string b : {"1", "2", "0.3", "20", "3"}) {
            for (const std::string fehler : {"0.0000001", "-0.00000003", "0.00000005", "0.00000002"}) {
                // x' = a·x + b·y, y' = b·x + d·y with d = b²/a + fehler, so that det = a·fehler.
                const mpq_class qa = dezimal(a), qb = dezimal(b);
                const mpq_class qd = qb * qb / qa + dezimal(fehler);
                if (mpq_class(qd * 100'000'000).get_den() != 1) {
                    continue;
                }
                const Eintraege e{getippt(qa), getippt(qb), getippt(qb), getippt(qd), 0, 0};
                const std::vector<std::string> seite = zeilen(ergebnisse(mit_punkt(e, {})).str());
                const auto inverse =
                    std::ranges::find_if(seite, [](const std::string& z) { return z.starts_with("a(-1)"); });
                ASSERT_NE(inverse, seite.end()) << text(e);
                std::smatch oben, unten;
                ASSERT_TRUE(std::regex_search(*(inverse - 1), oben, zeile)) << text(e);
                ASSERT_TRUE(std::regex_search(*(inverse + 1), unten, zeile)) << text(e);
                const mpq_class det = qa * qd - qb * qb;
                SCOPED_TRACE(text(e));
                expect_gezeigt(oben[1], qd / det);
                expect_gezeigt(oben[2], -qb / det);
                expect_gezeigt(unten[1], -qb / det);
                expect_gezeigt(unten[2], qa / det);
            }
        }
    }
    // x' = x + t1, y' = (1 + fehler)·y + t2 keeps the line y = -t2/fehler.
    for (const std::string fehler : {"0.00000002", "-0.00000003", "0.00000007", "0.0000001"}) {
        for (const std::string t2 : {"0.5", "1", "-3", "0.3"}) {
            const mpq_class f = dezimal(fehler), t = dezimal(t2);
            const Eintraege e{1, 0, 0, getippt(1 + f), 0, getippt(t)};
            const std::string seite = ergebnisse(mit_punkt(e, {})).str();
            std::smatch gerade;
            ASSERT_TRUE(std::regex_search(seite, gerade, std::regex(R"(Fixgerade: +(-?)1y = (-?[0-9.]+)\n)")))
                << text(e);
            expect_gezeigt(gerade[2], gerade[1] == "-" ? mpq_class(t / f) : mpq_class(-t / f));
        }
    }
}

/// A map in its normal form, y' = N·y + s, with what that makes it.
struct Normalform {
    mpq_class k1, k2;
    bool scherung;
    mpq_class s1, s2;
    AbbName name;
    Fixmenge fixmenge;
};

/// An exact number as a field reads it, where ten characters hold it.
std::optional<std::string> feldtext(const mpq_class& q) {
    std::string text =
        q.get_den() == 1 ? q.get_num().get_str() : q.get_num().get_str() + "/" + q.get_den().get_str();
    return text.size() <= feldlaenge ? std::optional(text) : std::nullopt;
}

Genau genau(const mpq_class& q) {
    return Genau::gelesen(q.get_num().get_str()) / Genau::gelesen(q.get_den().get_str());
}

/// x' = a1·x + b1·y + t1, y' = a2·x + b2·y + t2, exactly.
struct GenaueAbb {
    mpq_class a1, a2, b1, b2, t1, t2;

    std::array<mpq_class, 2> operator()(const mpq_class& x, const mpq_class& y) const {
        return {a1 * x + b1 * y + t1, a2 * x + b2 * y + t2};
    }
};

// Maps with large entries that cancel and fractions, made as B·N·B⁻¹ around a far point o from normal forms
// whose eigenvalues and shifts are exact, so that what they are is known: typed, from three points, from a
// point and two fixed points or a line of fixed points, as an inverse and as a composition. Each way gives
// the name, the fixed set and the fixed point of the normal form.
TEST(Entscheidung, EveryWayOfMakingAMapFromTypedNumbersGivesWhatTheyAre) {
    using enum AbbName;
    const mpq_class drittel(1, 3);
    const std::vector<Normalform> formen{
        {1, 2, false, 0, 1, parallelstreckung, Fixmenge::gerade},
        {1, 2, false, 1, 0, schubparallelstreckung, Fixmenge::leer},
        {1, drittel, false, 0, 5, parallelstreckung, Fixmenge::gerade},
        {1, -1, false, 0, 3, schraegspiegelung, Fixmenge::gerade},
        {1, -1, false, 2, 3, schubspiegelung, Fixmenge::leer},
        {1, 1, true, 4, 0, scherung, Fixmenge::gerade},
        {1, 1, true, 4, 1, schubscherung, Fixmenge::leer},
        {1, 1, false, 1, 2, verschiebung, Fixmenge::leer},
        {2, 3, false, 1, 1, euler, Fixmenge::punkt},
        {3, -drittel, false, 1, 0, euler, Fixmenge::punkt},
        {2, -2, false, 0, 1, streckspiegelung, Fixmenge::punkt},
        {3, 3, false, 1, 1, zentr_streck, Fixmenge::punkt},
        {-1, -1, false, 1, 1, punktspiegelung, Fixmenge::punkt},
        {drittel, drittel, true, 1, 1, scherstreckung, Fixmenge::punkt},
    };
    std::mt19937 zufall(36);
    const auto ganz = [&](int grenze) {
        return mpq_class(std::uniform_int_distribution(-grenze, grenze)(zufall));
    };
    int typed = 0;
    for (int i = 0; i < 600 && !HasFailure(); ++i) {
        const Normalform& n = formen[i % formen.size()];
        // B = [[1 + a·b, a], [b, 1]] has det 1, and with a up to 1000 entries that cancel. With a up to 30, a
        // field holds most entries.
        const int gross = i % 3 == 0 ? 1000 : 30;
        const mpq_class a = ganz(gross), b = i % 2 == 0 ? mpq_class(1) : ganz(3);
        const mpq_class p = 1 + a * b, q = a, r = b, t = 1;
        const mpq_class o1 = ganz(gross * gross), o2 = ganz(gross * gross);
        // In y = B⁻¹·(x - o), the map is y' = N·y + s.
        const mpq_class n12 = n.scherung ? mpq_class(1) : mpq_class(0);
        const auto m_mal = [&](const mpq_class& x, const mpq_class& y) {
            const mpq_class y1 = t * x - q * y, y2 = -r * x + p * y;
            const mpq_class z1 = n.k1 * y1 + n12 * y2, z2 = n.k2 * y2;
            return std::array<mpq_class, 2>{p * z1 + q * z2, r * z1 + t * z2};
        };
        const auto [a1, a2] = m_mal(1, 0);
        const auto [b1, b2] = m_mal(0, 1);
        const auto [mo1, mo2] = m_mal(o1, o2);
        const GenaueAbb m{a1, a2, b1, b2, o1 - mo1 + p * n.s1 + q * n.s2, o2 - mo2 + r * n.s1 + t * n.s2};
        const std::string art = std::to_string(i) + " " + std::to_string(static_cast<int>(n.name));

        // The fixed point, where there is one: o + B·(E - N)⁻¹·s.
        const mpq_class d1 = 1 - n.k1, d2 = 1 - n.k2;
        const mpq_class f2 = n.fixmenge == Fixmenge::punkt ? mpq_class(n.s2 / d2) : mpq_class(0);
        const mpq_class f1 = n.fixmenge == Fixmenge::punkt ? mpq_class((n.s1 + n12 * f2) / d1) : mpq_class(0);
        const auto pruefe = [&](const Abbildung& abb, AbbName name, Fixmenge menge, const std::string& wie) {
            SCOPED_TRACE(art + " " + wie);
            const Klassifikation k = klassifiziere(abb);
            EXPECT_EQ(k.name, name);
            EXPECT_EQ(k.fixmenge, menge);
            if (menge == Fixmenge::punkt) {
                const double x = mpq_class(o1 + p * f1 + q * f2).get_d(),
                             y = mpq_class(o2 + r * f1 + t * f2).get_d();
                EXPECT_NEAR(k.f.x, x, 1e-9 * (1 + std::abs(x)));
                EXPECT_NEAR(k.f.y, y, 1e-9 * (1 + std::abs(y)));
            }
        };

        // Typed, where a field holds every entry.
        const std::array texte{feldtext(m.a1), feldtext(m.a2), feldtext(m.b1),
                               feldtext(m.b2), feldtext(m.t1), feldtext(m.t2)};
        Abbildung getippt(
            GenaueAbbildung{genau(m.a1), genau(m.a2), genau(m.b1), genau(m.b2), genau(m.t1), genau(m.t2)});
        if (std::ranges::all_of(texte, [](const auto& feld) { return feld.has_value(); })) {
            TGln gln;
            gln.a = {{*texte[0]}, {*texte[1]}};
            gln.b = {{*texte[2]}, {*texte[3]}};
            gln.t = {{*texte[4]}, {*texte[5]}};
            getippt = gln.wert();
            ++typed;
        }
        pruefe(getippt, n.name, n.fixmenge, "typed");

        const auto punkt = [&](const mpq_class& x, const mpq_class& y) {
            return GenauerPunkt{genau(x), genau(y)};
        };
        const auto paar = [&](const mpq_class& x, const mpq_class& y) {
            const auto [bx, by] = m(x, y);
            return Punktpaar{punkt(x, y), punkt(bx, by)};
        };
        pruefe(*berechne_aff_gln_p3(paar(ganz(9), ganz(9) + 20), paar(ganz(9) + 20, ganz(9)),
                                    paar(ganz(9) - 20, ganz(9))),
               n.name, n.fixmenge, "three pairs");

        if (n.fixmenge == Fixmenge::gerade) {
            // Two points of the line of fixed points: o + B·(c, s2/(1 - k2)), along the eigenvalue 1.
            const mpq_class y2 = n.scherung ? mpq_class(0) : mpq_class(n.s2 / d2);
            const auto fix = [&](const mpq_class& c) {
                return punkt(o1 + p * c + q * y2, o2 + r * c + t * y2);
            };
            const Punktpaar weg = paar(ganz(9) + 30, ganz(9) - 30);
            pruefe(*berechne_aff_gln_p3(weg, {fix(0), fix(0)}, {fix(1), fix(1)}), n.name, n.fixmenge,
                   "fixed points");
            const GenauerPunkt f = fix(0), g = fix(1);
            const GenaueGerade linie{g.y - f.y, f.x - g.x, (g.y - f.y) * f.x + (f.x - g.x) * f.y};
            if (const auto aus_gerade = berechne_aff_gln_pg(weg, linie)) {
                pruefe(*aus_gerade, n.name, n.fixmenge, "line of fixed points");
            }
        }

        // The inverse has the same kind and fixed set, and the composition with the inverse is the identity.
        const Abbildung zurueck = *invertiere_abb(getippt);
        pruefe(zurueck, n.name, n.fixmenge, "inverse");
        pruefe(verkette(getippt, zurueck), identitaet, Fixmenge::ebene, "composition");
        if (!n.scherung && n.k1 == n.k2) {
            const bool eins = n.k1 * n.k1 == 1;
            pruefe(verkette(getippt, getippt),
                   n.k1 == 1 ? verschiebung
                   : eins    ? identitaet
                             : zentr_streck,
                   n.k1 == 1 ? Fixmenge::leer
                   : eins    ? Fixmenge::ebene
                             : Fixmenge::punkt,
                   "square");
        }
    }
    EXPECT_GT(typed, 100);
}

}  // namespace
}  // namespace lumarith::affin
