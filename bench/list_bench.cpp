/*
 * Times the building of a list window from a file with 100,000 entries, together with one
 * rendering of it by `grab`, which needs no visible window. The file is written before the
 * measured loop.
 */
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "display/report.h"
#include "platform/files.h"
#include "platform/list_dialog.h"

namespace lumarith {
namespace {

void list_100000_lines(benchmark::State& state) {
    Report report;
    for (int i = 0; i < 100'000; ++i) {
        report.zahl(" Abstand: d(g1,g2)=", i / 7.0);
    }
    // Deletes the folder when destroyed, so it must outlive the loop.
    const QTemporaryDir directory;
    const QString name = directory.filePath("bericht.txt");
    replace_file(name, report.bytes());

    for ([[maybe_unused]] const auto iteration : state) {
        TList list(name, nullptr);
        benchmark::DoNotOptimize(list.grab());
    }
}
BENCHMARK(list_100000_lines)->UseRealTime();

}  // namespace
}  // namespace lumarith
