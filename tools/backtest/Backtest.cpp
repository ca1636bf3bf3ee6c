/*
 * Plays one sequence of numbers through several play cores side by side and collects stake and win
 * figures for each. The constructor builds one core and one statistics object per distinct game
 * set, play() feeds a number to every core, and result() spreads the figures back over the
 * columns. runBacktest() drives these steps and feeds the optional trace and progress display.
 */
#include "tools/backtest/Backtest.h"

#include "tools/report/BalanceTrace.h"
#include "tools/session/Progress.h"

namespace zandolor::backtest {

using report::BalanceTrace;
using session::Column;
using session::columnsFor;
using session::CoreSession;
using session::GameSet;
using session::Progress;
using session::SpinOutcome;

Backtest::Backtest(GameSet chosen, std::string_view startingBalance)
    : columns_(columnsFor(chosen)) {
    std::vector<GameSet> sets;
    for (const Column& c : columns_) {
        // Columns with equal game sets share one session: sets {A} and {A} give a single session
        // and sessionOf_ 0, 0, so no spin is played twice.
        std::size_t s = 0;
        while (s < sets.size() && sets[s] != c.games) ++s;
        if (s == sets.size()) {
            sets.push_back(c.games);
            sessions_.push_back(std::make_unique<CoreSession>(c.games, startingBalance));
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
    r.startingBalance = sessions_.front()->startingBalance();
    r.columns = columns_;
    for (std::size_t s : sessionOf_) r.figures.push_back(stats_[s].figures());
    return r;
}

BacktestResult runBacktest(const std::vector<std::int32_t>& numbers, GameSet chosen,
                           std::string_view startingBalance, BalanceTrace* trace,
                           Progress* progress) {
    Backtest bt(chosen, startingBalance);
    const auto total = static_cast<std::int64_t>(numbers.size());
    // Point 0 is the balance before any spin, so n numbers give n + 1 points.
    if (trace) trace->add(0, bt.together().balance(), 0);
    for (std::int64_t i = 0; i < total; ++i) {
        bt.play(numbers[static_cast<std::size_t>(i)]);
        if (trace) trace->add(i + 1, bt.together().balance(), bt.together().staked());
        // True for i = 0, 65536, 131072 and so on, which keeps the display cheap in a long run.
        if (progress && (i & 0xffff) == 0) progress->update(i, total);
    }
    if (progress) progress->finish();
    return bt.result();
}

}  // namespace zandolor::backtest
