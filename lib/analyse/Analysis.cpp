/*
 * Runs the statistical tests over each table of spins and over all tables pooled. Worker threads
 * first turn each table into tallies and game sums; from these one result per table is built, and
 * the same sums added up give the pooled result, so the games are not played again for it. Monte
 * Carlo p-values come at the end, because they need the figures that the tests have already put
 * into the results.
 */
#include "lib/analyse/Analysis.h"

#include <algorithm>
#include <atomic>

#include "base/Progress.h"
#include "base/Workers.h"
#include "lib/analyse/MonteCarlo.h"

namespace zandolor::analyse {

namespace {

// What each table contributes: its tallies and its games' sums.
struct TablePass {
    // The split parts first and rest are filled only when a split is asked for.
    Tally whole, first, rest;
    GamePlay games;
    std::optional<SequentialView> sequential;
};

// The number of spins in the first part, rounded down: a split of 0.5 over 101 spins gives 50.
// Without a split it is the whole table.
std::int64_t splitPoint(std::size_t spins, const std::optional<double>& split) {
    if (!split) return static_cast<std::int64_t>(spins);
    return static_cast<std::int64_t>(*split * static_cast<double>(spins));
}

TablePass passOver(const std::vector<std::int32_t>& spins, const AnalysisOptions& o,
                   std::atomic<std::int64_t>& played, const base::Progress* progress) {
    TablePass p;
    const std::optional<double>& split = o.split;
    const std::int64_t k = splitPoint(spins.size(), split);
    const std::span<const std::int32_t> all(spins);
    p.whole = tally(all);
    if (split) {
        p.first = tally(all.first(static_cast<std::size_t>(k)));
        p.rest = tally(all.subspan(static_cast<std::size_t>(k)));
    }
    p.games = playGames(all, k, &played, progress);
    if (o.sequential) p.sequential = sequentialView({all}, o.prior);
    return p;
}

// The passes over the tables, table i on thread i mod T; each asks the progress between its
// pieces whether the work is to stop.
std::vector<TablePass> passesOver(const std::vector<NamedSpins>& tables, const AnalysisOptions& o,
                                  base::Progress* progress) {
    // Sized before the threads start, so that each one writes only to its own elements and needs
    // no lock.
    std::vector<TablePass> passes(tables.size());
    // No more threads than tables: 8 asked for with 3 tables gives 3. The inner max keeps the
    // upper bound at 1 when there are no tables, as clamp needs bounds in order.
    const unsigned threads = static_cast<unsigned>(
        std::clamp<std::size_t>(o.threads, 1, std::max<std::size_t>(tables.size(), 1)));
    std::atomic<std::int64_t> played{0};
    std::int64_t total = 0;
    for (const NamedSpins& t : tables) total += static_cast<std::int64_t>(t.spins.size());
    auto worker = [&](unsigned w) {
        for (std::size_t i = w; i < tables.size(); i += threads) {
            if (progress) progress->throwIfStopped();
            passes[i] = passOver(tables[i].spins, o, played, progress);
        }
    };
    base::runWorkers(threads, worker, played, total, progress);
    return passes;
}

// Leaves sequential empty: it depends on the order of the spins and can't be added up from sums,
// so analyse works it out from the spins themselves.
TablePass together(const std::vector<TablePass>& passes) {
    TablePass all;
    auto addGames = [](std::vector<GameSums>& to, const std::vector<GameSums>& from) {
        // The first pass gives the empty total its size; sums are matched by position, so all
        // passes must hold the same games in the same order.
        to.resize(from.size());
        for (std::size_t c = 0; c < from.size(); ++c) to[c].add(from[c]);
    };
    for (const TablePass& p : passes) {
        all.whole.add(p.whole);
        all.first.add(p.first);
        all.rest.add(p.rest);
        addGames(all.games.whole, p.games.whole);
        addGames(all.games.first, p.games.first);
        addGames(all.games.rest, p.games.rest);
    }
    return all;
}

TableAnalysis fromPass(std::string name, const TablePass& p, const AnalysisOptions& o) {
    TableAnalysis a = analyseTally(std::move(name), p.whole, o.prior);
    a.games = gameTests(p.games.whole);
    if (o.split) a.holdout = holdout(*o.split, p.first, p.rest, p.games.first, p.games.rest);
    a.sequential = p.sequential;
    return a;
}

void addMonteCarlo(std::vector<TableAnalysis>& out, const AnalysisOptions& o,
                   base::Progress* progress) {
    std::vector<MonteCarloTarget> targets;
    // Maps a target back to its result, since results with too few spins are skipped: if only
    // out[1] is skipped, of is {0, 2} and p[1] belongs to out[2].
    std::vector<std::size_t> of;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (!out[i].numbers.enough) continue;
        const DistanceTest& d = out[i].distance;
        targets.push_back({out[i].tally.spins, out[i].numbers.maxAbsZ, out[i].sectors.best.z,
                           out[i].favourable.largest, d.enough ? d.distances : 0, d.hottest.z});
        of.push_back(i);
    }
    const std::vector<MonteCarloP> p =
        runMonteCarlo(targets, o.replicates, o.seed, o.threads, progress);
    for (std::size_t k = 0; k < of.size(); ++k) {
        out[of[k]].numbers.monteCarloP = p[k].numbers;
        out[of[k]].sectors.monteCarloP = p[k].sectors;
        out[of[k]].favourable.monteCarloP = p[k].favourable;
        out[of[k]].favourable.replicates = o.replicates;
        out[of[k]].distance.monteCarloP = p[k].distance;
    }
}

}  // namespace

TableAnalysis analyseTally(std::string name, Tally t, const BayesPrior& prior) {
    TableAnalysis a;
    a.name = std::move(name);
    a.numbers = numbersTest(t);
    a.sectors = sectorTest(t);
    a.categories = categoryTests(t);
    a.redBlack = runsTest(t.redBlack);
    a.evenOdd = runsTest(t.evenOdd);
    a.repeats = repeatsTest(t);
    a.pairs = pairsTest(t);
    a.absence = absenceTest(t);
    a.distance = distanceTest(t);
    a.favourable = favourableTest(t);
    a.bayes = bayesView(t, prior);
    // Needs the posterior mean, so it must follow bayesView.
    a.kelly = kellyView(a.bayes.posteriorMean);
    // Moved last, because every test above still reads t.
    a.tally = std::move(t);
    return a;
}

std::vector<TableAnalysis> analyse(const std::vector<NamedSpins>& tables, const AnalysisOptions& o,
                                   base::Progress* gamesProgress,
                                   base::Progress* monteCarloProgress) {
    const std::vector<TablePass> passes = passesOver(tables, o, gamesProgress);
    std::vector<TableAnalysis> out;
    for (std::size_t i = 0; i < tables.size(); ++i)
        out.push_back(fromPass(tables[i].name, passes[i], o));
    // Added even when there are no tables, so out.back() below is valid and is the pooled result.
    out.push_back(fromPass("Zusammen", together(passes), o));
    if (o.sequential) {
        // Spans only point into the caller's tables; no spins are copied.
        std::vector<std::span<const std::int32_t>> all;  // the tables one after another
        all.reserve(tables.size());
        for (const NamedSpins& t : tables) all.emplace_back(t.spins);
        out.back().sequential = sequentialView(all, o.prior);
    }
    if (o.replicates > 0) addMonteCarlo(out, o, monteCarloProgress);
    return out;
}

}  // namespace zandolor::analyse
