/*
 * Reads the staking and stop-rule options that the back-test and the simulation share, and builds
 * their part of the help text. A mode's own option loop hands each option to parseMoneyOption,
 * which either stores it in the caller's MoneyOptions and returns true, or returns false so that
 * the loop can deal with it. Once the loop is over, finish must run: it checks the rules as a
 * whole and fills in the progressions that a comparison left open. The Mode argument decides in
 * both the parser and the help text whether the session length applies.
 */
#include "tools/replay/commands/MoneyOptions.h"

#include <algorithm>

#include "tools/replay/cli/CommandError.h"
#include "tools/replay/cli/ProgressionOption.h"

namespace zandolor::commands {

using cli::parseLabouchereLine;
using cli::parseProgressionList;
using engine::allProgressions;
using engine::MaxSessionSpins;
using engine::MaxStop;
using engine::MaxUnit;

namespace {

// Upper bound of --threads; it also keeps the cast to unsigned below from changing the value.
constexpr std::int64_t MaxThreads = 256;

// The range check comes before the narrowing, so the cast keeps the value as long as MaxUnit
// itself fits in 32 bits. Zero and negative limits fall below the lower bound of 1.
std::int32_t limitValue(const std::string& option, const std::string& text) {
    return static_cast<std::int32_t>(cli::parseWholeNumber(option, text, 1, MaxUnit));
}

}  // namespace

// The value is taken from `a` only inside the branch that matched. A false return has therefore
// consumed nothing, and the caller can still test the option itself or report it as unknown.
bool parseMoneyOption(const std::string& opt, cli::Arguments& a, MoneyOptions& o, Mode mode) {
    using cli::parseWholeNumber;
    if (opt == "--progression") {
        o.rules.progressions = parseProgressionList(a.value(opt));
        // Kept apart from the list itself, so that finish can tell a list the user typed from the
        // one the rules start with.
        o.progressionGiven = true;
    } else if (opt == "--compare") {
        o.compare = true;
    } else if (opt == "--credit") {
        o.rules.credit = true;
    } else if (opt == "--labouchere-line") {
        o.rules.labouchereLine = parseLabouchereLine(a.value(opt));
    } else if (opt == "--table-min") {
        o.rules.limits.min = limitValue(opt, a.value(opt));
    } else if (opt == "--table-max") {
        // Minimum and maximum may come in either order on the command line, so they are not
        // compared here; that has to wait for finish.
        o.rules.limits.max = limitValue(opt, a.value(opt));
    } else if (opt == "--stop-loss") {
        o.rules.stops.stopLoss = parseWholeNumber(opt, a.value(opt), 1, MaxStop);
    } else if (opt == "--stop-win") {
        o.rules.stops.stopWin = parseWholeNumber(opt, a.value(opt), 1, MaxStop);
    } else if (opt == "--session-spins" && mode == Mode::Backtest) {
        // In simulation mode the condition fails and the option ends in the final else, because
        // there the session length is the value of --spins.
        o.rules.sessionSpins = parseWholeNumber(opt, a.value(opt), 1, MaxSessionSpins);
    } else if (opt == "--threads" && mode == Mode::Backtest) {
        // The simulation reads --threads itself; the back-test's columns use it here.
        o.threads = static_cast<unsigned>(parseWholeNumber(opt, a.value(opt), 1, MaxThreads));
        return true;  // the thread count alone changes no figure and no column
    } else {
        return false;
    }
    // Reached by each accepted option except --threads. Even an option that repeats a default,
    // such as --table-min 1, sets the flag, and active() then sends the run down the
    // money-management path.
    o.anyGiven = true;
    return true;
}

void finish(MoneyOptions& o) {
    validate(o.rules);
    // An explicit list wins: --compare alone plays all progressions, while --compare --progression
    // flat,paroli keeps just those two.
    if (o.compare && !o.progressionGiven) o.rules.progressions = allProgressions();
}

std::string moneyUsage(Mode mode) {
    std::string s = R"(
Geldverwaltung (die Einheit jedes Coups: die Stücke auf jeder Zahl, die die
Spiele setzen):
  --progression LISTE   durch Kommas getrennt: flat, martingale, dalembert,
                        fibonacci, labouchere, paroli, oscar; eine Spalte je
                        Spiel und Progression. flat setzt ein Stück wie ohne
                        diese Option.
  --labouchere-line L   die Anfangslinie der Labouchère-Progression, positive
                        ganze Zahlen, durch Kommas oder Leerzeichen getrennt
                        (Voreinstellung "1 2 3 4")
  --table-min N         Stücke je Zahl mindestens (Voreinstellung 1)
  --table-max N         Stücke je Zahl höchstens; eine höhere Einheit wird
                        darauf gekürzt und gezählt, ebenso eine auf
                        --table-min angehobene; die Progression geht von der
                        gesetzten Einheit weiter (Voreinstellung und Grenze )" +
                    std::to_string(MaxUnit) + R"()
  --stop-loss N         eine Sitzung endet, sobald ihr Saldo Anfang - N oder
                        weniger ist
  --stop-win N          eine Sitzung endet, sobald ihr Saldo Anfang + N oder
                        mehr ist
  --credit              spielt unter null weiter, wie der Saldo des Fensters.
                        Ohne diese Option übersteigt kein Einsatz den Saldo der
                        Sitzung: die Einheit wird auf das gekürzt, was der
                        Saldo deckt (mit den Kürzungen gezählt), und eine
                        Sitzung, deren Saldo den kleinsten Einsatz eines Coups,
                        auf den die Spiele setzen, nicht decken kann, endet
                        dort, ruiniert
)";
    // Must follow the same mode test as parseMoneyOption, or the help would offer an option that
    // the simulation rejects.
    if (mode == Mode::Backtest)
        s += R"(  --session-spins N     teilt die Permanenz in Sitzungen zu N Coups, jede vom
                        Anfangssaldo und mit einem neuen Spielkern, wie beim
                        Programmstart (Voreinstellung: eine Sitzung)
)";
    s += R"(  --compare             spielt jede Auswahl der gewählten Spiele (jedes allein,
                        jedes Paar, alle zusammen) mit jeder angegebenen
                        Progression (Voreinstellung: alle sieben) auf denselben
                        Coups und gibt eine Tabelle aus, nach dem Ergebnis je
                        Stück geordnet
Mit einer dieser Optionen zeichnet --chart stattdessen die Streuung des
Endsaldos der Sitzungen je Progression der gewählten Spiele zusammen.
)";
    return s;
}

}  // namespace zandolor::commands
