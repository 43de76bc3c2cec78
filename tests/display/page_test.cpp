/*
 * Checks text set in rows and columns and the way back from a pixel to the number written there.
 * Cells are counted in characters, so an umlaut of two bytes must not shift what follows it. The
 * report test covers the same texts as bytes in a file.
 */
#include "display/page.h"

#include <gtest/gtest.h>

#include "core/objekte.h"
#include "display/report.h"

namespace lumarith {
namespace {

TEST(Spalten, LabelsStandOnTheMiddleLineAndCountCharactersNotBytes) {
    const TVstr formel = "Höhe=" + spalte({1, -22.5, 300}) + " x " + spalte({0, 1, 0}) + " = 7";
    // "Höhe=" has six bytes but five characters, so the outer rows start with five blanks.
    EXPECT_EQ(formel.x.str(), "     |    1|   |0|");
    EXPECT_EQ(formel.y.str(), "Höhe=|-22.5| x |1| = 7");
    EXPECT_EQ(formel.z.str(), "     |  300|   |0|");
}

TEST(Page, ANumberIsHitWhereItIsWritten) {
    const NumberId p(Rolle::p);
    for (const int font : {12, 14, 16}) {
        const double w = char_width(font);
        Page page(font);
        page.put({10, 100}, "Ä" + punkt_text({12, 3, -4.5}, p), Farbe::koord);  // Ä(12/3/-4.5)
        // The characters before 12 take two cells, so the number covers cells 2 and 3. Its right
        // and lower borders still count as hits, but one pixel to the left or below is a miss, and
        // so is the slash.
        EXPECT_EQ(page.number_at({10 + 2 * w - 1, 105}), std::nullopt);
        EXPECT_EQ(page.number_at({10 + 2 * w, 100}), p);
        EXPECT_EQ(page.number_at({10 + 4 * w, 100.0 + font}), p);
        EXPECT_EQ(page.number_at({10 + 4.5 * w, 105}), std::nullopt);
        EXPECT_EQ(page.number_at({10 + 5.5 * w, 105}), p + 1);
        EXPECT_EQ(page.number_at({10 + 11 * w, 105}), p + 2);
        EXPECT_EQ(page.number_at({10 + 11 * w, 101.0 + font}), std::nullopt);
    }
}

TEST(Page, OverlappingRowsOfAColumnShareThePixelsBetweenThem) {
    const NumberId v(Rolle::v1);
    Page page(14);
    page.formel(spalte({1, 2, 3}, v));  // rows at 1, 11 and 21, each 14 high
    // The first row covers y from 1 to 15 and the second from 11 to 25. Their middles are 8 and
    // 18, so 12 is nearer to the first and 14 to the second.
    EXPECT_EQ(page.number_at({13, 12}), v);
    EXPECT_EQ(page.number_at({13, 14}), v + 1);
    EXPECT_EQ(page.number_at({13, 24}), v + 2);
    EXPECT_EQ(page.cursor(), (Pixel{1, 36}));
}

TEST(Report, LinesArePaddedCutAndEncoded) {
    Report report;
    report.zahl("Höhe ß·€=", 2.5);
    report.line_feed();
    report.text(linie(200, 'x'));
    // Each character becomes one byte, the euro sign 0x80 as in Windows-1252, and lines end with
    // carriage return and line feed.
    EXPECT_EQ(report.bytes(), "H\xF6he \xDF\xB7\x80=2.5" + linie(75) + "\r\n" + linie(76) + "\r\n" +
                                  linie(200, 'x') + linie(55) + "\r\n");
}

}  // namespace
}  // namespace lumarith
