/*
 * Gives the evaluation its two forms, a page for the window and a report for saving. auswertung
 * decides what is written and in which order, and the two writers here decide only how it is laid
 * out. Each writer merely refers to its page or report, which the function at the end creates
 * first, fills through the writer and then returns. Without a current map the page holds just its
 * heading and the report stays empty.
 */
#include "plane/affine/ausgabe.h"

#include "core/charset.h"
#include "plane/affine/auswertung.h"

namespace lumarith::affin {
namespace {

class Fensterschreiber : public Schreiber {
public:
    explicit Fensterschreiber(Page& page) : page_(page), hoehe_(page.font_height()) {}

    bool im_fenster() const override { return true; }

    // An empty text takes no line at all. The evaluation relies on this: it passes an empty string
    // for a line that only one of the two forms shall show.
    void text(const Text& inhalt, Farbe farbe) override {
        if (!inhalt.str().empty()) {
            page_.line(inhalt, farbe, hoehe_);
        }
    }

    void leerzeile(int /*blanks*/) override {}

    // Notes the height of this row before writing it, because titel later puts the name of the map
    // beside it. A titel without an earlier geg would land at height 0.
    void geg() override {
        titelzeile_ = page_.cursor().y;
        page_.line("Geg:", Farbe::underline, 2 * hoehe_);
    }

    void titel(const std::string& name) override {
        page_.put({spalten(5), titelzeile_}, name, Farbe::underline);
    }

    // The three rows form one formula, so they are declared as a block that belongs together.
    void formel(const TVstr& zeilen, Farbe farbe) override {
        for (const Text& reihe : {zeilen.x, zeilen.y, zeilen.z}) {
            page_.line(reihe, farbe, hoehe_);
        }
        page_.keep_together(3);
    }

    // The name stands between the components, which are indented by its width. With a height of 20
    // the rows take 13, 13 and 24.
    void vektor(const std::string& name, TPunkt2 v, Farbe farbe) override {
        const auto [x, y] = spalte2(v);
        page_.line(linie(columns(name)) + x, farbe, hoehe_ - 7);
        page_.line(name, farbe, hoehe_ - 7);
        // The gap keeps two vectors from running into one column.
        page_.line(linie(columns(name)) + y, farbe, hoehe_ + 4);
        page_.keep_together(3);
    }

    void paar(const Text& links, Farbe farbe_links, const std::string& pfeil, const Text& rechts,
              Farbe farbe_rechts) override {
        // Kept because line moves the cursor on, while the arrow and the right side belong to the
        // same row. With 10 characters on the left, the arrow starts at column 11 and the right
        // side at column 15.
        const Pixel anfang = page_.cursor();
        page_.line(links, farbe_links, hoehe_);
        page_.put(anfang + Pixel{spalten(links.length() + 1), 0}, pfeil, Farbe::underline);
        page_.put(anfang + Pixel{spalten(links.length() + 5), 0}, rechts, farbe_rechts);
    }

    void underline() override { page_.underline(); }

    void lange_linie() override {
        // Moves up by 3 and then takes 5 less than a full row, so the rule sits close under the
        // text.
        page_.advance(-3);
        page_.line(linie(50, '-'), Farbe::underline, hoehe_ - 5);
    }

private:
    // Counts on characters of equal width, without which the columns would not line up.
    double spalten(int anzahl) const { return anzahl * char_width(hoehe_); }

    Page& page_;
    int hoehe_;
    double titelzeile_ = 0;
};

class Dateischreiber : public Schreiber {
public:
    explicit Dateischreiber(Report& report) : report_(report) {}

    bool im_fenster() const override { return false; }

    void text(const Text& inhalt, Farbe /*farbe*/) override {
        if (!inhalt.str().empty()) {
            report_.text(inhalt);
        }
    }

    void leerzeile(int blanks) override { report_.text(linie(blanks)); }
    void geg() override { report_.text("Geg:"); }
    void titel(const std::string& name) override { report_.text(name); }

    void formel(const TVstr& zeilen, Farbe /*farbe*/) override { report_.formel(zeilen); }

    void vektor(const std::string& name, TPunkt2 v, Farbe /*farbe*/) override {
        const auto [x, y] = spalte2(v);
        // One blank wider than the name, so for "r1=" the components start after 4 blanks, with
        // the name on the middle row.
        const std::string einzug = linie(columns(name) + 1);
        report_.formel({einzug + x, name, einzug + y});
        report_.line_feed();
    }

    void paar(const Text& links, Farbe /*farbe_links*/, const std::string& pfeil, const Text& rechts,
              Farbe /*farbe_rechts*/) override {
        report_.text(links + " " + pfeil + " " + rechts);
    }

    void underline() override { report_.underline(); }
    void lange_linie() override { report_.underline(); }

private:
    Report& report_;
};

}  // namespace

Page ergebnisse(const AffZustand& aff) {
    Page page(aff.optionen.schrift_groesse);
    Fensterschreiber aus(page);
    aus.zeile("Auswertung:");
    auswertung(aus, aff);
    return page;
}

Report save_aff_daten(const AffZustand& aff) {
    Report report;
    Dateischreiber aus(report);
    auswertung(aus, aff);
    return report;
}

}  // namespace lumarith::affin
