#include <QCoreApplication>
#include <QProcess>

#include "ratio.h"

namespace lumarith {
namespace {

/// The resident memory in kB of a program that stands beside this one, as soon as its window is visible.
double memory_at_first_paint(QProcess& process, const QString& program) {
    process.start(QCoreApplication::applicationDirPath() + "/" + program, {});
    process.waitForReadyRead();
    return process.readLine().trimmed().toDouble();
}

void start(benchmark::State& state) {
    double time = 0;
    double empty_time = 0;
    double memory = 0;
    double empty_memory = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        QProcess process;
        const double elapsed = seconds([&] { memory = memory_at_first_paint(process, "start_lumarith"); });
        process.waitForFinished();
        state.SetIterationTime(elapsed);
        time += elapsed;
        empty_time += seconds([&] { empty_memory = memory_at_first_paint(process, "start_empty"); });
        process.waitForFinished();
    }
    state.counters["time/empty"] = time / empty_time;
    state.counters["memory/empty"] = memory / empty_memory;
    state.counters["MB"] = memory / 1024;
}
BENCHMARK(start)->UseManualTime()->Iterations(20);

}  // namespace
}  // namespace lumarith
