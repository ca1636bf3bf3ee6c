/*
 * Condenses the session results of a simulation into one set of figures per column and writes them
 * as JSON or as a table. summarize comes first: it combines the run with the options that produced
 * it, and both writers then need nothing but the summary. Columns and figures are matched by index
 * throughout.
 */
#include "lib/output/SimulationOutput.h"

#include "lib/figures/TextTable.h"

namespace zandolor::output {

using engine::SimulationFigures;
using engine::SimulationOptions;
using engine::SimulationRun;

using figures::tableNumber;

// The starting balance comes from the run, while sessions, spins and seed come from the options,
// so both arguments must belong to the same simulation. The ruin caption keeps its default here; a
// caller whose sessions end by another rule can replace it before printing.
SimulationSummary summarize(const SimulationRun& run, const SimulationOptions& o) {
    SimulationSummary s;
    s.sessions = o.sessions;
    s.spins = o.spins;
    s.startingBalance = run.startingBalance;
    s.seed = o.seed;
    s.columns = run.columns;
    // Adds one entry of figures per element of run.ends, so the ends must be in the order of
    // run.columns.
    for (const auto& ends : run.ends)
        s.figures.push_back(engine::summarize(ends, o.spins, run.startingBalance));
    return s;
}

nlohmann::ordered_json simulationJson(const SimulationSummary& s) {
    nlohmann::ordered_json j;
    j["sessions"] = s.sessions;
    j["spins"] = s.spins;
    j["seed"] = s.seed;
    j["anfangssaldo"] = s.startingBalance;
    // Starts as an empty object, so a summary without columns still writes {} and not null.
    nlohmann::ordered_json games = nlohmann::ordered_json::object();
    for (std::size_t c = 0; c < s.columns.size(); ++c) {
        const SimulationFigures& f = s.figures[c];
        nlohmann::ordered_json g;
        g["sessions"] = f.sessions;
        g["spins"] = f.spins;
        g["meanFinalBalance"] = f.meanFinal;
        g["medianFinalBalance"] = f.medianFinal;
        g["finalBalanceP5"] = f.p5;
        g["finalBalanceP25"] = f.p25;
        g["finalBalanceP75"] = f.p75;
        g["finalBalanceP95"] = f.p95;
        g["ruinShare"] = f.ruinShare;
        g["aboveStartShare"] = f.aboveStartShare;
        g["meanLowestBalance"] = f.meanLowest;
        g["stakedPerSession"] = f.stakedPerSession;
        g["perPiece"] = f.perPiece;
        g["perPieceLow95"] = f.perPieceLow;
        g["perPieceHigh95"] = f.perPieceHigh;
        g["expectedPerPiece"] = f.expectedPerPiece;
        games[s.columns[c].key] = std::move(g);
    }
    j["games"] = std::move(games);
    return j;
}

// Writes the heading straight to the stream and then the table, one row per figure. The seed is
// streamed as an integer instead of going through tableNumber: converted to double, a 64-bit seed
// above 2^53 could lose its last digits and no longer reproduce the run.
void printSimulationSummary(std::ostream& out, const SimulationSummary& s) {
    out << "Simulation: " << tableNumber(static_cast<double>(s.sessions)) << " Sitzungen zu "
        << tableNumber(static_cast<double>(s.spins)) << " Coups, Anfangssaldo "
        << tableNumber(static_cast<double>(s.startingBalance)) << " Stücke, Seed " << s.seed
        << "\n\n";
    figures::FiguresTable table(s.columns, s.figures);
    auto row = [&](std::string label, auto cell) { table.row(std::move(label), cell); };
    // Returns a cell function for one member of type double. The inner lambda captures by value
    // because it is used after this call has returned, when field and decimals no longer exist.
    auto number = [](double SimulationFigures::*field, int decimals) {
        return [=](const SimulationFigures& f) { return tableNumber(f.*field, decimals); };
    };
    // Like number, but for shares stored as fractions: 0.25 is shown as 25 percent.
    auto share = [](double SimulationFigures::*field) {
        return [=](const SimulationFigures& f) { return tableNumber(f.*field * 100.0, 2) + " %"; };
    };
    // The session and spin counts go through wholeCell, as number and share accept just pointers
    // to double members.
    auto whole = figures::wholeCell<SimulationFigures>;
    row("Sitzungen", whole(&SimulationFigures::sessions));
    row("Coups je Sitzung", whole(&SimulationFigures::spins));
    row("Endsaldo Mittelwert", number(&SimulationFigures::meanFinal, 1));
    row("Endsaldo Median", number(&SimulationFigures::medianFinal, 1));
    row("Endsaldo 5 %-Perzentil", number(&SimulationFigures::p5, 1));
    row("Endsaldo 25 %-Perzentil", number(&SimulationFigures::p25, 1));
    row("Endsaldo 75 %-Perzentil", number(&SimulationFigures::p75, 1));
    row("Endsaldo 95 %-Perzentil", number(&SimulationFigures::p95, 1));
    // The caption comes from the summary because what counts as ruin depends on how the sessions
    // were played.
    row(s.ruinCaption, share(&SimulationFigures::ruinShare));
    row("Über dem Anfangssaldo beendet", share(&SimulationFigures::aboveStartShare));
    row("Tiefster Saldo im Mittel", number(&SimulationFigures::meanLowest, 1));
    row("Gesetzte Stücke je Sitzung", number(&SimulationFigures::stakedPerSession, 1));
    row("Ergebnis je Stück", number(&SimulationFigures::perPiece, 5));
    row("95 %-Konfidenzintervall", [](const SimulationFigures& f) {
        std::string interval = "[";
        interval += tableNumber(f.perPieceLow, 5);
        interval += "; ";
        interval += tableNumber(f.perPieceHigh, 5);
        interval += ']';
        return interval;
    });
    row("Erwartung je Stück", number(&SimulationFigures::expectedPerPiece, 5));
    table.print(out);
}

}  // namespace zandolor::output
