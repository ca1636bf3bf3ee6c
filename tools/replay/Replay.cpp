#include "tools/replay/Replay.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <new>

#include "base/SafeFiles.h"
#include "core/Version.h"
#include "session/ScriptReader.h"
#include "tools/replay/ScriptPlayer.h"
#include "tools/replay/Snapshot.h"
#include "tools/replay/commands/AnalyseCommand.h"
#include "tools/replay/commands/BacktestCommand.h"
#include "tools/replay/commands/SimulateCommand.h"

namespace zandolor::replay {

namespace {

constexpr const char* kProgram = "zandolor-replay";

constexpr const char* kScriptUsage =
    "Usage: zandolor-replay [SCRIPT]\n"
    "  or:  zandolor-replay --permanence FILE... [OPTION]...\n"
    "  or:  zandolor-replay --simulate SESSIONS --spins N [OPTION]...\n"
    "  or:  zandolor-replay --analyse FILE... [OPTION]...\n"
    "  or:  zandolor-replay --plan --pocket-probability P [OPTION]...\n"
    "  or:  zandolor-replay --help | --version\n"
    "\n"
    "Plays a script of player actions through the play core, started as at program start,\n"
    "and prints the whole state after each action as one JSON object per line. Reads SCRIPT,\n"
    "or standard input when no file is named.\n"
    "\n"
    "Script lines (empty lines and lines starting with # are skipped, and so is a UTF-8 byte\n"
    "order mark at the start of the script):\n"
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
    "it have been played) or an option is unknown; 1 when the script cannot be read or\n"
    "standard output cannot be written (in every mode).\n"
    "\n"
    "  --help     prints this text\n"
    "  --version  prints the program's name and version\n";

void printUsage(std::ostream& out) {
    out << kScriptUsage << '\n'
        << commands::backtestUsage() << '\n'
        << commands::simulateUsage() << '\n'
        << commands::analyseUsage() << '\n'
        << commands::planUsage();
    out.flush();
}

int usageError(std::ostream& err, const std::string& what) {
    err << kProgram << ": " << what << " (see --help)\n";
    err.flush();
    return kExitUsage;
}

int runBacktestMode(const std::vector<std::string>& a, std::istream&, std::ostream& o,
                    std::ostream& e) {
    return commands::runBacktestCommand(a, o, e);
}
int runSimulateMode(const std::vector<std::string>& a, std::istream&, std::ostream& o,
                    std::ostream& e) {
    return commands::runSimulateCommand(a, o, e);
}
int runAnalyseMode(const std::vector<std::string>& a, std::istream&, std::ostream& o,
                   std::ostream& e) {
    return commands::runAnalyseCommand(a, o, e);
}

int runPlanMode(const std::vector<std::string>& a, std::istream&, std::ostream& o,
                std::ostream& e) {
    return commands::runPlanCommand(a, o, e);
}

struct NamedMode {
    const char* option;
    Mode* run;
};
constexpr NamedMode kModes[] = {{"--permanence", &runBacktestMode},
                                {"--simulate", &runSimulateMode},
                                {"--analyse", &runAnalyseMode},
                                {"--plan", &runPlanMode}};

// The mode named by its option, wherever it stands among the arguments; script mode when none
// is named. Two modes named at once is a usage error.
int runChosenMode(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                  std::ostream& err) {
    const NamedMode* chosen = nullptr;
    for (const NamedMode& mode : kModes) {
        if (std::find(args.begin(), args.end(), mode.option) == args.end()) continue;
        if (chosen != nullptr)
            return usageError(err, std::string(chosen->option) + " and " + mode.option +
                                       " are two modes; choose one");
        chosen = &mode;
    }
    return (chosen != nullptr ? chosen->run : &runScriptMode)(args, in, out, err);
}

// Everything written to `out` reached it, or the run fails: a summary lost on a full disk or a
// closed standard output is no success.
int checkedOutput(int status, std::ostream& out, std::ostream& err) {
    out.flush();
    if (out) return status;
    const int error = errno;
    err << kProgram << ": cannot write to standard output: "
        << (error != 0 ? std::strerror(error) : "write error") << '\n';
    err.flush();
    return kExitFailure;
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
            return checkedOutput(kExitOk, out, err);
        }
        if (a == "--version") {
            out << kProgram << ' ' << kVersion << '\n';
            return checkedOutput(kExitOk, out, err);
        }
    }
    try {
        return checkedOutput(runChosenMode(args, in, out, err), out, err);
    } catch (const std::bad_alloc&) {
        out.flush();
        err << kProgram << ": out of memory\n";
        err.flush();
        return kExitFailure;
    } catch (const std::exception& e) {
        // Nothing the script does throws; this is the last guard (out of memory and the like).
        // Snapshot lines are written whole, so the output holds no partial line.
        out.flush();
        err << kProgram << ": unexpected failure: " << e.what() << '\n';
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
    session::ScriptReader reader(script);
    std::string text;
    for (session::ScriptReader::Next next;
         (next = reader.next(text)) != session::ScriptReader::Next::End;) {
        if (next == session::ScriptReader::Next::TooLong) {
            out.flush();
            err << kProgram << ": line " << reader.lineNumber() << ": longer than "
                << base::MaxLineBytes << " bytes\n";
            err.flush();
            return kExitUsage;
        }
        const session::SessionLine parsed = session::parseSessionLine(text);
        if (parsed.kind == session::SessionLine::Kind::Skip) continue;
        if (parsed.kind == session::SessionLine::Kind::Invalid) {
            out.flush();
            err << kProgram << ": line " << reader.lineNumber()
                << ": not an action of the script\n";
            err.flush();
            return kExitUsage;
        }
        player.play(parsed, text);
        out << snapshot.line(text, player.form(), player.windowSystem()) << '\n';
        out.flush();
        if (!out) return checkedOutput(kExitFailure, out, err);
    }
    if (reader.cutLine())
        err << kProgram << ": line " << reader.lineNumber() + 1
            << ": the session file's last line has no line end (cut off when the program ended); "
               "not played\n";
    const long lineNumber = reader.lineNumber();
    if (script.bad()) {
        err << kProgram << ": the script could not be read to its end (line " << lineNumber + 1
            << "): " << (errno != 0 ? std::strerror(errno) : "read error") << "\n";
        return kExitFailure;
    }
    return kExitOk;
}

}  // namespace zandolor::replay
