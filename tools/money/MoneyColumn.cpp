/*
 * Keeps the money of one progression on one stream of spins, given only how many numbers were bet
 * and whether one hit. spin() fixes the unit within the limits, settles the result, feeds it back
 * to the progression and then checks the stops. Two sets of balances run side by side: one for the
 * whole run and one, prefixed s, that endSession() stores and restarts.
 */
#include "tools/money/MoneyColumn.h"

#include <algorithm>

namespace zandolor::money {

MoneyColumn::MoneyColumn(const MoneyRules& rules, ProgressionKind kind,
                         std::int64_t startingBalance)
    : progression_(kind, rules.labouchereLine),
      limits_(rules.limits),
      stops_(rules.stops),
      start_(startingBalance),
      lowest_(startingBalance),
      peak_(startingBalance),
      sBalance_(startingBalance),
      sLowest_(startingBalance),
      sPeak_(startingBalance) {}

void MoneyColumn::spin(std::int32_t bets, bool hit) {
    // A stopped column ignores spins until endSession() clears the flag.
    if (bets <= 0 || stopped_) return;  // nothing staked: no figure moves
    std::int32_t unit = progression_.unit();
    // An overflowed progression stakes the maximum whatever its unit reads.
    if (unit > limits_.max || progression_.overflowed()) {
        unit = limits_.max;
        ++counts_.capped;
    } else if (unit < limits_.min) {
        unit = limits_.min;
        ++counts_.raised;
    }
    // unit <= MaxUnit and bets <= 37: both fit 32 bits; the sums are 64-bit.
    const std::int64_t stake = std::int64_t{unit} * bets;
    // The win is gross: 5 numbers at unit 2 stake 10 and win 72, a net of 62, or 31 units, the 36
    // - bets passed to record().
    const std::int64_t win = hit ? std::int64_t{unit} * 36 : 0;
    // Apart from a constant factor, the variance of this spin's net, as a hit has the chance bets
    // / 37.
    varianceUnits_ += static_cast<double>(unit) * static_cast<double>(unit) *
                      static_cast<double>(std::int64_t{bets} * (37 - bets));
    ++betSpins_;
    if (hit) {
        ++hits_;
        dry_ = 0;
    } else {
        longestDry_ = std::max(longestDry_, ++dry_);
    }
    settle(stake, win);
    progression_.record(win - stake, 36 - bets);
    // Tested after settling, so the spin that crosses the limit still counts in full. From 1000
    // with a stop loss of 200, play ends at 800 or below.
    if (stops_.stopLoss && sBalance_ <= start_ - *stops_.stopLoss) {
        stopped_ = true;
        ++counts_.stopLosses;
    } else if (stops_.stopWin && sBalance_ >= start_ + *stops_.stopWin) {
        stopped_ = true;
        ++counts_.stopWins;
    }
}

void MoneyColumn::settle(std::int64_t stake, std::int64_t win) {
    staked_ += stake;
    won_ += win;
    const std::int64_t b = balance();
    lowest_ = std::min(lowest_, b);
    peak_ = std::max(peak_, b);
    maxDrawdown_ = std::max(maxDrawdown_, peak_ - b);
    sStaked_ += stake;
    sBalance_ += win - stake;
    sLowest_ = std::min(sLowest_, sBalance_);
    sPeak_ = std::max(sPeak_, sBalance_);
    sDrawdown_ = std::max(sDrawdown_, sPeak_ - sBalance_);
}

// The dry streak is not reset here, so it can run across sessions.
void MoneyColumn::endSession() {
    sessions_.push_back({sBalance_, sLowest_, sStaked_, sDrawdown_});
    sBalance_ = sLowest_ = sPeak_ = start_;
    sDrawdown_ = sStaked_ = 0;
    stopped_ = false;
    progression_.reset();
}

ColumnFigures MoneyColumn::figures() const {
    return report::columnFigures({betSpins_, staked_, hits_, won_, balance(), lowest_, maxDrawdown_,
                                  longestDry_, varianceUnits_});
}

}  // namespace zandolor::money
