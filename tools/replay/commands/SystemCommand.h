#pragma once

// The back-test of a player's own systems, `--permanence FILE... --system FILE [--system FILE
// ...]`: each system file read (lib/systems/SystemReader, its refusals German and naming the
// file, the rule and the key), then every system played on the permanence's spins as one
// permanence, and the figures printed as text or `--json` (lib/output/SystemOutput).

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameSets.h"
#include "lib/systems/Sweep.h"
#include "lib/systems/System.h"

namespace zandolor::engine {
class SpinSource;
}  // namespace zandolor::engine

namespace zandolor::commands {

// Reads a system file. Throws CommandError: exit status 1 when the file cannot be read, 2 when
// it is no system.
systems::System readSystemFile(const std::string& path);
// The text of a system file, read as readSystemFile reads it (exit status 1 when it cannot be).
std::string systemFileText(const std::string& path);

// A system file holds its own bets, balance and money rules: beside --system a command takes only
// --help, --json, --threads and the options in `allowed` (those that choose the spins); any other
// option given is refused.
void refuseBesideSystem(const std::vector<std::string>& given,
                        std::initializer_list<std::string_view> allowed);

// What the options beside --system ask for: --sweep, --compare, --games (only with --compare),
// --json and --threads.
struct SystemRequest {
    std::vector<std::string> files;  // of --system
    std::optional<systems::Sweep> sweep;
    bool compare = false;
    GameSet games;  // empty unless --games was given
    bool json = false;
    unsigned threads = 1;
};

// Reads --sweep's value (CommandError naming --sweep, exit status 2).
systems::Sweep parseSweepOption(const std::string& text);

// The checks of the options beside --system once all are read: --sweep needs exactly one
// --system, --games needs --compare. `gamesGiven`: whether --games was given.
void checkSystemRequest(const SystemRequest& request, bool gamesGiven);

// The systems of the files named by --system, in their order, or the variants of the one file
// of a --sweep.
std::vector<systems::System> readSystemFiles(const SystemRequest& request);

// The lines of --help on --sweep and --compare beside --system.
std::string systemCompareUsage();

// Plays the systems on `spins` (a progress bar on `err` when it is a terminal) and prints their
// figures, or with --compare the ranked comparison; with two systems or more, first how far the
// back-test may flatter the best.
void runSystemBacktest(engine::SpinSource& spins, const SystemRequest& request, std::ostream& out,
                       std::ostream& err);

// The same on `sessions` fair-wheel sessions of `spins` spins, seeded with `seed`.
void runSystemSimulation(const SystemRequest& request, std::int64_t sessions, std::int64_t spins,
                         std::uint64_t seed, std::ostream& out, std::ostream& err);

}  // namespace zandolor::commands
