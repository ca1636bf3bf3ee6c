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

constexpr std::int64_t MaxThreads = 256;

std::int32_t limitValue(const std::string& option, const std::string& text) {
    return static_cast<std::int32_t>(cli::parseWholeNumber(option, text, 1, MaxUnit));
}

}  // namespace

bool parseMoneyOption(const std::string& opt, cli::Arguments& a, MoneyOptions& o, Mode mode) {
    using cli::parseWholeNumber;
    if (opt == "--progression") {
        o.rules.progressions = parseProgressionList(a.value(opt));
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
        o.rules.limits.max = limitValue(opt, a.value(opt));
    } else if (opt == "--stop-loss") {
        o.rules.stops.stopLoss = parseWholeNumber(opt, a.value(opt), 1, MaxStop);
    } else if (opt == "--stop-win") {
        o.rules.stops.stopWin = parseWholeNumber(opt, a.value(opt), 1, MaxStop);
    } else if (opt == "--session-spins" && mode == Mode::Backtest) {
        o.rules.sessionSpins = parseWholeNumber(opt, a.value(opt), 1, MaxSessionSpins);
    } else if (opt == "--threads" && mode == Mode::Backtest) {
        // The simulation reads --threads itself; the back-test's columns use it here.
        o.threads = static_cast<unsigned>(parseWholeNumber(opt, a.value(opt), 1, MaxThreads));
        return true;  // the thread count alone changes no figure and no column
    } else {
        return false;
    }
    o.anyGiven = true;
    return true;
}

void finish(MoneyOptions& o) {
    validate(o.rules);
    if (o.compare && !o.progressionGiven) o.rules.progressions = allProgressions();
}

std::string moneyUsage(Mode mode) {
    std::string s = R"(
Money management (each spin's unit: the pieces on every number the games bet):
  --progression LIST    comma-separated: flat, martingale, dalembert, fibonacci,
                        labouchere, paroli, oscar; one column per game and
                        progression. flat stakes one piece as without it.
  --labouchere-line L   the Labouchère's starting line, positive whole numbers
                        separated by commas or blanks (default "1 2 3 4")
  --table-min N         pieces per number at least (default 1)
  --table-max N         pieces per number at most; a higher unit is cut to it
                        and counted, as is a unit lifted to --table-min; the
                        progression goes on from the unit placed (default
                        and limit )" +
                    std::to_string(MaxUnit) + R"()
  --stop-loss N         a session ends once its balance is start - N or lower
  --stop-win N          a session ends once its balance is start + N or higher
  --credit              plays on below zero, as the window's balance does.
                        Without it no stake exceeds the session's balance: the
                        unit is cut to what the balance covers (counted with
                        the cuts), and a session whose balance cannot cover the
                        least stake of a spin the games bet on ends there,
                        ruined
)";
    if (mode == Mode::Backtest)
        s += R"(  --session-spins N     cuts the permanence into sessions of N spins, each
                        from the starting balance and a fresh play core, as
                        at program start (default: one session)
)";
    s += R"(  --compare             plays every set of the chosen games (each alone, every
                        pair, all together) with every progression given
                        (default: all seven) on the same spins and prints one
                        table ranked by the result per piece
With any of these options, --chart draws the spread of the sessions' final
balance per progression of the chosen games together instead.
)";
    return s;
}

}  // namespace zandolor::commands
