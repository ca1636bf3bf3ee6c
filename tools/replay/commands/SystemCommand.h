#pragma once

// The back-test of a player's own systems, `--permanence FILE... --system FILE [--system FILE
// ...]`: each system file read (lib/systems/SystemReader, its refusals German and naming the
// file, the rule and the key), then every system played on the permanence's spins as one
// permanence, and the figures printed as text or `--json` (lib/output/SystemOutput).

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "lib/systems/System.h"

namespace zandolor::engine {
class SpinSource;
}  // namespace zandolor::engine

namespace zandolor::commands {

// Reads a system file. Throws CommandError: exit status 1 when the file cannot be read, 2 when
// it is no system.
systems::System readSystemFile(const std::string& path);

// A system file holds its own bets, balance and money rules: beside --system a command takes only
// --help, --json, --threads and the options in `allowed` (those that choose the spins); any other
// option given is refused.
void refuseBesideSystem(const std::vector<std::string>& given,
                        std::initializer_list<std::string_view> allowed);

// The systems of the files named by --system, in their order.
std::vector<systems::System> readSystemFiles(const std::vector<std::string>& paths);

// Plays `systems` on `spins` and prints their figures.
void runSystemBacktest(engine::SpinSource& spins, const std::vector<systems::System>& systems,
                       bool json, std::ostream& out);

// Plays `systems` on `sessions` fair-wheel sessions of `spins` spins, seeded with `seed`, and
// prints their figures.
void runSystemSimulation(const std::vector<systems::System>& systems, std::int64_t sessions,
                         std::int64_t spins, std::uint64_t seed, bool json, std::ostream& out);

}  // namespace zandolor::commands
