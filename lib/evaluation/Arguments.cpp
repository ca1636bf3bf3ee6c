// The command lines of zandolor-replay that print the figures of each part of an evaluation.
#include <charconv>

#include "lib/engine/Progression.h"
#include "lib/evaluation/Evaluation.h"

namespace zandolor::evaluation {

namespace {

using Args = std::vector<std::string>;

// The shortest decimal that reads back as `v`.
std::string decimal(double v) {
    // The shortest form of a double takes at most 24 characters, so 32 are enough and the error
    // code needs no look. to_chars writes no terminating zero, hence the string is built from the
    // two pointers.
    char buffer[32];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
    return {buffer, r.ptr};
}

// The mode's option with the files, and the column they share.
Args filesArguments(const char* mode, const EvaluationRequest& r) {
    // The paths follow the mode directly, before any other option is added.
    Args a{mode};
    for (const EvaluationFile& f : r.files) a.push_back(f.path);
    // One --column serves all files, so the first file's column stands for the rest; an empty one
    // leaves the option out.
    if (!r.files.empty() && !r.files.front().column.empty())
        a.insert(a.end(), {"--column", r.files.front().column});
    return a;
}

void addGamesAndBalance(Args& a, const EvaluationRequest& r) {
    // The set of all games is expressed by leaving the option out; otherwise the keys are joined
    // with commas, the first without one in front.
    if (r.games != GameSet::all()) {
        std::string list;
        for (Game g : r.games.games()) list += (list.empty() ? "" : ",") + std::string(gameKey(g));
        a.insert(a.end(), {"--games", list});
    }
    a.insert(a.end(), {"--anfangssaldo", r.startingBalance});
}

void addRules(Args& a, const engine::MoneyRules& rules) {
    // Default-constructed rules are the yardstick: a line or limit equal to its default is left
    // out, which keeps the command short and follows the defaults if they change.
    const engine::MoneyRules plain;
    if (rules.labouchereLine != plain.labouchereLine) {
        std::string line;
        for (std::int32_t v : rules.labouchereLine)
            line += (line.empty() ? "" : ",") + std::to_string(v);
        a.insert(a.end(), {"--labouchere-line", line});
    }
    if (rules.limits.min != plain.limits.min)
        a.insert(a.end(), {"--table-min", std::to_string(rules.limits.min)});
    if (rules.limits.max != plain.limits.max)
        a.insert(a.end(), {"--table-max", std::to_string(rules.limits.max)});
    // The stops are tested for being set, not for their value, so a stop of 0 would still be
    // written. The session length, in contrast, is written only above 0.
    if (rules.stops.stopLoss)
        a.insert(a.end(), {"--stop-loss", std::to_string(*rules.stops.stopLoss)});
    if (rules.stops.stopWin)
        a.insert(a.end(), {"--stop-win", std::to_string(*rules.stops.stopWin)});
    if (rules.sessionSpins > 0)
        a.insert(a.end(), {"--session-spins", std::to_string(rules.sessionSpins)});
    if (rules.credit) a.push_back("--credit");
}

void addJson(Args& a, bool json) {
    if (json) a.push_back("--json");
}

}  // namespace

std::vector<std::string> backtestArguments(const EvaluationRequest& request, bool json) {
    Args a = filesArguments("--permanence", request);
    addGamesAndBalance(a, request);
    addJson(a, json);
    return a;
}

std::vector<std::string> fairnessArguments(const EvaluationRequest& request, bool json) {
    Args a = filesArguments("--analyse", request);
    const analyse::AnalysisOptions& o = request.analysis;
    // As in addRules, a value equal to its default is left out, while the split is written
    // whenever it is set. Fractions go through decimal() so that the command reads back the very
    // same double.
    const analyse::AnalysisOptions plain;
    if (o.split) a.insert(a.end(), {"--split", decimal(*o.split)});
    if (o.replicates != plain.replicates)
        a.insert(a.end(), {"--replicates", std::to_string(o.replicates)});
    if (o.seed != plain.seed) a.insert(a.end(), {"--seed", std::to_string(o.seed)});
    if (o.prior.upperBound != plain.prior.upperBound)
        a.insert(a.end(), {"--hot-bound", decimal(o.prior.upperBound)});
    addJson(a, json);
    return a;
}

// The back-test's command with --compare and the money rules added. The request's progressions are
// not written, since comparisonPart replaces them with all of them anyway.
std::vector<std::string> comparisonArguments(const EvaluationRequest& request, bool json) {
    Args a = filesArguments("--permanence", request);
    addGamesAndBalance(a, request);
    a.push_back("--compare");
    addRules(a, request.rules);
    addJson(a, json);
    return a;
}

}  // namespace zandolor::evaluation
