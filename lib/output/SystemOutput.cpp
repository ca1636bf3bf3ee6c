/*
 * Writes the figures of systems as JSON and as German text tables. Amounts counted in half-pieces
 * stay integers up to this point and are halved only on output, by pieces for JSON and piecesText
 * for the tables. The text has one table with a column per system, followed by a table of rules
 * for each system.
 */
#include "lib/output/SystemOutput.h"

#include <string>

#include "lib/figures/TextTable.h"

namespace zandolor::output {

using systems::RuleFigures;
using systems::SystemFigures;

namespace {

// Half-pieces as pieces: a whole number, or one ending in .5.
nlohmann::json pieces(std::int64_t halves) {
    // An even count stays an integer in the JSON, so 6 gives 3 and 5 gives 2.5. Negative amounts
    // work too: -3 % 2 is -1, not 0, and the result is -1.5.
    if (halves % 2 == 0) return halves / 2;
    return static_cast<double>(halves) / 2;
}

std::string piecesText(std::int64_t halves) {
    return figures::tableNumber(static_cast<double>(halves) / 2, halves % 2 == 0 ? 0 : 1);
}

// The object holds neither a number nor the bet's name; a rule is known by its place in the array,
// the first being "Regel 1" in the text.
nlohmann::json ruleJson(const RuleFigures& r) {
    return {{"betSpins", r.betSpins},
            {"staked", pieces(r.stakedHalves)},
            {"won", pieces(r.wonHalves)},
            {"hits", r.hits}};
}

nlohmann::json systemJson(const SystemFigures& f) {
    nlohmann::json rules = nlohmann::json::array();
    for (const RuleFigures& r : f.rules) rules.push_back(ruleJson(r));
    // Every inner pair starts with a string, which makes nlohmann build an object and not an
    // array. expectedNet is not a count of halves and so does not go through pieces.
    return {{"name", f.name},
            {"betSpins", f.betSpins},
            {"staked", pieces(f.stakedHalves)},
            {"won", pieces(f.wonHalves)},
            {"net", pieces(f.netHalves())},
            {"hits", f.hits},
            {"finalBalance", pieces(f.finalHalves)},
            {"lowestBalance", pieces(f.lowestHalves)},
            {"maxDrawdown", pieces(f.maxDrawdownHalves)},
            {"sessions", f.sessions},
            {"ruinShare", f.ruinShare()},
            {"stopLosses", f.stopLosses},
            {"stopWins", f.stopWins},
            {"expectedNet", f.expectedNet()},
            {"rules", rules}};
}

}  // namespace

nlohmann::json systemsJson(const std::vector<SystemFigures>& figures) {
    // Created as an array explicitly, so that no systems give an empty list and not null.
    nlohmann::json list = nlohmann::json::array();
    for (const SystemFigures& f : figures) list.push_back(systemJson(f));
    return {{"systems", list}};
}

void printSystems(std::ostream& out, const std::vector<SystemFigures>& all) {
    std::vector<std::string> header{""};
    for (const SystemFigures& f : all) header.push_back(f.name);
    figures::TextTable table(header);
    // Builds a row by calling cell for each system in the order of the header, so values stay
    // under their names. The parameter is auto because each lambda passed in has its own type.
    const auto row = [&](std::string label, auto cell) {
        std::vector<std::string> cells{std::move(label)};
        for (const SystemFigures& f : all) cells.push_back(cell(f));
        table.addRow(std::move(cells));
    };
    using figures::wholeNumber;
    row("Coups", [](const SystemFigures& f) { return wholeNumber(f.spins); });
    row("Coups mit Einsatz", [](const SystemFigures& f) { return wholeNumber(f.betSpins); });
    row("Gesetzt (Stücke)", [](const SystemFigures& f) { return piecesText(f.stakedHalves); });
    row("Zurück (Stücke)", [](const SystemFigures& f) { return piecesText(f.wonHalves); });
    row("Netto (Stücke)", [](const SystemFigures& f) { return piecesText(f.netHalves()); });
    row("Erwartung (Stücke)",
        [](const SystemFigures& f) { return figures::tableNumber(f.expectedNet(), 1); });
    row("Treffer", [](const SystemFigures& f) { return wholeNumber(f.hits); });
    row("Endsaldo", [](const SystemFigures& f) { return piecesText(f.finalHalves); });
    row("Niedrigster Saldo", [](const SystemFigures& f) { return piecesText(f.lowestHalves); });
    row("Größter Rückgang", [](const SystemFigures& f) { return piecesText(f.maxDrawdownHalves); });
    row("Sitzungen", [](const SystemFigures& f) { return wholeNumber(f.sessions); });
    // Printed as a fraction with three decimals, so one ruined session in eight shows as 0.125 and
    // not as a percentage.
    row("Ruiniert (Anteil)",
        [](const SystemFigures& f) { return figures::tableNumber(f.ruinShare(), 3); });
    row("Verlustlimit erreicht", [](const SystemFigures& f) { return wholeNumber(f.stopLosses); });
    row("Gewinnziel erreicht", [](const SystemFigures& f) { return wholeNumber(f.stopWins); });
    table.print(out);
    // Systems can differ in the number and kind of their rules, so each gets its own table here.
    for (const SystemFigures& f : all) {
        out << "\nRegeln von „" << f.name << "“:\n";
        figures::TextTable rules({"", "Coups mit Einsatz", "Gesetzt", "Zurück", "Treffer"});
        for (std::size_t i = 0; i < f.rules.size(); ++i) {
            const RuleFigures& r = f.rules[i];
            rules.addRow({"Regel " + std::to_string(i + 1) + " (" + r.bet + ")",
                          wholeNumber(r.betSpins), piecesText(r.stakedHalves),
                          piecesText(r.wonHalves), wholeNumber(r.hits)});
        }
        rules.print(out);
    }
}

}  // namespace zandolor::output
