#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lib/analyse/Checks.h"
#include "lib/analyse/Games.h"
#include "lib/analyse/Tally.h"

namespace zandolor::analyse {

// Something chosen as the best on the first part of the spins, tested alone on the rest: its
// z there and the one-sided p-value of doing at least that well by chance.
struct HoldoutTest : Enough {
    std::string chosen;  // e.g. "17", "Sektor 32 … 19 (4 Fächer)", "Zandolor"
    double firstZ = 0;   // on the first part, where it was chosen
    double restZ = 0, pValue = 1;
};

struct Holdout {
    double split = 0;
    std::int64_t firstSpins = 0, restSpins = 0;
    HoldoutTest number, sector, game;
};

// The figures of something bet (a system, a variant of one) over some spins, additive over
// disjoint stretches of spins, so that any union of stretches is exact: whole pieces and halves
// (partage) are exact as doubles up to 2^53. `expectedNet` is each stake times its chip's
// expectation (-1/37, an even chance under partage -1/74, under prison -19/1369); the squares
// are sums over the spins (r the spin's net, s its stake) for the interval.
struct PieceSums {
    double staked = 0, net = 0, expectedNet = 0;
    double netSquares = 0, netTimesStake = 0, stakeSquares = 0;

    void add(const PieceSums& o);
};

// The result per piece of PieceSums with its 95 % interval (delta method over the spins, as
// gameTest), its expectation per piece and the one-sided test against it: z = (perPiece -
// expected) / se and pValue = P(Z >= z), the chance of doing at least this well when the
// expectation holds. `enough` is false when nothing was staked.
struct PieceTest {
    bool enough = false;
    double staked = 0, net = 0;
    double perPiece = 0, low = 0, high = 0, expected = 0, z = 0, pValue = 1;
};
PieceTest pieceTest(const PieceSums& s);

// The variant with the best result per piece on the first part of the spins (the first in the
// order given on a tie; only variants that staked there), tested alone on the rest: `first` its
// figure where it was chosen, `rest` where it was not. HoldoutTest's firstZ, restZ and pValue
// are those of `first` and `rest`; `enough` is false when no variant staked on the first part
// or the chosen one staked nothing on the rest.
struct VariantHoldout : HoldoutTest {
    int index = -1;  // of the chosen variant
    PieceTest first, rest;
};
VariantHoldout variantHoldout(const std::vector<std::string>& names,
                              const std::vector<PieceSums>& first,
                              const std::vector<PieceSums>& rest);

// The hottest number, the hottest arc and the best single game of the first part, each tested
// on the rest.
Holdout holdout(double split, const Tally& first, const Tally& rest,
                const std::vector<GameSums>& firstGames, const std::vector<GameSums>& restGames);

// "32 … 19 (4 Fächer)": an arc by its first and last pocket and its length.
std::string arcName(int start, int length);

}  // namespace zandolor::analyse
