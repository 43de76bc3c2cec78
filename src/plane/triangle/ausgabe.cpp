/*
 * Lists the values of a triangle as nine sections, once as a page for the window and once as a
 * report to save. Each `ausgabe_` helper computes its part from the triangle and returns an
 * `Abschnitt`, which knows nothing of its destination. `setze` puts it on a page at a fixed
 * height, `schreibe_zeilen` writes its lines to a report. A value that does not exist still gets
 * its line, with a text in its place, so the layout does not depend on the triangle.
 */
#include "plane/triangle/ausgabe.h"

#include "plane/triangle/geradenstring.h"

namespace lumarith::dreieck {
namespace {

// A heading and the lines below it. The heading may itself carry a value, as with the side
// lengths.
struct Abschnitt {
    Text titel;
    std::vector<Text> zeilen;
};

Text punkt(const Text& name, const std::optional<TPunkt2>& p) {
    return name + (p ? punkt_text(*p) : gibt_es_nicht);
}

Text zahlenwert(const Text& name, const std::optional<double>& wert) {
    // Tests whether there is a value, not whether it is zero: 0 is printed as a number.
    return name + (wert ? zahl_text(*wert) : gibt_es_nicht);
}

Text gerade(const std::string& name, const std::optional<Gerade2>& g) {
    return name + ":" + geradenstring(g);
}

Text mittelpunkt(const Text& name, const std::optional<TKreis2>& k) {
    // Passes the absence of the circle on, so that centre and radius are reported missing
    // together.
    return punkt(name, k ? std::optional(k->m) : std::nullopt);
}

Text radius(const Text& name, const std::optional<TKreis2>& k) {
    return zahlenwert(name, k ? std::optional(k->r) : std::nullopt);
}

// Only the vertices get a `NumberId`. It names the vertex whose coordinate `aendere_zahl` changes;
// the other points are derived and cannot be stepped.
Abschnitt ausgabe_dreieck(const Dreieck& d) {
    return {"D R E I E C K:",
            {
                "  A" + punkt_text(d[0], NumberId(Eckpunkt::a)),
                "  B" + punkt_text(d[1], NumberId(Eckpunkt::b)),
                "  C" + punkt_text(d[2], NumberId(Eckpunkt::c)),
            }};
}

Abschnitt ausgabe_seitenlaengen(const Dreieck& d) {
    // The first length stands in the heading, and the spaces before b and c line them up under a.
    // Whoever writes a section must therefore not drop its heading.
    return {zahlenwert("Seitenlängen: a=", seitenlaenge(d, 0)),
            {
                zahlenwert("              b=", seitenlaenge(d, 1)),
                zahlenwert("              c=", seitenlaenge(d, 2)),
            }};
}

Abschnitt ausgabe_seitengeraden(const Dreieck& d) {
    return {"Seitengeraden:",
            {
                gerade("  a", seitengerade(d, 0)),
                gerade("  b", seitengerade(d, 1)),
                gerade("  c", seitengerade(d, 2)),
            }};
}

Abschnitt ausgabe_mittelsenkrechte(const Dreieck& d) {
    return {"Mittelsenkrechte:",
            {
                gerade("  ma", mittelsenkrechte(d, 0)),
                gerade("  mb", mittelsenkrechte(d, 1)),
                gerade("  mc", mittelsenkrechte(d, 2)),
                punkt("  Ma", seitenmitte(d, 0)),
                punkt("  Mb", seitenmitte(d, 1)),
                punkt("  Mc", seitenmitte(d, 2)),
                mittelpunkt("  Umkreismittelpunkt M", umkreis(d)),
                radius("  UmkreisRadius:     R=", umkreis(d)),
            }};
}

Abschnitt ausgabe_seitenhalbierende(const Dreieck& d) {
    return {"Seitenhalbierende:",
            {
                gerade("  sa", seitenhalbierende(d, 0)),
                gerade("  sb", seitenhalbierende(d, 1)),
                gerade("  sc", seitenhalbierende(d, 2)),
                punkt("  Schwerpunkt S", schwerpunkt(d)),
            }};
}

Abschnitt ausgabe_hoehen(const Dreieck& d) {
    return {"Höhen:",
            {
                gerade("  ha", hoehe(d, 0)),
                gerade("  hb", hoehe(d, 1)),
                gerade("  hc", hoehe(d, 2)),
                punkt("  Ha", hoehenfusspunkt(d, 0)),
                punkt("  Hb", hoehenfusspunkt(d, 1)),
                punkt("  Hc", hoehenfusspunkt(d, 2)),
                punkt("    H", hoehenschnittpunkt(d)),
            }};
}

enum class Ziel { fenster, datei };

Abschnitt ausgabe_winkelhalbierende(const Dreieck& d, Ziel ziel) {
    const auto linie = [&](Ecke e) { return gerade(mit_index("  w", e), winkelhalbierende(d, e)); };
    const auto fuss = [&](Ecke e) { return punkt(mit_index("  W", e), winkelhalbierendenfusspunkt(d, e)); };
    const Text w = mittelpunkt("  Inkreismittelpunkt: W", inkreis(d));
    const Text r = radius("  Inkreisradius:      r=", inkreis(d));
    // The window groups the lines, then the feet, then the incircle. The file starts with the
    // incircle and puts each foot after its line. Both orders hold the same eight lines.
    return {"Winkelhalbierende:",
            ziel == Ziel::fenster
                ? std::vector{linie(0), linie(1), linie(2), fuss(0), fuss(1), fuss(2), w, r}
                : std::vector{w, r, linie(0), fuss(0), linie(1), fuss(1), linie(2), fuss(2)}};
}

Abschnitt ausgabe_dreieckswinkel(const Dreieck& d) {
    return {"Dreieckswinkel:",
            {
                zahlenwert("  Alpha =", innenwinkel(d, 0)),
                zahlenwert("  Beta  =", innenwinkel(d, 1)),
                zahlenwert("  Gamma =", innenwinkel(d, 2)),
            }};
}

Abschnitt ausgabe_euler_gerade(const Dreieck& d) {
    return {"Eulergerade:", {gerade("  e", eulergerade(d))}};
}

/// Leaves the cursor below the last line.
void setze(Page& page, double y, Farbe farbe, const Abschnitt& abschnitt) {
    // These heights decide whether a section fits before the next fixed start. The perpendicular
    // bisectors begin at 180 and need 15 + 8·13 = 119, which ends at 299, before 310.
    constexpr int titelhoehe = 15;
    constexpr int zeilenhoehe = 13;
    page.move_to({1, y});
    page.line(abschnitt.titel, farbe, titelhoehe);
    for (const Text& zeile : abschnitt.zeilen) {
        page.line(zeile, farbe, zeilenhoehe);
    }
}

void schreibe_zeilen(Report& report, const Abschnitt& abschnitt) {
    for (const Text& zeile : abschnitt.zeilen) {
        report.text(zeile);
    }
    report.underline();
}

}  // namespace

Page ausgabe_der_daten(const Daten& daten) {
    const Dreieck& d = daten.dreieck;
    Page page(daten.ds_grad);
    // Relies on `setze` leaving the cursor below the last line, since the rule is put at that
    // height.
    const auto mit_strich = [&](double y, Farbe farbe, const Abschnitt& abschnitt) {
        setze(page, y, farbe, abschnitt);
        page.put({0, page.cursor().y}, linie(20, '-'), Farbe::underline);
    };
    // The starts are set by hand. A line added to a section moves nothing below it, so the later
    // starts have to be moved along.
    mit_strich(1, Farbe::underline, ausgabe_dreieck(d));
    mit_strich(65, Farbe::underline, ausgabe_seitenlaengen(d));
    mit_strich(115, Farbe::underline, ausgabe_seitengeraden(d));
    mit_strich(180, Farbe::spurpunkt, ausgabe_mittelsenkrechte(d));
    mit_strich(310, Farbe::lot_gerade, ausgabe_seitenhalbierende(d));
    mit_strich(390, Farbe::gerade2, ausgabe_hoehen(d));
    mit_strich(510, Farbe::spurpunkt, ausgabe_winkelhalbierende(d, Ziel::fenster));
    mit_strich(640, Farbe::underline, ausgabe_dreieckswinkel(d));
    // The last section goes through `setze` directly, as no rule follows it.
    setze(page, 720, Farbe::gerade1, ausgabe_euler_gerade(d));
    return page;
}

Report save_daten(const Daten& daten) {
    const Dreieck& d = daten.dreieck;
    Report report;
    // These two sections have their lines right under the heading and a line feed after the
    // underline. The others have the line feed between heading and lines instead, hence two loops.
    for (const Abschnitt& abschnitt : {ausgabe_dreieck(d), ausgabe_seitenlaengen(d)}) {
        report.text(abschnitt.titel);
        schreibe_zeilen(report, abschnitt);
        report.line_feed();
    }
    // All sections of the list are computed before the first is written, and the order in the
    // braces is the order in the report.
    for (const Abschnitt& abschnitt :
         {ausgabe_seitengeraden(d), ausgabe_mittelsenkrechte(d), ausgabe_seitenhalbierende(d),
          ausgabe_hoehen(d), ausgabe_winkelhalbierende(d, Ziel::datei), ausgabe_dreieckswinkel(d),
          ausgabe_euler_gerade(d)}) {
        report.text(abschnitt.titel);
        report.line_feed();
        schreibe_zeilen(report, abschnitt);
    }
    report.line_feed();
    return report;
}

}  // namespace lumarith::dreieck
