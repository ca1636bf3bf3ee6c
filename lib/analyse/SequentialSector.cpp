// The sector question's e-process: the mixture, over every arc of 1 to LongestArc pockets and
// over SectorExcesses, of the likelihood ratio of the arc's hits at its raised rate against its
// fair share; and how long it must stay below a level whatever comes.
#include <algorithm>
#include <cmath>
#include <limits>

#include "lib/analyse/Sequential.h"

namespace zandolor::analyse {

namespace {

constexpr int Rates = static_cast<int>(SectorExcesses.size());
constexpr int Groups = LongestArc * Rates;  // (length, excess); each holds the 37 starts
constexpr std::int64_t LongestQuiet = std::int64_t{1} << 24;

constexpr std::size_t groupIndex(int length, int rate) {
    return static_cast<std::size_t>(length - 1) * Rates + static_cast<std::size_t>(rate);
}

// Per spin the ratio of an arc at rate s (1 + rho) grows by 1 + rho on a hit and shrinks by
// (1 - s (1 + rho)) / (1 - s) on a miss.
struct Group {
    double hit = 0, miss = 0;
};

std::array<Group, Groups> makeGroups() {
    std::array<Group, Groups> g{};
    for (int length = 1; length <= LongestArc; ++length) {
        const double share = static_cast<double>(length) / Pockets;
        for (int j = 0; j < Rates; ++j) {
            const double rho = SectorExcesses[static_cast<std::size_t>(j)];
            g[groupIndex(length, j)] = {std::log1p(rho), std::log1p(-share * rho / (1 - share))};
        }
    }
    return g;
}

const std::array<Group, Groups>& groups() {
    static const std::array<Group, Groups> g = makeGroups();
    return g;
}

// ln of the sum of exp(x) over xs, without overflow. A term below e^-45 of the largest cannot
// change the sum of at most a few hundred terms in a double, and is left out.
template <class Range>
double logSumExp(const Range& xs) {
    double most = -std::numeric_limits<double>::infinity();
    for (double x : xs) most = std::max(most, x);
    if (!std::isfinite(most)) return most;
    double sum = 0;
    for (double x : xs)
        if (x - most > -45) sum += std::exp(x - most);
    return most + std::log(sum);
}

// ln of the sum over the 37 starts of each group's ratio.
std::array<double, Groups> groupLogs(const std::array<std::int64_t, Pockets>& counts,
                                     std::int64_t spins) {
    std::array<std::int64_t, 2 * Pockets + 1> prefix{};
    for (int i = 0; i < 2 * Pockets; ++i)
        prefix[i + 1] = prefix[i] + counts[static_cast<std::size_t>(WheelOrder[i % Pockets])];
    std::array<double, Groups> out{};
    std::array<double, Pockets> terms{};
    const auto n = static_cast<double>(spins);
    for (int length = 1; length <= LongestArc; ++length) {
        for (int j = 0; j < Rates; ++j) {
            const Group& g = groups()[groupIndex(length, j)];
            for (int s = 0; s < Pockets; ++s) {
                const auto h = static_cast<double>(prefix[s + length] - prefix[s]);
                terms[static_cast<std::size_t>(s)] = h * g.hit + (n - h) * g.miss;
            }
            out[groupIndex(length, j)] = logSumExp(terms);
        }
    }
    return out;
}

const double LogTerms = std::log(static_cast<double>(Pockets) * Groups);

// ln of the mixture k spins later if every one of them raised every ratio as far as it can.
double logAfter(const std::array<double, Groups>& logs, std::int64_t k) {
    std::array<double, Groups> raised{};
    for (std::size_t g = 0; g < logs.size(); ++g)
        raised[g] = logs[g] + static_cast<double>(k) * groups()[g].hit;
    return logSumExp(raised) - LogTerms;
}

}  // namespace

double sectorLogE(const std::array<std::int64_t, Pockets>& counts, std::int64_t spins) {
    return logSumExp(groupLogs(counts, spins)) - LogTerms;
}

std::int64_t sectorQuietSpins(const std::array<std::int64_t, Pockets>& counts, std::int64_t spins,
                              double logLevel) {
    const std::array<double, Groups> logs = groupLogs(counts, spins);
    if (!(logAfter(logs, 0) < logLevel)) return -1;
    // The fastest growth bounds the first guess; doubling then finds a longer quiet stretch
    // while the ratios that could grow fast are negligible.
    double fastest = 0;
    for (const Group& g : groups()) fastest = std::max(fastest, g.hit);
    const double margin = logLevel - logAfter(logs, 0);
    auto quiet = static_cast<std::int64_t>(std::floor(margin / fastest * (1 - 1e-9)));
    quiet = std::clamp<std::int64_t>(quiet, 0, LongestQuiet);
    std::int64_t next = std::max<std::int64_t>(1, 2 * quiet);
    while (next <= LongestQuiet && logAfter(logs, next) < logLevel) {
        quiet = next;
        next *= 2;
    }
    return quiet;
}

}  // namespace zandolor::analyse
