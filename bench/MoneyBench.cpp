// The comparison of every game set with every progression over the recorded permanence, on one
// and on two threads, beside the four-column back-test on one and on two.
#include <benchmark/benchmark.h>

#include <ctime>

#include "bench/Rates.h"
#include "bench/RecordedSpins.h"
#include "lib/engine/Backtest.h"
#include "lib/engine/Comparison.h"
#include "lib/engine/MoneyPlay.h"

namespace zandolor::bench {

namespace {

double mainThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// 7 game sets x 7 progressions, one core per set. Argument: threads. Items are input spins; the
// CPU time is the whole process's (every thread), the main thread's share a counter of its own.
void BM_Compare_AllRecordedSpins(benchmark::State& state) {
    const auto& spins = recordedSpins();
    engine::MoneyRules rules;
    rules.progressions = engine::allProgressions();
    const auto sets = engine::gameSubsets(GameSet::all());
    const auto threads = static_cast<unsigned>(state.range(0));
    const double before = mainThreadSeconds();
    for (auto _ : state) {
        const auto played = engine::playBacktest(spins, sets, rules, {"1000", threads});
        benchmark::DoNotOptimize(played.back().columns.back().balance());
    }
    bench::spinRate(state, spins.size());
    state.counters["mainThreadCpu_s"] = mainThreadSeconds() - before;
}
BENCHMARK(BM_Compare_AllRecordedSpins)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

// The four-column back-test with its cores on two threads (wall time).
void BM_Backtest_AllRecordedSpins_TwoThreads(benchmark::State& state) {
    const auto& spins = recordedSpins();
    const double before = mainThreadSeconds();
    for (auto _ : state) {
        const auto r = engine::runBacktest(spins, GameSet::all(), "1000", nullptr, nullptr, 2);
        benchmark::DoNotOptimize(r.figures.back().net);
    }
    bench::spinRate(state, spins.size());
    state.counters["mainThreadCpu_s"] = mainThreadSeconds() - before;
}
BENCHMARK(BM_Backtest_AllRecordedSpins_TwoThreads)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

}  // namespace

}  // namespace zandolor::bench
