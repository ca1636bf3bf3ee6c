#pragma once

// tools/replay/: the program zandolor-replay and its script mode. runReplay chooses the mode
// from the arguments (script, back-test, simulation, analysis). A spin in the script mode: the
// line "spin 17" becomes PlayerAction::spin("17") (parseScriptLine), ReplayPlay hands it to
// PlayerInput, which runs it on the core over a HeadlessWindowSystem, and Snapshot writes the
// window model as one JSON line.

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace zandolor::replay {

// Exit statuses of zandolor-replay.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;  // the script could not be read, the output not written
inline constexpr int kExitUsage = 2;    // unknown option, or a script line that is no action

// One mode of the program. `args` are the command-line arguments after the program name; the
// mode reads `in` where it reads standard input and returns the exit status.
using Mode = int(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                 std::ostream& err);

// The program: chooses the mode from the arguments and runs it. main() only hands over.
int runReplay(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
              std::ostream& err);

// Script mode, `zandolor-replay [SCRIPT]`: plays the script from the file SCRIPT, or from `in`
// when no file is named.
int runScriptMode(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                  std::ostream& err);

// Plays a script: one JSON line on `out` per action, flushed as it is written. A line that is
// no action stops the play with a message on `err` naming its line number.
int playScript(std::istream& script, std::ostream& out, std::ostream& err);

}  // namespace zandolor::replay
