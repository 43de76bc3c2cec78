/*
 * Checks the settings record byte by byte, then the fallback of single values, and finally that
 * random bytes yield values within their ranges which survive being written and read again.
 */
#include "core/einheitens.h"

#include "core/zufall.h"

namespace lumarith {
namespace {

using namespace std::string_literals;

// Pads a text with NUL bytes to the fixed width of 11.
std::string feld(std::string text) {
    text.resize(11, '\0');
    return text;
}

TEST(Einstellungen, TheFileIsOneRecordOf84Bytes) {
    // The parts add up to 33 + 12 + 33 + 6 = 84 bytes. Bytes after them are ignored, while a
    // record one byte short yields the defaults throughout.
    const TEinheitens e{{5, 32767, 10}, Pinsel::blue, {0, 90, 359}, 16};
    const std::string bytes = feld("5") + feld("32767") + feld("10") + "\0\0\0\0\0\0\0\0\1\0\0\0"s +
                              feld("0") + feld("90") + feld("359") + "\0\0\0\0\1\0"s;
    EXPECT_EQ(einstellungen_schreiben(e), bytes);
    EXPECT_EQ(einstellungen_lesen(bytes + "more"), e);
    EXPECT_EQ(einstellungen_lesen(bytes.substr(0, 83)), TEinheitens{});
}

TEST(Einstellungen, EachUnusableValueFallsBackAlone) {
    const std::string weiss_und_blau = "\0\0\0\0\0\0\1\0\1\0\1\1"s;
    // Angles wrap around instead of falling back: 364 becomes 4 and -1 becomes 359.
    EXPECT_EQ(einstellungen_lesen(feld(" 25\0junk"s) + feld("0") + "00000000007" + weiss_und_blau +
                                  feld("364") + feld("-1") + feld("5 ") + std::string(6, '\0')),
              (TEinheitens{{25, 10, 10}, Pinsel::blue, {4, 359, 5}, 14}));
    EXPECT_EQ(einstellungen_lesen(feld("32768") + feld("2.5") + feld("-3") + std::string(51, '\0')),
              TEinheitens{});
}

TEST(Einstellungen, AnyBytesGiveUsableSettings) {
    Zufall zufall;
    for (int i = 0; i < versuche; ++i) {
        // Lengths from 80 to 90 cover records that are too short as well as complete ones.
        const TEinheitens e = einstellungen_lesen(zufall.bytes(zufall.ganz(80, 90), "\0\0\0\1-0139 "s));
        for (const Achse c : achsen) {
            ASSERT_TRUE(e.einheiten[c] >= 1 && e.einheiten[c] <= max_einheiten) << i;
            ASSERT_TRUE(e.drehwinkel[c] >= 0 && e.drehwinkel[c] < 360) << i;
        }
        ASSERT_EQ(einstellungen_lesen(einstellungen_schreiben(e)), e) << i;
    }
}

}  // namespace
}  // namespace lumarith
