#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "lib/engine/MoneyRules.h"
#include "lib/engine/Progression.h"
#include "lib/figures/ColumnStats.h"

namespace zandolor::engine {

using figures::ColumnFigures;
using figures::ExpectedPerPiece;

// The end of one session of one column.
struct SessionResult {
    std::int64_t finalBalance = 0;
    std::int64_t lowestBalance = 0;  // the starting balance included
    std::int64_t staked = 0;
    std::int64_t maxDrawdown = 0;
    // Without credit: ended because the balance no longer covered the least stake of a spin the
    // games bet on. With credit: the balance was 0 or less at some time.
    bool ruined = false;
    // The spins of the session it lived through: all of them, or those before it was ruined
    // or stopped.
    std::int64_t spins = 0;
};

// What a progression adds to a column's figures.
struct MoneyCounts {
    std::int64_t capped = 0;  // spins placed below the unit called for (table maximum, MaxUnit or
                              // without credit the balance)
    std::int64_t raised = 0;  // spins placed above it (the table minimum)
    std::int64_t stopLosses = 0;  // sessions ended by the stop-loss
    std::int64_t stopWins = 0;    // sessions ended by the stop-win
};

// One game set played with one progression: the games choose the numbers (the spin's bet
// count and whether one of them came), the progression how many pieces go on each. It keeps
// the figures of a back-test column over every spin, with the balance running on from session
// to session, and the end of every session, each of which starts at the starting balance.
class MoneyColumn {
  public:
    MoneyColumn(const MoneyRules& rules, ProgressionKind kind, std::int64_t startingBalance);

    // One spin on which the games bet `bets` numbers; `hit` when the result was one of them.
    void spin(std::int32_t bets, bool hit);
    // The spins of `notes`, all of them within the current session: for each, what spin() does
    // with its number of bets (the low seven bits) and its hit (the top bit, see SetNotes.h).
    void play(std::span<const std::uint8_t> notes);
    // Ends the current session (the spins played since the last call) and starts the next.
    void endSession();

    std::int64_t balance() const { return start_ + won_ - staked_; }
    std::int64_t staked() const { return staked_; }
    ColumnFigures figures() const;
    const std::vector<SessionResult>& sessions() const { return sessions_; }
    const MoneyCounts& counts() const { return counts_; }
    // Sum over the spins of (pieces per number)^2 * k * (37 - k) for k numbers bet; the
    // variance of the spin's result under a fair wheel is 1296/1369 of it.
    double varianceUnits() const { return varianceUnits_; }

  private:
    template <ProgressionKind K>
    void spinAs(std::int32_t bets, bool hit);
    void settle(std::int64_t stake, std::int64_t win);
    // The unit placed for `called` on `bets` numbers, counted when it differs; 0 when the
    // balance cannot cover the least stake (without credit).
    std::int32_t placedUnit(std::int64_t called, std::int32_t bets);
    // Not yet ruined in this session (with credit: the balance has stayed above 0).
    bool lives() const { return !ruined_ && !(credit_ && sLowest_ <= 0); }

    Progression progression_;
    TableLimits limits_;
    StopRules stops_;
    bool credit_;
    std::int64_t start_;
    // Over every spin.
    std::int64_t betSpins_ = 0, staked_ = 0, hits_ = 0, won_ = 0;
    std::int64_t lowest_, peak_, maxDrawdown_ = 0, dry_ = 0, longestDry_ = 0;
    double varianceUnits_ = 0;
    MoneyCounts counts_;
    // Within the current session.
    std::int64_t sBalance_, sLowest_, sPeak_, sDrawdown_ = 0, sStaked_ = 0, sSpins_ = 0;
    bool stopped_ = false, ruined_ = false;
    std::vector<SessionResult> sessions_;
};

}  // namespace zandolor::engine
