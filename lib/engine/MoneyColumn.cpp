/*
 * Keeps the money side of one game set under one progression. For each spin with a bet, the
 * progression calls for a unit, placedUnit fits it to the table and balance, settle books the
 * result, and the progression then learns the outcome. Totals run on over all sessions, while the
 * fields starting with s cover the current one until endSession stores and resets them.
 */
#include "lib/engine/MoneyColumn.h"

#include <algorithm>

#include "lib/engine/SetNotes.h"

namespace zandolor::engine {

MoneyColumn::MoneyColumn(const MoneyRules& rules, ProgressionKind kind,
                         std::int64_t startingBalance)
    : progression_(kind, rules.labouchereLine),
      limits_(rules.limits),
      stops_(rules.stops),
      credit_(rules.credit),
      start_(startingBalance),
      lowest_(startingBalance),
      peak_(startingBalance),
      sBalance_(startingBalance),
      sLowest_(startingBalance),
      sPeak_(startingBalance) {}

void MoneyColumn::settle(std::int64_t stake, std::int64_t win) {
    staked_ += stake;
    won_ += win;
    // balance() is computed from won_ and staked_, so both must be updated first. Stake and win
    // are booked together: a stake of 5 that wins 36 moves the balance by 31, with no dip to
    // record.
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

std::int32_t MoneyColumn::placedUnit(std::int64_t called, std::int32_t bets) {
    std::int64_t unit = std::clamp<std::int64_t>(called, limits_.min, limits_.max);
    // unit <= MaxUnit and bets <= 37: the product fits. When the balance covers it, the unit
    // stands without a division.
    if (!credit_ && unit * bets > sBalance_) {
        // With a balance of 50, 12 numbers and a unit of 5, the 60 needed is not covered, so 50 /
        // 12 = 4 goes on each. If the table minimum were 5, the result would be 0.
        const std::int64_t covered = sBalance_ / bets;
        if (covered < limits_.min) return 0;
        unit = std::min(unit, covered);
    }
    if (unit < called)
        ++counts_.capped;
    else if (unit > called)
        ++counts_.raised;
    return static_cast<std::int32_t>(unit);
}

template <ProgressionKind K>
void MoneyColumn::spinAs(std::int32_t bets, bool hit) {
    const std::int32_t unit = placedUnit(progression_.unitAs<K>(bets), bets);
    if (unit == 0) {  // the balance cannot cover this spin: the session ends, ruined
        // No figure has been touched yet, so the spin that could not be placed leaves no trace in
        // the totals.
        stopped_ = ruined_ = true;
        return;
    }
    // unit <= MaxUnit and bets <= 37: both fit 32 bits; the sums are 64-bit.
    const std::int64_t stake = std::int64_t{unit} * bets;
    const std::int64_t win = hit ? std::int64_t{unit} * 36 : 0;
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
    progression_.recordAs<K>(win - stake, unit);
    // Both limits are distances from the starting balance: from 1000, a stop-loss of 200 ends the
    // session at 800 or below. The spin that triggers a stop has already been settled and still
    // counts as lived through.
    if (stops_.stopLoss && sBalance_ <= start_ - *stops_.stopLoss) {
        stopped_ = true;
        ++counts_.stopLosses;
    } else if (stops_.stopWin && sBalance_ >= start_ + *stops_.stopWin) {
        stopped_ = true;
        ++counts_.stopWins;
    }
}

void MoneyColumn::spin(std::int32_t bets, bool hit) {
    if (stopped_) return;
    if (bets > 0)  // else nothing staked: no figure moves
        withKind(progression_.kind(), [&](auto k) { spinAs<decltype(k)::value>(bets, hit); });
    sSpins_ += lives() ? 1 : 0;  // the spin that ruins the session is not lived through
}

void MoneyColumn::play(std::span<const std::uint8_t> notes) {
    // The progression kind is resolved once for the whole run of notes instead of at every spin.
    withKind(progression_.kind(), [&](auto k) {
        for (const std::uint8_t n : notes) {
            if (stopped_) return;  // sits out the rest of the session
            const std::int32_t bets = n & ~HitBit;
            if (bets > 0) spinAs<decltype(k)::value>(bets, (n & HitBit) != 0);
            sSpins_ += lives() ? 1 : 0;
        }
    });
}

void MoneyColumn::endSession() {
    // With credit, ruin is judged by the session's lowest balance, since play goes on below zero
    // and ruined_ stays false.
    sessions_.push_back(
        {sBalance_, sLowest_, sStaked_, sDrawdown_, credit_ ? sLowest_ <= 0 : ruined_, sSpins_});
    // The totals and the current dry run are not reset, so a run without hits can span sessions.
    sBalance_ = sLowest_ = sPeak_ = start_;
    sDrawdown_ = sStaked_ = sSpins_ = 0;
    stopped_ = ruined_ = false;
    progression_.reset();
}

ColumnFigures MoneyColumn::figures() const {
    return figures::columnFigures({betSpins_, staked_, hits_, won_, balance(), lowest_,
                                   maxDrawdown_, longestDry_, varianceUnits_});
}

}  // namespace zandolor::engine
