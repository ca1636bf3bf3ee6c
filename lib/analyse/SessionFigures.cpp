/*
 * Computes the figures of one session: a single tally feeds the tests, and current absences and
 * fair-wheel ranges are derived beside them. sessionFigures has to tally first, because tally
 * throws on a number outside 0 to 36 and currentAbsences then uses the numbers as array indices.
 * allSeenChance supplies the distribution from which longestAbsence reads its quantiles and
 * p-value.
 */
#include "lib/analyse/SessionFigures.h"

#include <algorithm>
#include <boost/math/distributions/binomial.hpp>
#include <cmath>

namespace zandolor::analyse {

namespace {

using analyse::Pockets;

// The spins since each number came last (all spins for one that never came).
std::array<std::int64_t, Pockets> currentAbsences(std::span<const std::int32_t> numbers) {
    std::array<std::int64_t, Pockets> since{};
    since.fill(-1);
    int open = Pockets;
    const auto n = static_cast<std::int64_t>(numbers.size());
    // Walking back from the last spin, the first meeting with a number is its latest appearance,
    // so further meetings are skipped. The spins 5, 8, 5 give 0 for the 5, 1 for the 8 and 3 for
    // the rest.
    for (std::int64_t i = n - 1; i >= 0 && open > 0; --i) {
        std::int64_t& s = since[static_cast<std::size_t>(numbers[static_cast<std::size_t>(i)])];
        if (s < 0) {
            s = n - 1 - i;
            --open;
        }
    }
    for (std::int64_t& s : since)
        if (s < 0) s = n;
    return since;
}

LongestAbsence longestAbsence(const std::array<std::int64_t, Pockets>& since, std::int64_t spins) {
    LongestAbsence l;
    const auto longest = std::max_element(since.begin(), since.end());
    l.number = static_cast<std::int32_t>(longest - since.begin());
    l.spins = *longest;
    // P(longest < g) = P(all numbers come in the last g spins), for g up to the spins played.
    const std::vector<double> all = allSeenChance(spins, 0.95);
    auto quantile = [&](double q) {
        // all[g] is the chance that the longest absence is at most g - 1, hence the minus one. If
        // the table ends before q, the spins played are the upper limit.
        for (std::size_t g = 1; g < all.size(); ++g)
            if (all[g] >= q) return static_cast<std::int64_t>(g) - 1;
        return spins;
    };
    l.fairMedian = quantile(0.5);
    l.fair95 = quantile(0.95);
    // The table stops once it reaches 0.95, so a longer absence needs its own run. No chance
    // reaches 2.0, which makes that chain go on to exactly l.spins.
    if (l.spins < static_cast<std::int64_t>(all.size()))
        l.pValue = 1 - all[static_cast<std::size_t>(l.spins)];
    else
        l.pValue = 1 - allSeenChance(l.spins, 2.0).back();
    return l;
}

}  // namespace

FairBand fairBand(std::int64_t spins, double p) {
    FairBand b;
    b.expected = static_cast<double>(spins) * p;
    if (spins <= 0) return b;
    const boost::math::binomial_distribution<double> d(static_cast<double>(spins), p);
    b.low = static_cast<std::int64_t>(std::floor(boost::math::quantile(d, 0.025)));
    b.high = static_cast<std::int64_t>(std::ceil(boost::math::quantile(d, 0.975)));
    return b;
}

// The chain of how many different numbers have come: one more with chance (37 - k) / 37.
std::vector<double> allSeenChance(std::int64_t maxSpins, double upTo) {
    std::array<double, Pockets + 1> seen{};
    seen[0] = 1;
    std::vector<double> all{0.0};
    for (std::int64_t g = 1; g <= maxSpins && all.back() < upTo; ++g) {
        // k runs downwards because seen[k - 1] must still hold the chance from the previous spin.
        // After one spin seen[1] is 1; after two, seen[2] is 36/37 and seen[1] is 1/37.
        for (int k = Pockets; k >= 1; --k)
            seen[k] = seen[k] * k / Pockets + seen[k - 1] * (Pockets - k + 1) / Pockets;
        // The loop above leaves out state 0; uncleared, it would feed seen[1] again on the next
        // spin.
        seen[0] = 0;
        all.push_back(seen[Pockets]);
    }
    return all;
}

SessionFigures sessionFigures(std::span<const std::int32_t> numbers) {
    SessionFigures f;
    f.tally = analyse::tally(numbers);
    f.numbers = analyse::numbersTest(f.tally);
    f.sectors = analyse::sectorTest(f.tally);
    f.categories = analyse::categoryTests(f.tally);
    f.history = analyse::absenceTest(f.tally);
    f.band = fairBand(f.tally.spins, 1.0 / Pockets);
    f.since = currentAbsences(numbers);
    for (std::size_t k = 0; k < f.since.size(); ++k)
        f.sinceChance[k] = std::pow(1.0 - 1.0 / Pockets, static_cast<double>(f.since[k]));
    f.longest = longestAbsence(f.since, f.tally.spins);
    f.favourable = analyse::favourableTest(f.tally);
    f.bayes = analyse::bayesView(f.tally);
    f.kelly = analyse::kellyView(f.bayes.posteriorMean);
    f.distance = analyse::distanceTest(f.tally);
    f.distanceBand = fairBand(f.distance.distances, 1.0 / Pockets);
    return f;
}

}  // namespace zandolor::analyse
