// The figures of the analysis' report in words: p-values, Monte-Carlo p-values at their floor,
// Bayes factors beyond the range of a double, the prior of the Bayesian view and how P(fair)
// moves with its bound, and the caps and caveats of the Kelly stake.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "lib/analyse/AnalysisText.h"
#include "lib/figures/TextTable.h"

namespace zandolor::analyse {

using figures::tableNumber;

std::string priorText(const BayesPrior& prior) {
    return tableNumber(prior.priorFair * 100) +
           " % fair, sonst eine unbekannte heiße Zahl, jede gleich wahrscheinlich, mit "
           "Wahrscheinlichkeit gleichverteilt zwischen 1/37 und " +
           tableNumber(prior.upperBound, 4) + ".";
}

std::string pText(double p) {
    if (p >= 0.001 || p == 0) return tableNumber(p, 4);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1e", p);
    std::string s = buffer;
    for (char& c : s)
        if (c == '.') c = ',';
    const std::size_t e = s.find("e-0");
    if (e != std::string::npos) s.erase(e + 2, 1);
    return s;
}

std::string wideNumber(double v) {
    if (v == 0 || (std::fabs(v) >= 0.001 && std::fabs(v) < 1e6)) return tableNumber(v, 3);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1e", v);
    std::string s = buffer;
    for (char& c : s)
        if (c == '.') c = ',';
    for (const char* e : {"e-0", "e+0"})
        if (const std::size_t at = s.find(e); at != std::string::npos) s.erase(at + 2, 1);
    return s;
}

std::string monteCarloText(double p, std::int64_t replicates, double bound) {
    if (p < 0) return "-";
    if (replicates <= 0 || p * static_cast<double>(replicates + 1) > 1 + 1e-9) return pText(p);
    // No replicate was as extreme: p lies below 1/replicates, rounded up to a short decimal.
    const int decimals =
        std::max(1, static_cast<int>(std::ceil(std::log10(static_cast<double>(replicates)))));
    const double scale = std::pow(10.0, decimals);
    const double floor = std::ceil(scale / static_cast<double>(replicates) - 1e-9) / scale;
    std::string s = "< " + tableNumber(floor, decimals) + " (Monte-Carlo-Grenze";
    if (bound >= 0) s += "; Schranke " + pText(bound);
    return s + ")";
}

std::string factorText(double logFactor) {
    if (std::fabs(logFactor) < std::log(1e6)) return tableNumber(std::exp(logFactor), 3);
    // Beyond 1e6 either way, from its logarithm: a factor past the largest double stays a figure.
    const double tens = logFactor / std::log(10.0);
    double exponent = std::floor(tens), mantissa = std::pow(10.0, tens - exponent);
    if (std::round(mantissa * 10) >= 100) {
        mantissa /= 10;
        exponent += 1;
    }
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.1fe%+.0f", mantissa, exponent);
    std::string out = buffer;
    for (char& c : out)
        if (c == '.') c = ',';
    return out;
}

std::string boundsText(const BayesView& b) {
    std::string s;
    for (const BoundPosterior& r : b.byBound)
        s += (s.empty() ? "" : "; ") + tableNumber(r.upperBound, 4) + ": " +
             tableNumber(r.posteriorFair * 100, 1) + " %";
    return s;
}

std::string kellyCapText(const BayesPrior& prior) {
    return "höchstens " + tableNumber(kellyCapOf(prior) * 100, 3) + " % = (36 × " +
           tableNumber(prior.upperBound, 4) + " − 1) / 35, da die Vorannahme keine Zahl über " +
           tableNumber(prior.upperBound, 4) + " zulässt";
}

}  // namespace zandolor::analyse
