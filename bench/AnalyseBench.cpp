// The analysis mode on the whole recorded permanence: the tests of counts and order without
// Monte Carlo, the Monte-Carlo part with 10,000 replicates on both cores, the favourable test,
// Bayesian view and Kelly stakes, the whole analysis with the back-test of the games (with and
// without the e-processes of --sequential), the planner, and the overfitting statistics of 100
// variants.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

#include "bench/Rates.h"
#include "bench/RecordedSpins.h"
#include "lib/analyse/Analysis.h"
#include "lib/analyse/MonteCarlo.h"
#include "lib/analyse/Overfitting.h"
#include "lib/analyse/Planner.h"

namespace zandolor::bench {

namespace {

// The recorded permanence cut into five tables of the recorded sizes.
const std::vector<analyse::NamedSpins>& recordedTables() {
    static const std::vector<analyse::NamedSpins> tables = [] {
        const std::vector<std::int32_t>& all = recordedSpins();
        const std::size_t sizes[] = {187'630, 1'089'156, 748'116, 791'237, 1'242'616};
        std::vector<analyse::NamedSpins> out;
        std::size_t at = 0;
        for (std::size_t n : sizes) {
            out.push_back({"t", {all.begin() + at, all.begin() + std::min(at + n, all.size())}});
            at += n;
        }
        return out;
    }();
    return tables;
}

std::vector<analyse::TableAnalysis> countTests() {
    std::vector<analyse::TableAnalysis> out;
    analyse::Tally together;
    for (const analyse::NamedSpins& t : recordedTables()) {
        analyse::Tally one = analyse::tally(t.spins);
        together.add(one);
        out.push_back(analyse::analyseTally(t.name, std::move(one)));
    }
    out.push_back(analyse::analyseTally("Zusammen", std::move(together)));
    return out;
}

void BM_Analyse_WithoutGamesOrMonteCarlo(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(countTests().back().numbers.chiSquare);
    state.SetItemsProcessed(state.iterations() * 4'058'755);
}
BENCHMARK(BM_Analyse_WithoutGamesOrMonteCarlo)->Unit(benchmark::kMillisecond);

void BM_Analyse_MonteCarlo10000(benchmark::State& state) {
    std::vector<analyse::MonteCarloTarget> targets;
    for (const analyse::TableAnalysis& a : countTests())
        targets.push_back({a.tally.spins, a.numbers.maxAbsZ, a.sectors.best.z});
    for (auto _ : state) {
        const auto p =
            analyse::runMonteCarlo(targets, 10'000, 2026, static_cast<unsigned>(state.range(0)));
        benchmark::DoNotOptimize(p.back().numbers);
    }
}
BENCHMARK(BM_Analyse_MonteCarlo10000)->Apply(bench::onOneAndTwoThreads);

// The favourable-number test, the Bayesian view and the Kelly stakes of the six columns.
void BM_Analyse_FavourableBayesKelly(benchmark::State& state) {
    std::vector<analyse::Tally> tallies;
    for (const analyse::TableAnalysis& a : countTests()) tallies.push_back(a.tally);
    for (auto _ : state)
        for (const analyse::Tally& t : tallies) {
            const analyse::BayesView b = analyse::bayesView(t);
            benchmark::DoNotOptimize(analyse::favourableTest(t).pBound);
            benchmark::DoNotOptimize(analyse::kellyView(b.posteriorMean).best.fraction);
        }
}
BENCHMARK(BM_Analyse_FavourableBayesKelly)->Unit(benchmark::kMillisecond);

// The Monte-Carlo part with the favourable test's 36 least favourable counts drawn besides the
// fair ones in every replicate (set against BM_Analyse_MonteCarlo10000, which leaves them out).
void BM_Analyse_MonteCarloWithFavourable10000(benchmark::State& state) {
    std::vector<analyse::MonteCarloTarget> targets;
    for (const analyse::TableAnalysis& a : countTests())
        targets.push_back(
            {a.tally.spins, a.numbers.maxAbsZ, a.sectors.best.z, a.favourable.largest});
    for (auto _ : state) {
        const auto p =
            analyse::runMonteCarlo(targets, 10'000, 2026, static_cast<unsigned>(state.range(0)));
        benchmark::DoNotOptimize(p.back().favourable);
    }
}
BENCHMARK(BM_Analyse_MonteCarloWithFavourable10000)->Apply(bench::onOneAndTwoThreads);

void BM_Analyse_Whole(benchmark::State& state) {
    analyse::AnalysisOptions o;
    o.replicates = state.range(0);
    o.threads = 2;
    for (auto _ : state) benchmark::DoNotOptimize(analyse::analyse(recordedTables(), o).size());
}
BENCHMARK(BM_Analyse_Whole)
    ->Arg(0)
    ->Arg(10'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

// The same with the e-processes of every table and of all together (--sequential), set
// against BM_Analyse_Whole; and the e-processes alone over the 4 million spins in a row.
void BM_Analyse_WholeSequential(benchmark::State& state) {
    analyse::AnalysisOptions o;
    o.replicates = state.range(0);
    o.threads = 2;
    o.sequential = true;
    for (auto _ : state) benchmark::DoNotOptimize(analyse::analyse(recordedTables(), o).size());
}
BENCHMARK(BM_Analyse_WholeSequential)
    ->Arg(0)
    ->Arg(10'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

void BM_Sequential_AllSpinsInARow(benchmark::State& state) {
    const std::vector<std::int32_t>& all = recordedSpins();
    for (auto _ : state) benchmark::DoNotOptimize(analyse::sequentialView({all}).verdicts[0].logE);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(all.size()));
}
BENCHMARK(BM_Sequential_AllSpinsInARow)->Unit(benchmark::kMillisecond);

// The planner: 1/33 at 5 % (the window's defaults), at α 1e-20 (24 s while the cut-offs walked
// down from n), at α 1e-300, near 1/37 (30 and 72 million spins) and a plan refused at the
// bound (0.02703, α 1e-300, which ran for minutes).
void BM_Plan(benchmark::State& state) {
    const double cases[][2] = {{1.0 / 33, 0.05},
                               {1.0 / 33, 1e-20},
                               {1.0 / 33, 1e-300},
                               {1 / 36.9, 0.05},
                               {0.02703, 1e-300}};
    const auto& c = cases[state.range(0)];
    for (auto _ : state) benchmark::DoNotOptimize(analyse::plan(c[0], c[1], 0.8).rows[0].exactFrom);
}
BENCHMARK(BM_Plan)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// 100 variants on 64 blocks, cut into 16 groups: the 12,870 combinations of cross-validation
// and the hold-out.
void BM_Overfitting100Variants(benchmark::State& state) {
    std::mt19937_64 rng(2026);
    std::vector<analyse::VariantBlocks> variants(100);
    for (analyse::VariantBlocks& v : variants)
        for (int b = 0; b < 64; ++b) {
            const auto staked = static_cast<double>(50'000 + rng() % 10'000);
            const double net = static_cast<double>(rng() % 4'001) - 2'000 - staked / 37;
            v.blocks.push_back(
                {.staked = staked, .net = std::round(net), .expectedNet = -staked / 37});
        }
    for (auto _ : state) benchmark::DoNotOptimize(analyse::overfitting(variants).pbo);
    state.SetItemsProcessed(state.iterations() * 12'870 * 100);
}
BENCHMARK(BM_Overfitting100Variants)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace zandolor::bench
