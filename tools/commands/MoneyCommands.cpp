/*
 * Runs the back-test and the simulation with progressions and stop rules, and sends their figures
 * to a chart, a table or JSON. Both take the same path: choose the game sets, play each set with
 * each progression, turn the results into one ComboFigures per pair, write the chart if one is
 * asked for, then print. With `compare` the output is a comparison of the combinations; without
 * it, one entry per column and progression. Columns with equal sets share one played result
 * through cs.setOf.
 */
#include "tools/commands/MoneyCommands.h"

#include "tools/cli/Progress.h"
#include "tools/commands/BacktestComparison.h"
#include "tools/commands/BacktestReport.h"
#include "tools/commands/CompareReport.h"
#include "tools/commands/MoneyReport.h"
#include "tools/commands/SimulationReport.h"
#include "tools/commands/SpreadChart.h"
#include "tools/engine/MoneyPlay.h"
#include "tools/report/BalanceChart.h"
#include "tools/report/TextTable.h"

namespace zandolor::commands {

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

using cli::Column;
using cli::GameSet;

void writeSpread(const std::optional<std::string>& chart, const std::vector<ComboFigures>& combos,
                 GameSet games, std::string subtitle, std::int64_t start) {
    if (chart)
        report::writeTextFile(*chart,
                              comparisonSpreadSvg(combos, games, std::move(subtitle), start));
}

// The ranked comparison, as a table or as JSON after the fields of `heading`.
void putComparison(std::ostream& out, std::vector<ComboFigures>& combos, bool json,
                   nlohmann::ordered_json heading, const CompareInfo& info) {
    // Takes the whole list at once and comes before the branch, so that the table and the JSON are
    // built from the same corrected figures.
    holmCorrect(combos);
    if (json) {
        // update() appends the comparison's fields, so those of `heading` stay first in the
        // ordered JSON.
        heading.update(comparisonJson(combos));
        out << heading.dump() << '\n';
    } else {
        printComparison(out, combos, info);
    }
}

}  // namespace

// A comparison hands everything to compareBacktest, which also supplies the finished JSON.
// Otherwise the sets behind the columns are played here, and each column then looks up its set's
// results.
void runMoneyBacktest(SpinSource& source, const BacktestRequest& rq, const MoneyOptions& money,
                      std::ostream& out, std::ostream& err) {
    cli::Progress progress(err, cli::Progress::wantedFor(err), source.progressUnit());
    if (money.compare) {
        const BacktestComparison c = compareBacktest(source, rq.games, rq.startingBalance,
                                                     money.rules, rq.threads, &progress);
        // Clears the bar before anything is printed, since both streams may go to the same
        // terminal.
        progress.finish();
        writeSpread(rq.chart, c.combos, rq.games, c.info.played, c.info.startingBalance);
        if (rq.json)
            out << c.json.dump() << '\n';
        else
            printComparison(out, c.combos, c.info);
        return;
    }
    const std::vector<Column> columns = cli::columnsFor(rq.games);
    // Only the different sets are played. With one game chosen, its column and "Zusammen" are the
    // same set and cost one run.
    const cli::ColumnSets cs = cli::columnSets(columns);
    const PlayedBacktest whole = playBacktest(source, cs.sets, money.rules,
                                              {rq.startingBalance, rq.threads, &progress, nullptr});
    progress.finish();
    const std::vector<SetColumns>& played = whole.sets;
    const std::int64_t start = startingBalanceOf(rq.startingBalance);
    const std::int64_t spins = whole.spins;
    const std::vector<ComboFigures> combos = combosOf(played, money.rules, start);
    // Read from the first set and its first progression, so there must be at least one
    // progression; a set is always there because columnsFor adds "together".
    const std::int64_t sessionCount = played.front().columns.front().sessions().size();
    writeSpread(rq.chart, combos, rq.games,
                "Back-Test, " + playedSessionsText(sessionCount, money.rules.sessionSpins, spins),
                start);
    // The entries hold pointers into `whole`, which must therefore outlive the printing below.
    // `combos` is flat, set by set with the progressions inside: with 3 progressions, set 2 and
    // progression 1 are at 2 * 3 + 1 = 7.
    ProgressionColumns pc;
    for (std::size_t c = 0; c < columns.size(); ++c)
        for (std::size_t p = 0; p < money.rules.progressions.size(); ++p)
            pc.push_back({columns[c], money.rules.progressions[p], &played[cs.setOf[c]].columns[p],
                          combos[cs.setOf[c] * money.rules.progressions.size() + p]});
    if (rq.json)
        out << progressionBacktestJson(spins, start, pc).dump() << '\n';
    else
        printProgressionBacktest(out, spins, start, pc, money.rules.credit);
}

// The sets to play depend on `compare`: the subsets of the chosen games for the ranking, or just
// the sets behind the columns for the summary. The chart is written in both cases.
void runMoneySimulation(const engine::SimulationOptions& sim,
                        const std::optional<std::string>& chart, bool json,
                        const MoneyOptions& money, std::ostream& out, std::ostream& err) {
    const std::vector<Column> columns = cli::columnsFor(sim.games);
    const cli::ColumnSets cs = cli::columnSets(columns);
    const std::vector<GameSet> sets = money.compare ? gameSubsets(sim.games) : cs.sets;
    std::vector<std::vector<SimulatedColumn>> played;
    {
        // The block ends the bar's life: its destructor clears the line before any output follows.
        cli::Progress progress(err, cli::Progress::wantedFor(err), "Sitzungen");
        played = playSimulation(
            {sim.sessions, sim.spins, sim.seed, sim.startingBalance, sim.threads, &progress}, sets,
            money.rules);
    }
    const std::int64_t start = startingBalanceOf(sim.startingBalance);
    const std::size_t progressions = money.rules.progressions.size();
    std::vector<ComboFigures> combos;
    // played[s][p] is set s with progression p, and `combos` keeps that order, set by set.
    for (std::size_t s = 0; s < sets.size(); ++s)
        for (std::size_t p = 0; p < progressions; ++p)
            combos.push_back(comboFigures(sets[s], money.rules.progressions[p],
                                          played[s][p].sessions, start, played[s][p].counts,
                                          std::nullopt));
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
    // From here `sets` is cs.sets, since the comparison has returned; only then may cs.setOf index
    // `played`. run.columns, run.ends and `counts` run in parallel, one entry per column and
    // progression, so they must be filled together. Two games and two progressions give 3 * 2 = 6
    // entries, the last being "Zusammen" with the second progression.
    engine::SimulationRun run;
    run.startingBalance = start;
    std::vector<MoneyCounts> counts;
    for (std::size_t c = 0; c < columns.size(); ++c)
        for (std::size_t p = 0; p < progressions; ++p) {
            run.columns.push_back(progressionColumn(columns[c], money.rules.progressions[p]));
            std::vector<engine::SessionEnd> ends;
            // The summary needs just these four values of a session. They are copied per column,
            // so columns sharing a set get equal ends.
            for (const SessionResult& r : played[cs.setOf[c]][p].sessions)
                ends.push_back({r.finalBalance, r.lowestBalance, r.staked, r.ruined});
            run.ends.push_back(std::move(ends));
            counts.push_back(played[cs.setOf[c]][p].counts);
        }
    commands::SimulationSummary summary = commands::summarize(run, sim);
    // Without credit a session is ruined when the balance no longer covers a stake, so the caption
    // says so.
    if (!money.rules.credit) summary.ruinCaption = "Ruin (Saldo deckte keinen Einsatz mehr)";
    if (json) {
        nlohmann::ordered_json j = commands::simulationJson(summary);
        // Adds to the "games" part inside `j`, so it has to come before the dump.
        addCounts(j["games"], run.columns, counts);
        out << j.dump() << '\n';
    } else {
        commands::printSimulationSummary(out, summary);
        printCounts(out, run.columns, counts, money.rules.credit);
    }
}

}  // namespace zandolor::commands
