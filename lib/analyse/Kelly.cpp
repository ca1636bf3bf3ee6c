/*
 * Computes how much of a bankroll to stake on numbers with given probabilities so that its
 * logarithm grows fastest, for the single best number and for several at once. The single stake
 * also yields the expected doubling time and the risk of still being behind by then. The
 * probabilities are taken as true; nothing here allows for their uncertainty.
 */
#include "lib/analyse/Kelly.h"

#include <algorithm>
#include <boost/math/distributions/binomial.hpp>
#include <cmath>
#include <numeric>

namespace zandolor::analyse {

namespace {

constexpr double Payout = 36;  // returned per piece on a hit, the piece included

}  // namespace

double kellyGrowth(double p, double f) {
    if (f <= 0) return 0;
    return p * std::log1p((Payout - 1) * f) + (1 - p) * std::log1p(-f);
}

KellyStake kellyStake(std::int32_t number, double p) {
    KellyStake k;
    k.number = number;
    k.probability = p;
    // At p = 1/30 this is (1.2 - 1) / 35, about 0.0057 of the bankroll; at or below 1/36 it is 0
    // and the doubling figures keep their -1.
    k.fraction = std::max(0.0, (Payout * p - 1) / (Payout - 1));
    k.half = k.fraction / 2;
    k.growth = kellyGrowth(p, k.fraction);
    k.halfGrowth = kellyGrowth(p, k.half);
    if (k.growth > 0) {
        k.spinsToDouble = std::log(2.0) / k.growth;
        k.belowStartAtDouble = shareBelowStart(p, k.fraction, std::round(k.spinsToDouble));
    }
    return k;
}

double shareBelowStart(double p, double f, double spins) {
    if (!(spins > 0) || f <= 0) return 0;
    // h hits of `spins` leave h ln(1 + 35 f) + (spins - h) ln(1 - f): below 0 while h < edge.
    const double up = std::log1p((Payout - 1) * f), down = -std::log1p(-f);
    // For f = 0.01 a hit adds 0.300 and a miss takes 0.01005, so over 100 spins the edge is 3.24
    // and up to 3 hits leave a loss. On a whole edge, ceil minus 1 excludes the exact break-even.
    const double edge = spins * down / (up + down);
    const double below = std::ceil(edge) - 1;  // the most hits that still leave less
    if (below < 0) return 0;
    const boost::math::binomial_distribution<double> hits(spins, p);
    return boost::math::cdf(hits, std::min(below, spins));
}

KellyAllocation kellyAllocation(const std::array<double, Pockets>& p) {
    std::array<int, Pockets> order;
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return p[a] > p[b]; });
    double taken = 0, rest = 1;  // R of the numbers taken so far
    std::size_t count = 0;
    // Stops at 35 numbers at the latest, so the divisor 1 - count / 36 below never reaches 0.
    while (count + 1 < static_cast<std::size_t>(Payout) && count < order.size() &&
           Payout * p[order[count]] > rest) {
        taken += p[order[count]];
        ++count;
        rest = (1 - taken) / (1 - static_cast<double>(count) / Payout);
    }
    KellyAllocation a;
    double staked = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const int n = order[i];
        // Shares are computed after the loop because `rest` depends on all the numbers taken. With
        // a single number at 1/30 it is 0.9943, giving 0.0333 - 0.0276 = 0.0057, the same as
        // kellyStake.
        a.shares.push_back({n, p[n] - rest / Payout});
        staked += a.shares.back().fraction;
    }
    if (a.shares.empty()) return a;
    const double kept = 1 - staked;
    // If none of the chosen numbers hits, only the unstaked part remains; a hit adds 36 times that
    // number's share to it.
    a.growth = (1 - taken) * std::log(kept);
    for (const KellyShare& s : a.shares)
        a.growth += p[s.number] * std::log(kept + Payout * s.fraction);
    return a;
}

KellyView kellyView(const std::array<double, Pockets>& p) {
    const auto best = static_cast<std::int32_t>(std::max_element(p.begin(), p.end()) - p.begin());
    return {kellyStake(best, p[best]), kellyAllocation(p)};
}

}  // namespace zandolor::analyse
