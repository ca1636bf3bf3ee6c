// The simulation mode: sessions of 1,000 spins of a fair wheel, each game alone and the three
// together (four cores per session), on one thread and on every core; and the wheel itself.
#include <benchmark/benchmark.h>

#include <thread>

#include "bench/Rates.h"
#include "lib/engine/FairWheel.h"
#include "lib/engine/Simulation.h"

namespace zandolor::bench {

namespace {

void BM_Simulate_1000Spins(benchmark::State& state) {
    engine::SimulationOptions o;
    o.sessions = 1000;
    o.spins = 1000;
    o.threads = static_cast<unsigned>(state.range(0));
    for (auto _ : state) {
        const auto run = engine::runSimulation(o);
        benchmark::DoNotOptimize(run.ends.back().back().finalBalance);
    }
    const double spins = static_cast<double>(state.iterations()) * 1000.0 * 1000.0;
    state.counters["sessions/s"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * 1000.0, benchmark::Counter::kIsRate);
    state.counters["spins/s"] = benchmark::Counter(spins, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Simulate_1000Spins)->Apply(bench::onOneAndTwoThreads);

void BM_FairWheel(benchmark::State& state) {
    engine::FairWheel wheel(2026, 0);
    for (auto _ : state) benchmark::DoNotOptimize(wheel.spin());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FairWheel);

}  // namespace

}  // namespace zandolor::bench
