/*
 * Keeps the running totals of one column and turns them into its summary figures. add() takes the
 * spins in playing order, since the drawdown and the dry run depend on that order. figures()
 * changes nothing, so it can be read between spins; it lets columnFigures() do the arithmetic on
 * the totals and then fills in the three sums that ColumnTotals does not carry.
 */
#include "lib/figures/ColumnStats.h"

#include <algorithm>
#include <cmath>

namespace zandolor::figures {

ColumnStats::ColumnStats(std::int64_t startingBalance)
    : start_(startingBalance), lowest_(startingBalance), peak_(startingBalance) {}

void ColumnStats::add(std::int32_t stake, std::int32_t win) {
    staked_ += stake;
    won_ += win;
    // Widened before subtracting, so that r and the products below are computed in 64 bits.
    const std::int64_t r = std::int64_t{win} - stake;
    netSquares_ += r * r;
    netTimesStake_ += r * stake;
    stakeSquares_ += std::int64_t{stake} * stake;
    if (stake > 0) {
        ++betSpins_;
        // A stake of 3 adds 3 * 34 = 102 units.
        varianceUnits_ += std::int64_t{stake} * (37 - std::int64_t{stake});
    }
    if (win > 0) {
        ++hits_;
        dry_ = 0;
    } else if (stake > 0) {
        longestDry_ = std::max(longestDry_, ++dry_);
    }
    // Read only after staked_ and won_ are updated. peak_ is raised before the drawdown is taken,
    // so peak_ - b is never negative.
    const std::int64_t b = balance();
    lowest_ = std::min(lowest_, b);
    peak_ = std::max(peak_, b);
    maxDrawdown_ = std::max(maxDrawdown_, peak_ - b);
}

ColumnFigures columnFigures(const ColumnTotals& t) {
    ColumnFigures f;
    f.betSpins = t.betSpins;
    f.staked = t.staked;
    f.hits = t.hits;
    f.won = t.won;
    f.net = t.won - t.staked;
    f.finalBalance = t.finalBalance;
    f.lowestBalance = t.lowestBalance;
    f.maxDrawdown = t.maxDrawdown;
    f.longestDry = t.longestDry;
    if (t.staked > 0) {
        const double net = static_cast<double>(f.net);
        const double staked = static_cast<double>(t.staked);
        f.perPiece = net / staked;
        const double variance = 1296.0 * t.varianceUnits / 1369.0;
        // Stakes on all 37 numbers add 37 * 0 units; z then stays 0 instead of dividing by zero.
        if (variance > 0) f.z = (net - staked * ExpectedPerPiece) / std::sqrt(variance);
    }
    return f;
}

ColumnFigures ColumnStats::figures() const {
    ColumnFigures f =
        columnFigures({betSpins_, staked_, hits_, won_, balance(), lowest_, maxDrawdown_,
                       longestDry_, static_cast<double>(varianceUnits_)});
    f.netSquares = netSquares_;
    f.netTimesStake = netTimesStake_;
    f.stakeSquares = stakeSquares_;
    return f;
}

}  // namespace zandolor::figures
