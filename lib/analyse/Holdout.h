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

// The hottest number, the hottest arc and the best single game of the first part, each tested
// on the rest.
Holdout holdout(double split, const Tally& first, const Tally& rest,
                const std::vector<GameSums>& firstGames, const std::vector<GameSums>& restGames);

// "32 … 19 (4 Fächer)": an arc by its first and last pocket and its length.
std::string arcName(int start, int length);

}  // namespace zandolor::analyse
