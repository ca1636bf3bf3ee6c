#pragma once

// lib/figures/: what the modes print and draw. A spin played by a mode ends here: its stake
// and win go to the ColumnStats (or a money column) of each column, whose figures become the
// rows of a FiguresTable (TextTable.h), the JSON of the mode, or a chart (BalanceChart,
// HistogramChart, drawn with Svg.h).

#include <cstdint>

namespace zandolor::figures {

// The expected result of one piece staked straight up on a fair single-zero wheel.
inline constexpr double ExpectedPerPiece = -1.0 / 37.0;

// The summary figures of one column over a whole permanence. Balances and sums are 64-bit, so
// they stay exact however long the permanence is.
struct ColumnFigures {
    std::int64_t betSpins = 0;       // spins with at least one piece staked
    std::int64_t staked = 0;         // pieces staked
    std::int64_t hits = 0;           // spins that paid 36 pieces
    std::int64_t won = 0;            // pieces won (36 per hit)
    std::int64_t net = 0;            // won - staked
    std::int64_t finalBalance = 0;   // starting balance + net
    std::int64_t lowestBalance = 0;  // lowest balance, the starting balance included
    std::int64_t maxDrawdown = 0;    // largest fall from a balance to a later, lower one
    std::int64_t longestDry = 0;     // most betting spins in a row without a hit
    double perPiece = 0;             // net / staked (0 when nothing was staked)
    double expectedPerPiece = ExpectedPerPiece;
    double z = 0;  // (net - staked * (-1/37)) / its standard deviation (0 when nothing staked)
    // Sums over the spins of the spin's net result r = win - stake and stake s, for confidence
    // intervals of net / staked: the sums of r * r, r * s and s * s.
    std::int64_t netSquares = 0;
    std::int64_t netTimesStake = 0;
    std::int64_t stakeSquares = 0;
};

// The running totals of a column that its figures are drawn from.
struct ColumnTotals {
    std::int64_t betSpins = 0, staked = 0, hits = 0, won = 0, finalBalance = 0;
    std::int64_t lowestBalance = 0, maxDrawdown = 0, longestDry = 0;
    double varianceUnits = 0;  // see ColumnStats::varianceUnits_
};

// The figures of a column from its totals: the counts, net, result per piece and its z.
ColumnFigures columnFigures(const ColumnTotals& t);

// Accumulates the figures of one column spin by spin, from the stake the core charged and the
// win it paid. A spin with no stake neither extends nor ends a dry run.
class ColumnStats {
  public:
    explicit ColumnStats(std::int64_t startingBalance);

    void add(std::int32_t stake, std::int32_t win);

    std::int64_t balance() const { return start_ + won_ - staked_; }
    std::int64_t staked() const { return staked_; }
    ColumnFigures figures() const;

  private:
    std::int64_t start_;
    std::int64_t betSpins_ = 0;
    std::int64_t staked_ = 0;
    std::int64_t hits_ = 0;
    std::int64_t won_ = 0;
    std::int64_t lowest_;
    std::int64_t peak_;
    std::int64_t maxDrawdown_ = 0;
    std::int64_t dry_ = 0;
    std::int64_t longestDry_ = 0;
    // Sum over the spins of k * (37 - k) for a stake of k single numbers; the variance of the
    // spin's result is 1296 * k * (37 - k) / 1369.
    std::int64_t varianceUnits_ = 0;
    std::int64_t netSquares_ = 0;
    std::int64_t netTimesStake_ = 0;
    std::int64_t stakeSquares_ = 0;
};

}  // namespace zandolor::figures
