/*
 * Prints and serialises back-tests played with progressions, and adds the stop and limit counts to
 * the simulation's output. Columns with their money figures are first reshaped into an ordinary
 * BacktestResult, so the plain back-test's table and JSON can be reused, and the session figures
 * and counts are then added. The same row and field helpers serve both the back-test and the
 * simulation, which keeps captions and keys alike.
 */
#include "lib/output/MoneyOutput.h"

#include "lib/figures/TextTable.h"
#include "lib/output/BacktestOutput.h"

namespace zandolor::output {

using engine::MoneyCounts;
using engine::progressionKey;
using engine::ProgressionKind;
using engine::progressionTitle;

namespace {

using figures::tableNumber;

using figures::wholeNumber;

// Pairs each game and progression with the figures of its money column, pushing to both lists in
// the same step so that they stay parallel. The money pointer is dereferenced without a check and
// must point to a live column.
engine::BacktestResult asResult(std::int64_t spins, std::int64_t start,
                                const ProgressionColumns& columns) {
    engine::BacktestResult r;
    r.spins = spins;
    r.startingBalance = start;
    for (const ProgressionColumn& c : columns) {
        r.columns.push_back(progressionColumn(c.column, c.progression));
        r.figures.push_back(c.money->figures());
    }
    return r;
}

// Builds one row from the label and cell(0) to cell(n - 1). The callable is used up within the
// call, so the callers' lambdas may capture locals by reference.
template <typename Cell>
void addRow(figures::TextTable& table, std::string label, std::size_t n, Cell cell) {
    std::vector<std::string> cells{std::move(label)};
    for (std::size_t c = 0; c < n; ++c) cells.push_back(cell(c));
    table.addRow(std::move(cells));
}

// Appends four rows with one cell per entry of counts, so counts must have as many entries, in the
// same order, as the columns in the table's header.
void countRows(figures::TextTable& table, const std::vector<MoneyCounts>& counts, bool credit) {
    const std::size_t n = counts.size();
    addRow(table, "Stop-Loss erreicht", n,
           [&](std::size_t c) { return wholeNumber(counts[c].stopLosses); });
    addRow(table, "Stop-Win erreicht", n,
           [&](std::size_t c) { return wholeNumber(counts[c].stopWins); });
    // Without credit the balance can limit the unit as well as the table maximum, so the caption
    // names both causes for the one count.
    addRow(
        table,
        credit ? "Einheit auf Tischmaximum gekappt" : "Einheit auf Tischmaximum oder Saldo gekappt",
        n, [&](std::size_t c) { return wholeNumber(counts[c].capped); });
    addRow(table, "Einheit auf Tischminimum angehoben", n,
           [&](std::size_t c) { return wholeNumber(counts[c].raised); });
}

void putCounts(nlohmann::ordered_json& j, const MoneyCounts& c) {
    j["stopLosses"] = c.stopLosses;
    j["stopWins"] = c.stopWins;
    j["capped"] = c.capped;
    j["raised"] = c.raised;
}

}  // namespace

// Key and title both get the progression appended, since the same game occurs once per progression
// and would otherwise collide as a JSON key. The set of games is passed on unchanged.
Column progressionColumn(const Column& column, ProgressionKind kind) {
    return {column.key + "/" + std::string(progressionKey(kind)),
            column.title + " " + std::string(progressionTitle(kind)), column.games};
}

void printProgressionBacktest(std::ostream& out, std::int64_t spins, std::int64_t start,
                              const ProgressionColumns& columns, bool credit) {
    const engine::BacktestResult r = asResult(spins, start, columns);
    output::printBacktestSummary(out, r);
    out << '\n';
    figures::TextTable table(figures::columnHeader(r.columns));
    const std::size_t n = columns.size();
    addRow(table, "Sitzungen", n,
           [&](std::size_t c) { return wholeNumber(columns[c].sessions.sessions); });
    addRow(table, "Ruinierte Sitzungen", n, [&](std::size_t c) {
        return tableNumber(columns[c].sessions.ruinShare * 100.0, 2) + " %";
    });
    addRow(table, "Endsaldo der Sitzungen Median", n,
           [&](std::size_t c) { return tableNumber(columns[c].sessions.medianFinal, 1); });
    // Gathered in the order of columns, which is also the order of the header built from
    // r.columns.
    std::vector<MoneyCounts> counts;
    for (const ProgressionColumn& c : columns) counts.push_back(c.money->counts());
    countRows(table, counts, credit);
    table.print(out);
}

nlohmann::ordered_json progressionBacktestJson(std::int64_t spins, std::int64_t start,
                                               const ProgressionColumns& columns) {
    nlohmann::ordered_json j = output::backtestJson(asResult(spins, start, columns));
    for (const ProgressionColumn& c : columns) {
        // The key is built by the same function that asResult used, so this finds the object
        // backtestJson has already written and extends it. A key formed differently would silently
        // create a second entry holding just these fields.
        nlohmann::ordered_json& g = j["games"][progressionColumn(c.column, c.progression).key];
        g["sessions"] = c.sessions.sessions;
        g["ruinShare"] = c.sessions.ruinShare;
        g["medianFinalBalance"] = c.sessions.medianFinal;
        putCounts(g, c.money->counts());
    }
    return j;
}

void printCounts(std::ostream& out, const std::vector<Column>& columns,
                 const std::vector<MoneyCounts>& counts, bool credit) {
    out << '\n';
    figures::TextTable table(figures::columnHeader(columns));
    countRows(table, counts, credit);
    table.print(out);
}

// Extends the objects stored under the columns' keys and leaves their other fields alone. The loop
// runs over columns, so counts needs an entry for each of them.
void addCounts(nlohmann::ordered_json& games, const std::vector<Column>& columns,
               const std::vector<MoneyCounts>& counts) {
    for (std::size_t c = 0; c < columns.size(); ++c) putCounts(games[columns[c].key], counts[c]);
}

}  // namespace zandolor::output
