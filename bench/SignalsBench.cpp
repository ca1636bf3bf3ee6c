// The signals after one "OK" in a session of 10,000 coups with 20 systems switched on: every
// system's play of the new spin and its bets on the next, and every betting group's absence with
// its fair-wheel chance (what the window "Signale" computes; target: under 2 ms).
#include <benchmark/benchmark.h>

#include <random>

#include "bench/SignalsBench.h"
#include "lib/systems/Groups.h"
#include "lib/systems/Signals.h"

namespace zandolor::bench {

namespace {

void BM_Signals_OneSpin_20Systems_10000Coups(benchmark::State& state) {
    std::mt19937 rng(2027);
    std::vector<std::int32_t> numbers;
    for (int i = 0; i < 10000; ++i) numbers.push_back(static_cast<std::int32_t>(rng() % 37));
    systems::SystemSignals signals;
    signals.setSystems(twentySystems());
    systems::GroupAbsences groups;
    signals.follow(numbers);
    groups.follow(numbers);
    for (auto _ : state) {
        numbers.push_back(static_cast<std::int32_t>(rng() % 37));
        signals.follow(numbers);
        groups.follow(numbers);
        benchmark::DoNotOptimize(signals.rows().back().netHalves);
        benchmark::DoNotOptimize(groups.rows().back().chance);
    }
    if (signals.spins() != numbers.size()) state.SkipWithError("the spins were not followed");
}
// 2,000 spins more: the session stays near 10,000 coups.
BENCHMARK(BM_Signals_OneSpin_20Systems_10000Coups)->Unit(benchmark::kMicrosecond)->Iterations(2000);

// An undo at 10,000 coups: every system played again on the spins left.
void BM_Signals_Undo_20Systems_10000Coups(benchmark::State& state) {
    std::mt19937 rng(2027);
    std::vector<std::int32_t> numbers;
    for (int i = 0; i < 10001; ++i) numbers.push_back(static_cast<std::int32_t>(rng() % 37));
    systems::SystemSignals signals;
    signals.setSystems(twentySystems());
    for (auto _ : state) {
        state.PauseTiming();
        signals.follow(numbers);
        numbers.pop_back();
        state.ResumeTiming();
        signals.follow(numbers);
        state.PauseTiming();
        numbers.push_back(static_cast<std::int32_t>(rng() % 37));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Signals_Undo_20Systems_10000Coups)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

}  // namespace zandolor::bench
