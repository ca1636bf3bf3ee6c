// The tests of the counts: numbers, wheel sectors and the divisions of the layout.
#include <algorithm>
#include <cmath>

#include "lib/analyse/Checks.h"
#include "lib/analyse/Stats.h"

namespace zandolor::analyse {

namespace {

constexpr double P = 1.0 / Pockets;

// Binomial standard deviation of one number's count: for n = 3700 the expected count is 100 and
// this is about 9.86.
double numberSd(std::int64_t n) {
    return std::sqrt(static_cast<double>(n) * P * (1 - P));
}

// Counts along the wheel, twice round, as prefix sums: arc [s, s+L) is prefix[s+L]-prefix[s].
std::array<std::int64_t, 2 * Pockets + 1> wheelPrefix(
    const std::array<std::int64_t, Pockets>& counts) {
    // Two rounds let an arc run past the end of WheelOrder without a special case: start 35 with
    // length 4 covers positions 35, 36, 0 and 1 and is prefix[39] - prefix[35].
    std::array<std::int64_t, 2 * Pockets + 1> prefix{};
    for (int i = 0; i < 2 * Pockets; ++i)
        prefix[i + 1] = prefix[i] + counts[WheelOrder[i % Pockets]];
    return prefix;
}

// The count of an arc is binomial with share length/37. For n = 3700 and length 2, 200 are
// expected with a deviation of about 13.75, so a count of 230 gives z of about 2.18. Without spins
// the deviation is 0 and z is set to 0 instead of dividing by it.
Arc arcOf(int start, int length, std::int64_t count, std::int64_t n) {
    const double share = static_cast<double>(length) / Pockets;
    const double expected = static_cast<double>(n) * share;
    const double sd = std::sqrt(static_cast<double>(n) * share * (1 - share));
    return {start, length, count, expected,
            sd > 0 ? (static_cast<double>(count) - expected) / sd : 0};
}

}  // namespace

// All numbers share one expectation and one deviation, so it is enough to find the largest
// distance and divide once. n must be positive, otherwise this is 0/0.
double largestAbsZ(const std::array<std::int64_t, Pockets>& counts, std::int64_t n) {
    const double e = static_cast<double>(n) * P;
    double most = 0;
    for (std::int64_t c : counts) most = std::max(most, std::fabs(static_cast<double>(c) - e));
    return most / numberSd(n);
}

// For a fixed length z grows with the count, so only the highest count of each length needs a z.
// The start handed to arcOf is a dummy, as only z is read. The result equals scanArcs(counts,
// n).best.z, because both send the same counts through arcOf; keep the two in step.
double largestArcZ(const std::array<std::int64_t, Pockets>& counts, std::int64_t n) {
    const auto prefix = wheelPrefix(counts);
    double best = -1e300;
    for (int length = 1; length <= LongestArc; ++length) {
        std::int64_t most = 0;
        for (int s = 0; s < Pockets; ++s) most = std::max(most, prefix[s + length] - prefix[s]);
        best = std::max(best, arcOf(0, length, most, n).z);
    }
    return best;
}

ArcScan scanArcs(const std::array<std::int64_t, Pockets>& counts, std::int64_t n) {
    const auto prefix = wheelPrefix(counts);
    ArcScan scan;
    for (int length = 1; length <= LongestArc; ++length) {
        int bestStart = 0;
        // The strict comparison keeps the lowest start when several arcs of a length have the same
        // count.
        for (int s = 1; s < Pockets; ++s)
            if (prefix[s + length] - prefix[s] > prefix[bestStart + length] - prefix[bestStart])
                bestStart = s;
        const Arc a = arcOf(bestStart, length, prefix[bestStart + length] - prefix[bestStart], n);
        scan.bestPerLength.push_back(a);
        // Length 1 is taken unconditionally, so the default z of scan.best plays no part. On equal
        // z the shorter arc stays.
        if (length == 1 || a.z > scan.best.z) scan.best = a;
    }
    return scan;
}

NumbersTest numbersTest(const Tally& t) {
    NumbersTest r;
    r.expected = static_cast<double>(t.spins) * P;
    // Below the minimum only expected, enough and needed are set, so callers have to look at
    // enough before reading the rest.
    if (t.spins < MinSpinsForNumbers) {
        r.enough = false;
        r.needed = MinSpinsForNumbers;
        return r;
    }
    std::vector<double> observed(t.counts.begin(), t.counts.end());
    r.chiSquare = pearson(observed, std::vector<double>(Pockets, r.expected));
    // One degree of freedom fewer than there are numbers, because the 37 counts must add up to the
    // spins.
    r.pValue = chiSquareUpper(r.chiSquare, Pockets - 1);
    std::vector<double> p(Pockets);
    for (int i = 0; i < Pockets; ++i) {
        r.z[i] = (observed[i] - r.expected) / numberSd(t.spins);
        p[i] = normalTwoSided(r.z[i]);
        if (r.z[i] > r.z[r.hottest]) r.hottest = i;
        if (r.z[i] < r.z[r.coldest]) r.coldest = i;
    }
    // Holm's correction needs the p-values of all 37 numbers at once, since the hottest and
    // coldest were picked after looking at them. The adjusted values are read at the same indices.
    const std::vector<double> adjusted = holm(p);
    r.hottestHolm = adjusted[r.hottest];
    r.coldestHolm = adjusted[r.coldest];
    r.maxAbsZ = largestAbsZ(t.counts, t.spins);
    return r;
}

// Has the same minimum as numbersTest. It sets no p-value for the best arc; arcWords receives that
// as a separate argument.
SectorTest sectorTest(const Tally& t) {
    SectorTest r;
    if (t.spins < MinSpinsForNumbers) {
        r.enough = false;
        r.needed = MinSpinsForNumbers;
        return r;
    }
    ArcScan scan = scanArcs(t.counts, t.spins);
    r.best = scan.best;
    r.bestPerLength = std::move(scan.bestPerLength);
    return r;
}

namespace {

// A division of the numbers into classes; classOf(n) for 1 to 36, zero always the last class.
template <class ClassOf>
CategoryTest division(const Tally& t, std::string key, std::vector<std::string> labels,
                      ClassOf classOf) {
    CategoryTest r;
    r.key = std::move(key);
    r.labels = std::move(labels);
    r.labels.push_back("Zero");
    const std::size_t k = r.labels.size();
    r.counts.assign(k, 0);
    r.expected.assign(k, 0);
    r.degrees = static_cast<int>(k) - 1;
    for (std::int32_t n = 0; n < Pockets; ++n) {
        // classOf must return an index into the labels passed in, so zero's appended class is
        // never hit by 1 to 36. For red and black at 3700 spins the expected counts become 1800,
        // 1800 and 100, with 2 degrees of freedom.
        const std::size_t c = n == 0 ? k - 1 : static_cast<std::size_t>(classOf(n));
        r.counts[c] += t.counts[n];
        r.expected[c] += static_cast<double>(t.spins) * P;
    }
    // Five expected in every class, zero's the smallest.
    r.needed = MinSpinsForNumbers;
    r.enough = t.spins >= r.needed;
    // Counts and expectations are already filled in here; only chiSquare and pValue are left out
    // when there are too few spins.
    if (!r.enough) return r;
    r.chiSquare = pearson(std::vector<double>(r.counts.begin(), r.counts.end()), r.expected);
    r.pValue = chiSquareUpper(r.chiSquare, r.degrees);
    return r;
}

}  // namespace

// Each lambda returns the position of its label, so labels and lambdas must change together. For
// 14, (14 - 1) / 12 = 1 is the second dozen and (14 - 1) % 3 = 1 the second column. Zero never
// reaches them, so it does not count as even.
std::vector<CategoryTest> categoryTests(const Tally& t) {
    return {
        division(t, "rotSchwarz", {"Rot", "Schwarz"}, [](int n) { return isRed(n) ? 0 : 1; }),
        division(t, "geradeUngerade", {"Pair", "Impair"}, [](int n) { return n % 2 == 0 ? 0 : 1; }),
        division(t, "manquePasse", {"Manque", "Passe"}, [](int n) { return n <= 18 ? 0 : 1; }),
        division(t, "dutzende", {"1. Dutzend", "2. Dutzend", "3. Dutzend"},
                 [](int n) { return (n - 1) / 12; }),
        division(t, "kolonnen", {"1. Kolonne", "2. Kolonne", "3. Kolonne"},
                 [](int n) { return (n - 1) % 3; }),
    };
}

}  // namespace zandolor::analyse
