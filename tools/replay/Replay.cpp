#include "tools/replay/Replay.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>

#include "tools/backtest/BacktestCommand.h"
#include "tools/replay/ScriptPlayer.h"
#include "tools/replay/Snapshot.h"
#include "tools/simulation/SimulateCommand.h"

namespace zandolor::replay {

namespace {

constexpr const char* kProgram = "zandolor-replay";

constexpr const char* kScriptUsage =
    "Usage: zandolor-replay [SCRIPT]\n"
    "\n"
    "Plays a script of player actions through the play core, started as at program start,\n"
    "and prints the whole state after each action as one JSON object per line. Reads SCRIPT,\n"
    "or standard input when no file is named.\n"
    "\n"
    "Script lines (empty lines and lines starting with # are skipped):\n"
    "  type TEXT           replace the text of the entry field Edit1 with TEXT\n"
    "  ok                  \"OK\" on whatever Edit1 holds\n"
    "  spin TEXT           type TEXT, then ok\n"
    "  check N 1|0         tick or untick CheckBoxN, N from 1 to 4\n"
    "  reset               \"Reset\"\n"
    "  saldo TEXT          menu \"1. Anfangssaldo eingeben\", field TEXT, \"OK\"\n"
    "  fiktiv TEXT         menu \"2. Fiktiven Verlust festlegen\", field TEXT, \"OK\"\n"
    "  press43             \"43 Zwillinge setzen\"\n"
    "  afterhit keep       answer \"Fiktiver Verlust\" after a hit with \"OK\" (the default)\n"
    "  afterhit close      close that dialog with its close box\n"
    "  afterhit type TEXT  type TEXT into that dialog and press \"OK\"\n"
    "  undo                take back the latest action still in effect (not an afterhit line):\n"
    "                      the state becomes that of a fresh session playing the lines left\n"
    "  redo                put back the action the latest undo took back\n"
    "\n"
    "Exit status: 0 when every line was an action; 2 when a line is not one (the lines before\n"
    "it have been played) or an option is unknown; 1 when the script cannot be read.\n";

void printUsage(std::ostream& out) {
    out << kScriptUsage << '\n' << backtest::backtestUsage() << '\n' << simulation::simulateUsage();
    out.flush();
}

int usageError(std::ostream& err, const std::string& what) {
    err << kProgram << ": " << what << " (see --help)\n";
    err.flush();
    return kExitUsage;
}

// The mode named by the first argument; script mode when none is named.
Mode* chooseMode(const std::vector<std::string>& args) {
    if (!args.empty() && args.front() == "--permanence")
        return [](const std::vector<std::string>& a, std::istream&, std::ostream& o,
                  std::ostream& e) { return backtest::runBacktestCommand(a, o, e); };
    if (!args.empty() && args.front() == "--simulate")
        return [](const std::vector<std::string>& a, std::istream&, std::ostream& o,
                  std::ostream& e) { return simulation::runSimulateCommand(a, o, e); };
    return &runScriptMode;
}

int readFailure(std::ostream& err, const std::string& path, const std::string& reason) {
    err << kProgram << ": cannot read script '" << path << "': " << reason << '\n';
    err.flush();
    return kExitFailure;
}

int playScriptFile(const std::string& path, std::ostream& out, std::ostream& err) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return readFailure(err, path, "is a directory");
    errno = 0;
    std::ifstream file(path, std::ios::binary);
    if (!file.is_open())
        return readFailure(err, path, errno != 0 ? std::strerror(errno) : "cannot open");
    return playScript(file, out, err);
}

}  // namespace

int runReplay(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
              std::ostream& err) {
    for (const std::string& a : args) {
        if (a == "--help") {
            printUsage(out);
            return kExitOk;
        }
    }
    try {
        return chooseMode(args)(args, in, out, err);
    } catch (const std::exception& e) {
        // Nothing the script does throws; this is the last guard (out of memory and the like).
        // Snapshot lines are written whole, so the output holds no partial line.
        out.flush();
        err << kProgram << ": " << e.what() << '\n';
        err.flush();
        return kExitFailure;
    }
}

int runScriptMode(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                  std::ostream& err) {
    for (const std::string& a : args)
        if (a.starts_with("--")) return usageError(err, "unknown option '" + a + "'");
    if (args.size() > 1) return usageError(err, "more than one script named");
    if (args.empty()) return playScript(in, out, err);
    return playScriptFile(args.front(), out, err);
}

int playScript(std::istream& script, std::ostream& out, std::ostream& err) {
    ScriptPlayer player;
    SnapshotWriter snapshot;
    std::string line;
    long lineNumber = 0;
    while (std::getline(script, line)) {
        ++lineNumber;
        const std::string_view text = withoutCarriageReturn(line);
        const session::SessionLine parsed = session::parseSessionLine(text);
        if (parsed.kind == session::SessionLine::Kind::Skip) continue;
        if (parsed.kind == session::SessionLine::Kind::Invalid) {
            out.flush();
            err << kProgram << ": line " << lineNumber << ": not an action of the script\n";
            err.flush();
            return kExitUsage;
        }
        player.play(parsed, text);
        out << snapshot.line(text, player.form(), player.windowSystem()) << '\n';
        out.flush();
        if (!out) {
            err << kProgram << ": cannot write the output\n";
            return kExitFailure;
        }
    }
    if (script.bad()) {
        err << kProgram << ": the script could not be read to its end (line " << lineNumber + 1
            << ")\n";
        return kExitFailure;
    }
    return kExitOk;
}

}  // namespace zandolor::replay
