#pragma once

// The evaluation of recorded permanence files as the desktop program's window "Permanenzen
// auswerten" runs it: the back-test of the games, the fairness analysis of the wheel, the
// comparison of games and progressions and that of the player's own systems, each computed by the
// very functions of its command (--permanence, --analyse, --permanence --compare, --permanence
// --system ... --compare), so that the window shows the figures, the
// tables and the charts the command line prints and writes. Nothing here reads an option or
// prints a line.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/GameSets.h"
#include "lib/analyse/Analysis.h"
#include "lib/engine/Backtest.h"
#include "lib/engine/Comparison.h"
#include "lib/engine/MoneyRules.h"
#include "lib/figures/Printout.h"
#include "lib/output/SystemComparison.h"
#include "lib/permanence/FileRead.h"
#include "lib/systems/System.h"

namespace zandolor::evaluation {

// One file of the evaluation, a table of spins.
struct EvaluationFile {
    std::string path;
    // The column of the numbers when the file is a table with a header line, as --column takes
    // it (a name or a number from 1); empty: the column found by its name.
    std::string column;
};

struct EvaluationRequest {
    std::vector<EvaluationFile> files;  // played in this order, as one sequence
    // What the window's preview read of each file, in the order of `files`, or nothing. Given or
    // not, every part reads each file as its first reading did, or the evaluation throws
    // EvaluationFileChanged.
    std::vector<permanence::FileRead> previews;
    bool backtest = true;    // the games played through the play core
    bool fairness = true;    // is the wheel fair, is any number worth a bet
    bool comparison = true;  // every set of the games with every progression
    GameSet games = GameSet::all();
    std::string startingBalance = "1000";  // as typed into the dialog "Anfangssaldo"
    // Of the comparison: table limits, stop rules, spins per session and credit; it plays every
    // progression whatever `rules.progressions` says.
    engine::MoneyRules rules;
    // Of the fairness analysis: replicates, seed, split, prior (`threads` below is used).
    analyse::AnalysisOptions analysis;
    // The player's own systems to compare on the files, each with its own table rules; none: no
    // such part.
    std::vector<systems::System> systems;
    unsigned threads = 1;  // worker threads of every part
};

// What a window shows of the work and its button "Abbrechen".
class EvaluationWatch {
  public:
    virtual ~EvaluationWatch() = default;
    // Called from the evaluating thread, at most a few times a second and after every part:
    // the part running ("Back-Test", "Fairness", "Vergleich", "Eigene Systeme"), its progress in
    // `unit`.
    virtual void progressed(const std::string& part, std::int64_t done, std::int64_t total,
                            const std::string& unit) = 0;
    // Asked often, from the evaluating thread and its workers; once true the work stops within
    // a fraction of a second and evaluate() throws EvaluationCancelled.
    virtual bool cancelRequested() const = 0;
};

// The evaluation was cancelled through the watch; nothing of it is kept.
class EvaluationCancelled : public std::runtime_error {
  public:
    EvaluationCancelled() : std::runtime_error("Die Auswertung wurde abgebrochen.") {}
};

// The evaluation could not run: what() is a German message that names the file, the line and
// the reason for a file refused or unreadable (also one that disappeared or changed since it
// was previewed), or says what of the request is refused.
class EvaluationError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A file read otherwise than at its preview or by an earlier part (it was written to, replaced
// or touched meanwhile): nothing of the evaluation is kept; the file is to be read again.
class EvaluationFileChanged : public EvaluationError {
  public:
    explicit EvaluationFileChanged(const std::string& path)
        : EvaluationError("„" + path +
                          "“ hat sich seit der Vorschau geändert; bitte neu einlesen."),
          path_(path) {}
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

struct BacktestPart {  // NOLINT(bugprone-exception-escape): an empty JSON document
    engine::BacktestResult result;
    figures::Printout text;       // what --permanence prints
    nlohmann::ordered_json json;  // what --permanence --json prints
    std::string balanceSvg;       // what --chart writes: the balance of the games together
    std::string meaning;          // what the figures mean, with the statistical terms
    std::string plain;            // the same in a player's words
};

struct FairnessPart {  // NOLINT(bugprone-exception-escape): an empty JSON document
    std::vector<analyse::TableAnalysis> tables;  // each file, then all together
    figures::Printout text;                      // what --analyse prints
    nlohmann::ordered_json json;                 // what --analyse --json prints
    std::string numbersSvg;                      // the counts with the fair band (all together)
    std::string wheelSvg;                        // the wheel ring (all together)
    std::string meaning;
    std::string plain;
};

struct ComparisonPart {  // NOLINT(bugprone-exception-escape): an empty JSON document
    std::vector<engine::ComboFigures> combos;  // Holm-corrected, in the order played
    figures::Printout text;                    // what --permanence --compare prints
    nlohmann::ordered_json json;               // what --permanence --compare --json prints
    std::string spreadSvg;  // the spread of the final balance per progression, games together
    std::string meaning;
    std::string plain;
};

struct SystemsPart {  // NOLINT(bugprone-exception-escape): an empty JSON document
    output::SystemComparison comparison;
    figures::Printout text;       // what --permanence ... --system ... --compare prints
    nlohmann::ordered_json json;  // the same with --json
    std::string meaning;
    std::string plain;  // a sentence per system, and on overfitting with two or more
};

struct Evaluation {
    std::int64_t spins = 0;                   // of all files together
    std::vector<permanence::FileRead> files;  // what every part read of each file
    std::optional<BacktestPart> backtest;
    std::optional<FairnessPart> fairness;
    std::optional<ComparisonPart> comparison;
    std::optional<SystemsPart> systems;
};

// The German reason why the request cannot run (no file, no part, no game chosen, a starting
// balance the dialog rejects, table limits or stop values that contradict each other); empty
// when it can.
std::string requestFault(const EvaluationRequest& request);

// Runs the chosen parts one after the other, each on `request.threads` threads. Throws
// EvaluationCancelled or EvaluationError.
Evaluation evaluate(const EvaluationRequest& request, EvaluationWatch& watch);

// The command lines of zandolor-replay (without the program's name) that print the same
// figures as each part, for a request whose files all have the same column: --permanence ...,
// --analyse ..., --permanence ... --compare ..., each with --json when `json`.
std::vector<std::string> backtestArguments(const EvaluationRequest& request, bool json);
std::vector<std::string> fairnessArguments(const EvaluationRequest& request, bool json);
std::vector<std::string> comparisonArguments(const EvaluationRequest& request, bool json);

}  // namespace zandolor::evaluation
