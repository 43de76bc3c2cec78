#pragma once

#include <chrono>
#include <functional>
#include <string>

#include <benchmark/benchmark.h>

namespace lumarith {

using Work = std::function<void()>;

inline double seconds(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Times the subject, and puts its ratio to the reference into the counter. The two run in turn, so that the
/// load of the machine weighs on both alike. The benchmark must use manual time.
inline void compare(benchmark::State& state, const Work& subject, const Work& reference,
                    const std::string& counter) {
    double subject_total = 0;
    double reference_total = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        const double time = seconds(subject);
        state.SetIterationTime(time);
        subject_total += time;
        reference_total += seconds(reference);
    }
    state.counters[counter] = subject_total / reference_total;
}

}  // namespace lumarith
