#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/GameSets.h"
#include "lib/engine/CorePlay.h"
#include "lib/engine/MoneyPlay.h"
#include "lib/figures/ColumnStats.h"

namespace zandolor::figures {
class BalanceTrace;
}  // namespace zandolor::figures
namespace zandolor::base {
class Progress;
}  // namespace zandolor::base

namespace zandolor::engine {

using figures::ColumnFigures;
using figures::ColumnStats;

using base::Progress;
using figures::BalanceTrace;

class PermanenceReader;

// The figures of every column after a back-test.
struct BacktestResult {
    std::int64_t spins = 0;
    std::int64_t startingBalance = 0;
    std::vector<Column> columns;
    std::vector<ColumnFigures> figures;  // one per column
};

// Plays one permanence through one core per column side by side: one core for each chosen game
// alone and one for the chosen games together (shared when only one game is chosen).
class Backtest {
  public:
    Backtest(GameSet chosen, std::string_view startingBalance);

    // One spin in every column.
    void play(std::int32_t number);

    std::int64_t spins() const { return spins_; }
    // The column of the chosen games together.
    const ColumnStats& together() const { return stats_.back(); }
    BacktestResult result() const;

  private:
    std::vector<Column> columns_;
    std::vector<std::unique_ptr<CorePlay>> sessions_;  // one per distinct set of games
    std::vector<ColumnStats> stats_;                   // one per session
    std::vector<std::size_t> sessionOf_;               // column -> session
    std::int64_t spins_ = 0;
};

// The spins of a permanence reader as a source of blocks; the progress goes by the kB read.
class PermanenceSpins : public engine::SpinSource {
  public:
    explicit PermanenceSpins(PermanenceReader& reader) : reader_(reader) {}
    void nextBlock(std::vector<std::int32_t>& block, std::size_t most) override;
    std::int64_t progressDone() const override;
    std::int64_t progressTotal() const override;
    std::string progressUnit() const override { return "kB"; }

  private:
    PermanenceReader& reader_;
};

// Plays every spin of `spins`, a block at a time, the columns' cores on up to `threads` threads
// (the figures do not depend on it); records the balance of the games together in `trace` and
// reports the progress, when given. The figures are those of one Backtest played spin by spin.
BacktestResult runBacktest(engine::SpinSource& spins, GameSet chosen,
                           std::string_view startingBalance, BalanceTrace* trace = nullptr,
                           Progress* progress = nullptr, unsigned threads = 1);

// The same for the numbers of a vector.
BacktestResult runBacktest(const std::vector<std::int32_t>& numbers, GameSet chosen,
                           std::string_view startingBalance, BalanceTrace* trace = nullptr,
                           Progress* progress = nullptr, unsigned threads = 1);

}  // namespace zandolor::engine
