/*
 * Runs the chosen games against a sequence of spins and returns the figures of each column.
 * Backtest goes spin by spin, with one core and one ColumnStats for each distinct game set;
 * runBacktest takes blocks from a SpinSource and leaves the playing to playBacktest. Both keep an
 * index from column to game set, so columns with equal games share one result. PermanenceSpins
 * feeds the block route from a reader.
 */
#include "lib/engine/Backtest.h"

#include "base/Progress.h"
#include "lib/engine/MoneyPlay.h"
#include "lib/engine/PermanenceReader.h"
#include "lib/figures/BalanceTrace.h"

namespace zandolor::engine {

using base::Progress;
using figures::BalanceTrace;

Backtest::Backtest(GameSet chosen, std::string_view startingBalance)
    : columns_(columnsFor(chosen)) {
    std::vector<GameSet> sets;
    for (const Column& c : columns_) {
        // Look for a session that already plays these games. If there is none, s ends at
        // sets.size(), which is the index the new session gets, so sessionOf_ takes s in both
        // cases.
        std::size_t s = 0;
        while (s < sets.size() && sets[s] != c.games) ++s;
        if (s == sets.size()) {
            sets.push_back(c.games);
            sessions_.push_back(std::make_unique<CorePlay>(c.games, startingBalance));
            stats_.emplace_back(sessions_.back()->startingBalance());
        }
        sessionOf_.push_back(s);
    }
}

void Backtest::play(std::int32_t number) {
    for (std::size_t s = 0; s < sessions_.size(); ++s) {
        const SpinOutcome o = sessions_[s]->spin(number);
        stats_[s].add(o.stake, o.win);
    }
    ++spins_;
}

BacktestResult Backtest::result() const {
    BacktestResult r;
    r.spins = spins_;
    // Reads the first session, so there must be at least one column; every core was given the same
    // balance text.
    r.startingBalance = sessions_.front()->startingBalance();
    r.columns = columns_;
    for (std::size_t s : sessionOf_) r.figures.push_back(stats_[s].figures());
    return r;
}

void PermanenceSpins::nextBlock(std::vector<std::int32_t>& block, std::size_t most) {
    block.clear();
    while (block.size() < most) {
        const std::optional<std::int32_t> number = reader_.next();
        // The last block may be short; an empty one tells playBacktest that the spins are over.
        if (!number) break;
        block.push_back(*number);
    }
}

std::int64_t PermanenceSpins::progressDone() const {
    return reader_.bytesRead() / 1000;
}

std::int64_t PermanenceSpins::progressTotal() const {
    return reader_.totalBytes() / 1000;
}

BacktestResult runBacktest(engine::SpinSource& spins, GameSet chosen,
                           std::string_view startingBalance, BalanceTrace* trace,
                           Progress* progress, unsigned threads) {
    // Each distinct set of games on its own core, the cores in parallel; flat stakes are the
    // core's own, so the figures are those of one Backtest played spin by spin.
    BacktestResult r;
    r.columns = columnsFor(chosen);
    std::vector<GameSet> sets;
    std::vector<std::size_t> setOf;
    for (const Column& c : r.columns) {
        std::size_t s = 0;
        while (s < sets.size() && sets[s] != c.games) ++s;
        if (s == sets.size()) sets.push_back(c.games);
        setOf.push_back(s);
    }
    engine::MoneyRules flat;
    flat.credit = true;  // the plain back-test plays on below zero, as the window does
    // playBacktest gives the trace to the last set and returns the sets in the order passed, which
    // the indices in setOf rely on below.
    const engine::PlayedBacktest played = engine::playBacktest(
        spins, sets, flat, {std::string(startingBalance), threads, progress, trace});
    r.spins = played.spins;
    r.startingBalance = engine::startingBalanceOf(startingBalance);
    for (std::size_t s : setOf) r.figures.push_back(played.sets[s].columns.front().figures());
    return r;
}

BacktestResult runBacktest(const std::vector<std::int32_t>& numbers, GameSet chosen,
                           std::string_view startingBalance, BalanceTrace* trace,
                           Progress* progress, unsigned threads) {
    engine::VectorSpins spins(numbers);
    return runBacktest(spins, chosen, startingBalance, trace, progress, threads);
}

}  // namespace zandolor::engine
