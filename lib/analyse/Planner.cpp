/*
 * Works out how many spins four tests need to detect one number at a given probability. plan()
 * refuses a tiny alpha at once, then builds three binomial rows and a chi-square row. Each
 * binomial row first takes the closed-form normal figure, which then serves as the starting point
 * of the exact saw-tooth search. The chi-square row searches its power function directly. Figures
 * beyond MaxPlannedSpins become -1, and plan() turns four rows without a figure into a refusal.
 */
#include "lib/analyse/Planner.h"

#include <algorithm>
#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/non_central_chi_squared.hpp>
#include <boost/math/distributions/normal.hpp>
#include <cmath>
#include <functional>

#include "lib/analyse/Favourable.h"
#include "lib/analyse/SawTooth.h"
#include "lib/analyse/Wheel.h"
#include "lib/figures/TextTable.h"

namespace zandolor::analyse {

namespace {

constexpr double Fair = 1.0 / Pockets;

// The complement keeps tiny tails exact, where 1 - tail would round to 1; a tail of 0.05 gives
// about 1.645.
double zUpper(double tail) {
    return boost::math::quantile(boost::math::complement(boost::math::normal(), tail));
}

// n = ((z_a sqrt(p0 q0) + z_b sqrt(p q)) / (p - p0))^2, rounded up.
std::int64_t normalSpins(double p0, double tail, double power, double p) {
    const double root =
        (zUpper(tail) * std::sqrt(p0 * (1 - p0)) + zUpper(1 - power) * std::sqrt(p * (1 - p))) /
        (p - p0);
    const double n = std::ceil(root * root);
    // Compared as a double before the cast, because a p barely above p0 can give an n too large
    // for std::int64_t.
    return n > static_cast<double>(MaxPlannedSpins) ? -1 : static_cast<std::int64_t>(n);
}

// The smallest n at which `enough(n)` holds, for an `enough` that stays true once true (the
// chi-square test's power rises with n), found by doubling and halving; -1 beyond
// MaxPlannedSpins.
std::int64_t firstSpins(const std::function<bool(std::int64_t)>& enough, std::int64_t start) {
    // Doubling past the bound (at most to twice it) keeps the n of every figure within it the
    // same whatever the bound.
    std::int64_t hi = std::max<std::int64_t>(start, 2);
    while (!enough(hi)) {
        // From 1024 the last n tried is 134217728, the first doubling at or past the bound.
        if (hi >= MaxPlannedSpins) return -1;
        hi *= 2;
    }
    // From here hi always satisfies `enough`, and the answer lies in lo to hi, even below `start`.
    std::int64_t lo = 1;
    while (lo < hi) {
        const std::int64_t mid = lo + (hi - lo) / 2;
        if (enough(mid))
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo > MaxPlannedSpins ? -1 : lo;
}

// Pearson's non-centrality per spin of the wheel with one number at p.
double noncentralityPerSpin(double p) {
    // The other 36 numbers share the rest evenly. For p = 2/37 the sum comes to 1/36 per spin, so
    // 3600 spins give a non-centrality of 100.
    const double other = (1 - p) / (Pockets - 1);
    return ((p - Fair) * (p - Fair) + (Pockets - 1) * (other - Fair) * (other - Fair)) / Fair;
}

PlanRow binomialRow(std::string key, std::string label, double p0, int pockets, const Plan& plan) {
    PlanRow row{std::move(key), std::move(label)};
    // Keeps every figure at -1 and avoids a division by zero in normalSpins. A probability of
    // 0.0275 passes for 1/37 but stops here for 1/36.
    if (plan.probability <= p0) return row;
    const double tail = plan.alpha / pockets;
    row.normal = normalSpins(p0, tail, plan.power, plan.probability);
    // Takes the undivided alpha, since exactSpins divides by `pockets` itself; passing `tail`
    // would correct twice.
    const ExactSpins exact = exactSpins(p0, pockets, plan.alpha, plan.probability, plan.power,
                                        MaxPlannedSpins, row.normal > 0 ? row.normal : 1);
    row.exactFirst = exact.first;
    row.exactFrom = exact.from;
    return row;
}

}  // namespace

double exactPower(std::int64_t n, double p0, int pockets, double alpha, double p) {
    return binomialUpper(n, p, cutOff(n, p0, pockets, alpha));
}

double chiSquarePower(std::int64_t n, double alpha, double p) {
    const double df = Pockets - 1;
    // The cut-off comes from the fair wheel's central distribution, the power from the non-central
    // one beyond it.
    const double critical = boost::math::quantile(
        boost::math::complement(boost::math::chi_squared_distribution<double>(df), alpha));
    const double lambda = static_cast<double>(n) * noncentralityPerSpin(p);
    return boost::math::cdf(boost::math::complement(
        boost::math::non_central_chi_squared_distribution<double>(df, lambda), critical));
}

Plan plan(double probability, double alpha, double power) {
    Plan out{probability, alpha, power, {}, {}};
    if (alpha < MinPlannedAlpha) {
        out.refusal =
            "Ein Fehlalarm α unter 10⁻³⁰⁰ lässt sich nicht rechnen; bitte ein größeres α "
            "wählen.";
        return out;
    }
    out.rows.push_back(binomialRow("named", "Zahl vorab genannt (gegen 1/37)", Fair, 1, out));
    out.rows.push_back(
        binomialRow("anyNumber", "irgendeine Zahl (für 37 Zahlen korrigiert)", Fair, Pockets, out));
    out.rows.push_back(binomialRow("favourable", "günstige Zahl (gegen 36 Zahlen zu 1/36)",
                                   BreakEven, Pockets - 1, out));
    PlanRow chi{"chiSquare", "Chi-Quadrat der 37 Zahlen (36 FG)"};
    chi.normal = firstSpins(
        [&](std::int64_t n) { return chiSquarePower(n, alpha, probability) >= power; }, 1024);
    out.rows.push_back(chi);
    // exactFrom needs no check, as exactSpins sets it only once `first` is found. The rows stay in
    // the plan beside this refusal.
    if (std::all_of(out.rows.begin(), out.rows.end(),
                    [](const PlanRow& r) { return r.normal < 0 && r.exactFirst < 0; }))
        out.refusal = "Kein Test erkennt eine solche Zahl in " +
                      figures::wholeNumber(MaxPlannedSpins) +
                      " Coups – mehr, als ein Kessel mit 100 Coups je Stunde rund um die Uhr in "
                      "100 Jahren spielt. Bitte eine größere Wahrscheinlichkeit, einen größeren "
                      "Fehlalarm α oder eine kleinere Trennschärfe wählen.";
    return out;
}

}  // namespace zandolor::analyse
