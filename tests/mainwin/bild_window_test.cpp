#include <QProcess>
#include <QScrollBar>
#include <QToolButton>

#include <gmock/gmock.h>

#include "display/contrast.h"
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
        return tinte(at - Pixel{2, 2}) && tinte(at + Pixel{1, -2}) && tinte(at + Pixel{-2, 1});
    }

private:
    QImage image_;
};

/// The pixels that have a hue. Black, white and the greys between have none.
int farbige(const QImage& image) {
    int anzahl = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            anzahl +=
                std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 16;
        }
    }
    return anzahl;
}

TEST_F(MainWindowTest, APointOfSpaceIsPaintedWhereTheTicksSay) {
    enter(cm_punkt, "Punkt", {"4", "7", "6"});
    const double side = window.drawing_view().side();
    const Pixel o = in_pixels(standard_ursprung, static_cast<int>(side));
    // The tenth unit of each axis lies on the edge.
    const Pixel x = 0.1 * (Pixel{0, side} - o);
    const Pixel y{(side - o.x) / 10, 0};
    const Pixel z{0, -o.y / 10};
    const Bildschirm bild(window.drawing_view());
    EXPECT_TRUE(bild.marke(o + 4 * x + 7 * y + 6 * z));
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
    const double halb = std::floor(window.drawing_view().side() / 2.0);
    const Pixel o{200, 400};
    drag(window, {halb, halb}, o);
    const auto pixel = [&](double x, double y) { return o + halb / 10 * Pixel{x, -y}; };
    const Bildschirm bild(window.drawing_view());
    for (const Pixel p : {pixel(2, 4), pixel(6, 4), pixel(-2, 4), pixel(7, 4), pixel(2, 7)}) {
        EXPECT_TRUE(bild.marke(p));
    }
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
        QFile::remove("druck.pdf");
        expect_box("Drucken", "drucken ?");
        expect_file_dialog("In PDF-Datei drucken", "druck.pdf");
        choose(frame, command);
        QProcess pdftoppm;
        pdftoppm.start("pdftoppm", {"-r", "60", "druck.pdf"});
        pdftoppm.waitForFinished();
        return QImage::fromData(pdftoppm.readAllStandardOutput(), "PPM");
    }

    /// The drawing and the results on the screen and on paper.
    void expect_schwarz_weiss(Frame& frame, int zeichnung, int daten, const std::string& was) {
        EXPECT_EQ(farbige(frame.drawing_view().grab().toImage()), 0) << was;
        EXPECT_EQ(farbige(frame.page_view().viewport()->grab().toImage()), 0) << was;
        const QImage papier = gedruckt(frame, zeichnung);
        EXPECT_GT(papier.width(), 100) << was;
        EXPECT_EQ(farbige(papier), 0) << was;
        EXPECT_EQ(farbige(gedruckt(frame, daten)), 0) << was;
    }
};

TEST_F(WeissTest, OnWhiteAndOnPaperAllIsBlackButTheGreyOfTheBox) {
    for (const int option :
         {cm_spur_punkte, cm_projektionsgeraden, cm_ebene_koord_punkte, cm_spurgeradendarst}) {
        choose(window, option);
    }
    const struct {
        int command;
        const char* caption;
        Fields typed;
    } aufgaben[] = {
        {cm_ebene_nf_punkt, "Ebene-Punkt", {"1", "2", "2", "12", "4", "5", "8"}},
        {cm_ebene_nf_ebene_nf, "Ebene-Ebene", {"1", "2", "2", "12", "0", "1", "0", "3"}},
        {cm_gerade_punkt, "Gerade-Punkt", {"1", "0", "2", "1", "1", "1", "4", "5", "8"}},
        {cm_gerade_ebene_nf, "Gerade_Ebene", {"1", "0", "2", "1", "1", "1", "1", "2", "2", "12"}},
        {cm_ellipse_mab, "Ellipse (M,a,b)", {"2", "1", "5", "3"}},
    };
    for (const auto& [command, caption, typed] : aufgaben) {
        enter(command, caption, typed);
        if (command == cm_ellipse_mab) {
            choose(window, cm_konstruktion);
        }
        expect_schwarz_weiss(window, cm_drucke_zeichnung, cm_drucke_daten, caption);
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
    expect_schwarz_weiss(affin, 102, 103, "affin");
}

}  // namespace
}  // namespace lumarith
