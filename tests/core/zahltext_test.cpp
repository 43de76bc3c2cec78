/*
 * Checks the way from numbers to text and back. Output is tested for rounding, for enough decimals
 * to tell two values apart and for fitting a field of limited length; input is tested on
 * well-formed, malformed and random text. Reading makes a distinction that the tests keep apart:
 * text that is no number counts as an admissible 0, but a number out of range is refused.
 */
#include "core/zahltext.h"

#include <limits>

#include "core/zufall.h"

namespace lumarith {
namespace {

TEST(Zahltext, ANumberShowsThreeDecimalsAndNoNoise) {
    // A point left at the end says that the value was rounded to a whole number: 2.9996 gives
    // "3.", while 2.9999999999 differs from 3 by mere noise and gives "3". Halves go away from
    // zero, as -0.0625 to -0.063 shows.
    const std::pair<double, const char*> faelle[] = {
        {2.5, "2.5"},        {-1.25, "-1.25"},     {10000, "10000"},
        {1.0 / 3, "0.333"},  {-2.0 / 3, "-0.667"}, {2.9996, "3."},
        {0.0004, "0."},      {-0.0004, "0."},      {-0.0, "0"},
        {-1e-12, "0"},       {2.9999999999, "3"},  {1.0005, "1.001"},
        {-0.0625, "-0.063"}, {99.9999, "100."},    {1e15, "1000000000000000"},
    };
    for (const auto& [w, text] : faelle) {
        EXPECT_EQ(zstr(w), text);
    }
    // The sign is taken after rounding, so a negative number that shows as zero gets a plus.
    EXPECT_EQ(vz_zstr(-0.0004), "+0.");
    EXPECT_EQ(vz_zstr(-2), "-2");
    // The largest double has 309 digits before the point, and none of them may be cut off or
    // replaced by an exponent.
    EXPECT_EQ(zstr(std::numeric_limits<double>::max()).size(), 309U);
}

// Two numbers said to differ get the fewest decimals from three on that tell them apart, down to the product
// of two of the smallest numbers that can be given.
TEST(Zahltext, TwoNumbersThatDifferLookDifferent) {
    // 2.0001 and 2.0004 are both 2.000 with three decimals, so they need four. 1e15 and 1e15 + 1
    // differ before the point and stay at the minimum of three.
    const struct {
        double a, b;
        int stellen;
    } faelle[] = {
        {1, 2, 3},           {1.0001, 1, 4},      {0.99999998, 1, 8},        {-0.999999995, -1, 9},
        {1e-15, 0, 15},      {1e-30, 0, 30},      {3e-30, 2e-30, 30},        {0.5e-36, 0, 36},
        {1e15, 1e15 + 1, 3}, {2.0001, 2.0004, 4}, {1.00000000000001, 1, 14},
    };
    for (const auto& [a, b, stellen] : faelle) {
        EXPECT_EQ(stellen_fuer_unterschied(a, b), stellen) << a << " " << b;
        EXPECT_NE(zstr(a, stellen), zstr(b, stellen)) << a << " " << b;
    }
}

TEST(Zahltext, AFieldKeepsTheSizeOfALongNumber) {
    // Decimals are given up first, then the text changes to an exponent: the first two results
    // fill ten characters exactly, and the twelve digits of the third would not fit.
    EXPECT_EQ(feldtext(1234567.891), "1234567.89");
    EXPECT_EQ(feldtext(-123456789.6), "-123456790");
    EXPECT_EQ(feldtext(123456789012), "1.23457e11");
    Zufall zufall;
    for (int i = 0; i < versuche; ++i) {
        const double w = zufall.zahl() / 7 * std::pow(10, zufall.ganz(0, 14));
        const std::string text = feldtext(w);
        ASSERT_LE(text.size(), feldlaenge) << text;
        // The fixed part allows for rounding to three decimals, the relative part for the digits
        // lost when a large number is written with an exponent.
        ASSERT_NEAR(str_to_wert(text), w, 0.0005 + 1e-4 * std::abs(w)) << text;
    }
}

TEST(Zahltext, ReadsNumbersAndFractionsAndTakesOtherTextAsZero) {
    const std::pair<const char*, double> faelle[] = {
        {" 2,5 ", 2.5}, {"-7/2", -3.5}, {"1,5 / 2,5", 0.6}, {"+5.", 5}, {"-.5", -0.5},
        {"2E+3", 2000}, {"1e15", 1e15}, {"-1e-15", -1e-15}, {"0/7", 0}, {"", 0},
        {"abc", 0},     {"1.5.3", 0},   {"1 2", 0},         {"+-1", 0}, {"1e", 0},
        {"nan", 0},     {"inf", 0},     {"0x10", 0},        {"1/", 0},  {"1/2/3", 0},
    };
    for (const auto& [text, w] : faelle) {
        EXPECT_TRUE(zahl_zulaessig(text)) << text;
        EXPECT_EQ(str_to_wert(text), w) << text;
    }
    // The magnitude must be 0 or lie between 1e-15 and 1e15, and for a fraction that applies to
    // the quotient: 1e9/1e-9 is 1e18. Numbers that overflow or underflow a double are refused as
    // well.
    for (const char* text : {"1e300", "-1.1e15", "1e999", "1e-16", "1e-999", "1/0", "0/0,0", "1e9/1e-9"}) {
        EXPECT_FALSE(zahl_zulaessig(text)) << text;
    }
    EXPECT_EQ(str_to_wertint(" +25 "), 25);
    // Unlike str_to_wert, the integer reader does not take empty or malformed text as zero; ten
    // nines are too many for a 32-bit int.
    for (const char* text : {"", "2.5", "2x", "9999999999"}) {
        EXPECT_FALSE(str_to_wertint(text)) << text;
    }
}

TEST(Zahltext, AnyBytesGiveANumberWithinBounds) {
    Zufall zufall;
    for (int i = 0; i < 5 * versuche; ++i) {
        // About one byte in ten is arbitrary, the rest come from characters that occur in numbers,
        // so that many texts are nearly valid.
        const std::string text = zufall.bytes(zufall.ganz(0, 10), "00112599 ,./eE+-");
        const double w = std::abs(str_to_wert(text));
        ASSERT_TRUE(w == 0 || (w >= 1e-15 && w <= 1e15)) << text;
    }
}

}  // namespace
}  // namespace lumarith
