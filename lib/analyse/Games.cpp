/*
 * Plays a table's spins through the back-test, reduces each column to additive sums, and tests
 * each column's result per piece against the expected loss. Because the sums are additive, one
 * pass is enough: a snapshot at the split gives the first part, and subtracting it from the whole
 * gives the rest. The tests then need only these sums, not the spins. Columns keep the same order
 * throughout, since parts and p-values are matched by position.
 */
#include "lib/analyse/Games.h"

#include <cmath>

#include "base/Progress.h"
#include "lib/analyse/Stats.h"
#include "lib/engine/Backtest.h"

namespace zandolor::analyse {

namespace {

std::vector<GameSums> sumsOf(const engine::BacktestResult& r) {
    std::vector<GameSums> out;
    for (std::size_t c = 0; c < r.columns.size(); ++c) {
        const figures::ColumnFigures& f = r.figures[c];
        out.push_back({r.columns[c].key, r.columns[c].title, f.staked, f.net, f.netSquares,
                       f.netTimesStake, f.stakeSquares});
    }
    return out;
}

// Keeps the key and title of `a`; both arguments must belong to the same column.
GameSums minus(GameSums a, const GameSums& b) {
    a.staked -= b.staked;
    a.net -= b.net;
    a.netSquares -= b.netSquares;
    a.netTimesStake -= b.netTimesStake;
    a.stakeSquares -= b.stakeSquares;
    return a;
}

}  // namespace

void GameSums::add(const GameSums& o) {
    // An empty accumulator takes its name from the first column added to it; later additions leave
    // the name alone.
    if (key.empty()) {
        key = o.key;
        title = o.title;
    }
    staked += o.staked;
    net += o.net;
    netSquares += o.netSquares;
    netTimesStake += o.netTimesStake;
    stakeSquares += o.stakeSquares;
}

GamePlay playGames(std::span<const std::int32_t> spins, std::int64_t splitAt,
                   std::atomic<std::int64_t>* played, const base::Progress* stop) {
    engine::Backtest bt(GameSet::all(), "1000");
    GamePlay play;
    for (std::size_t i = 0; i < spins.size(); ++i) {
        // The snapshot precedes the play of this spin, so the first part holds spins 0 to splitAt
        // - 1.
        if (static_cast<std::int64_t>(i) == splitAt) play.first = sumsOf(bt.result());
        bt.play(spins[i]);
        // Progress and stop are handled once per 65536 spins to keep the loop cheap. Of 100000
        // spins, 65536 are counted here and the remaining 34464 after the loop.
        if ((i & 0xffff) != 0xffff) continue;
        if (played) played->fetch_add(0x10000, std::memory_order_relaxed);
        if (stop) stop->throwIfStopped();
    }
    if (played) played->fetch_add(static_cast<std::int64_t>(spins.size() & 0xffff));
    play.whole = sumsOf(bt.result());
    // Still empty when the split was never reached, as with splitAt negative or not below the
    // number of spins. The first part is then the whole and the rest comes out as zeros.
    if (play.first.empty()) play.first = play.whole;
    for (std::size_t c = 0; c < play.whole.size(); ++c)
        play.rest.push_back(minus(play.whole[c], play.first[c]));
    return play;
}

GameTest gameTest(const GameSums& s) {
    GameTest g{
        .key = s.key, .title = s.title, .enough = s.staked > 0, .staked = s.staked, .net = s.net};
    if (!g.enough) return g;
    const RatioOfSums r =
        ratioOfSums(static_cast<double>(s.staked), static_cast<double>(s.net),
                    static_cast<double>(s.netSquares), static_cast<double>(s.netTimesStake),
                    static_cast<double>(s.stakeSquares));
    g.perPiece = r.value;
    const double se = r.se;
    const double z95 = normalQuantileUpper(0.025);
    g.low = g.perPiece - z95 * se;
    g.high = g.perPiece + z95 * se;
    // Without spread there is no z; it stays 0 and the p-value 1, so the column cannot look
    // significant.
    if (se > 0) {
        g.z = (g.perPiece - figures::ExpectedPerPiece) / se;
        g.pValue = normalTwoSided(g.z);
    }
    return g;
}

std::vector<GameTest> gameTests(const std::vector<GameSums>& columns) {
    std::vector<GameTest> out;
    std::vector<double> p;
    for (const GameSums& s : columns) {
        out.push_back(gameTest(s));
        if (out.back().enough) p.push_back(out.back().pValue);
    }
    const std::vector<double> adjusted = holm(p);
    // The adjusted p-values exist only for columns with stakes, so k advances on those alone and
    // columns without stakes keep 1.
    std::size_t k = 0;
    for (GameTest& g : out)
        if (g.enough) g.holm = adjusted[k++];
    return out;
}

}  // namespace zandolor::analyse
