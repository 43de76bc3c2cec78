/*
 * Runs the registered benchmarks, off screen if the environment names neither a display nor a Qt
 * platform.
 */
#include <benchmark/benchmark.h>

#include "platform/application.h"

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Removes the benchmark flags from the arguments before the application gets them.
    benchmark::Initialize(&argc, argv);
    const lumarith::Application application(argc, argv, "lumarith");
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
