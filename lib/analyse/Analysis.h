#pragma once

// lib/analyse/: the wheel-fairness lab behind `--analyse FILE...` and `--plan`. Input reads
// the tables' spins; Tally counts them in one pass (numbers, pairs, runs, absences);
// NumberChecks and SequenceChecks (Checks.h) test the counts, Games plays the spins through the
// back-test's cores, MonteCarlo and Holdout check the largest deviations; Favourable, Bayes and
// Kelly ask whether any number is worth a bet and what to stake, Planner how many spins it takes
// to know; AnalysisText, AnalysisJson and CountChart show the results per table and for all
// tables together; SessionFigures gives the statistics window its figures. A spin is counted by
// Tally and played by Games. The command lines are read in tools/replay/commands.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "lib/analyse/Bayes.h"
#include "lib/analyse/Checks.h"
#include "lib/analyse/Distance.h"
#include "lib/analyse/Favourable.h"
#include "lib/analyse/Games.h"
#include "lib/analyse/Holdout.h"
#include "lib/analyse/Kelly.h"
#include "lib/analyse/Sequential.h"
#include "lib/analyse/Tally.h"

namespace zandolor::base {
class Progress;
}  // namespace zandolor::base

namespace zandolor::analyse {

// The most Monte-Carlo replicates an analysis takes (--replicates, the window's field).
inline constexpr std::int64_t MaxReplicates = 1'000'000;

inline constexpr std::int64_t DefaultReplicates = 10'000;

struct AnalysisOptions {
    std::optional<double> split;  // share of each table's spins that chooses, 0 < split < 1
    std::int64_t replicates = DefaultReplicates;  // 0: no Monte Carlo
    std::uint64_t seed = 2026;
    unsigned threads = 1;
    BayesPrior prior;         // of the Bayesian view
    bool sequential = false;  // the e-processes of each table (Sequential.h)
};

// One table's spins, by the name it is shown under.
struct NamedSpins {
    std::string name;
    std::vector<std::int32_t> spins;
};

// Every test of one table, or of all tables together.
struct TableAnalysis {
    std::string name;
    Tally tally;
    NumbersTest numbers;
    SectorTest sectors;
    std::vector<CategoryTest> categories;
    RunsTest redBlack, evenOdd;
    RepeatsTest repeats;
    PairsTest pairs;
    AbsenceTest absence;
    DistanceTest distance;
    FavourableTest favourable;
    BayesView bayes;
    KellyView kelly;  // from the Bayesian view's posterior means
    std::vector<GameTest> games;
    std::optional<Holdout> holdout;
    std::optional<SequentialView> sequential;  // with AnalysisOptions::sequential
};

// Analyses each table and, last, all of them together (named "Zusammen"); the progress of
// the games' spins and of the Monte-Carlo replicates is shown on the two bars, when given; when
// their watcher asks the work to stop, the workers stop between their pieces and base::Cancelled
// is thrown.
std::vector<TableAnalysis> analyse(const std::vector<NamedSpins>& tables,
                                   const AnalysisOptions& options,
                                   base::Progress* gamesProgress = nullptr,
                                   base::Progress* monteCarloProgress = nullptr);

// The tests that need only a tally (no games, no Monte Carlo, no holdout).
TableAnalysis analyseTally(std::string name, Tally tally, const BayesPrior& prior = {});

}  // namespace zandolor::analyse
