#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <QImage>

#include <gtest/gtest.h>

#include "display/drawing.h"
#include "display/label_layout.h"
#include "support/strokes.h"

namespace lumarith {

/// What a stroke looks like where it has been painted black on white, away from all else in the drawing.
struct Gemalt {
    std::vector<double> striche;  ///< the lengths of its inked pieces, in pixels
    std::vector<double> luecken;  ///< of the gaps between them
    double breite = 0;            ///< the median width of its ink, across it
    double verfolgt = 0;          ///< how far it was followed
    double getintet = 0;          ///< and found inked

    static double median(std::vector<double> v) {
        if (v.empty()) {
            return 0;
        }
        std::ranges::sort(v);
        return v[v.size() / 2];
    }

    /// For a failure message.
    std::string str() const {
        return std::to_string(striche.size()) + " strokes of about " + std::to_string(median(striche)) +
               " px, " + std::to_string(luecken.size()) + " gaps of about " +
               std::to_string(median(luecken)) + " px, width " + std::to_string(breite) + ", inked " +
               std::to_string(getintet) + " of " + std::to_string(verfolgt) + " px";
    }

    bool durchgezogen() const { return verfolgt > 20 && getintet > 0.98 * verfolgt; }
    bool gepunktet() const { return luecken.size() >= 3 && median(striche) <= 4.5 && median(luecken) >= 1.5; }
    bool gestrichelt() const {
        const double strich = median(striche);
        return luecken.size() >= 2 && strich >= 6 && strich <= 13 && median(luecken) >= 2.5;
    }
    bool duenn() const { return breite > 0.6 && breite < 1.35; }
    bool fett() const { return breite > 1.45; }
};

namespace painted {

/// How much of a pixel's area is inked, between the centres of the pixels.
inline double deckung(const QImage& bild, Pixel at) {
    const double x = std::floor(at.x);
    const double y = std::floor(at.y);
    const auto pixel = [&](double px, double py) {
        const int ix = static_cast<int>(px);
        const int iy = static_cast<int>(py);
        return bild.rect().contains(ix, iy) ? (255 - qGray(bild.pixel(ix, iy))) / 255.0 : 0.0;
    };
    const double fx = at.x - x;
    const double fy = at.y - y;
    return (1 - fy) * ((1 - fx) * pixel(x, y) + fx * pixel(x + 1, y)) +
           fy * ((1 - fx) * pixel(x, y + 1) + fx * pixel(x + 1, y + 1));
}

/// Is `p` so near to something else of the drawing that its ink would be mistaken for the stroke's?
inline bool beruehrt_anderes(const Drawing& drawing, const Drawing::Stroke* selbst, Pixel p) {
    constexpr double abstand_zu_strichen = 4;
    for (const Drawing::Stroke& stroke : drawing.strokes()) {
        if (&stroke == selbst) {
            continue;
        }
        for (std::size_t i = 1; i < stroke.points.size(); ++i) {
            if (abstand(p, stroke.points[i - 1], stroke.points[i]) < abstand_zu_strichen) {
                return true;
            }
        }
    }
    for (const auto& spots : {drawing.markers(), drawing.dots()}) {
        if (std::ranges::any_of(spots, [&](const Drawing::Spot& s) { return abstand(p, s.at) < 6; })) {
            return true;
        }
    }
    return std::ranges::any_of(drawing.labels(), [&](const Drawing::Label& label) {
        if (label.text.find_first_not_of(' ') == std::string::npos) {
            return false;
        }
        const Pixel ende = label.at + text_size(label.text, drawing.font_height());
        return p.x > label.at.x - 3 && p.x < ende.x + 3 && p.y > label.at.y - 3 && p.y < ende.y + 3;
    });
}

}  // namespace painted

/// Follows the line through `punkte` on the painted picture of `drawing`, leaving out what lies near the
/// rest of the drawing and the border. `selbst` is the stroke that the line belongs to, if any.
inline Gemalt gemalt(const QImage& bild, const Drawing& drawing, const std::vector<Pixel>& punkte,
                     const Drawing::Stroke* selbst = nullptr) {
    constexpr double schritt = 0.25;
    Gemalt ergebnis;
    std::vector<double> breiten;
    // Pieces that are cut off by something else are not counted.
    std::vector<std::pair<bool, double>> stuecke;
    const auto abschliessen = [&] {
        for (std::size_t i = 1; i + 1 < stuecke.size(); ++i) {
            (stuecke[i].first ? ergebnis.striche : ergebnis.luecken).push_back(stuecke[i].second);
        }
        stuecke.clear();
    };
    for (std::size_t i = 1; i < punkte.size(); ++i) {
        const Pixel von = punkte[i - 1];
        const Pixel weg = punkte[i] - von;
        const double laenge = std::hypot(weg.x, weg.y);
        const Pixel richtung = (1 / laenge) * weg;
        const Pixel quer{-richtung.y, richtung.x};
        for (double t = 0; t < laenge; t += schritt) {
            const Pixel p = von + t * richtung;
            if (p.x < 3 || p.y < 3 || p.x > drawing.side() - 4 || p.y > drawing.side() - 4 ||
                painted::beruehrt_anderes(drawing, selbst, p)) {
                abschliessen();
                continue;
            }
            // Across the stroke, the ink adds up to its width wherever it lies between the pixels.
            constexpr double quer_schritt = 0.25;
            double breite = 0;
            for (double k = -3; k <= 3; k += quer_schritt) {
                breite += quer_schritt * painted::deckung(bild, p + k * quer);
            }
            const bool tinte = breite > 0.45;
            ergebnis.verfolgt += schritt;
            if (tinte) {
                breiten.push_back(breite);
                ergebnis.getintet += schritt;
            }
            if (stuecke.empty() || stuecke.back().first != tinte) {
                stuecke.emplace_back(tinte, 0);
            }
            stuecke.back().second += schritt;
        }
    }
    abschliessen();
    ergebnis.breite = Gemalt::median(breiten);
    return ergebnis;
}

/// The same for the stroke of `drawing` that passes through `durch`.
inline Gemalt gemalt_durch(const QImage& bild, const Drawing& drawing, Pixel durch) {
    for (const Drawing::Stroke& stroke : drawing.strokes()) {
        if (geht_durch(stroke, durch)) {
            return gemalt(bild, drawing, stroke.points, &stroke);
        }
    }
    ADD_FAILURE() << "no stroke through " << durch.x << ", " << durch.y;
    return {};
}

}  // namespace lumarith
