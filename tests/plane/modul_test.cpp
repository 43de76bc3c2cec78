/*
 * Presses the unit buttons of the plane and checks the new units and their texts.
 */
#include "plane/modul.h"

#include <gtest/gtest.h>

namespace lumarith {
namespace {

TEST(Modul, ButtonsStepByTwoWithinTheBounds) {
    struct Case {
        int button;
        int before;
        int after;
    };
    // Buttons 0 and 2 add two, 1 and 3 take two away. From 3 this gives 1, but where it would fall
    // below 1, the result is 2.
    for (const auto [button, before, after] :
         {Case{0, 10, 12}, {2, 32766, 32767}, {1, 3, 1}, {3, 2, 2}, {1, 1, 2}}) {
        const Achse achse = button < 2 ? Achse::x : Achse::y;
        Ansicht ansicht;
        Einheitentexte texte;
        ansicht.einheiten[achse] = before;
        // Starts from the defaults, so the axes left alone are compared too.
        Ansicht expected;
        expected.einheiten[achse] = after;

        Einheitenbefehle(ansicht, texte).buttons(151).at(button).run();

        EXPECT_EQ(ansicht.einheiten, expected.einheiten) << button << ' ' << before;
        EXPECT_EQ(texte.x, std::to_string(expected.einheiten.x));
        EXPECT_EQ(texte.y, std::to_string(expected.einheiten.y));
    }
}

}  // namespace
}  // namespace lumarith
