/*
 * Turns the menu tree of a window into one line of text and compares it with a complete expected
 * listing. A changed word, number, order or nesting thus fails in a single comparison. The same
 * recursive walk serves the main window and the two modules, whose windows are opened by a menu
 * command first. Line breaks and indentation in the listings are free, as both sides are reduced
 * to single blanks.
 */
#include <QMenu>
#include <QMenuBar>

#include "support/main_window_fixture.h"

namespace lumarith {
namespace {

// The other tests choose a command by its number and look at the dialog. These tie the numbers to the words
// that the user chooses by.

QString items_of(const QWidget& menu) {
    // Takes a plain widget because a menu bar and a menu both list their entries as actions, so
    // one function can handle the top level and each level below.
    QStringList items;
    for (const QAction* item : menu.actions()) {
        if (item->menu() != nullptr) {
            // A title that opens a submenu is written without a number, followed by its contents
            // in brackets. The recursion ends at menus that hold no further submenu.
            items << item->text() + " [" + items_of(*item->menu()) + "]";
        } else if (!item->isSeparator()) {
            // The number is the command stored in the action, which gives entries such as 201
            // Punkt. Separators are skipped, so moving or adding one does not break the tests.
            items << item->data().toString() + " " + item->text();
        }
    }
    // The mnemonic marks are removed, so the listings do not fix which letter is underlined.
    return items.join("; ").remove('&');
}

// Accepts any frame, so that the windows of the modules can be checked like the main window.
void expect_menu(const Frame& frame, const QString& items) {
    // After simplifying, a double blank inside an item counts as a single one, so differences of
    // that kind are not found. The conversion to standard strings lets a failure print both lines
    // as readable text.
    EXPECT_EQ(items_of(*frame.menuBar()).simplified().toStdString(), items.simplified().toStdString());
}

TEST_F(MainWindowTest, EachItemOfTheMainMenuHasItsCommand) {
    // The listing follows the order on the screen, not that of the numbers: 110 stands before 105,
    // for example. The last two entries, 900 and 907, sit directly in the menu bar and so have a
    // number without brackets. A new, moved or renamed item has to be entered here as well.
    expect_menu(window, R"(
Datei [Drucken [102 nur Zeichnug; 103 nur Ergebnisse; 104 Zeichung und Ergebnisse];
    110 Drucker einstellen; 105 Daten speichern; 106 Daten lesen; 107 Einstellungen speichern;
    101 Beenden];
Punkt [201 Punkt; 202 Strecke; 206 Punkt-Gerade; Punkt_Ebene [207 Ebene in Normalenform;
    208 Ebene in Parameterform]; Punkt-Kugel [203 Kugel in Mittelpunktsform; 204 Kugel in Vektorform];
    205 Punkt-Gerade-Gerade];
Gerade [601 2 Punkte->Gerade; 301 Eine Gerade; 302 Zwei Geraden; 303 Gerade-Punkt;
    Gerade-Ebene [304 Ebene in Normalenform; 306 Ebene in Parameterform];
    Gerade-Kugel [305 Kugel in Mittelpunktsform; 307 Kugel in Vektorform]; 308 Punkt auf Gerade];
Ebene [Umrechnungen [602 3 Punkte->Ebene; 603 Ebene (NF->Param.); 604 Ebene (Param.->NF)];
    Ebene [401 Ebene in Normalenform; 406 Ebene in Parameterform];
    Ebene-Gerade [402 Ebene in Normalenform; 407 Ebene in Parameterform];
    Zwei Ebenen [403 Beide Ebenen in Normalenform; 408 Beide Ebenen in Parameterform;
    409 Eine in NF - einer in ParamF.]; Ebene-Punkt [404 Ebene in Normalenform;
    410 Ebene in Parameterform]; Ebene-Kugel [405 Ebene in Normalenform; 411 Ebene in Parameterform];
    Sym. Ebene bzgl. Punkt [413 Ebene in Normalenform; 414 Ebene in Parameterform]; 412 Punkt auf Ebene];
Kugel [Umrechnungen [605 Kugel (Mittelp.->Vektorf.); 606 Kugel (Vektorf.->Mittelp.);
    607 Kugel durch 4 Punkte]; Eine Kugel [501 Kugel in Mittelpunktsform; 506 Kugel in Vektorform];
    Kugel-Gerade [502 Kugel in Mittelpunktsform; 507 Kugel in Vektorform];
    Kugel-Ebene [503 Kugel in Mittelpunktsform; 508 Kugel in Vektorform];
    Kugel-Punkt [504 Kugel in Mittelpunktsform; 509 Kugel in Vektorform];
    Kugel-Kugel [505 Beide in Mittelpunktsform; 510 Beide in Vektorform;
    511 eine in Mittelpunktsf. - eine in Vektorf.]; 512 Punkt auf Kugel; 513 Tangentialebene];
Sonst [901 Skalarprodukt; 902 Vektorprodukt; 903 Spatprodukt; 904 Dreiecksfläche; 905 Tetraeder;
    906 Lin. Abhängigkeit];
2-dim.Geo. [923 Dreieck; Ellipse [910 Ellipse (aus M, a,b); 911 Ellipse (Exzentr. u. Punkt);
    912 Ellipse (M,  P,Q); 913 Ellipse (aus F, P); 914 Ellipse (aus F, P und Tan.Pkt);
    915 Ellipse (aus F und Tangente); 916 Ellipse (aus Halbachse a, T); 917 Ellipse (aus M, a, Tangente);
    920 Ellipse und Punkt; 921 Ellipse und Gerade; 922 Ellipse und Ellipse]; 950 Aff.Abb];
Optionen [813 Punkthilfslinen; 801 Gerade mit Spurpunkte; 802 Gerade mit Projektionsgeraden;
    804 Koordinatenschnittpunkte; 816 Quaderschnittpunkte; 805 Ebene in Quaderdarst.;
    806 Ebene in Parameterdarst.; 807 Ebene in Spurgeradendarst.; 808 Kugel mit Koord.schnittpkte;
    812 Schnittkreis (Ebene-Kugel); 810 10 Einheiten mehr; 811 Normiere Koord.system;
    814 Koordinatengitter (nur 2-dim.); 815 Konstruktion (Ellipse); 817 Ergebnisse sofort aktualisieren;
    809 Einstellungen];
900 Rechenweg; 907 Hilfe)");
}

TEST_F(MainWindowTest, EachItemOfTheModulesHasItsCommand) {
    // Opens the module in a frame of its own, and the check relies on the newest frame being the
    // last in the list.
    choose(window, cm_dreieck);
    // The modules count their commands for themselves. Number 101 is the input here, while it ends
    // the program in the main window and saves data in the module below, so a number means
    // something only together with its window.
    expect_menu(*frames().last(), R"(
Dreieck [101 Eingabe; Drucken [411 Zeichnung drucken; 412 Ergebnissse drucken; 413 Zeichnung u. Ergebn.];
    416 Druckereinrichtung; 415 Daten speichern; 102 Beenden];
bes. Linien u. Punkte [502 Seitenmitten; 503 Seitenhalbierende; 504 MIttelsenkrechte; 505 Höhen;
    506 Winkelhalbierende; 507 Eulergerade; 508 alle bes. Linien];
Optionen [305 Ergebnisse sofort aktualisieren; 302 Normiere Koordinatensystem; 303 10 Einheiten mehr;
    304 Koordinatengitter; 301 Einstellungen])");

    // The first module is not closed beforehand, so taking the last frame is what selects the
    // right window.
    choose(window, cm_aff_abb);
    expect_menu(*frames().last(), R"(
Datei [101 Daten speichern; Drucken [102 nur Zeichnung; 103 nur Ergebnisse; 104 Zeichung u. Ergebnisse];
    105 Druckereinrichtung; 110 Beenden];
Abbildungen [201 Abbildung_1; 202 Abbildung_2; 203 Abbildung_3; 204 Punkt - Bildpunkte;
    205 Punkte, Fixpunkte; 206 Punkte, Fixpunktgerade; 401 Inverse einer Abb.; 402 Verkettung zweier Abb.;
    Normalformen [211 Verschiebung; 212 Zentr. Streckung; 213 Punktspiegelung; 214 Parallelstreckung;
    215 Schrägspiegelung; 216 Euler-Affinität; 217 Streckspiegelung; 218 Schubparallelstreckung;
    219 Schubspiegelung; 220 Scherung; 221 Scherstreckung; 222 Schubscherung; 223 Drehung;
    224 Drehstreckung]];
Objekte [301 Punkt ->Bildpunkt; 302 Dreieck -> Bilddreieck; 303 Gerade -> BildGerade;
    Kreis -> Bildkreis [304 geg: Mittelpunkt und Radius; 306 geg: Mittelpunkt und Kreispunkt];
    305 Bildpunkt -> Urbildpunkt];
Hilfsmittel [601 Matrix * Vektor; 602 Matrix * Matrix; 603 Inverse Matrix; 604 Charkteristische Gln.];
Optionen [701 Fixgeradenbüschel; 702 Koordinatengitter; 712 Ergebnisse sofort aktualisieren;
    703 Konstruktion zeigen; 705 Normalform der Aff.Abbildung; 706 Def.Punkte der Abb. zeigen;
    707 Invariantes Rechtwinkelpaar; 708 Inverse Abb. ausgeben; 709 Dreieckswinkel ausgeben;
    704 Normiere Koordinatensystem; 711 10 Einheiten mehr; 710 Einstellungen])");
}

}  // namespace
}  // namespace lumarith
