/*
 * Picks the best candidate on a first part of the spins and tests that one alone on the rest, so
 * that the choice does not bias the test. The same pattern serves the hottest number, the hottest
 * arc, the best single game and the best of several variants. Since one candidate is tested, the
 * p-value on the rest is one-sided and needs no correction for the number of candidates; firstZ
 * carries the bias of the choice and gets no p-value here. The two parts must not overlap, and
 * their columns or variants must be in the same order.
 */
#include "lib/analyse/Holdout.h"

#include <cmath>

#include "lib/analyse/Stats.h"

namespace zandolor::analyse {

namespace {

constexpr double P = 1.0 / Pockets;

// z of a count against a share of the spins.
double zOf(std::int64_t count, std::int64_t spins, double share) {
    const double n = static_cast<double>(spins);
    // The standard deviation is 0 without spins or when the share is 1, as for an arc around the
    // whole wheel; z is then 0 instead of a division by zero.
    const double sd = std::sqrt(n * share * (1 - share));
    return sd > 0 ? (static_cast<double>(count) - n * share) / sd : 0;
}

// Fills in the requirement as well as checking it, and both parts must meet it separately.
bool enoughSpins(HoldoutTest& h, const Tally& first, const Tally& rest) {
    h.needed = MinSpinsForNumbers;
    h.enough = first.spins >= h.needed && rest.spins >= h.needed;
    return h.enough;
}

HoldoutTest numberHoldout(const Tally& first, const Tally& rest) {
    HoldoutTest h;
    if (!enoughSpins(h, first, rest)) return h;
    int hot = 0;
    // The strict comparison leaves a tie with the lowest number.
    for (int n = 1; n < Pockets; ++n)
        if (first.counts[n] > first.counts[hot]) hot = n;
    h.chosen = std::to_string(hot);
    h.firstZ = zOf(first.counts[hot], first.spins, P);
    h.restZ = zOf(rest.counts[hot], rest.spins, P);
    h.pValue = normalUpper(h.restZ);
    return h;
}

HoldoutTest sectorHoldout(const Tally& first, const Tally& rest) {
    HoldoutTest h;
    if (!enoughSpins(h, first, rest)) return h;
    const Arc best = scanArcs(first.counts, first.spins).best;
    std::int64_t count = 0;
    // The arc runs over positions on the wheel, so each position is translated through WheelOrder
    // into the number whose count is added; the modulo carries it past the end.
    for (int j = 0; j < best.length; ++j)
        count += rest.counts[WheelOrder[(best.start + j) % Pockets]];
    h.chosen = arcName(best.start, best.length);
    h.firstZ = best.z;
    h.restZ = zOf(count, rest.spins, best.length * P);
    h.pValue = normalUpper(h.restZ);
    return h;
}

HoldoutTest gameHoldout(const std::vector<GameSums>& first, const std::vector<GameSums>& rest) {
    HoldoutTest h;
    int best = -1;
    double bestZ = 0;
    for (std::size_t c = 0; c < first.size(); ++c) {
        // The combined column is no single game and would compete with its own parts.
        if (first[c].key == "together") continue;
        const GameTest g = gameTest(first[c]);
        // Games are ranked by z, not by result per piece, so a high result from few stakes does
        // not win merely through its spread.
        if (g.enough && (best < 0 || g.z > bestZ)) {
            best = static_cast<int>(c);
            bestZ = g.z;
        }
    }
    // Without any stake on the first part, the default GameTest carries enough = false and ends
    // the test below.
    const GameTest later = best >= 0 ? gameTest(rest[static_cast<std::size_t>(best)]) : GameTest{};
    h.enough = later.enough;
    if (!h.enough) return h;
    h.chosen = later.title;
    h.firstZ = bestZ;
    h.restZ = later.z;
    h.pValue = normalUpper(later.z);
    return h;
}

}  // namespace

void PieceSums::add(const PieceSums& o) {
    staked += o.staked;
    net += o.net;
    expectedNet += o.expectedNet;
    netSquares += o.netSquares;
    netTimesStake += o.netTimesStake;
    stakeSquares += o.stakeSquares;
}

PieceTest pieceTest(const PieceSums& s) {
    PieceTest t{.enough = s.staked > 0, .staked = s.staked, .net = s.net};
    if (!t.enough) return t;
    const RatioOfSums r =
        ratioOfSums(s.staked, s.net, s.netSquares, s.netTimesStake, s.stakeSquares);
    const double z95 = normalQuantileUpper(0.025);
    t.perPiece = r.value;
    t.low = r.value - z95 * r.se;
    t.high = r.value + z95 * r.se;
    // The expectation is weighted by stake: 100 pieces at -1/37 and 100 at -1/74 expect about
    // -4.05 in total, or -0.0203 per piece.
    t.expected = s.expectedNet / s.staked;
    if (r.se > 0) {
        t.z = (r.value - t.expected) / r.se;
        t.pValue = normalUpper(t.z);
    }
    return t;
}

VariantHoldout variantHoldout(const std::vector<std::string>& names,
                              const std::vector<PieceSums>& first,
                              const std::vector<PieceSums>& rest) {
    VariantHoldout h;
    h.enough = false;
    for (std::size_t v = 0; v < first.size(); ++v) {
        const PieceTest t = pieceTest(first[v]);
        // Unlike the games, variants are ranked by result per piece. The index check comes first
        // because h.first holds no real figure until one variant is chosen.
        if (t.enough && (h.index < 0 || t.perPiece > h.first.perPiece)) {
            h.index = static_cast<int>(v);
            h.first = t;
        }
    }
    if (h.index < 0) return h;
    const auto chosen = static_cast<std::size_t>(h.index);
    h.chosen = names[chosen];
    h.rest = pieceTest(rest[chosen]);
    // If the chosen variant staked nothing on the rest, its name and first figures are still
    // filled in, so a caller must look at `enough` before using the p-value.
    h.enough = h.rest.enough;
    h.firstZ = h.first.z;
    h.restZ = h.rest.z;
    h.pValue = h.rest.pValue;
    return h;
}

// `start` is a position in WheelOrder, not a number on the wheel.
std::string arcName(int start, int length) {
    const int last = (start + length - 1) % Pockets;
    if (length == 1) return std::to_string(WheelOrder[start]);
    // The literal is broken after \xA4 because a hex escape takes in all hex digits that follow,
    // and the c of "cher" is one.
    return std::to_string(WheelOrder[start]) + " \xE2\x80\xA6 " + std::to_string(WheelOrder[last]) +
           " (" + std::to_string(length) +
           " F\xC3\xA4"
           "cher)";
}

Holdout holdout(double split, const Tally& first, const Tally& rest,
                const std::vector<GameSums>& firstGames, const std::vector<GameSums>& restGames) {
    Holdout h;
    h.split = split;
    h.firstSpins = first.spins;
    h.restSpins = rest.spins;
    h.number = numberHoldout(first, rest);
    h.sector = sectorHoldout(first, rest);
    h.game = gameHoldout(firstGames, restGames);
    return h;
}

}  // namespace zandolor::analyse
