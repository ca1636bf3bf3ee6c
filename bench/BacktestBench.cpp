// Spins per second of the spin pipeline with the full window model ("OK" with all three games
// on) over the recorded permanence, beside the bare arithmetic of the games, and of the whole
// back-test mode with its four columns.
#include <benchmark/benchmark.h>

#include "bench/BareGames.h"
#include "bench/Rates.h"
#include "bench/RecordedSpins.h"
#include "lib/engine/Backtest.h"
#include "lib/engine/CorePlay.h"
#include "lib/permanence/ImportFile.h"

namespace zandolor::bench {

using engine::CorePlay;

namespace {

using engine::CorePlay;

// One "OK" per recorded spin, all three games ticked, through one session that plays the
// recorded permanence from its start over and over.
void BM_Button1Click_AllGames(benchmark::State& state) {
    const auto& spins = recordedSpins();
    auto session = std::make_unique<CorePlay>(GameSet::all(), "1000");
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(session->spin(spins[i]));
        if (++i == spins.size()) i = 0;
    }
    bench::spinRate(state, 1);
}
BENCHMARK(BM_Button1Click_AllGames);

// The same spins through the bare arithmetic of the three games.
void BM_BareGames_AllGames(benchmark::State& state) {
    const auto& spins = recordedSpins();
    {
        // Both must agree, or the comparison means nothing.
        BareGames bare;
        CorePlay core(GameSet::all(), "1000");
        for (std::size_t k = 0; k < 300000 && k < spins.size(); ++k) {
            bare.spin(spins[k]);
            core.spin(spins[k]);
        }
        if (bare.balance() != core.state().SaldoNeu) {
            state.SkipWithError("the bare arithmetic disagrees with the core");
            return;
        }
    }
    BareGames games;
    std::size_t i = 0;
    for (auto _ : state) {
        games.spin(spins[i]);
        if (++i == spins.size()) i = 0;
    }
    benchmark::DoNotOptimize(games.balance());
    bench::spinRate(state, 1);
}
BENCHMARK(BM_BareGames_AllGames);

// The whole back-test of all 4,058,755 recorded spins, summary only: four columns (each game
// alone and the three together) side by side. Items are input spins.
void BM_Backtest_AllRecordedSpins(benchmark::State& state) {
    const auto& spins = recordedSpins();
    for (auto _ : state) {
        const auto r = engine::runBacktest(spins, GameSet::all(), "1000");
        benchmark::DoNotOptimize(r.figures.back().net);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(spins.size()));
    state.counters["spins/s"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * static_cast<double>(spins.size()),
        benchmark::Counter::kIsRate);
}
// The columns' cores run on a worker thread: the CPU time is the whole process's.
BENCHMARK(BM_Backtest_AllRecordedSpins)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->MeasureProcessCPUTime();

// Reading permanence text: the first recorded table.
void BM_ParsePermanence(benchmark::State& state) {
    const auto& spins = recordedSpins();
    std::string text;
    for (std::size_t k = 0; k < 200000; ++k)
        text += std::to_string(spins[k]) + (k % 10 == 9 ? "\r\n" : ",");
    for (auto _ : state) {
        const permanence::Imported imported = permanence::importText(text, "bench");
        benchmark::DoNotOptimize(imported.spins.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ParsePermanence)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace zandolor::bench
