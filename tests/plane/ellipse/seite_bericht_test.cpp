/*
 * Checks that the two texts written for an ellipse task, the page from ausgabe and the report from
 * bericht, state the same values. werte() boils a text down to the set of values found in it, so
 * layout, order and wording do not count. The first test compares both sets with values worked out
 * by hand for eleven tasks. The second has no expected values: it feeds random data to both
 * writers and compares their sets with each other.
 */
#include <random>
#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "plane/ellipse/ausgabe.h"
#include "plane/ellipse/bericht.h"
#include "plane/ellipse/gewuerfelt.h"

namespace lumarith::ellipse {
namespace {

using enum Aufgabe;

/// The values that a text gives: points, semi-axes, eccentricity and the equations of lines, as written.
std::set<std::string> werte(const std::string& text) {
    // The alternatives match, in turn, a point such as F1(4/0), a line's equation such as
    // t:y=-0.45*x+3.75, a semi-axis or the eccentricity, and a bracket such as (x-2) from the
    // ellipse's equation. A value written in a form that none of them matches drops out of the
    // comparison unnoticed, so a new notation needs a new alternative here.
    static const std::regex wert(R"(\b[A-Z][A-Za-z0-9`]*\(-?[0-9.]+/-?[0-9.]+\))"
                                 R"(|\b[a-z][0-9a-z]?: *[xy] *= *[-0-9.*x+ ]*[0-9])"
                                 R"(|\b(gr\.|kl\.)(Halbachse|HA): *[ab] *= *[0-9.]+|\be *= *-?[0-9.]+)"
                                 R"(|\([xy][-+][0-9.]+\))");
    // A set, because one text may state a value more often, or in another order, than the other.
    std::set<std::string> alle;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), wert); it != std::sregex_iterator(); ++it) {
        std::string gefunden = it->str();
        // Spaces go, so that "e = 4" and "e=4" count as the same value.
        std::erase(gefunden, ' ');
        alle.insert(gefunden);
    }
    return alle;
}

// Centre in the origin, a = 5 and b = 3, hence e = 4, since 25 - 9 = 16.
const Ellipse standard{{}, 5, 3};
// Lies on the standard ellipse: 9/25 + 5.76/9 = 0.36 + 0.64 = 1.
const TPunkt2 b{3, 2.4};
/// y = -0.45x + 3.75 touches the standard ellipse in b.
const TGeradeXyd t{9, 20, 75};

TEST(EllipseSeiteUndBericht, EachTaskGivesTheValuesOfItsEllipseInBoth) {
    // a = 5, b = 3 and e = 4 about the origin, unless the task moves it.
    const std::set<std::string> ellipse{"(x-0)",    "(y-0)",   "M(0/0)",           "F1(4/0)",
                                        "F2(-4/0)", "S1(5/0)", "S2(-5/0)",         "S3(0/3)",
                                        "S4(0/-3)", "e=4",     "gr.Halbachse:a=5", "kl.Halbachse:b=3"};
    // Takes its set by value, so the values of one case are joined with the common ones without
    // changing either source.
    const auto mit = [&](std::set<std::string> mehr) {
        mehr.insert(ellipse.begin(), ellipse.end());
        return mehr;
    };
    const std::string tangente = "t:y=-0.45*x+3.75";
    // Task, data as entered, and the values expected from both writers. Where a point or line is
    // given, the numbers come out short: y = -1.8 leaves x² = 25·(1 - 0.36) = 16 and so meets the
    // ellipse at x = 4 and x = -4, and P(5/3) lies outside, with the tangents x = 5 and y = 3.
    const std::vector<std::tuple<Aufgabe, Gegeben, std::set<std::string>>> faelle{
        {ellipse_mab_zeichnen,
         {.e1 = {{2, -1}, 5, 3}},
         {"(x-2)", "(y+1)", "M(2/-1)", "F1(6/-1)", "F2(-2/-1)", "S1(7/-1)", "S2(-3/-1)", "S3(2/2)",
          "S4(2/-4)", "e=4", "gr.Halbachse:a=5", "kl.Halbachse:b=3"}},
        {ellipse_ep_zeichnen, {.e = 4, .p = b}, mit({"P(3/2.4)", "B(3/2.4)", tangente})},
        {ellipse_mpq_zeichnen,
         {.p = b, .q = {4, 1.8}},
         mit({"P(3/2.4)", "Q(4/1.8)", "tp:y=-0.45*x+3.75", "tq:y=-0.8*x+5"})},
        {ellipse_fp_zeichnen,
         {.p = {0, 3}, .f1 = {4, 0}, .f2 = {-4, 0}},
         mit({"P(0/3)", "B(0/3)", "t:y=0*x+3"})},
        {ellipse_ftp_zeichnen, {.p = b, .f1 = {4, 0}, .g = t}, mit({"F(4/0)", "B(3/2.4)", tangente})},
        {ellipse_ft_zeichnen, {.f1 = {4, 0}, .g = t}, mit({"F(4/0)", "B(3/2.4)", tangente})},
        {ellipse_hat_zeichnen, {.e1 = standard, .g = t}, mit({"gr.HA:a=5", "B(3/2.4)", tangente})},
        {ellipse_mat_zeichnen, {.e1 = standard, .g = t}, mit({"gr.HA:a=5", "B(3/2.4)", tangente})},
        {ellipse_punkt_zeichnen,
         {.e1 = standard, .p = {5, 3}},
         {"(x-0)", "(y-0)", "P(5/3)", "B1(5/0)", "B2(0/3)", "t1:x=5", "t2:y=0*x+3"}},
        {ellipse_gerade_zeichnen,
         {.e1 = standard, .g = {0, -1, 1.8}},
         {"(x-0)", "(y-0)", "F1(4/0)", "F2(-4/0)", "g:y=0*x+-1.8", "B1(4/-1.8)", "B2(-4/-1.8)"}},
        // x² = y² = 225/34
        {ellipse_ellipse_zeichnen,
         {standard, {{}, 3, 5}},
         {"(x-0)", "(y-0)", "B1(2.572/2.572)", "B2(-2.572/2.572)", "B3(-2.572/-2.572)", "B4(2.572/-2.572)"}},
    };
    for (const auto& [aufgabe, gegeben, erwartet] : faelle) {
        // The cases share the same two assertions, so a failure needs the number of its task.
        SCOPED_TRACE(static_cast<int>(aufgabe));
        // Adapted once, so that both writers get the same data.
        const Gegeben geg = angepasst(aufgabe, gegeben);
        EXPECT_EQ(werte(ausgabe(aufgabe, geg, 14).str()), erwartet);
        EXPECT_EQ(werte(bericht(aufgabe, geg).str()), erwartet);
    }
}

TEST(EllipseSeiteUndBericht, BothGiveTheSameValuesForAnyData) {
    // Few and simple numbers, so that zeros, equal values and points on an axis turn up often;
    // 1e-15 and 1e7 add the extremes of size.
    const std::vector<double> zahlen{0, 1, -1, 2, 3, -3, 4, 5, 2.4, 1.8, 0.5, 6, 1e-15, 1e7};
    std::mt19937 zufall(3);
    // 300 rounds for each of the eleven tasks, ending at the first failure, so that only one pair
    // of texts is printed.
    for (int i = 0; i < 11 * 300 && !HasFailure(); ++i) {
        // Counts through the tasks from ellipse_mab_zeichnen on, which needs the eleven
        // enumerators to have consecutive values.
        const auto aufgabe = static_cast<Aufgabe>(static_cast<int>(ellipse_mab_zeichnen) + i % 11);
        const Gegeben geg = gewuerfelt(aufgabe, [&] { return zahlen[zufall() % zahlen.size()]; });
        if (ist_nullvektor(normale(geg.g)) && aufgabe != ellipse_gerade_zeichnen) {
            continue;  // no dialog lets such a tangent pass, and the mouse cannot change one
        }
        const std::string seite = ausgabe(aufgabe, geg, 14).str();
        const std::string report = bericht(aufgabe, geg).str();
        EXPECT_EQ(werte(seite), werte(report)) << seite << report;
    }
}

}  // namespace
}  // namespace lumarith::ellipse
