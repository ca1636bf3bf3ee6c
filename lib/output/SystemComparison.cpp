/*
 * Plays the systems, and the built-in games where asked for, on common spins and turns both kinds
 * of result into one list of comparable rows. The two public functions differ in where the spins
 * come from; each turns its games into rows and passes runs and rows to assemble. There the
 * p-values are corrected together, the ranking is built and, from two runs up, the overfitting
 * check is added. The text in played is set last, since the back-test's wording needs the spin
 * count that assemble fills in.
 */
#include "lib/output/SystemComparison.h"

#include <algorithm>
#include <numeric>

#include "lib/analyse/Stats.h"
#include "lib/engine/Comparison.h"
#include "lib/engine/MoneyPlay.h"
#include "lib/figures/TextTable.h"
#include "lib/output/BacktestComparison.h"

namespace zandolor::output {

using systems::SystemRun;

namespace {

constexpr std::size_t OverfittingBlocks = 16;

// The figures per piece come from the same pieceTest on run.whole that overfittingOf uses, so a
// system's row and the best figure of the overfitting check agree. pHolm keeps its default of 1
// until assemble has every row.
ComparedRow systemRow(const SystemRun& run, int index) {
    ComparedRow r;
    r.name = run.figures.name;
    r.system = index;
    r.sessions = run.figures.sessions;
    const analyse::PieceTest t = analyse::pieceTest(run.whole);
    r.staked = t.staked;
    r.perPiece = t.perPiece;
    r.low = t.low;
    r.high = t.high;
    r.expectedPerPiece = t.expected;
    r.z = t.z;
    r.pValue = t.pValue;
    r.ruinShare = run.figures.ruinShare();
    r.medianFinal = run.sessions.medianFinal;
    r.p5Final = run.sessions.p5Final;
    r.p95Final = run.sessions.p95Final;
    r.medianDrawdown = run.sessions.medianDrawdown;
    return r;
}

// Leaves system at -1, by which rowJson tells a game row from a system's. The expectation is one
// constant for every game row, where a system's row carries its own.
ComparedRow gameRow(const engine::ComboFigures& c) {
    ComparedRow r;
    r.name = gamesCaption(c.games) + " / " + std::string(engine::progressionTitle(c.progression));
    r.games = c.games;
    r.progression = c.progression;
    r.sessions = c.sessions;
    r.staked = static_cast<double>(c.staked);
    r.perPiece = c.perPiece;
    r.low = c.low;
    r.high = c.high;
    r.expectedPerPiece = figures::ExpectedPerPiece;
    r.z = c.z;
    r.pValue = c.pValue;
    r.ruinShare = c.ruinShare;
    r.medianFinal = c.medianFinal;
    r.p5Final = c.p5Final;
    r.p95Final = c.p95Final;
    r.medianDrawdown = c.medianDrawdown;
    return r;
}

engine::MoneyRules gameRules() {
    engine::MoneyRules rules;
    rules.progressions = engine::allProgressions();
    return rules;
}

// Needs at least one run, because runs.front() is read; assemble calls it with two or more.
OverfittingCheck overfittingOf(const std::vector<SystemRun>& runs, bool variants) {
    OverfittingCheck check;
    check.tried = runs.size();
    check.variants = variants;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const analyse::PieceTest t = analyse::pieceTest(runs[i].whole);
        // Runs without enough data are passed over, so best stays -1 if none qualifies. The strict
        // comparison keeps the earlier run on a tie: results of 0.01, 0.03 and 0.03 give best = 1.
        if (t.enough && (check.best < 0 || t.perPiece > check.bestFigure.perPiece)) {
            check.best = static_cast<int>(i);
            check.bestFigure = t;
        }
    }
    // The first run speaks for all, as they played the same spins. On this early return tried and
    // best are already filled and only figures stays empty, which overfittingSentence reports as
    // too few spins.
    if (runs.front().stretches.size() < 4) return check;
    std::vector<analyse::VariantBlocks> blocks;
    blocks.reserve(runs.size());
    for (const SystemRun& r : runs)
        blocks.push_back({r.figures.name, systems::blocksOf(r, OverfittingBlocks)});
    check.figures = analyse::overfitting(blocks);
    return check;
}

// Holm over every row, the ranking, the figures of the systems and the check for overfitting.
SystemComparison assemble(std::vector<SystemRun> runs, std::vector<ComparedRow> gameRows,
                          const ComparisonSettings& settings) {
    SystemComparison c;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        c.rows.push_back(systemRow(runs[i], static_cast<int>(i)));
        c.systems.push_back(runs[i].figures);
    }
    for (ComparedRow& r : gameRows) c.rows.push_back(std::move(r));
    // Holm's correction depends on how many p-values there are, so it has to wait until systems
    // and games are all in rows. For example 0.01, 0.04 and 0.03 become 0.03, 0.06 and 0.06: the
    // smallest times 3, the next times 2, and the last raised to the one before it.
    std::vector<double> p;
    for (const ComparedRow& r : c.rows) p.push_back(r.pValue);
    const std::vector<double> holm = analyse::holm(p);
    for (std::size_t i = 0; i < c.rows.size(); ++i) c.rows[i].pHolm = holm[i];
    // Only indices are sorted; rows stays in place, so row i is still system i. Equal results keep
    // their order: -0.03, 0.01, -0.03 ranks as 1, 0, 2.
    c.ranking.resize(c.rows.size());
    std::iota(c.ranking.begin(), c.ranking.end(), std::size_t{0});
    std::stable_sort(c.ranking.begin(), c.ranking.end(), [&](std::size_t a, std::size_t b) {
        return c.rows[a].perPiece > c.rows[b].perPiece;
    });
    c.spins = runs.empty() ? 0 : runs.front().figures.spins;
    if (runs.size() >= 2) c.overfitting = overfittingOf(runs, settings.variants);
    return c;
}

// Reads the source to its end, in blocks of up to 262144 spins; an empty block marks the end.
std::vector<std::int32_t> allSpins(engine::SpinSource& spins) {
    std::vector<std::int32_t> all, block;
    for (spins.nextBlock(block, std::size_t{1} << 18); !block.empty();
         spins.nextBlock(block, std::size_t{1} << 18))
        all.insert(all.end(), block.begin(), block.end());
    return all;
}

}  // namespace

bool ComparedRow::beatsExpectation() const {
    return perPiece > expectedPerPiece && pHolm < engine::Alpha;
}

SystemComparison compareSystems(const std::vector<systems::System>& systems,
                                engine::SpinSource& spins, const ComparisonSettings& settings) {
    std::vector<SystemRun> runs;
    std::vector<ComparedRow> gameRows;
    if (settings.games.empty()) {
        runs = systems::runBacktests(systems, spins, settings.threads, settings.progress);
    } else {  // the games play the same spins again
        // Collecting the spins reads the source to its end, so the systems and the games each get
        // a source of their own that starts at the first spin.
        const std::vector<std::int32_t> all = allSpins(spins);
        engine::VectorSpins forSystems(all), forGames(all);
        runs = systems::runBacktests(systems, forSystems, settings.threads, settings.progress);
        const BacktestComparison games = compareBacktest(
            forGames, settings.games, "1000", gameRules(), settings.threads, settings.progress);
        for (const engine::ComboFigures& f : games.combos) gameRows.push_back(gameRow(f));
    }
    SystemComparison c = assemble(std::move(runs), std::move(gameRows), settings);
    c.played = "Back-Test, " + figures::wholeNumber(c.spins) + " Coups";
    return c;
}

SystemComparison compareSimulatedSystems(const std::vector<systems::System>& systems,
                                         std::int64_t sessions, std::int64_t spins,
                                         std::uint64_t seed, const ComparisonSettings& settings) {
    std::vector<SystemRun> runs = systems::runSimulations(systems, sessions, spins, seed,
                                                          settings.threads, settings.progress);
    std::vector<ComparedRow> gameRows;
    if (!settings.games.empty()) {
        const engine::MoneyRules rules = gameRules();
        const std::vector<GameSet> sets = engine::gameSubsets(settings.games);
        const auto played = engine::playSimulation(
            {sessions, spins, seed, "1000", settings.threads, nullptr}, sets, rules);
        // played is indexed by set and then by progression, in the order of sets and
        // rules.progressions, so both loops must follow these two lists.
        for (std::size_t s = 0; s < sets.size(); ++s)
            for (std::size_t p = 0; p < rules.progressions.size(); ++p)
                gameRows.push_back(gameRow(
                    engine::comboFigures(sets[s], rules.progressions[p], played[s][p].sessions,
                                         1000, played[s][p].counts, std::nullopt)));
    }
    SystemComparison c = assemble(std::move(runs), std::move(gameRows), settings);
    c.played = "Simulation, " + sessionsText(sessions, spins) + ", Seed " + std::to_string(seed);
    return c;
}

}  // namespace zandolor::output
