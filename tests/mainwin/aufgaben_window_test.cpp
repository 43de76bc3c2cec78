/*
 * Drives the main window from a command number through its dialogs to the stored tasks and
 * objects, and back to the texts that later dialogs show. What a dialog must show and how it is
 * answered is registered first, and the command is chosen afterwards, since that call makes the
 * dialogs appear. The tests then read the window's zustand(). Objects and remembered texts are
 * checked separately, because an object can change while another dialog still keeps the text typed
 * into it earlier.
 */
#include <QLineEdit>
#include <QTest>

#include "support/main_window_fixture.h"

namespace lumarith {
namespace {

using enum Aufgabe;
using enum Rolle;

const std::string refusal = "Die Eingabedaten ergeben nicht das gewünschte Object !";

/// Numbers that make a valid object in each role, and differ between the roles.
Fields sample(Rolle rolle) {
    // The map is built once, on the first call. A role without an entry makes at() throw, so a new
    // role in the table of cases needs numbers here too.
    static const std::map<Rolle, Fields> samples{
        {p, {"1", "2", "3"}},
        {q, {"4", "0", "1"}},
        {r, {"0", "5", "1"}},
        {s, {"2", "2", "7"}},
        {g1, {"1", "1", "2", "1", "2", "3"}},
        {g2, {"3", "0", "1", "-1", "2", "1"}},
        {e1_nf, {"1", "2", "2", "9"}},
        {e2_nf, {"2", "-1", "1", "3"}},
        {e1_pf, {"1", "2", "3", "1", "0", "-1", "0", "2", "-1"}},
        {e2_pf, {"3", "2", "1", "1", "1", "0", "0", "1", "4"}},
        {k1_m, {"2", "3", "4", "3"}},
        {k2_m, {"2", "6", "4", "2"}},
        {k1_v, {"4", "6", "6", "-6"}},
        {k2_v, {"2", "8", "4", "-12"}},
        {v1, {"3", "1", "0"}},
        {v2, {"1", "4", "1"}},
        {v3, {"0", "1", "5"}},
    };
    return samples.at(rolle);
}

TEST_F(MainWindowTest, EachCommandAsksForItsObjectsInOrderAndShowsItsTask) {
    struct Case {
        std::vector<int> commands;
        std::string caption;
        std::vector<Rolle> rollen;
        Aufgabe aufgabe;
    };
    // Commands in one row must behave alike, such as 203 and 504. The order of rollen is the order
    // of the fields in the dialog, so Gerade-Punkt takes six numbers of the line before three of
    // the point.
    const std::vector<Case> cases{
        {{201}, "Punkt", {p}, punkt_zeichnen},
        {{202}, "Strecke:", {p, q}, strecke_zeichnen},
        {{203, 504}, "Kugel-Punkt", {k1_m, p}, kugel_punkt_zeichnen},
        {{204, 509}, "Kugel (VF) - Punkt", {k1_v, p}, kugel_punkt_zeichnen},
        {{205}, "Punkt-Gerade-Gerade", {p, g1, g2}, punkt_gerade_gerade_zeichnen},
        {{301}, "Gerade:", {g1}, gerade_zeichnen},
        {{302}, "Gerade -Gerade", {g1, g2}, gerade_gerade_zeichnen},
        {{303, 206}, "Gerade-Punkt", {g1, p}, gerade_punkt_zeichnen},
        {{304, 402}, "Gerade_Ebene", {g1, e1_nf}, gerade_ebene_zeichnen},
        {{305, 502}, "Gerade-Kugel", {g1, k1_m}, gerade_kugel_zeichnen},
        {{306, 407}, "Gerade - Ebene (PF)", {g1, e1_pf}, gerade_ebene_zeichnen},
        {{307, 507}, "Gerade - Kugel (VF)", {g1, k1_v}, gerade_kugel_zeichnen},
        {{308}, "Gerade-Punkt", {g1, p}, punkt_auf_gerade_zeichnen},
        {{401}, "Ebene (Normalenform)", {e1_nf}, ebene_zeichnen},
        {{403}, "Ebene-Ebene", {e1_nf, e2_nf}, ebene_ebene_zeichnen},
        {{404, 207}, "Ebene-Punkt", {e1_nf, p}, ebene_punkt_zeichnen},
        {{405, 503}, "Ebene-Kugel", {e1_nf, k1_m}, ebene_kugel_zeichnen},
        {{406}, "Ebene (Parameterform)", {e1_pf}, ebene_zeichnen},
        {{408}, "Ebene - Ebene", {e1_pf, e2_pf}, ebene_ebene_zeichnen},
        {{409}, "Ebene - Ebene", {e1_pf, e2_nf}, ebene_ebene_zeichnen},
        {{410, 208}, "Ebene (PF) - Punkt", {e1_pf, p}, ebene_punkt_zeichnen},
        {{411}, "Ebene (PF) - Kugel (MF)", {e1_pf, k1_m}, ebene_kugel_zeichnen},
        {{412}, "Ebene-Punkt", {e1_nf, p}, punkt_auf_ebene_zeichnen},
        {{413}, "Ebene-Punkt", {e1_nf, p}, sym_ebene_punkt_zeichnen},
        {{414}, "Ebene (PF) - Punkt", {e1_pf, p}, sym_ebene_punkt_zeichnen},
        {{501}, "Kugel (Mittelpunktsform)", {k1_m}, kugel_zeichnen},
        {{505}, "Kugel-Kugel", {k1_m, k2_m}, kugel_kugel_zeichnen},
        {{506}, "Kugel (Vektorform)", {k1_v}, kugel_zeichnen},
        {{508}, "Kugel VF) - Ebene (NF)", {k1_v, e1_nf}, ebene_kugel_zeichnen},
        {{510}, "Kugel (VF) - Kugel (VF)", {k1_v, k2_v}, kugel_kugel_zeichnen},
        {{511}, "Kugel (MF) - Kugel (VF)", {k1_m, k2_v}, kugel_kugel_zeichnen},
        {{512}, "Kugel-Punkt", {k1_m, p}, punkt_auf_kugel_zeichnen},
        {{602}, "Drei Punkte -> Ebene", {p, q, r}, ebene_zeichnen},
        {{603}, "Ebene (NF->Parameterform)", {e1_nf}, ebene_zeichnen},
        {{604}, "Ebene (Parameterf - > NF)", {e1_pf}, ebene_zeichnen},
        {{605}, "Kugel ( Mittelpunktsf. - > Vektorf. )", {k1_m}, kugel_zeichnen},
        {{606}, "Kugel (Vektorf. - > Mittelpunktsf. )", {k1_v}, kugel_zeichnen},
        {{607}, "Kugel durch 4 Punkte", {p, q, r, s}, kugel_4_punkte_zeichnen},
        {{901}, "Zwei Vektoren", {v1, v2}, skalar_produkt_zeichnen},
        {{902}, "Zwei Vektoren", {v1, v2}, vektorprodukt_zeichnen},
        {{903}, "Drei Vektoren -> SpatProdukt", {v1, v2, v3}, spat_produkt_zeichnen},
        {{904}, "Dreiecksfäche", {p, q, r}, dreiecksflaeche_zeichnen},
        {{905}, "Vier Punkte -> Tetraeder", {p, q, r, s}, tetraeder_zeichnen},
    };
    for (const auto& [commands, caption, rollen, aufgabe] : cases) {
        Fields typed;
        for (const Rolle rolle : rollen) {
            const Fields more = sample(rolle);
            // The dialog is one flat row of fields: a line and a point make 6 + 3 = 9 texts, and a
            // role in the wrong place would shift the numbers of those after it.
            typed.insert(typed.end(), more.begin(), more.end());
        }
        for (const int command : commands) {
            SCOPED_TRACE(command);
            // A new window for each command keeps objects and texts of the previous one from
            // filling its fields.
            TLumMain fresh(signal);
            fresh.show();
            expect_form(caption, typed);
            choose(fresh, command);
            EXPECT_EQ(fresh.zustand().aufgaben, std::vector{aufgabe});
            for (const Rolle rolle : rollen) {
                // Reading the numbers back by role shows that they reached the object meant and
                // not merely some object of the same kind.
                EXPECT_EQ(zahlen(fresh.zustand().objekte, rolle), werte(sample(rolle)));
            }
        }
    }
}

TEST_F(MainWindowTest, SomeCommandsDeriveTheirObject) {
    // A reference is enough: it shows the state after each of the commands below.
    const Objekte& o = window.zustand().objekte;
    enter(601, "Zwei Punkte -> Gerade", {"1", "2", "3", "4", "4", "4"});
    EXPECT_EQ(window.zustand().aufgaben, (std::vector{strecke_zeichnen, gerade_zeichnen}));
    // The direction is the first point minus the second: (1, 2, 3) - (4, 4, 4) = (-3, -2, -1). The
    // command sets two tasks, the segment and the line.
    EXPECT_EQ(o.g1, (Gerade{{1, 2, 3}, {-3, -2, -1}}));

    enter(602, "Drei Punkte -> Ebene", {"2", "0", "0", "0", "2", "0", "0", "0", "2"});
    // The differences (-2, 2, 0) and (-2, 0, 2) have the cross product (4, 4, 4), but the plane is
    // expected in its shortest form, x + y + z = 2.
    EXPECT_EQ(zahlen(o, e1_nf), (std::vector<double>{1, 1, 1, 2}));

    enter(607, "Kugel durch 4 Punkte", {"3", "1", "1", "-1", "1", "1", "1", "3", "1", "1", "1", "3"});
    // Each of the four points is 2 away from (1, 1, 1).
    EXPECT_EQ(zahlen(o, k1_m), (std::vector<double>{1, 1, 1, 2}));

    enter(513, "Ebene-Kugel", {"2", "2", "1", "9", "0", "0", "0", "0"});
    // The typed radius of 0 is accepted here and replaced by the distance from the centre to the
    // plane, 9 / sqrt(4 + 4 + 1) = 3. Command 501 refuses the same radius.
    EXPECT_EQ(o.k1.r(), 3);
}

TEST_F(MainWindowTest, RefusedInputComesBackAndCancellingEmptiesThePanes) {
    // The first two rows fail as numbers, the others because no object results. In the third,
    // "abc" and the empty text are read as 0, which leaves a direction of length 0. The vector
    // form 2, 0, 0, -1.5 means the centre (1, 0, 0) and a squared radius of 1 - 1.5 = -0.5. The
    // points for 607 and 905 all lie in z = 0.
    const std::vector<std::tuple<int, std::string, Fields>> cases{
        {201, "Punkt", {"1e300", "0", "0"}},
        {201, "Punkt", {"0", "1/0", "0"}},
        {301, "Gerade:", {"1", "2", "3", "0", "abc", ""}},
        {401, "Ebene (Normalenform)", {"0", "0", "0", "1"}},
        {406, "Ebene (Parameterform)", {"0", "0", "0", "1,4", "0", "2,2", "4,2", "0", "6,6"}},
        {501, "Kugel (Mittelpunktsform)", {"1", "1", "1", "0"}},
        {606, "Kugel (Vektorf. - > Mittelpunktsf. )", {"2", "0", "0", "-1.5"}},
        {601, "Zwei Punkte -> Gerade", {"1", "1", "1", "1", "1", "1"}},
        {602, "Drei Punkte -> Ebene", {"0", "0", "0", "1", "1", "1", "2", "2", "2"}},
        {904, "Dreiecksfäche", {"0", "0", "0", "1", "1", "1", "2", "2", "2"}},
        {607, "Kugel durch 4 Punkte", {"1", "0", "0", "0", "1", "0", "2", "2", "0", "5", "1", "0"}},
        {905, "Vier Punkte -> Tetraeder", {"1", "0", "0", "0", "1", "0", "2", "2", "0", "5", "1", "0"}},
        {901, "Zwei Vektoren", {"1", "0", "0", "0", "0", "0"}},
        {902, "Zwei Vektoren", {"1", "0", "0", "2", "0", "0"}},
    };
    for (const auto& [command, caption, typed] : cases) {
        SCOPED_TRACE(command);
        // A valid command comes first, so that there is a task and a result which cancelling can
        // clear.
        enter(903, "Drei Vektoren -> SpatProdukt", {"1"});
        expect_form(caption, typed);
        expect_box("Eingabefehler !", refusal);
        // After the message the same dialog returns with the texts as typed, "1/0" and "abc"
        // included, and is cancelled this time.
        expect_cancelled(caption, typed);
        choose(window, command);
        EXPECT_TRUE(window.zustand().aufgaben.empty());
        // Only the heading is left.
        EXPECT_EQ(results_of(window), "Auswertung:\n");
    }
}

TEST_F(MainWindowTest, DialogsOpenWithWhatOthersAccepted) {
    // Cancelling lets the fields be inspected without storing anything that would affect the next
    // check.
    const auto opens_with = [&](int command, const std::string& caption, const Fields& shown) {
        expect_cancelled(caption, shown);
        choose(window, command);
    };
    enter(301, "Gerade:", {"1/3", "2,5", "12345678901", "0", "1", "0"});
    enter(501, "Kugel (Mittelpunktsform)", {"1", "2", "3", "2"});
    // Fractions and commas come back as typed, and the eleven digits are cut to ten. The sphere
    // arrives converted to the vector form: twice the centre is 2, 4, 6, and 2 * 2 - (1 + 4 + 9) =
    // -10.
    opens_with(307, "Gerade - Kugel (VF)", {"1/3", "2,5", "1234567890", "0", "1", "0", "2", "4", "6", "-10"});
    // This dialog takes the same kind of sphere but does not receive the one accepted above, so it
    // still shows zeros.
    opens_with(606, "Kugel (Vektorf. - > Mittelpunktsf. )", {"0", "0", "0", "0"});

    enter(905, "Vier Punkte -> Tetraeder", {"1", "0", "0", "0", "1", "0", "0", "0", "1", "5", "5", "5"});
    // Three of the four points are handed on; the last one, 5, 5, 5, is not.
    opens_with(607, "Kugel durch 4 Punkte", {"1", "0", "0", "0", "1", "0", "0", "0", "1", "0", "0", "0"});

    enter(604, "Ebene (Parameterf - > NF)", {"7", "8", "9", "1", "0", "0", "0", "1", "0"});
    // The point of the plane also becomes the point of this dialog, while the dialog for two
    // points in the next check keeps those from the tetrahedron.
    opens_with(201, "Punkt", {"7", "8", "9"});
    opens_with(202, "Strecke:", {"1", "0", "0", "0", "1", "0"});

    expect_dialog("Punkt", [](QDialog& dialog) {
        // The first field opens with its content selected, so typing replaces the old number.
        EXPECT_EQ(fields_of(dialog).front()->selectedText(), "7");
        type_into(dialog, {"99"});
        click_option(dialog, "Hilfsquader zeichnen");
        // Rejecting drops the 99, but the option clicked before it stays switched on, as the
        // checks after this dialog show.
        dialog.reject();
    });
    choose(window, 201);
    opens_with(201, "Punkt", {"7", "8", "9"});
    EXPECT_TRUE(window.zustand().optionen.punkt_quader_zeigen);
}

TEST_F(MainWindowTest, MirrorImagesBecomeTheSecondLineAndTheSecondPlane) {
    const Objekte& o = window.zustand().objekte;
    const Dialogtexte& texte = window.zustand().texte;
    // Until a click writes all objects back, the other dialogs keep what was typed into them.
    enter(302, "Gerade -Gerade", {"0", "0", "0", "1", "0", "0", "5", "5", "5", "0", "1", "0"});
    // The plane is z = 0. Without the option for the mirror image the second line must stay as it
    // was entered.
    enter(304, "Gerade_Ebene", {"1", "2", "3", "1", "0", "1", "0", "0", "1", "0"});
    EXPECT_EQ(o.g2, (Gerade{{5, 5, 5}, {0, 1, 0}}));
    expect_dialog("Gerade_Ebene", [](QDialog& dialog) {
        click_option(dialog, "Spiegelgerade zeigen");
        dialog.accept();
    });
    choose(window, 304);
    // Reflection in z = 0 turns the sign of z in both the point and the direction.
    EXPECT_EQ(o.g2, (Gerade{{1, 2, -3}, {1, 0, -1}}));
    // The object has changed already, but the dialog for two lines still holds its old texts.
    EXPECT_EQ(texte.texte(Satz::gerades_gerades, g2), (Texte{"5", "5", "5", "0", "1", "0"}));
    // The click raises the z of the first line from 3 to 4. The mirror image follows to -4, and
    // both lines now reach the other dialog.
    click_number(window, NumberId(g1, 2));
    expect_cancelled("Gerade -Gerade", {"1", "2", "4", "1", "0", "1", "1", "2", "-4", "1", "0", "-1"});
    choose(window, 302);

    enter(403, "Ebene-Ebene", {"0", "0", "1", "1", "1", "1", "1", "5"});
    enter(413, "Ebene-Punkt", {"0", "0", "2", "2", "0", "0", "3"});
    // The plane 2z = 2 lies at z = 1 and the point at z = 3, so the image lies at z = 5, which is
    // 2z = 10.
    EXPECT_EQ(o.e2.d(), 10);
    EXPECT_EQ(texte.texte(Satz::ebenes_nf_ebenes_nf, e2_nf), (Texte{"1", "1", "1", "5"}));
    click_number(window, NumberId(p, 2));
    // The click moved the point to z = 4, so the image is now at z = 7 and the last number is 14.
    expect_cancelled("Ebene-Ebene", {"0", "0", "2", "2", "0", "0", "2", "14"});
    choose(window, 403);
}

TEST_F(MainWindowTest, LinearDependenceAsksForTheCountAndTakesAnyVectors) {
    const std::vector<std::pair<int, std::string>> dialogs{
        {2, "Zwei Vektoren"}, {3, "Drei Vektoren -> SpatProdukt"}, {4, "Vier Vektoren"}};
    for (const auto& [count, caption] : dialogs) {
        // The handler runs only when the dialog appears, so it captures its own copy of the text.
        expect_dialog("Lineare Abhängigkeit", [text = std::to_string(count) + " Vektoren"](QDialog& dialog) {
            click_option(dialog, text);
            // Return goes to the widget that has the focus after the click, so the dialog must
            // accept the key from there.
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
        });
        // Command 902 refuses parallel vectors, but here (1, 2, 3) and (2, 4, 6) are valid input,
        // and so are vectors whose fields are left untouched.
        enter(906, caption, {"1", "2", "3", "2", "4", "6"});
        EXPECT_EQ(window.zustand().aufgaben, std::vector{lin_abh_zeichnen});
        EXPECT_EQ(window.zustand().objekte.anz_vekt, count);
    }
}

}  // namespace
}  // namespace lumarith
