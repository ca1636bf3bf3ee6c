#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zandolor::analyse {

// How many spins one needs to detect a number at probability P (the other 36 sharing the rest
// evenly) at false-alarm rate alpha with the stated power.
struct PlanRow {
    std::string key;    // "named", "anyNumber", "favourable", "chiSquare"
    std::string label;  // German
    // By the normal approximation (for the chi-square test the non-central chi-square), and by
    // exact binomial tails (none for the chi-square test): the exact power is a saw-tooth in the
    // spins, so the first n at which it reaches the power asked for and the n from which it
    // stays at or above it for every larger n (exactSpins() of SawTooth.h). -1 when the test
    // cannot detect such a number (the favourable test for P <= 1/36) or needs more than
    // MaxPlannedSpins.
    std::int64_t normal = -1, exactFirst = -1, exactFrom = -1;
};

struct Plan {
    double probability = 0, alpha = 0.05, power = 0.8;
    std::vector<PlanRow> rows;  // named in advance, any number, favourable, chi-square
    // Why no test can be planned, in German (every test needs more than MaxPlannedSpins or
    // cannot detect such a number); empty when at least one row has a figure.
    std::string refusal;
};

// Why the exact test has two figures, in German, for the command line and the window.
inline constexpr const char* WhyTwoExactFigures =
    "Zwei exakte Zahlen, weil die Trennschärfe exakt gerechnet nicht gleichmäßig mit den Coups "
    "wächst, sondern im Sägezahn: Sie erreicht das Ziel erstmals bei der linken Zahl, fällt "
    "danach noch einige Male knapp darunter und bleibt erst ab der rechten („stets ab“) bei "
    "jeder größeren Zahl an Coups darüber.";

// The most spins a plan names: a wheel that turns 100 times an hour around the clock plays
// about 87.6 million spins in 100 years, so a test that needs more can never be played. The
// searches stop here, which bounds their cost (some hundred to some thousand binomial tails per
// row).
inline constexpr std::int64_t MaxPlannedSpins = 100'000'000;

// The smallest false-alarm rate a plan takes: its tails for 37 numbers stay ordinary doubles.
inline constexpr double MinPlannedAlpha = 1e-300;

// The plan for 1/37 < probability < 1, 0 < alpha < 1/2 and 1/2 <= power < 1; a refusal without
// rows for alpha below MinPlannedAlpha.
Plan plan(double probability, double alpha = 0.05, double power = 0.8);

// The power of the one-sided exact binomial test of `pockets` numbers at p0 (Bonferroni) after
// n spins against one number at p: P(its count reaches the cut-off).
double exactPower(std::int64_t n, double p0, int pockets, double alpha, double p);
// The power of the chi-square test of the 37 counts after n spins against one number at p.
double chiSquarePower(std::int64_t n, double alpha, double p);

}  // namespace zandolor::analyse
