#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>

namespace zandolor::bench {

// Items and the rate "spins/s" of a benchmark whose every iteration plays `spins` spins.
inline void spinRate(benchmark::State& state, std::size_t spins) {
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(spins));
    state.counters["spins/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(spins),
                           benchmark::Counter::kIsRate);
}

// A long run timed once by the wall clock, on one thread and on two (the argument).
inline void onOneAndTwoThreads(benchmark::internal::Benchmark* b) {
    b->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
}

}  // namespace zandolor::bench
