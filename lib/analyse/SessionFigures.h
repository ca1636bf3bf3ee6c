#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "lib/analyse/Bayes.h"
#include "lib/analyse/Checks.h"
#include "lib/analyse/Distance.h"
#include "lib/analyse/Favourable.h"
#include "lib/analyse/Kelly.h"
#include "lib/analyse/Tally.h"

namespace zandolor::analyse {

// A count's fair expectation and the range that holds it 95 % of the time (2.5 % and 97.5 %
// quantiles of the binomial distribution).
struct FairBand {
    double expected = 0;
    std::int64_t low = 0, high = 0;
};
FairBand fairBand(std::int64_t spins, double p);

// The longest current absence of the 37 numbers on a fair wheel after `spins` spins: its
// median, 95th percentile and the chance of at least `longest`.
struct LongestAbsence {
    std::int32_t number = 0;  // the number absent longest (the lowest on a tie)
    std::int64_t spins = 0;   // absent for so many spins
    std::int64_t fairMedian = 0, fair95 = 0;
    double pValue = 1;  // P(the longest current absence >= spins) on a fair wheel
};

// Everything the statistics window shows of the spins that are numbers of the wheel: the tests
// of the analysis (the same functions as zandolor-replay --analyse) and the current absences.
struct SessionFigures {
    analyse::Tally tally;
    analyse::NumbersTest numbers;
    analyse::SectorTest sectors;
    std::vector<analyse::CategoryTest> categories;
    analyse::AbsenceTest history;                        // the longest absence in the whole session
    FairBand band;                                       // of one number's count
    std::array<std::int64_t, analyse::Pockets> since{};  // spins since each number came
    std::array<double, analyse::Pockets> sinceChance{};  // (36/37)^since
    LongestAbsence longest;
    // Is any number worth a bet: the favourable-number test (its Monte-Carlo p-value comes with
    // the hottest arc's replicates), the Bayesian view with the prior of zandolor-replay
    // --analyse, and the Kelly stakes from its posterior means.
    analyse::FavourableTest favourable;
    analyse::BayesView bayes;
    analyse::KellyView kelly;
    // The distances on the wheel from each spin to the next (the arc's Monte-Carlo p-value comes
    // with the hottest arc's replicates) and the 95 % band of one distance's count.
    analyse::DistanceTest distance;
    FairBand distanceBand;
};

SessionFigures sessionFigures(std::span<const std::int32_t> numbers);

// P(every one of the 37 numbers comes in `g` spins of a fair wheel), for g = 0, 1, ... until it
// reaches `upTo` or g reaches `maxSpins`.
std::vector<double> allSeenChance(std::int64_t maxSpins, double upTo);

}  // namespace zandolor::analyse
