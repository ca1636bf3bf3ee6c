#pragma once

// Own systems compared on the same spins, as `zandolor-replay ... --system FILE... --compare`
// prints them and a window that tests systems shows them. A caller hands over the systems (read
// by systems::readSystem, or the variants of systems::sweepVariants) and either a source of
// recorded spins or the settings of a fair-wheel simulation, and gets back, without printing:
//
//   - `systems`: each system's figures (SystemFigures), in the order given;
//   - `rows`: one row per system, and with `games` one per built-in game set and progression as
//     the comparison of the money combinations plays them, each with its result per piece, 95 %
//     interval, one-sided p-value against the row's own expectation (a system's expectedNet, a
//     game's -1/37) and that p-value Holm-corrected over every row, ruin, median and 5 %/95 %
//     final balance per session and the median of the sessions' largest drawdown;
//   - `ranking`: the rows' indices, the best result per piece first;
//   - `overfitting`: with two systems or more on the same spins, how many were tried, the best
//     one's figure, the hold-out and the probability of back-test overfitting.
//
//   output::ComparisonSettings settings;
//   settings.threads = 4;
//   settings.progress = &progress;  // a base::Progress on the window's watcher, or none
//   const output::SystemComparison c = output::compareSystems(systems, spins, settings);
//   output::systemComparisonReport(c).print(out);  // or systemComparisonJson(c)
//
// Every figure is the same for any number of threads. The work runs on `threads` workers while
// the calling thread waits; it throws what reading the spins throws, and base::Cancelled when
// the watcher of `progress` asks it to stop.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/GameSets.h"
#include "lib/analyse/Overfitting.h"
#include "lib/figures/Printout.h"
#include "lib/systems/SystemRun.h"

namespace zandolor::base {
class Progress;
}  // namespace zandolor::base

namespace zandolor::engine {
class SpinSource;
}  // namespace zandolor::engine

namespace zandolor::output {

struct ComparedRow {
    std::string name;  // the system's, or "Zandolor + Favoriten / Martingale"
    int system = -1;   // its index among the systems given; -1 for a game set
    GameSet games;     // a game set's games
    engine::ProgressionKind progression = engine::ProgressionKind::Flat;  // a game set's
    std::int64_t sessions = 0;
    double staked = 0;                       // pieces
    double perPiece = 0, low = 0, high = 0;  // net / staked with its 95 % interval
    double expectedPerPiece = 0;
    double z = 0, pValue = 1, pHolm = 1;  // against expectedPerPiece, one-sided
    double ruinShare = 0;
    double medianFinal = 0, p5Final = 0, p95Final = 0, medianDrawdown = 0;  // pieces, per session

    // Above its expectation after the Holm correction at the 5 % level.
    bool beatsExpectation() const;
};

// What keeps the back-test from flattering the one chosen of several tried on the same spins.
struct OverfittingCheck {
    std::size_t tried = 0;
    bool variants = false;  // the variants of one system (a sweep) rather than systems
    int best = -1;          // the system with the best result per piece over every spin
    analyse::PieceTest bestFigure;
    // On the run's spins cut into 16 blocks; none when there were fewer than 4 spins.
    std::optional<analyse::Overfitting> figures;
};

struct SystemComparison {
    std::vector<systems::SystemFigures> systems;
    std::vector<ComparedRow> rows;     // the systems in their order, then the game sets
    std::vector<std::size_t> ranking;  // into rows
    std::optional<OverfittingCheck> overfitting;
    std::string
        played;  // "Back-Test, 7.116 Coups", "Simulation, 100 Sitzungen zu 1.000 Coups, Seed 1"
    std::int64_t spins = 0;  // played by each system
};

struct ComparisonSettings {
    GameSet games;  // none: only the systems
    unsigned threads = 1;
    bool variants = false;  // the systems are the variants of one
    // Counts the spins played by all the systems ("Coups"), then the games'; its watcher can
    // stop the work (base::Cancelled).
    base::Progress* progress = nullptr;
};

// The systems on the recorded spins of `spins`, each on them as one permanence cut into its
// sessionSpins; the game sets on the same spins as one session, starting balance 1000.
SystemComparison compareSystems(const std::vector<systems::System>& systems,
                                engine::SpinSource& spins, const ComparisonSettings& settings);

// The systems on `sessions` fair-wheel sessions of `spins` spins, session k drawn from
// engine::FairWheel(seed, k); the game sets on the same sessions.
SystemComparison compareSimulatedSystems(const std::vector<systems::System>& systems,
                                         std::int64_t sessions, std::int64_t spins,
                                         std::uint64_t seed, const ComparisonSettings& settings);

// The plain sentence about overfitting ("Von 100 Varianten war die beste im Rückblick …").
std::string overfittingSentence(const OverfittingCheck& check,
                                const std::vector<systems::SystemFigures>& systems);

// The text of --compare: the sentence about overfitting first, the ranked table, its notes and
// the verdict.
figures::Printout systemComparisonReport(const SystemComparison& c);
// {"spins", "comparison": [{"rank", "name", ...}, ...], "verdict", "systems": [...],
//  "overfitting": {...}}: "overfitting" only with two systems or more.
nlohmann::ordered_json systemComparisonJson(const SystemComparison& c);
// The "overfitting" object of the JSON.
nlohmann::ordered_json overfittingJson(const OverfittingCheck& check,
                                       const std::vector<systems::SystemFigures>& systems);

}  // namespace zandolor::output
