#include "lib/analyse/Sequential.h"

#include "lib/analyse/Distance.h"

#include <algorithm>
#include <boost/math/special_functions/gamma.hpp>
#include <cmath>
#include <stdexcept>

namespace zandolor::analyse {

namespace {

constexpr double Fair = 1.0 / Pockets;
constexpr std::int64_t LongestQuiet = std::int64_t{1} << 24;
const double LogLevel = std::log(AlarmLevel);

// The spins for which a value `margin` below the level stays below it when each spin raises it
// by at most `growth`.
std::int64_t quietFor(double margin, double growth) {
    const double spins = std::floor(margin / growth * (1 - 1e-9));
    return static_cast<std::int64_t>(std::clamp(spins, 0.0, static_cast<double>(LongestQuiet)));
}

// One step of the Dirichlet mixture's predictive rule: the factor by which a result seen
// `count` times in `seen` raises the e-value against the uniform 1/37.
double dirichletStep(std::int64_t count, std::int64_t seen) {
    return std::log(Pockets * (static_cast<double>(count) + DirichletWeight) /
                    (static_cast<double>(seen) + Pockets * DirichletWeight));
}

}  // namespace

std::string_view questionKey(Question q) {
    switch (q) {
        case Question::Number:
            return "number";
        case Question::Counts:
            return "counts";
        case Question::Sector:
            return "sector";
        case Question::Distance:
            return "distance";
    }
    return "";
}

SequentialTests::SequentialTests(const BayesPrior& prior) : prior_(prior) {}

void SequentialTests::newTable() {
    last_ = -1;
}

void SequentialTests::add(std::int32_t number) {
    if (number < 0 || number >= Pockets) throw std::out_of_range("a spin outside 0 to 36");
    const auto k = static_cast<std::size_t>(number);
    auto& verdicts = view_.verdicts;
    auto raise = [&](Question q, double step) {
        SequentialVerdict& v = verdicts[static_cast<std::size_t>(q)];
        v.logE += step;
        if (v.firstAlarm == 0 && v.logE >= LogLevel) v.firstAlarm = tally_.spins;
    };
    const double countsStep = dirichletStep(tally_.counts[k], tally_.spins);
    ++tally_.counts[k];
    ++tally_.spins;
    raise(Question::Counts, countsStep);
    if (last_ >= 0) {
        const auto d = static_cast<std::size_t>(wheelDistance(last_, number));
        const double step = dirichletStep(distances_[d], distanceSpins_);
        ++distances_[d];
        ++distanceSpins_;
        raise(Question::Distance, step);
    }
    last_ = number;
    if (view_[Question::Number].firstAlarm == 0 && tally_.spins > numberQuietTo_) checkNumber();
    if (view_[Question::Sector].firstAlarm == 0 && tally_.spins > sectorQuietTo_) checkSector();
}

namespace {

// Each number's Bayes factor is at most its ratio averaged over q from 0 to 1 instead of over
// the prior's range, at the count of the number seen most often: below the level, the Bayes
// factor itself need not be computed. After k more spins no count exceeds c + k, so that
// bound at c + k of n + k holds for all of them.
double countBound(std::int64_t c, std::int64_t n, double bound) {
    using Quick = boost::math::policies::policy<boost::math::policies::promote_double<false>>;
    const auto hits = static_cast<double>(c), misses = static_cast<double>(n - c);
    return static_cast<double>(n) * std::log(static_cast<double>(Pockets)) -
           misses * std::log(Pockets - 1.0) + boost::math::lgamma(hits + 1, Quick()) +
           boost::math::lgamma(misses + 1, Quick()) -
           boost::math::lgamma(hits + misses + 2, Quick()) - std::log(bound - Fair);
}

// The spins for which the bound stays below the level, found by doubling from the spins that
// a growth of at most 37 q per spin allows.
std::int64_t quietCount(std::int64_t c, std::int64_t n, double bound, double margin) {
    std::int64_t quiet = quietFor(margin, std::log(Pockets * bound));
    for (std::int64_t next = std::max<std::int64_t>(1, 2 * quiet);
         next <= LongestQuiet && countBound(c + next, n + next, bound) < LogLevel; next *= 2)
        quiet = next;
    return quiet;
}

}  // namespace

void SequentialTests::checkNumber() {
    const std::int64_t n = tally_.spins;
    const std::int64_t c = *std::max_element(tally_.counts.begin(), tally_.counts.end());
    const double logBound = countBound(c, n, prior_.upperBound);
    if (logBound < LogLevel) {
        numberQuietTo_ = n + quietCount(c, n, prior_.upperBound, LogLevel - logBound);
        return;
    }
    const double exact = numberLogE();
    if (exact >= LogLevel)
        view_.verdicts[static_cast<std::size_t>(Question::Number)].firstAlarm = n;
    else
        numberQuietTo_ = n + quietFor(LogLevel - exact, std::log(Pockets * prior_.upperBound));
}

void SequentialTests::checkSector() {
    const std::int64_t quiet = sectorQuietSpins(tally_.counts, tally_.spins, LogLevel);
    if (quiet < 0)
        view_.verdicts[static_cast<std::size_t>(Question::Sector)].firstAlarm = tally_.spins;
    else
        sectorQuietTo_ = tally_.spins + quiet;
}

double SequentialTests::numberLogE() const {
    return bayesView(tally_, prior_).logBayesFactor;
}

SequentialView SequentialTests::view() const {
    SequentialView v = view_;
    v.spins = tally_.spins;
    v.verdicts[static_cast<std::size_t>(Question::Number)].logE = numberLogE();
    v.verdicts[static_cast<std::size_t>(Question::Sector)].logE =
        sectorLogE(tally_.counts, tally_.spins);
    return v;
}

SequentialView sequentialView(const std::vector<std::span<const std::int32_t>>& tables,
                              const BayesPrior& prior) {
    SequentialTests tests(prior);
    for (std::span<const std::int32_t> table : tables) {
        tests.newTable();
        for (std::int32_t n : table) tests.add(n);
    }
    return tests.view();
}

}  // namespace zandolor::analyse
