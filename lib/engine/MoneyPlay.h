#pragma once

// lib/engine/: the spins played through the games, without an option read or a line printed.
// Recorded spins: PermanenceReader and Permanence read a table's numbers, Backtest hands each
// number to one CorePlay per column (each game alone and the games together) and the stake
// and win go to the column's ColumnStats. Fair-wheel spins: FairWheel draws them, seeded per
// session, and Simulation plays the sessions on worker threads (SimulationEstimate says how long
// that takes). Money management, this file: one play core per game set decides what the games
// bet (playBacktest, playSimulation, in blocks of spins from a SpinSource), then every column of
// that set stakes its own unit of a Progression on those bets, within the table limits and stop
// rules of MoneyRules, and settles the win (MoneyColumn); SetNotes notes the spins a set bets
// on, Parallel shares the sets out to the threads, Comparison ranks every game set with every
// progression. The commands above print what it returns.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameSets.h"
#include "lib/engine/MoneyColumn.h"
#include "lib/engine/MoneyRules.h"

namespace zandolor::figures {
class BalanceTrace;
}  // namespace zandolor::figures
namespace zandolor::base {
class Progress;
}  // namespace zandolor::base

namespace zandolor::engine {

// One game set and its columns, one per progression of the rules, in their order.
struct SetColumns {
    GameSet games;
    std::vector<MoneyColumn> columns;
};

// How a back-test runs besides its rules.
struct BacktestRun {
    std::string startingBalance = "1000";  // as typed into the dialog "Anfangssaldo"
    unsigned threads = 1;
    base::Progress* progress = nullptr;
    // When set: the balance of column 0 of the last set after every spin.
    figures::BalanceTrace* trace = nullptr;
    // The spins played at a time: the memory grows with it and the number of sets, never with
    // the length of the permanence.
    std::size_t blockSpins = std::size_t{1} << 16;
};

// Where a back-test takes its spins from, a block at a time.
class SpinSource {
  public:
    virtual ~SpinSource() = default;
    // Replaces `block` by the next spins, at most `most` of them; empty after the last. Throws
    // CommandError for what cannot be read.
    virtual void nextBlock(std::vector<std::int32_t>& block, std::size_t most) = 0;
    // How far the source is read, against its whole length (0 when not known), in the unit of
    // progressUnit().
    virtual std::int64_t progressDone() const = 0;
    virtual std::int64_t progressTotal() const = 0;
    virtual std::string progressUnit() const = 0;
};

// The spins of a vector, counted in spins.
class VectorSpins : public SpinSource {
  public:
    explicit VectorSpins(const std::vector<std::int32_t>& numbers) : numbers_(numbers) {}
    void nextBlock(std::vector<std::int32_t>& block, std::size_t most) override;
    std::int64_t progressDone() const override { return static_cast<std::int64_t>(taken_); }
    std::int64_t progressTotal() const override {
        return static_cast<std::int64_t>(numbers_.size());
    }
    std::string progressUnit() const override { return "Coups"; }

  private:
    const std::vector<std::int32_t>& numbers_;
    std::size_t taken_ = 0;
};

// The columns of every set after a back-test, and the number of spins played.
struct PlayedBacktest {
    std::int64_t spins = 0;
    std::vector<SetColumns> sets;
};

// Plays the spins through one play core per game set (a set that can be made from its games
// alone, see SetNotes.h, from their notes instead), then stakes each column on what its set bet;
// the cores, and the columns once their set is done, run in parallel. Which numbers the games
// bet never depends on the stakes: the core's balance only decides whether the bet grid is
// shown, after the bet list is written, and the fictitious-loss gate is off. So one core per set
// drives every progression: a progression needs only the spin's bet count and whether it hit. A
// progression stopped by a stop rule sits out the rest of its session (no bets) while the core
// plays on, choosing what it would have chosen anyway; every session (rules.sessionSpins spins,
// the last one possibly shorter) ends for all progressions at the same spin, and the next one
// starts on fresh cores, as a program start does. The spins go a
// block at a time: the cores, the columns and the sessions go on from block to block, so the
// figures do not depend on the block size. The progress is drawn after every block; the work
// stops, throwing base::Cancelled, when the progress's watcher asks it to, checked before every
// block and every job of a block. Throws CommandError when the dialog rejects the starting
// balance, and what the source throws.
PlayedBacktest playBacktest(SpinSource& spins, const std::vector<GameSet>& sets,
                            const MoneyRules& rules, const BacktestRun& run);

// The same for the spins of a vector.
std::vector<SetColumns> playBacktest(const std::vector<std::int32_t>& numbers,
                                     const std::vector<GameSet>& sets, const MoneyRules& rules,
                                     const BacktestRun& run);

// The sessions of one set and progression of a simulation, in session order, and its counts.
struct SimulatedColumn {
    std::vector<SessionResult> sessions;
    MoneyCounts counts;
};

struct SimulationSetup {
    std::int64_t sessions = 0;
    std::int64_t spins = 0;  // per session
    std::uint64_t seed = 0;
    std::string startingBalance = "1000";
    unsigned threads = 1;
    base::Progress* progress = nullptr;
};

// Plays `sessions` sessions of the fair wheel (session i from FairWheel(seed, i)), each with a
// fresh core per set and fresh progressions, the sessions shared out to the threads in a fixed
// way. Result [set][progression].
std::vector<std::vector<SimulatedColumn>> playSimulation(const SimulationSetup& setup,
                                                         const std::vector<GameSet>& sets,
                                                         const MoneyRules& rules);

// The starting balance the dialog makes of `text`; CommandError when it rejects it.
std::int64_t startingBalanceOf(std::string_view text);

}  // namespace zandolor::engine
