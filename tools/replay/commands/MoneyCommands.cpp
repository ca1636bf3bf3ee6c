/*
 * Runs the back-test or the simulation with progressions and stop rules and prints the result.
 * Without --compare both functions take the same road: the chosen games become columns, columnSets
 * maps these to game sets, the engine plays the sets with the progressions, and the results are
 * spread back over the columns through cs.setOf. The same results yield the ComboFigures, which
 * feed the spread chart and, with --compare, the ranked comparison. The chart is written before
 * the table or JSON, and progress goes to err while results go to out.
 */
#include "tools/replay/commands/MoneyCommands.h"

#include "base/Progress.h"
#include "lib/engine/MoneyPlay.h"
#include "lib/figures/BalanceChart.h"
#include "lib/figures/TextTable.h"
#include "lib/output/BacktestComparison.h"
#include "lib/output/BacktestOutput.h"
#include "lib/output/ComparisonOutput.h"
#include "lib/output/MoneyOutput.h"
#include "lib/output/SimulationOutput.h"
#include "lib/output/SpreadChart.h"
#include "tools/replay/cli/OutputFile.h"

namespace zandolor::commands {

using output::playedSessionsText;

using output::addCounts;
using output::BacktestComparison;
using output::combosOf;
using output::compareBacktest;
using output::CompareInfo;
using output::comparisonJson;
using output::comparisonSpreadSvg;
using output::printComparison;
using output::printCounts;
using output::printProgressionBacktest;
using output::progressionBacktestJson;
using output::progressionColumn;
using output::ProgressionColumns;
using output::sessionsText;

using engine::ComboFigures;
using engine::comboFigures;
using engine::gameSubsets;
using engine::MoneyCounts;
using engine::playBacktest;
using engine::PlayedBacktest;
using engine::playSimulation;
using engine::SessionResult;
using engine::SetColumns;
using engine::SimulatedColumn;
using engine::SpinSource;
using engine::startingBalanceOf;

namespace {

void writeSpread(const std::optional<std::string>& chart, const std::vector<ComboFigures>& combos,
                 GameSet games, std::string subtitle, std::int64_t start) {
    if (chart)
        cli::writeTextFile(*chart, comparisonSpreadSvg(combos, games, std::move(subtitle), start));
}

// The ranked comparison, as a table or as JSON after the fields of `heading`.
void putComparison(std::ostream& out, std::vector<ComboFigures>& combos, bool json,
                   nlohmann::ordered_json heading, const CompareInfo& info) {
    // Changes the combos in place, hence the non-const reference, and has to come before either
    // output so that table and JSON show the same corrected values.
    holmCorrect(combos);
    if (json) {
        // heading is this function's own copy, and ordered_json keeps insertion order, so the
        // comparison's fields follow sessions, spins, seed and anfangssaldo.
        heading.update(comparisonJson(combos));
        out << heading.dump() << '\n';
    } else {
        printComparison(out, combos, info);
    }
}

}  // namespace

void runMoneyBacktest(SpinSource& source, const BacktestRequest& rq, const MoneyOptions& money,
                      std::ostream& out, std::ostream& err) {
    base::Progress progress(err, base::Progress::wantedFor(err), source.progressUnit());
    if (money.compare) {
        const BacktestComparison c = compareBacktest(source, rq.games, rq.startingBalance,
                                                     money.rules, rq.threads, &progress);
        // The bar object lives until the function returns, so it is ended by hand before anything
        // is printed.
        progress.finish();
        writeSpread(rq.chart, c.combos, rq.games, c.info.played, c.info.startingBalance);
        if (rq.json)
            out << c.json.dump() << '\n';
        else
            printComparison(out, c.combos, c.info);
        return;
    }
    const std::vector<Column> columns = columnsFor(rq.games);
    const ColumnSets cs = columnSets(columns);
    const PlayedBacktest whole = playBacktest(source, cs.sets, money.rules,
                                              {rq.startingBalance, rq.threads, &progress, nullptr});
    progress.finish();
    // A reference into whole; the column entries built below hold pointers into it, so whole must
    // live until they are printed.
    const std::vector<SetColumns>& played = whole.sets;
    const std::int64_t start = startingBalanceOf(rq.startingBalance);
    const std::int64_t spins = whole.spins;
    const std::vector<ComboFigures> combos = combosOf(played, money.rules, start);
    // front() needs at least one set and one progression. The count serves only the chart's
    // subtitle.
    const std::int64_t sessionCount = played.front().columns.front().sessions().size();
    writeSpread(rq.chart, combos, rq.games,
                "Back-Test, " + playedSessionsText(sessionCount, money.rules.sessionSpins, spins),
                start);
    ProgressionColumns pc;
    // combos lies set by set, with the progressions side by side inside a set: with 3
    // progressions, set 2 and p = 1 it is entry 2 * 3 + 1 = 7. A column's number need not be its
    // set's number, which is why setOf stands in both lookups.
    for (std::size_t c = 0; c < columns.size(); ++c)
        for (std::size_t p = 0; p < money.rules.progressions.size(); ++p)
            pc.push_back({columns[c], money.rules.progressions[p], &played[cs.setOf[c]].columns[p],
                          combos[cs.setOf[c] * money.rules.progressions.size() + p]});
    if (rq.json)
        out << progressionBacktestJson(spins, start, pc).dump() << '\n';
    else
        printProgressionBacktest(out, spins, start, pc, money.rules.credit);
}

void runMoneySimulation(const engine::SimulationOptions& sim,
                        const std::optional<std::string>& chart, bool json,
                        const MoneyOptions& money, std::ostream& out, std::ostream& err) {
    const std::vector<Column> columns = columnsFor(sim.games);
    const ColumnSets cs = columnSets(columns);
    // With --compare the played results follow gameSubsets, and cs.setOf does not index those.
    // That branch returns before setOf is used.
    const std::vector<GameSet> sets = money.compare ? gameSubsets(sim.games) : cs.sets;
    std::vector<std::vector<SimulatedColumn>> played;
    {
        base::Progress progress(err, base::Progress::wantedFor(err), "Sitzungen");
        played = playSimulation(
            {sim.sessions, sim.spins, sim.seed, sim.startingBalance, sim.threads, &progress}, sets,
            money.rules);
    }
    const std::int64_t start = startingBalanceOf(sim.startingBalance);
    const std::size_t progressions = money.rules.progressions.size();
    std::vector<ComboFigures> combos;
    for (std::size_t s = 0; s < sets.size(); ++s)
        for (std::size_t p = 0; p < progressions; ++p)
            combos.push_back(comboFigures(sets[s], money.rules.progressions[p],
                                          played[s][p].sessions, start, played[s][p].counts,
                                          std::nullopt));
    // Serves as the chart's subtitle and as the heading of the comparison. writeSpread takes its
    // own copy, so the text is still whole afterwards.
    const std::string what = "Simulation, " + sessionsText(sim.sessions, sim.spins) + ", Seed " +
                             std::to_string(sim.seed);
    writeSpread(chart, combos, sim.games, what, start);
    if (money.compare) {
        const nlohmann::ordered_json heading{{"sessions", sim.sessions},
                                             {"spins", sim.spins},
                                             {"seed", sim.seed},
                                             {"anfangssaldo", start}};
        putComparison(out, combos, json, heading, {what, start, money.rules.credit});
        return;
    }
    engine::SimulationRun run;
    run.startingBalance = start;
    std::vector<MoneyCounts> counts;
    // run.columns, run.ends and counts grow by one entry per inner pass and are matched by
    // position: with 3 progressions, column 1 and p = 2 stand at index 5 in all three.
    for (std::size_t c = 0; c < columns.size(); ++c)
        for (std::size_t p = 0; p < progressions; ++p) {
            run.columns.push_back(progressionColumn(columns[c], money.rules.progressions[p]));
            std::vector<engine::SessionEnd> ends;
            for (const SessionResult& r : played[cs.setOf[c]][p].sessions)
                ends.push_back({r.finalBalance, r.lowestBalance, r.staked, r.ruined});
            run.ends.push_back(std::move(ends));
            counts.push_back(played[cs.setOf[c]][p].counts);
        }
    output::SimulationSummary summary = output::summarize(run, sim);
    // Without credit a session is ruined when the balance no longer covers the smallest stake, not
    // at 0 or less, so the caption is replaced before the summary is printed.
    if (!money.rules.credit) summary.ruinCaption = "Ruin (Saldo deckte keinen Einsatz mehr)";
    if (json) {
        nlohmann::ordered_json j = output::simulationJson(summary);
        addCounts(j["games"], run.columns, counts);
        out << j.dump() << '\n';
    } else {
        output::printSimulationSummary(out, summary);
        printCounts(out, run.columns, counts, money.rules.credit);
    }
}

}  // namespace zandolor::commands
