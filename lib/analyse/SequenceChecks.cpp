// The tests of the order of the spins: runs, repeats, successive pairs, longest absence.
#include <algorithm>
#include <cmath>

#include "lib/analyse/Checks.h"
#include "lib/analyse/Stats.h"

namespace zandolor::analyse {

namespace {

constexpr double P = 1.0 / Pockets;

}  // namespace

RunsTest runsTest(const RunsTally& t) {
    RunsTest r;
    r.needed = 20;
    r.enough = t.spins >= r.needed && t.variance > 0;
    if (!r.enough) return r;
    r.runs = t.runs;
    r.expected = t.expected;
    r.sd = std::sqrt(t.variance);
    r.z = (static_cast<double>(t.runs) - t.expected) / r.sd;
    r.pValue = normalTwoSided(r.z);
    return r;
}

RepeatsTest repeatsTest(const Tally& t) {
    // On a fair wheel each successive pair repeats with probability 1/37, independently of the
    // other pairs, so the repeats are binomial.
    RepeatsTest r;
    r.needed = MinSpinsForNumbers + 1;
    r.pairs = t.pairCount;
    r.repeats = t.repeats;
    r.enough = t.pairCount >= MinSpinsForNumbers;
    if (!r.enough) return r;
    const double m = static_cast<double>(t.pairCount);
    r.share = static_cast<double>(t.repeats) / m;
    r.z = (static_cast<double>(t.repeats) - m * P) / std::sqrt(m * P * (1 - P));
    r.pValue = normalTwoSided(r.z);
    return r;
}

PairsTest pairsTest(const Tally& t) {
    PairsTest r;
    r.needed = 5 * Pockets * Pockets + 1;
    std::array<double, Pockets> row{}, col{};
    for (int a = 0; a < Pockets; ++a)
        for (int b = 0; b < Pockets; ++b) {
            const auto c = static_cast<double>(t.pairs[pairIndex(a, b)]);
            row[a] += c;
            col[b] += c;
        }
    const double m = static_cast<double>(t.pairCount);
    if (m <= 0) {
        r.enough = false;
        return r;
    }
    r.smallestExpected =
        *std::min_element(row.begin(), row.end()) * *std::min_element(col.begin(), col.end()) / m;
    r.enough = r.smallestExpected >= 5;
    if (!r.enough) return r;
    for (int a = 0; a < Pockets; ++a)
        for (int b = 0; b < Pockets; ++b) {
            const double e = row[a] * col[b] / m;
            const double d = static_cast<double>(t.pairs[pairIndex(a, b)]) - e;
            r.chiSquare += d * d / e;
        }
    r.pValue = chiSquareUpper(r.chiSquare, r.degrees);
    return r;
}

double absenceUpper(std::int64_t g, const std::vector<std::int64_t>& tableSpins) {
    // The expected number of stretches of g or more spins without a given number in a table of
    // n spins: one may open the table, and one may follow each of its first n - g spins. The
    // longest absence of any of the 37 numbers is then about a Poisson maximum.
    double expected = 0;
    for (std::int64_t n : tableSpins) {
        if (g > n) continue;
        const double gd = static_cast<double>(g);
        expected += std::pow(1 - P, gd) * (1 + static_cast<double>(n - g) * P);
    }
    return -std::expm1(-Pockets * expected);
}

AbsenceTest absenceTest(const Tally& t) {
    AbsenceTest r;
    r.needed = MinSpinsForNumbers;
    r.enough = t.spins >= r.needed && !t.tableSpins.empty();
    if (!r.enough) return r;
    r.longest = t.longestAbsence;
    r.number = t.absentNumber;
    r.pValue = absenceUpper(t.longestAbsence, t.tableSpins);
    std::int64_t lo = 0, hi = *std::max_element(t.tableSpins.begin(), t.tableSpins.end()) + 1;
    while (lo < hi) {  // the smallest g with P(longest >= g + 1) < 1/2
        const std::int64_t mid = lo + (hi - lo) / 2;
        if (absenceUpper(mid + 1, t.tableSpins) < 0.5)
            hi = mid;
        else
            lo = mid + 1;
    }
    r.typical = lo;
    return r;
}

}  // namespace zandolor::analyse
