/*
 * Turns the finished sessions of each combination of games and progression into comparable
 * figures. comboFigures computes one combination's quantiles, result per piece, confidence
 * interval and p-value; holmCorrect then needs the p-values of all combinations at once, while
 * ranking uses only the ruin share, median spins and result per piece. gameSubsets lists the game
 * sets that can be formed from a choice.
 */
#include "lib/engine/Comparison.h"

#include <algorithm>
#include <boost/math/distributions/normal.hpp>
#include <cmath>
#include <numeric>

#include "lib/engine/Simulation.h"

namespace zandolor::engine {

namespace {

// Takes the values by copy, so sorting them leaves the caller's list in session order.
double quantileOf(std::vector<std::int64_t> values, double p) {
    std::sort(values.begin(), values.end());
    return engine::quantile(values, p);
}

}  // namespace

ComboFigures comboFigures(GameSet games, ProgressionKind progression,
                          const std::vector<SessionResult>& sessions, std::int64_t start,
                          const MoneyCounts& counts, std::optional<double> spinVariance) {
    ComboFigures f;
    f.games = games;
    f.progression = progression;
    f.counts = counts;
    f.sessions = static_cast<std::int64_t>(sessions.size());
    if (sessions.empty()) return f;
    std::vector<std::int64_t> finals, drawdowns, spins;
    std::int64_t net = 0, ruined = 0;
    for (const SessionResult& s : sessions) {
        finals.push_back(s.finalBalance);
        drawdowns.push_back(s.maxDrawdown);
        spins.push_back(s.spins);
        f.staked += s.staked;
        net += s.finalBalance - start;
        ruined += s.ruined ? 1 : 0;
    }
    const double n = static_cast<double>(sessions.size());
    f.ruinShare = static_cast<double>(ruined) / n;
    f.medianFinal = quantileOf(finals, 0.5);
    f.p5Final = quantileOf(finals, 0.05);
    f.p25Final = quantileOf(finals, 0.25);
    f.p75Final = quantileOf(finals, 0.75);
    f.p95Final = quantileOf(finals, 0.95);
    f.medianDrawdown = quantileOf(drawdowns, 0.5);
    f.medianSpins = quantileOf(spins, 0.5);
    // Without stakes there is nothing to divide by; the interval, z and p-value keep their
    // defaults.
    if (f.staked == 0) return f;
    const double staked = static_cast<double>(f.staked);
    f.perPiece = static_cast<double>(net) / staked;
    double se = 0;
    if (spinVariance) {
        // The variance is expected in the units of MoneyColumn::varianceUnits, and 1296/1369
        // scales it to pieces squared. One piece on one number gives 36 units, a variance of about
        // 34.1 and an error of about 5.84 per piece.
        se = std::sqrt(1296.0 * *spinVariance / 1369.0) / staked;
    } else if (sessions.size() > 1) {
        // Two sessions staking 100 each with nets of 10 and -20 give -0.05 per piece, residuals of
        // 15 and -15, and an error of sqrt(450 / 2) / 100 = 0.15.
        double residuals = 0;
        for (const SessionResult& s : sessions) {
            const double r = static_cast<double>(s.finalBalance - start) -
                             f.perPiece * static_cast<double>(s.staked);
            residuals += r * r;
        }
        se = std::sqrt(residuals / (n * (n - 1))) / (staked / n);
    }
    const boost::math::normal normal;
    const double z975 = boost::math::quantile(normal, 0.975);
    f.low = f.perPiece - z975 * se;
    f.high = f.perPiece + z975 * se;
    // A zero error, as with a single session and no variance given, leaves z at 0 and the p-value
    // at 1.
    if (se > 0) {
        f.z = (f.perPiece - ExpectedPerPiece) / se;
        f.pValue = boost::math::cdf(boost::math::complement(normal, f.z));
    }
    return f;
}

void holmCorrect(std::vector<ComboFigures>& combos) {
    std::vector<std::size_t> order(combos.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return combos[a].pValue < combos[b].pValue;
    });
    const double m = static_cast<double>(combos.size());
    // The running maximum keeps a larger p-value from getting a smaller corrected one. For 0.01,
    // 0.03 and 0.04 the products are 0.03, 0.06 and 0.04, so the last is lifted to 0.06.
    double running = 0;
    for (std::size_t r = 0; r < order.size(); ++r) {
        const double adjusted =
            std::min(1.0, (m - static_cast<double>(r)) * combos[order[r]].pValue);
        running = std::max(running, adjusted);
        combos[order[r]].pHolm = running;
    }
}

std::vector<std::size_t> ranking(const std::vector<ComboFigures>& combos) {
    std::vector<std::size_t> order(combos.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const ComboFigures &x = combos[a], &y = combos[b];
        if (x.allRuined() != y.allRuined()) return !x.allRuined();
        if (x.allRuined() && x.medianSpins != y.medianSpins) return x.medianSpins > y.medianSpins;
        return x.perPiece > y.perPiece;
    });
    return order;
}

std::vector<GameSet> gameSubsets(GameSet chosen) {
    const std::vector<Game> games = chosen.games();
    std::vector<GameSet> out;
    for (std::size_t size = 1; size <= games.size(); ++size)
        for (unsigned mask = 1; mask < (1u << games.size()); ++mask) {
            if (static_cast<std::size_t>(std::popcount(mask)) != size) continue;
            GameSet s;
            for (std::size_t g = 0; g < games.size(); ++g)
                if (mask & (1u << g)) s.add(games[g]);
            out.push_back(s);
        }
    return out;
}

}  // namespace zandolor::engine
