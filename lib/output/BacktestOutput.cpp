/*
 * Turns a finished back-test into its two outputs, a JSON object and a printable table, without
 * computing any figure itself. Both read r.columns and r.figures side by side, so entry c of one
 * must describe entry c of the other. The report is built as a Printout first, and the print
 * function merely sends it to a stream.
 */
#include "lib/output/BacktestOutput.h"

#include "lib/figures/TextTable.h"

namespace zandolor::output {

using engine::BacktestResult;

using figures::ColumnFigures;
using figures::tableNumber;

nlohmann::ordered_json figuresJson(const ColumnFigures& f) {
    // Each inner pair starts with a string, so nlohmann reads the whole list as an object rather
    // than an array, and ordered_json keeps the keys in this order.
    return {{"betSpins", f.betSpins},
            {"staked", f.staked},
            {"hits", f.hits},
            {"won", f.won},
            {"net", f.net},
            {"finalBalance", f.finalBalance},
            {"lowestBalance", f.lowestBalance},
            {"maxDrawdown", f.maxDrawdown},
            {"longestDry", f.longestDry},
            {"perPiece", f.perPiece},
            {"expectedPerPiece", f.expectedPerPiece},
            {"z", f.z}};
}

nlohmann::ordered_json backtestJson(const BacktestResult& r) {
    nlohmann::ordered_json j;
    j["spins"] = r.spins;
    nlohmann::ordered_json games = nlohmann::ordered_json::object();
    // The bound comes from the columns alone, so figures must hold at least as many entries. Two
    // columns with the same key would share one entry, the later one winning.
    for (std::size_t c = 0; c < r.columns.size(); ++c)
        games[r.columns[c].key] = figuresJson(r.figures[c]);
    j["games"] = std::move(games);
    return j;
}

figures::Printout backtestReport(const BacktestResult& r) {
    figures::Printout text;
    text.line("Back-Test: " + tableNumber(static_cast<double>(r.spins)) + " Coups, Anfangssaldo " +
              tableNumber(static_cast<double>(r.startingBalance)) + " Stücke");
    text.line("");
    figures::FiguresTable table(r.columns, r.figures);
    auto row = [&](std::string label, auto cell) { table.row(std::move(label), cell); };
    auto whole = figures::wholeCell<ColumnFigures>;
    // The cell ignores the column's figures, since the spin count belongs to the whole run and is
    // the same in each column.
    row("Coups", [&](const ColumnFigures&) { return tableNumber(static_cast<double>(r.spins)); });
    row("Coups mit Satz", whole(&ColumnFigures::betSpins));
    row("Gesetzte Stücke", whole(&ColumnFigures::staked));
    row("Treffer", whole(&ColumnFigures::hits));
    row("Gewonnene Stücke", whole(&ColumnFigures::won));
    row("Ergebnis (Stücke)", whole(&ColumnFigures::net));
    row("Ergebnis je Stück", [](const ColumnFigures& f) { return tableNumber(f.perPiece, 5); });
    row("Erwartung je Stück",
        [](const ColumnFigures& f) { return tableNumber(f.expectedPerPiece, 5); });
    row("z-Wert", [](const ColumnFigures& f) { return tableNumber(f.z, 2); });
    row("Endsaldo", whole(&ColumnFigures::finalBalance));
    row("Tiefster Saldo", whole(&ColumnFigures::lowestBalance));
    row("Größter Rückgang", whole(&ColumnFigures::maxDrawdown));
    row("Längste Serie ohne Treffer", whole(&ColumnFigures::longestDry));
    text.table(table.table());
    return text;
}

void printBacktestSummary(std::ostream& out, const BacktestResult& r) {
    backtestReport(r).print(out);
}

}  // namespace zandolor::output
