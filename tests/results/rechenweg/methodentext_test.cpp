/*
 * Checks how a method text is cut out of a help file by its key and how the page arranges it with
 * its heading and notice. Each result is flattened, by shown or by the loop over the page's runs,
 * into pairs of text and colour, so one comparison covers wording, order and colour.
 */
#include "results/rechenweg/methodentext.h"

#include <random>

#include <gmock/gmock.h>

#include "core/charset.h"
#include "results/rechenweg/rechenweg.h"

namespace lumarith::rechenweg {
namespace {

using enum Farbe;
using Shown = std::vector<std::pair<std::string, Farbe>>;

const std::pair<std::string, Farbe> heading{"Zwischenergebnisse:", blue};
const std::pair<std::string, Farbe> notice{"Hierzu ist keine weitere Hilfe implementiert !", red};

Shown shown(const Lines& lines) {
    Shown all;
    for (const auto& [text, farbe] : lines) {
        all.emplace_back(text.str(), farbe);
    }
    return all;
}

// A leading blank or a small letter keeps the first two lines from matching the key, and the
// indented ~~~ does not end the section. The Fläche after the end mark must not open a second one.
TEST(Methodentext, ASectionRunsFromTheFirstLineWithItsKeyToTheEndMark) {
    const std::string file = to_windows_1252(
        " Fläche\r\nfläche\r\nFläche des Dreiecks\r\n"
        "øøeineø\tZeile\r\n"
        "øx^2ø + y^2\n"
        " ~~~\r\n"
        "~~~ Ende\r\nFläche\r\n");
    const auto [lines, found] = anweisung_ausgeben(file, "Fläche");
    EXPECT_TRUE(found);
    EXPECT_EQ(
        shown(lines),
        (Shown{{"Fläche des Dreiecks", blue}, {"eine Zeile", black}, {"øx2ø + y^2", red}, {" ~~~", black}}));
}

TEST(Methodentext, ThePageSaysWhenThereIsNoMethodAndGivesEachTextItsOwnLine) {
    struct Case {
        std::optional<std::string> file;
        Shown page;
    };
    const std::vector<Case> cases{
        {"Symmetrische Ebene\r\nText", {{"Symmetrische Ebene", blue}, {"Text", black}, heading}},
        {"Symmetrische Ebene\r\n", {{"Symmetrische Ebene", blue}, heading, notice}},
        {"Ebene\r\nText\r\n", {heading, notice}},
        {std::nullopt, {{"   Hilfedatei  lumhelp.txt  nicht gefunden !", black}, heading, notice}},
    };
    const Zustand zustand{.aufgaben = {Aufgabe::sym_ebene_punkt_zeichnen}};
    for (const auto& [file, expected] : cases) {
        const Page page = rechenverfahren_ausgeben(zustand, file);
        Shown all;
        for (const auto& [at, text, farbe] : page.runs()) {
            // Read before the run is appended, all.size() is the run's index: the third run stands
            // at y = 2 + 15 * 2 = 32.
            EXPECT_EQ(at, (Pixel{2, 2 + 15.0 * static_cast<double>(all.size())}));
            all.emplace_back(text.str(), farbe);
        }
        EXPECT_EQ(all, expected);
    }
}

TEST(Methodentext, AnyBytesGiveShortLinesWithoutControlCharacters) {
    std::mt19937 random(1);
    std::string file = "Punkt";
    std::generate_n(std::back_inserter(file), 50'000, [&] { return static_cast<char>(random()); });
    const Shown lines = shown(anweisung_ausgeben(file, "Punkt").lines);
    ASSERT_GT(lines.size(), 100U);
    for (const auto& [text, farbe] : lines) {
        EXPECT_LE(columns(text), 255);
        // As unsigned char, bytes from 128 up stay above the blank; a signed char would make them
        // negative.
        EXPECT_TRUE(std::none_of(text.begin(), text.end(), [](unsigned char c) { return c < ' '; })) << text;
    }
}

}  // namespace
}  // namespace lumarith::rechenweg
