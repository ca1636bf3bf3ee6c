/*
 * Computes the back-test, the fairness analysis and the comparison of a request. Each part opens
 * the files through permanenceFiles, plays or analyses them once, and derives report, JSON, charts
 * and sentences from that one result, so that they agree with each other. The list of reads
 * belongs to the caller and is handed from part to part.
 */
#include "lib/evaluation/Parts.h"

#include "lib/analyse/AnalysisText.h"
#include "lib/analyse/CountChart.h"
#include "lib/analyse/Input.h"
#include "lib/engine/Backtest.h"
#include "lib/engine/Progression.h"
#include "lib/figures/BalanceChart.h"
#include "lib/figures/BalanceTrace.h"
#include "lib/output/BacktestComparison.h"
#include "lib/output/BacktestOutput.h"

namespace zandolor::evaluation {

using output::BacktestComparison;
using output::backtestJson;
using output::backtestReport;
using output::compareBacktest;
using output::comparisonReport;
using output::comparisonSpreadSvg;
using output::verdict;

namespace {

std::vector<std::string> pathsOf(const EvaluationRequest& request) {
    std::vector<std::string> paths;
    for (const EvaluationFile& f : request.files) paths.push_back(f.path);
    return paths;
}

}  // namespace

// Each file carries a pointer to its entry in `reads`, so the list must outlive the files and must
// not be resized while they are in use. at() throws if the list is shorter than the request's
// files.
std::vector<engine::PermanenceFile> permanenceFiles(const EvaluationRequest& request,
                                                    bool entryRange, FileReads& reads) {
    std::vector<engine::PermanenceFile> files;
    for (std::size_t i = 0; i < request.files.size(); ++i)
        files.push_back(
            {request.files[i].path,
             {.column = request.files[i].column, .previewLines = 0, .entryRange = entryRange},
             &reads.at(i)});
    return files;
}

// As runBacktestCommand with --chart: the spins counted first, so that the trace knows its
// length, then played.
BacktestPart backtestPart(const EvaluationRequest& request, base::ProgressWatcher& watcher,
                          FileReads& reads) {
    const std::vector<engine::PermanenceFile> files = permanenceFiles(request, true, reads);
    base::Progress progress(watcher, "kB");
    // This goes through the files ahead of the play; both passes use the same `files` and so the
    // same entries of `reads`.
    const std::optional<std::int64_t> spinCount = engine::countSpinsBeforehand(files, &progress);
    engine::PermanenceReader reader(files, &progress);
    engine::PermanenceSpins spins(reader);
    // n spins leave n + 1 balances, counting the one before the first spin. Without a count the
    // trace starts with no known length.
    figures::BalanceTrace trace =
        spinCount ? figures::BalanceTrace::forKnownTotal(*spinCount + 1) : figures::BalanceTrace();
    BacktestPart part;
    // Fills the trace while playing, so its points may be read for the chart only afterwards.
    part.result = engine::runBacktest(spins, request.games, request.startingBalance, &trace,
                                      &progress, request.threads);
    // The caption takes the spins from the result, because the count made beforehand may be
    // missing.
    const figures::BalanceChartInfo info{gamesCaption(request.games), pathsOf(request),
                                         part.result.spins, part.result.startingBalance};
    part.balanceSvg = figures::balanceChartSvg(trace.points(), info);
    part.text = backtestReport(part.result);
    part.json = backtestJson(part.result);
    // Written without the comparison, which has not run yet; evaluateParts replaces it if both
    // parts are chosen.
    part.meaning = backtestMeaning(part.result);
    part.plain = backtestPlain(part.result);
    return part;
}

// As runAnalyseCommand with --chart: the charts of the tables together.
FairnessPart fairnessPart(const EvaluationRequest& request, base::ProgressWatcher& watcher,
                          FileReads& reads) {
    // A copy, as the request is const: its own thread count takes the place of the one in the
    // analysis options.
    analyse::AnalysisOptions options = request.analysis;
    options.threads = request.threads;
    // Both progresses report to the same watcher, each in its own unit; the watcher closes the
    // part with whichever total and unit came last.
    base::Progress games(watcher, "Coups der Spiele");
    base::Progress replicates(watcher, "Wiederholungen");
    // The entry range is off here, while the back-test and the comparison read with it on.
    const std::vector<analyse::NamedSpins> tables =
        analyse::readTables(permanenceFiles(request, false, reads), &games);
    FairnessPart part;
    part.tables = analyse::analyse(tables, options, &games, &replicates);
    part.text = analyse::analysisReport(part.tables, options);
    part.json = analyse::analysisJson(part.tables, options);
    // The last table is that of all files together; charts and sentences speak of it alone, report
    // and JSON of all tables.
    part.numbersSvg = analyse::numbersChartSvg(part.tables.back());
    part.wheelSvg = analyse::wheelChartSvg(part.tables.back());
    part.meaning = fairnessMeaning(part.tables.back());
    part.plain = fairnessPlain(part.tables.back());
    return part;
}

// As runMoneyBacktest with --compare and no --progression: every progression.
ComparisonPart comparisonPart(const EvaluationRequest& request, base::ProgressWatcher& watcher,
                              FileReads& reads) {
    // A copy, so that the progressions can be replaced while limits, stops, session length and
    // credit stay as requested.
    engine::MoneyRules rules = request.rules;
    rules.progressions = engine::allProgressions();
    base::Progress progress(watcher, "kB");
    engine::PermanenceReader reader(permanenceFiles(request, true, reads), &progress);
    engine::PermanenceSpins spins(reader);
    BacktestComparison c = compareBacktest(spins, request.games, request.startingBalance, rules,
                                           request.threads, &progress);
    ComparisonPart part;
    part.spreadSvg =
        comparisonSpreadSvg(c.combos, request.games, c.info.played, c.info.startingBalance);
    part.text = comparisonReport(c.combos, c.info);
    part.meaning = verdict(c.combos);
    part.plain = comparisonPlain(c.combos, c.info.startingBalance);
    // The moves come last: chart, report and both sentences read c.combos, and would find it empty
    // after a move.
    part.json = std::move(c.json);
    part.combos = std::move(c.combos);
    return part;
}

}  // namespace zandolor::evaluation
