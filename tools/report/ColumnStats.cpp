/*
 * Sums stakes and wins spin by spin and derives a column's figures from the sums on request. add
 * must see the spins in order, since dry runs and drawdown depend on it; figures changes nothing
 * and can be called at any point.
 */
#include "tools/report/ColumnStats.h"

#include <algorithm>
#include <cmath>

namespace zandolor::report {

ColumnStats::ColumnStats(std::int64_t startingBalance)
    : start_(startingBalance), lowest_(startingBalance), peak_(startingBalance) {}

void ColumnStats::add(std::int32_t stake, std::int32_t win) {
    staked_ += stake;
    won_ += win;
    if (stake > 0) {
        ++betSpins_;
        // A stake of n pieces wins 36 with chance n/37, so its variance is 1296 * n * (37 - n) /
        // 1369. Only n * (37 - n) is summed, exactly, in integers; figures applies the factor. One
        // piece adds 36, a variance of about 34.08.
        varianceUnits_ += std::int64_t{stake} * (37 - std::int64_t{stake});
    }
    if (win > 0) {
        ++hits_;
        dry_ = 0;
    } else if (stake > 0) {
        // A spin without a stake neither lengthens nor ends a dry run.
        longestDry_ = std::max(longestDry_, ++dry_);
    }
    const std::int64_t b = balance();
    lowest_ = std::min(lowest_, b);
    peak_ = std::max(peak_, b);
    maxDrawdown_ = std::max(maxDrawdown_, peak_ - b);
}

ColumnFigures ColumnStats::figures() const {
    ColumnFigures f;
    f.betSpins = betSpins_;
    f.staked = staked_;
    f.hits = hits_;
    f.won = won_;
    f.net = won_ - staked_;
    f.finalBalance = balance();
    f.lowestBalance = lowest_;
    f.maxDrawdown = maxDrawdown_;
    f.longestDry = longestDry_;
    if (staked_ > 0) {
        const double net = static_cast<double>(f.net);
        const double staked = static_cast<double>(staked_);
        f.perPiece = net / staked;
        const double variance = 1296.0 * static_cast<double>(varianceUnits_) / 1369.0;
        if (variance > 0) f.z = (net - staked * ExpectedPerPiece) / std::sqrt(variance);
    }
    return f;
}

}  // namespace zandolor::report
