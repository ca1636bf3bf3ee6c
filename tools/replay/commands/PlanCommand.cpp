// zandolor-replay --plan: the spins needed to detect one number at a stated probability.
#include <charconv>
#include <nlohmann/json.hpp>

#include "lib/analyse/Planner.h"
#include "lib/analyse/Wheel.h"
#include "lib/figures/TextTable.h"
#include "tools/replay/cli/Arguments.h"
#include "tools/replay/cli/CommandError.h"
#include "tools/replay/commands/AnalyseCommand.h"

namespace zandolor::commands {

using analyse::MaxPlannedSpins;
using analyse::Plan;
using analyse::plan;
using analyse::PlanRow;
using analyse::Pockets;

namespace {

using cli::CommandError;

// The probability has no default, so it is optional and its absence can be noticed after parsing;
// alpha and power start at the defaults that the help text states.
struct PlanOptions {
    std::optional<double> probability;
    double alpha = 0.05, power = 0.8;
    bool json = false;
    bool help = false;
};

}  // namespace

// Accepts a decimal or a fraction. from_chars reads the longest number at the front, and the
// character where it stopped decides the rest: "1/33" gives v = 1, stops at the slash, reads d =
// 33 and returns about 0.0303. The decimal sign is a point whatever the locale, so "0,05" stops at
// the comma and is refused. No range is checked here: "3/2" returns 1.5, and the caller has to
// judge it.
std::optional<double> parseShare(const std::string& text) {
    const char* first = text.data();
    const char* last = first + text.size();
    double v = 0;
    auto r = std::from_chars(first, last, v);
    if (text.empty() || r.ec != std::errc()) return std::nullopt;
    // The test against `last` must come first, since `last` points past the text and may not be
    // read as part of it.
    if (r.ptr != last && *r.ptr == '/') {
        double d = 0;
        const auto q = std::from_chars(r.ptr + 1, last, d);
        // The denominator has to use up the rest of the text, so "1/33/2" is refused. Writing !(d
        // > 0) instead of d <= 0 also catches NaN, which from_chars can return for "nan".
        if (q.ec != std::errc() || q.ptr != last || !(d > 0)) return std::nullopt;
        return v / d;
    }
    // Anything left after a plain number, such as the percent sign in "5%", makes the whole text
    // invalid.
    if (r.ptr != last) return std::nullopt;
    return v;
}

namespace {

// The lower bound is always exclusive; `highIncluded` decides about the upper one. `range` is the
// middle of the German error sentence, so it has to read on from "muss" and end in "sein".
double parseBetween(const std::string& option, const std::string& text, double low, double high,
                    bool highIncluded, const std::string& range) {
    const std::optional<double> v = parseShare(text);
    // The comparisons are negated as a whole so that NaN, for which each of them is false, is
    // refused like a value out of range.
    if (!v || !(*v > low) || !(highIncluded ? *v <= high : *v < high))
        throw CommandError("„" + option + "“ muss " + range + ", nicht „" + text + "“");
    return *v;
}

// Options may come in any order, and each value is checked as it is read, so a bad value is
// reported even beside --help. The bound for the probability is strict: 1/37, the share of a
// number on a fair wheel, is refused because there would be no deviation to detect.
PlanOptions parseOptions(const std::vector<std::string>& args) {
    PlanOptions o;
    cli::Arguments a(args);
    while (!a.done()) {
        const std::string opt = a.nextOption();
        if (opt == "--help")
            o.help = true;
        else if (opt == "--plan")
            continue;
        else if (opt == "--pocket-probability")
            o.probability =
                parseBetween(opt, a.value(opt), 1.0 / Pockets, 1, false,
                             "eine Wahrscheinlichkeit über 1/37 und unter 1 sein, etwa 1/33");
        else if (opt == "--alpha")
            o.alpha = parseBetween(opt, a.value(opt), 0, 0.5, false,
                                   "ein Anteil über 0 und unter 0.5 sein, etwa 0.05");
        else if (opt == "--power")
            o.power = parseBetween(opt, a.value(opt), 0.5, 1, false,
                                   "ein Anteil über 0.5 und unter 1 sein, etwa 0.8");
        else if (opt == "--json")
            o.json = true;
        else
            throw CommandError("unbekannte Option „" + opt + "“ (siehe --help)");
    }
    // Can only be decided after the loop, because --help may follow later and lifts the
    // requirement.
    if (!o.help && !o.probability) throw CommandError("„--pocket-probability P“ fehlt");
    return o;
}

// A negative count means that the planner has no number of spins to give; the dash is explained in
// the text under the table.
std::string spinsCell(std::int64_t n) {
    return n < 0 ? std::string("–") : figures::wholeNumber(n);
}

// A figure with at most two decimals, no trailing zeros: "5", "2,5", "33".
std::string short2(double v) {
    std::string s = figures::tableNumber(v, 2);
    // Without a comma the zeros belong to the whole number: stripping them would turn "30" into
    // "3".
    if (s.find(',') == std::string::npos) return s;
    while (s.back() == '0') s.pop_back();
    // For "33,00" the loop stops at "33,", so the comma has to go as well.
    if (s.back() == ',') s.pop_back();
    return s;
}

// The probability is shown a second time as one in so many: 0.03 becomes 1/33,33, and a value
// entered as 1/33 comes back as 1/33. Alpha and power are fractions inside the plan and are
// multiplied by 100 for display.
void printPlan(std::ostream& out, const Plan& p) {
    out << "Coups, um eine Zahl mit Wahrscheinlichkeit " << figures::tableNumber(p.probability, 6)
        << " (1/" << short2(1 / p.probability) << ") zu erkennen; Fehlalarm "
        << short2(p.alpha * 100) << " %, Trennschärfe " << short2(p.power * 100) << " %\n";
    figures::TextTable t({"", "Normalnäherung", "exakt: erstmals", "exakt: stets ab"});
    for (const PlanRow& r : p.rows)
        t.addRow(
            {"  " + r.label, spinsCell(r.normal), spinsCell(r.exactFirst), spinsCell(r.exactFrom)});
    t.print(out);
    out << analyse::WhyTwoExactFigures << "\n";
    out << "Beim Chi-Quadrat-Test steht unter Normalnäherung die nichtzentrale "
           "Chi-Quadrat-Verteilung. \"–\": der Test erkennt eine solche Zahl nicht (der Test auf "
           "günstige Zahlen nur über 1/36) oder braucht mehr als "
        << figures::wholeNumber(MaxPlannedSpins) << " Coups.\n";
}

// ordered_json keeps the order of insertion, so the output has the inputs first and then the tests
// in the order of the plan's rows. The rows are named by `key` here, whereas the table uses
// `label`.
nlohmann::ordered_json planJson(const Plan& p) {
    nlohmann::ordered_json j{
        {"probability", p.probability}, {"alpha", p.alpha}, {"power", p.power}};
    auto spins = [](std::int64_t n) {
        // A default-constructed JSON value is null, so a reader sees null where the table has a
        // dash, never a negative count.
        return n < 0 ? nlohmann::ordered_json() : nlohmann::ordered_json(n);
    };
    // The first access creates the "spins" object, and each row then adds its own member to it.
    for (const PlanRow& r : p.rows)
        j["spins"][r.key] = {{"normal", spins(r.normal)},
                             {"exactFirst", spins(r.exactFirst)},
                             {"exactFrom", spins(r.exactFrom)}};
    return j;
}

}  // namespace

// The parser, the help text and the work itself are handed to runCommand, which puts them
// together. The work may dereference the probability without a test because parseOptions leaves it
// empty only together with --help.
int runPlanCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return cli::runCommand<PlanOptions>(args, out, err, parseOptions, planUsage,
                                        [&](const PlanOptions& o) {
                                            const Plan p = plan(*o.probability, o.alpha, o.power);
                                            // Checked before anything is printed, so a refused
                                            // plan leaves `out` empty in both formats.
                                            if (!p.refusal.empty()) throw CommandError(p.refusal);
                                            if (o.json)
                                                out << planJson(p).dump() << '\n';
                                            else
                                                printPlan(out, p);
                                            return 0;
                                        });
}

std::string planUsage() {
    return R"(Aufruf: zandolor-replay --plan --pocket-probability P [--alpha A] [--power B]
                       [--json]

Coups, die nötig sind, um eine Zahl zu erkennen, die mit Wahrscheinlichkeit P
fällt (die anderen 36 teilen sich den Rest gleich), bei Fehlalarmrate A mit
Trennschärfe B, für vier Tests: die im Voraus genannte Zahl (einseitig gegen
1/37), irgendeine Zahl (korrigiert für 37), der Test auf günstige Zahlen (die
größte Häufigkeit gegen 36 Zahlen mit 1/36, die Gewinnschwelle eines 35 zu 1
bezahlten Satzes) und der Chi-Quadrat-Test der 37 Häufigkeiten; nach der
Normalnäherung (die nichtzentrale Chi-Quadrat-Verteilung beim Chi-Quadrat-Test)
und nach exakten Binomialschwänzen: die erste Zahl an Coups, bei der die exakte
Trennschärfe B erreicht, und die, ab der sie bei jeder größeren Zahl an Coups
mindestens B bleibt.

  --pocket-probability P  über 1/37 und unter 1, als Dezimalzahl oder als Bruch
                          wie 1/33
  --alpha A               Fehlalarmrate, über 0 und unter 0.5 (Voreinstellung
                          0.05)
  --power B               Trennschärfe, über 0.5 und unter 1 (Voreinstellung
                          0.8)
  --json                  gibt die Kennzahlen als ein JSON-Objekt aus
  --help                  gibt diesen Text aus

Rückgabewert: 0; 2 für eine falsche Befehlszeile.
)";
}

}  // namespace zandolor::commands
