/*
 * Times the painting of whole scenes, the drawing on the left half and the result page on the
 * right half of one off-screen image. For each kind of scene the slowest one is first found by
 * trial, and then timed in turn with a reference. An ordinary scene is set against plain Qt
 * drawing, a strained one against the slowest ordinary scene of its kind. The benchmarks are
 * registered while static objects are initialised, so they are known before `main` runs them.
 */
#include <algorithm>
#include <cmath>

#include <QImage>
#include <QPainter>

#include "platform/painter.h"
#include "ratio.h"
#include "scenes.h"

namespace lumarith {
namespace {

constexpr int side = 1000;

/// A drawing and, beside it, the results.
class Screen {
public:
    void show(const Scene& scene) {
        const Palette palette = set_color_normal();
        QPainter painter(&image_);
        paint(painter, scene.drawing(side), palette);
        // Moves the origin to the right half, so the page is painted as if it began at 0.
        painter.translate(side, 0);
        painter.fillRect(0, 0, side, side, qt(palette.hintergrund));
        paint(painter, scene.page(), palette, 0, side);
    }

    /// Bare Qt: 42 dotted grid lines, 1,200 short antialiased strokes and 30 labels.
    void show_yardstick() {
        QPainter painter(&image_);
        painter.fillRect(0, 0, side, side, Qt::lightGray);
        painter.setPen(QPen(Qt::gray, 1, Qt::DotLine));
        // The step is 1000 / 20 = 50 and both ends count: 21 passes of two lines each.
        for (int i = 0; i <= side; i += side / 20) {
            painter.drawLine(i, 0, i, side);
            painter.drawLine(0, i, side, i);
        }
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::darkGreen);
        // The radius grows from 150 at i = 0 to 390 at i = 1200, which stays within the 500 pixels
        // around the centre. The angle reaches 40 radians, a little over six turns.
        const auto spiral = [](int i) {
            return QPointF(side / 2.0, side / 2.0) +
                   (150 + i / 5.0) * QPointF(std::cos(i / 30.0), std::sin(i / 30.0));
        };
        for (int i = 0; i < 1200; ++i) {
            painter.drawLine(spiral(i), spiral(i + 1));
        }
        painter.setFont(font_);
        for (int i = 0; i < 30; ++i) {
            painter.drawText(spiral(40 * i), "P" + QString::number(i));
        }
    }

    // Takes the best of three rounds for each scene, so that a single disturbance does not decide
    // the choice. The list must not be empty, since the result is an element of it.
    Scene heaviest(const std::vector<Scene>& scenes) {
        std::vector<double> times(scenes.size(), HUGE_VAL);
        for (int round = 0; round < 3; ++round) {
            for (std::size_t i = 0; i < scenes.size(); ++i) {
                times[i] = std::min(times[i], seconds([&] { show(scenes[i]); }));
            }
        }
        return scenes[std::max_element(times.begin(), times.end()) - times.begin()];
    }

private:
    QImage image_{2 * side, side, QImage::Format_RGB32};
    QFont font_ = fixed_font(14);
};

using Scenes = std::vector<Scene> (*)(const Strain&);

void yardstick(benchmark::State& state) {
    Screen screen;
    for ([[maybe_unused]] const auto iteration : state) {
        screen.show_yardstick();
    }
}

// The choice is made before the measured loop, so its cost does not enter the result.
void ordinary(benchmark::State& state, Scenes scenes) {
    Screen screen;
    const Scene scene = screen.heaviest(scenes({}));
    state.SetLabel(scene.name);
    compare(
        state, [&] { screen.show(scene); }, [&] { screen.show_yardstick(); }, "/yardstick");
}

// The two scenes are chosen separately and may belong to different tasks: the ratio compares worst
// case with worst case.
void strained(benchmark::State& state, Scenes scenes, const Strain& strain) {
    Screen screen;
    const Scene scene = screen.heaviest(scenes(strain));
    const Scene usual = screen.heaviest(scenes({}));
    state.SetLabel(scene.name);
    compare(
        state, [&] { screen.show(scene); }, [&] { screen.show(usual); }, "/ordinary");
}

BENCHMARK(yardstick);

// The constant exists for the side effect of its initialiser. Manual time is needed because
// `compare` sets the time of each iteration itself.
const bool registered = [] {
    const std::vector<std::pair<std::string, Scenes>> kinds{
        {"space", space}, {"ellipses", ellipses}, {"triangle", triangles}, {"affine", affine_maps}};
    const std::vector<std::pair<std::string, Strain>> strains{
        {"/units_1", {.units = 1}}, {"/units_32767", {.units = 32767}}, {"/coordinates_1e9", {.scale = 1e9}}};
    for (const auto& [kind, scenes] : kinds) {
        benchmark::RegisterBenchmark(kind.c_str(), ordinary, scenes)->UseManualTime();
        for (const auto& [name, strain] : strains) {
            benchmark::RegisterBenchmark((kind + name).c_str(), strained, scenes, strain)->UseManualTime();
        }
    }
    // These angles turn the x axis towards the viewer.
    benchmark::RegisterBenchmark("space/end_on", strained, space, Strain{.angles = {0, 330, 325}})
        ->UseManualTime();
    return true;
}();

}  // namespace
}  // namespace lumarith
