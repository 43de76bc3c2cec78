/*
 * Grabs what the main window and its frames paint, or renders what they print, and checks the
 * picture by its pixels. Some tests work out from the size of the view where a point, a tick or a
 * curve must lie, and probe there and just beside it. The last one sorts pixels by hue, so that a
 * wrong colour shows wherever it is painted. Expected dialogs are announced before the command
 * that opens them is chosen, and a picture is a snapshot, so it is taken after the last input.
 */
#include <map>
#include <set>

#include <QProcess>
#include <QScrollBar>
#include <QToolButton>

#include <gmock/gmock.h>

#include "display/contrast.h"
#include "display/text.h"
#include "mainwin/figures/schraegbild.h"
#include "platform/drawing_view.h"
#include "platform/page_view.h"
#include "support/main_window_fixture.h"

namespace lumarith {
namespace {

/// The pixels of a view on light grey.
class Bildschirm {
public:
    explicit Bildschirm(QWidget& view) : image_(view.grab().toImage()) {}

    Rgb bei(Pixel at) const {
        const QColor c = image_.pixelColor(qRound(at.x), qRound(at.y));
        return {c.red(), c.green(), c.blue()};
    }
    bool tinte(Pixel at) const { return contrast(bei(at), hellgrau) > 2; }
    /// The square of a marker is wider than any line.
    bool marke(Pixel at) const {
        // The three probes form a corner: for a centre at (10, 10) they are (8, 8), (11, 8) and
        // (8, 11). A thin line through the centre may meet some of them, but not all.
        return tinte(at - Pixel{2, 2}) && tinte(at + Pixel{1, -2}) && tinte(at + Pixel{-2, 1});
    }

private:
    QImage image_;
};

/// The hue of a pixel, which mixing with white, grey or black keeps. Black, white and the greys between have
/// none. Where two colours cross, their edges blend into a hue between them.
enum class Ton { keiner, rot, rot_gelb, gelb, gelb_gruen, gruen, anderer };

Ton ton(QColor c) {
    // With a spread of 16 or less the hue says little, and for a true grey hsvHue() is -1. Such
    // pixels have to leave here, before the sectors below are looked up.
    if (std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) <= 16) {
        return Ton::keiner;
    }
    // Turned by 15 degrees, each sector of 30 is centred on its hue, and red no longer falls apart
    // at 0: 350 becomes 5 and 10 becomes 25, both below 30.
    const int hue = (c.hsvHue() + 15) % 360;
    constexpr std::array bis{30, 60, 90, 120, 150};
    const auto stufe = std::ranges::upper_bound(bis, hue) - bis.begin();
    // The bounds follow the order of `Ton` after `keiner`, so the two have to change together.
    // Yellow at 60 becomes 75, the first bound above it is 90 at index 2, and 2 + 1 is `gelb`.
    // Hues from 135 to 344 end up as `anderer`.
    return stufe < std::ssize(bis) ? static_cast<Ton>(stufe + 1) : Ton::anderer;
}

/// How many pixels have each hue.
std::map<Ton, int> toene(const QImage& image) {
    std::map<Ton, int> anzahl;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ++anzahl[ton(image.pixelColor(x, y))];
        }
    }
    // With the greys gone, an empty map means a picture without a hue.
    anzahl.erase(Ton::keiner);
    return anzahl;
}

TEST_F(MainWindowTest, APointOfSpaceIsPaintedWhereTheTicksSay) {
    enter(cm_punkt, "Punkt", {"4", "7", "6"});
    const double side = window.drawing_view().side();
    const Pixel o = in_pixels(standard_ursprung, static_cast<int>(side));
    // The tenth unit of each axis lies on the edge.
    const Pixel x = 0.1 * (Pixel{0, side} - o);
    // From the origin, y reaches the right edge after ten units and z the top edge, while x runs
    // to the lower left corner. The point (4/7/6) is then 4 x + 7 y + 6 z away from the origin.
    const Pixel y{(side - o.x) / 10, 0};
    const Pixel z{0, -o.y / 10};
    const Bildschirm bild(window.drawing_view());
    EXPECT_TRUE(bild.marke(o + 4 * x + 7 * y + 6 * z));
    // `quer` steps off the axis to where a tick still has ink. Half a unit further along, and half
    // as far out again, the ground must show, so ticks at a wrong spacing fail.
    for (const auto& [einheit, quer] : {std::pair{x, Pixel{0, 2}}, {y, {0, -3}}, {z, {-3, 0}}}) {
        for (const double i : {1, 2, 8}) {
            EXPECT_TRUE(bild.tinte(o + i * einheit + quer)) << i;
            EXPECT_FALSE(bild.tinte(o + (i + 0.5) * einheit + 1.5 * quer)) << i;
        }
    }
}

TEST_F(MainWindowTest, AnEllipseIsPaintedWhereTheTicksSay) {
    enter(cm_ellipse_mab, "Ellipse (M,a,b)", {"2", "4", "5", "3"});
    choose(window, cm_koord_gitter);
    // Half the side stands for ten units. The drag takes the origin from the middle of the view to
    // (200, 400), and y is negated below because pixels count downwards.
    const double halb = std::floor(window.drawing_view().side() / 2.0);
    const Pixel o{200, 400};
    drag(window, {halb, halb}, o);
    const auto pixel = [&](double x, double y) { return o + halb / 10 * Pixel{x, -y}; };
    const Bildschirm bild(window.drawing_view());
    // With M(2/4), a = 5 and b = 3 the foci are sqrt(25 - 9) = 4 from the centre, at x = 6 and x =
    // -2. The last two points are the vertices at x = 2 + 5 and y = 4 + 3.
    for (const Pixel p : {pixel(2, 4), pixel(6, 4), pixel(-2, 4), pixel(7, 4), pixel(2, 7)}) {
        EXPECT_TRUE(bild.marke(p));
    }
    // At x = 5 the curve is 3 * sqrt(1 - 9/25) = 2.4 above the centre, at 6.4. At x = -2 it is 1.8
    // below, at 2.2. The point (5/6) lies inside, 0.4 under the curve.
    EXPECT_TRUE(bild.tinte(pixel(5, 6.4)));
    EXPECT_TRUE(bild.tinte(pixel(-2, 2.2)));
    EXPECT_FALSE(bild.tinte(pixel(5, 6)));
    for (const double i : {-5, -2, 3}) {
        EXPECT_TRUE(bild.tinte(pixel(i, 0) + Pixel{0, -1}) && bild.tinte(pixel(0, i) + Pixel{-1, 0})) << i;
        EXPECT_FALSE(bild.tinte(pixel(i + 0.5, 0) + Pixel{0, -1}) ||
                     bild.tinte(pixel(0, i + 0.5) + Pixel{-1, 0}))
            << i;
    }
}

TEST_F(MainWindowTest, ANumberOfTheResultsIsPaintedWhereItIsClicked) {
    enter(cm_punkt, "Punkt", {"4", "8", "6"});
    const PageView& view = window.page_view();
    const Pixel mitte = view.page().targets().at(1).centre;
    const Bildschirm bild(*view.viewport());
    EXPECT_TRUE(bild.tinte(mitte + Pixel{view.offset().x() - 1.0, view.offset().y() - 1.0}));
}

TEST_F(MainWindowTest, OnAProjectorThePaneHoldsItsButtonsAndEquations) {
    choose(window, cm_dreieck);
    Frame& dreieck = *frames().last();
    dreieck.showNormal();
    for (const char* schrift : {"12 Punkt", "16 Punkt"}) {
        expect_dialog("Optionen", [schrift](QDialog& dialog) {
            click_option(dialog, schrift);
            dialog.accept();
        });
        choose(dreieck, 301);
        for (const QSize size : {QSize(1024, 740), QSize(1280, 1000)}) {
            window.resize(size);
            dreieck.resize(size);
            // Qt lays widgets out while it handles events, so the sizes are measured only after
            // this.
            settle();
            const auto buttons = window.centralWidget()->findChildren<QToolButton*>();
            EXPECT_EQ(std::ranges::count_if(buttons,
                                            [](const QToolButton* b) {
                                                return b->isVisible() && b->defaultAction() != nullptr;
                                            }),
                      9);
            EXPECT_EQ(dreieck.page_view().horizontalScrollBar()->maximum(), 0) << schrift;
            EXPECT_GT(dreieck.drawing_view().side(), 450);
        }
    }
}

class WeissTest : public MainWindowTest {
protected:
    WeissTest() {
        expect_dialog("Einstellungen", [](QDialog& dialog) {
            click_option(dialog, "weiß");
            dialog.accept();
        });
        choose(window, cm_einstellungen);
    }

    /// Prints with the command to a PDF file, and returns its pages as one picture.
    QImage gedruckt(Frame& frame, int command) {
        // A file left from an earlier print would bring up the question whether to replace it,
        // which is not announced here.
        QFile::remove("druck.pdf");
        expect_box("Drucken", "drucken ?");
        expect_file_dialog("In PDF-Datei drucken", "druck.pdf");
        choose(frame, command);
        QProcess pdftoppm;
        pdftoppm.start("pdftoppm", {"-r", "60", "druck.pdf"});
        pdftoppm.waitForFinished();
        // If the tool delivers no picture, the image is null and its width is 0, which the check
        // of the width in expect_toene() catches.
        return QImage::fromData(pdftoppm.readAllStandardOutput(), "PPM");
    }

    /// The hues of the drawing and of the results, on the screen and on paper.
    void expect_toene(Frame& frame, int zeichnung, int daten, const std::set<Ton>& im_bild,
                      const std::set<Ton>& in_daten, const std::string& was) {
        const auto expect = [&](const QImage& image, const std::set<Ton>& erwartet, const std::string& wo) {
            EXPECT_GT(image.width(), 100) << was << wo;
            const std::map<Ton, int> anzahl = toene(image);
            for (const Ton t : {Ton::rot, Ton::gelb, Ton::gruen}) {
                // More than 20 pixels make a hue present. For a hue that is not expected the loop
                // below is stricter, and fails on a single pixel.
                EXPECT_EQ(anzahl.contains(t) && anzahl.at(t) > 20, erwartet.contains(t))
                    << was << wo << ", hue " << static_cast<int>(t);
            }
            // With red and yellow expected, their blend `rot_gelb` may appear too; without yellow
            // it may not. `anderer` is in none of the sets used here, so it fails.
            const auto erlaubt = [&](Ton t) {
                return erwartet.contains(t) ||
                       (t == Ton::rot_gelb && erwartet.contains(Ton::rot) && erwartet.contains(Ton::gelb)) ||
                       (t == Ton::gelb_gruen && erwartet.contains(Ton::gelb) &&
                        erwartet.contains(Ton::gruen));
            };
            for (const auto& [t, n] : anzahl) {
                EXPECT_TRUE(erlaubt(t)) << was << wo << ", " << n << " pixels of hue " << static_cast<int>(t);
            }
        };
        expect(frame.drawing_view().grab().toImage(), im_bild, " drawn");
        expect(frame.page_view().viewport()->grab().toImage(), in_daten, " results");
        expect(gedruckt(frame, zeichnung), im_bild, " drawing printed");
        expect(gedruckt(frame, daten), in_daten, " results printed");
    }
};

TEST_F(WeissTest, OnWhiteAndOnPaperOnlyTheFixedColoursAreNotBlack) {
    for (const int option :
         {cm_spur_punkte, cm_projektionsgeraden, cm_ebene_koord_punkte, cm_spurgeradendarst}) {
        choose(window, option);
    }
    using enum Ton;
    // The projections of a line and the helper lines of F are red, the trace lines and the points on the axes
    // of a first plane dark yellow, of a second one dark green. The other points, lines and texts follow the
    // palette, and are black. The plane of a sphere figure is the only plane of its task, and so a first one.
    const struct {
        int command;
        const char* caption;
        Fields typed;
        std::set<Ton> im_bild;
        std::set<Ton> in_daten;
        // For example, the line (1/0/2) + t (1/1/1) meets x + 2y + 2z = 12 at t = 1.4, in
        // (2.4/1.4/3.4). The foot of P(4/5/8) on that plane is P - 2 (1/2/2) = (2/1/4), and its
        // mirror image is P - 4 (1/2/2) = (0/-3/0).
        std::vector<std::pair<Vektor, Ton>> marken;  ///< `keiner` for black
    } aufgaben[] = {
        {cm_gerade_ebene_nf,
         "Gerade_Ebene",
         {"1", "0", "2", "1", "1", "1", "1", "2", "2", "12"},
         {rot, gelb},
         {rot},
         {{{2.4, 1.4, 3.4}, keiner}, {{0, -1, 1}, keiner}, {{0, 6, 0}, gelb}, {{0, 0, 6}, gelb}}},
        {cm_ebene_nf_ebene_nf,
         "Ebene-Ebene",
         {"2", "3", "4", "12", "2", "-1", "2", "6"},
         {rot, gelb, gruen},
         {},
         {{{3.75, 1.5, 0}, keiner}, {{6, 0, 0}, gelb}, {{0, 4, 0}, gelb}, {{3, 0, 0}, gruen}}},
        {cm_gerade_punkt,
         "Gerade-Punkt",
         {"1", "0", "2", "1", "1", "1", "4", "5", "8"},
         {rot},
         {rot},
         {{{4, 5, 8}, keiner}, {{17. / 3, 14. / 3, 20. / 3}, keiner}, {{22. / 3, 13. / 3, 16. / 3}, keiner}}},
        {cm_ebene_nf_punkt,
         "Ebene-Punkt",
         {"1", "2", "2", "12", "4", "5", "8"},
         {rot, gelb},
         {},
         {{{4, 5, 8}, keiner}, {{2, 1, 4}, keiner}, {{0, -3, 0}, keiner}, {{0, 6, 0}, gelb}}},
        // x + y + z = 6 cuts the sphere about (1/1/1) with radius 2 in the circle about (2/2/2), and passes
        // the one about (-1/-1/-1) with radius 1.
        {cm_ebenen_nf_kugel_m,
         "Ebene-Kugel",
         {"1", "1", "1", "6", "1", "1", "1", "2"},
         {gelb},
         {},
         {{{1, 1, 1}, keiner}, {{2, 2, 2}, keiner}, {{6, 0, 0}, gelb}, {{0, 6, 0}, gelb}, {{0, 0, 6}, gelb}}},
        {cm_ebenen_nf_kugel_m,
         "Ebene-Kugel",
         {"1", "1", "1", "6", "-1", "-1", "-1", "1"},
         {gelb},
         {},
         {{{-1, -1, -1}, keiner}, {{6, 0, 0}, gelb}, {{0, 6, 0}, gelb}, {{0, 0, 6}, gelb}}},
        // P(0/1/1) lies on the sphere about (-1/-1/-1) with radius 3, whose tangent plane there is
        // x + 2y + 2z = 4.
        {cm_punkt_kugel_m,
         "Kugel-Punkt",
         {"-1", "-1", "-1", "3", "0", "1", "1"},
         {gelb},
         {},
         {{{-1, -1, -1}, keiner},
          {{0, 1, 1}, keiner},
          {{4, 0, 0}, gelb},
          {{0, 2, 0}, gelb},
          {{0, 0, 2}, gelb}}},
        // Two spheres of radius 2 about (1/1/1) and (3/3/3) meet in the plane x + y + z = 6.
        {cm_kugel_m_kugel_m,
         "Kugel-Kugel",
         {"1", "1", "1", "2", "3", "3", "3", "2"},
         {gelb},
         {},
         {{{1, 1, 1}, keiner}, {{3, 3, 3}, keiner}, {{6, 0, 0}, gelb}, {{0, 6, 0}, gelb}, {{0, 0, 6}, gelb}}},
        {cm_ellipse_mab, "Ellipse (M,a,b)", {"2", "1", "5", "3"}, {}, {}, {}},
    };
    for (const auto& [command, caption, typed, im_bild, in_daten, marken] : aufgaben) {
        enter(command, caption, typed);
        if (command == cm_ellipse_mab) {
            choose(window, cm_konstruktion);
        }
        DrawingView& view = window.drawing_view();
        // Made after the input, from the present state and size of the view, so that points of
        // space fall on the pixels just painted.
        const figures::Schraegbild schraegbild(window.zustand().ansicht, view.side());
        const Bildschirm bild(view);
        for (const auto& [ort, farbe] : marken) {
            const Rgb c = bild.bei(schraegbild.transform(ort));
            EXPECT_EQ(ton(QColor(c.r, c.g, c.b)), farbe) << caption << " at " << punkt_text(ort).str();
            if (farbe == keiner) {
                // `keiner` covers white and the greys as well, so a black marker also has to be
                // dark in every channel.
                EXPECT_LT(std::max({c.r, c.g, c.b}), 80) << caption << " at " << punkt_text(ort).str();
            }
        }
        expect_toene(window, cm_drucke_zeichnung, cm_drucke_daten, im_bild, in_daten, caption);
    }

    choose(window, cm_aff_abb);
    Frame& affin = *frames().last();
    choose(affin, 212);
    for (const auto& [command, caption, typed] :
         {std::tuple{301, "Punkt -> BildPunkt", Fields{"1", "2"}},
          {302, "Dreieck -> Bilddreieck", Fields{"1", "2", "5", "1", "3", "6"}},
          {304, "Kreis -> Bildkreis", Fields{"-5", "-5", "4"}}}) {
        expect_form(caption, typed);
        choose(affin, command);
    }
    // Both sets are empty, so neither the screen nor the paper may show a hue.
    expect_toene(affin, 102, 103, {}, {}, "affin");
}

}  // namespace
}  // namespace lumarith
