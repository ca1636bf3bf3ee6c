// A player's own system of ten rules (every kind of target and condition) back-tested over the
// recorded permanence on one thread, beside the back-test of the three games on one thread: the
// system may take at most twice as long.
#include <benchmark/benchmark.h>

#include "bench/RecordedSpins.h"
#include "lib/engine/Backtest.h"
#include "lib/engine/MoneyPlay.h"
#include "lib/engine/Parallel.h"
#include "lib/systems/Sweep.h"
#include "lib/systems/SystemPlay.h"
#include "lib/systems/SystemReader.h"
#include "lib/systems/SystemRun.h"

namespace zandolor::bench {

namespace {

constexpr const char* TenRules = R"({"format": 1, "name": "Zehn Regeln", "credit": true, "rules": [
 {"bet": "red", "when": {"pattern": ["black", "black"]}, "progression": "martingale", "chase": 3},
 {"bet": "coldest dozen", "when": {"after": 12}, "progression": "dalembert"},
 {"bet": "voisins", "when": {"count": "voisins", "last": 10, "atLeast": 6}},
 {"bet": "neighbours 0 2", "when": {"absent": "number 0", "atLeast": 40}},
 {"bet": "tiers", "progression": "paroli"},
 {"bet": "last parity", "progression": "oscar"},
 {"bet": "sleepers 74"},
 {"bet": "split 17-20", "when": {"run": "dozen 2", "atLeast": 2}},
 {"bet": "last number"},
 {"bet": "dozen 3", "when": {"not": {"any": [{"run": "dozen 3", "atLeast": 1}]}}}]})";

void BM_System_TenRules_AllRecordedSpins(benchmark::State& state) {
    const auto& spins = recordedSpins();
    const systems::System system = systems::readSystem(TenRules);
    for (auto _ : state) {
        const systems::SystemFigures f = systems::backtestSystem(system, spins);
        benchmark::DoNotOptimize(f.wonHalves);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(spins.size()));
}
BENCHMARK(BM_System_TenRules_AllRecordedSpins)->Unit(benchmark::kMillisecond)->Iterations(1);

// The yardstick: the back-test of the three games (four columns) on one thread.
void BM_Backtest_AllRecordedSpins_OneThread(benchmark::State& state) {
    const auto& spins = recordedSpins();
    for (auto _ : state) {
        const auto r = engine::runBacktest(spins, GameSet::all(), "1000", nullptr, nullptr, 1);
        benchmark::DoNotOptimize(r.figures.back().net);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(spins.size()));
}
// Its core runs on a worker thread: the CPU time is the whole process's.
BENCHMARK(BM_Backtest_AllRecordedSpins_OneThread)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->MeasureProcessCPUTime();

// A sweep of the ten-rule system's second rule over 100 values, on every core, beside one
// variant of it played the same way: the sweep may take at most 1.3 x 100 / cores x as long.
void BM_System_TenRules_OneVariant(benchmark::State& state) {
    const auto& spins = recordedSpins();
    const std::vector<systems::System> one =
        systems::sweepVariants(TenRules, systems::parseSweep("rules[1].when.after=12..12"));
    for (auto _ : state) {
        engine::VectorSpins source(spins);
        const auto runs = systems::runBacktests(one, source, 1);
        benchmark::DoNotOptimize(runs.front().figures.wonHalves);
    }
}
BENCHMARK(BM_System_TenRules_OneVariant)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

void BM_System_TenRules_SweepOf100_EveryCore(benchmark::State& state) {
    const auto& spins = recordedSpins();
    const std::vector<systems::System> variants =
        systems::sweepVariants(TenRules, systems::parseSweep("rules[1].when.after=1..100"));
    for (auto _ : state) {
        engine::VectorSpins source(spins);
        const auto runs = systems::runBacktests(variants, source, engine::defaultThreads());
        benchmark::DoNotOptimize(runs.back().figures.wonHalves);
    }
    state.counters["cores"] = engine::defaultThreads();
}
// Wall time, and the CPU time of the whole process: on a machine where other work takes cores,
// the CPU time per variant shows whether the variants slow each other down.
BENCHMARK(BM_System_TenRules_SweepOf100_EveryCore)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

}  // namespace

}  // namespace zandolor::bench
