/*
 * Picks the program's mode from the arguments, runs it and turns what happened into an exit
 * status. runReplay() answers --help and --version itself and otherwise passes the whole argument
 * list to one mode function; without a mode option that is script mode. There each line is read,
 * parsed and played on a single ScriptPlayer, and the state after it is written as one snapshot
 * line. Results go to `out` and messages to `err`, and the status of a finished mode passes
 * through checkedOutput(), so a failed write outranks success.
 */
#include "tools/replay/Replay.h"

#include <algorithm>
#include <cerrno>
#include <exception>
#include <filesystem>
#include <fstream>
#include <new>

#include "base/ErrorText.h"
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

// The script commands and exit statuses are spelled out by hand, so a change to the line parser or
// to the kExit values has to be carried over into this text.
constexpr const char* kScriptUsage =
    "Aufruf: zandolor-replay [SKRIPT]\n"
    "  oder: zandolor-replay --permanence DATEI... [OPTION]...\n"
    "  oder: zandolor-replay --simulate SITZUNGEN --spins N [OPTION]...\n"
    "  oder: zandolor-replay --analyse DATEI... [OPTION]...\n"
    "  oder: zandolor-replay --plan --pocket-probability P [OPTION]...\n"
    "  oder: zandolor-replay --help | --version\n"
    "\n"
    "Spielt ein Skript von Aktionen des Spielers durch den Spielkern, gestartet wie beim\n"
    "Programmstart, und gibt nach jeder Aktion den ganzen Zustand als ein JSON-Objekt je Zeile\n"
    "aus. Liest SKRIPT, oder die Standardeingabe, wenn keine Datei genannt ist.\n"
    "\n"
    "Zeilen des Skripts (leere Zeilen und Zeilen, die mit # beginnen, werden übergangen, ebenso\n"
    "eine UTF-8-Bytereihenfolgemarke am Anfang des Skripts):\n"
    "  type TEXT           ersetzt den Text des Eingabefelds Edit1 durch TEXT\n"
    "  ok                  \"OK\" auf das, was Edit1 enthält\n"
    "  spin TEXT           tippt TEXT, dann ok\n"
    "  check N 1|0         setzt oder löscht das Häkchen von CheckBoxN, N von 1 bis 4\n"
    "  reset               \"Reset\"\n"
    "  saldo TEXT          Menü \"1. Anfangssaldo eingeben\", Feld TEXT, \"OK\"\n"
    "  fiktiv TEXT         Menü \"2. Fiktiven Verlust festlegen\", Feld TEXT, \"OK\"\n"
    "  press43             \"43 Zwillinge setzen\"\n"
    "  afterhit keep       beantwortet \"Fiktiver Verlust\" nach einem Treffer mit \"OK\"\n"
    "                      (die Voreinstellung)\n"
    "  afterhit close      schließt diesen Dialog mit seinem Schließfeld\n"
    "  afterhit type TEXT  tippt TEXT in diesen Dialog und drückt \"OK\"\n"
    "  undo                nimmt die letzte noch gültige Aktion zurück (keine afterhit-Zeile):\n"
    "                      der Zustand wird der einer neuen Sitzung, die die übrigen Zeilen\n"
    "                      spielt\n"
    "  redo                stellt die Aktion wieder her, die das letzte undo zurücknahm\n"
    "\n"
    "Rückgabewert: 0, wenn jede Zeile eine Aktion war; 2, wenn eine Zeile keine ist (die Zeilen\n"
    "davor sind gespielt) oder eine Option unbekannt ist; 1, wenn das Skript nicht gelesen oder\n"
    "die Standardausgabe nicht geschrieben werden kann (in jedem Modus).\n"
    "\n"
    "  --help     gibt diesen Text aus\n"
    "  --version  gibt den Namen und die Version des Programms aus\n";

void printUsage(std::ostream& out) {
    out << kScriptUsage << '\n'
        << commands::backtestUsage() << '\n'
        << commands::simulateUsage() << '\n'
        << commands::analyseUsage() << '\n'
        << commands::planUsage();
    out.flush();
}

// Returns the status as well as printing the message, so that a caller can report and leave in one
// return statement.
int usageError(std::ostream& err, const std::string& what) {
    err << kProgram << ": " << what << " (siehe --help)\n";
    err.flush();
    return kExitUsage;
}

// This and the next three functions drop the input stream, which their commands do not take, to
// give every entry of kModes the same signature.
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
// The order here decides which option a conflict message names first: "--plan --simulate 10" is
// reported as --simulate and --plan.
constexpr NamedMode kModes[] = {{"--permanence", &runBacktestMode},
                                {"--simulate", &runSimulateMode},
                                {"--analyse", &runAnalyseMode},
                                {"--plan", &runPlanMode}};

// The mode named by its option, wherever it stands among the arguments; script mode when none
// is named. Two modes named at once is a usage error.
int runChosenMode(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                  std::ostream& err) {
    const NamedMode* chosen = nullptr;
    // Only a whole argument counts as a mode option. "--plan=x" matches none, falls through to
    // script mode and is refused there as an unknown option. The same mode option given twice is
    // found once and is no conflict here; the command receives both.
    for (const NamedMode& mode : kModes) {
        if (std::find(args.begin(), args.end(), mode.option) == args.end()) continue;
        if (chosen != nullptr)
            return usageError(err, "„" + std::string(chosen->option) + "“ und „" + mode.option +
                                       "“ sind zwei Modi; bitte nur einen wählen");
        chosen = &mode;
    }
    return (chosen != nullptr ? chosen->run : &runScriptMode)(args, in, out, err);
}

// Everything written to `out` reached it, or the run fails: a summary lost on a full disk or a
// closed standard output is no success.
int checkedOutput(int status, std::ostream& out, std::ostream& err) {
    // Buffered output may meet a full disk only when it is pushed out, so the stream is judged
    // after the flush. A failure replaces whatever status the mode returned, even a usage error.
    out.flush();
    if (out) return status;
    // Copied before anything is written to `err`, since that output may change errno.
    const int error = errno;
    err << kProgram << ": die Standardausgabe kann nicht geschrieben werden: "
        << (error != 0 ? base::reasonText(error) : "Schreibfehler") << '\n';
    err.flush();
    return kExitFailure;
}

int readFailure(std::ostream& err, const std::string& path, const std::string& reason) {
    err << kProgram << ": das Skript „" << path << "“ kann nicht gelesen werden: " << reason
        << '\n';
    err.flush();
    return kExitFailure;
}

int playScriptFile(const std::string& path, std::ostream& out, std::ostream& err) {
    std::error_code ec;
    // On some systems a folder can be opened like a file and fails only at the first read, so it
    // is caught beforehand. With `ec` a path that does not exist gives false instead of an
    // exception, and the open below reports the reason.
    if (std::filesystem::is_directory(path, ec)) return readFailure(err, path, "es ist ein Ordner");
    // Cleared so that a value left by an earlier call is not taken for the reason of this open; if
    // it is still 0 afterwards, the general wording is used.
    errno = 0;
    // Binary mode hands the reader the bytes as they stand, with no translation of line ends.
    std::ifstream file(path, std::ios::binary);
    if (!file.is_open())
        return readFailure(err, path, errno != 0 ? base::reasonText(errno) : "nicht zu öffnen");
    return playScript(file, out, err);
}

}  // namespace

int runReplay(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
              std::ostream& err) {
    // Looked for before any mode is chosen, so either option wins over everything else on the
    // command line, even two conflicting modes. If both are given, the first one decides.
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
    // std::bad_alloc derives from std::exception, so its handler must stay first to be reached at
    // all. Both handlers flush `out` before writing to `err`, which keeps the results already
    // produced ahead of the message when both streams end in the same place.
    try {
        return checkedOutput(runChosenMode(args, in, out, err), out, err);
    } catch (const std::bad_alloc&) {
        out.flush();
        err << kProgram << ": nicht genügend Arbeitsspeicher\n";
        err.flush();
        return kExitFailure;
    } catch (const std::exception& e) {
        // Nothing the script does throws; this is the last guard (out of memory and the like).
        // Snapshot lines are written whole, so the output holds no partial line.
        out.flush();
        err << kProgram << ": unerwarteter Fehler: " << e.what() << '\n';
        err.flush();
        return kExitFailure;
    }
}

int runScriptMode(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                  std::ostream& err) {
    // Options are checked before the number of scripts, so "a b --x" is reported as an unknown
    // option. A script whose name begins with two hyphens has to be given with a path, such as
    // "./--x"; a single "-" is an ordinary file name.
    for (const std::string& a : args)
        if (a.starts_with("--")) return usageError(err, "unbekannte Option „" + a + "“");
    if (args.size() > 1) return usageError(err, "mehr als ein Skript genannt");
    if (args.empty()) return playScript(in, out, err);
    return playScriptFile(args.front(), out, err);
}

int playScript(std::istream& script, std::ostream& out, std::ostream& err) {
    // One player serves the whole script, so each action builds on the state left by those before
    // it. When a later line is refused, the earlier actions stay played and their snapshots stay
    // written.
    ScriptPlayer player;
    SnapshotWriter snapshot;
    session::ScriptReader reader(script);
    std::string text;
    for (session::ScriptReader::Next next;
         (next = reader.next(text)) != session::ScriptReader::Next::End;) {
        // An overlong line ends the run with the usage status, like a line that is no action; it
        // is neither parsed nor played.
        if (next == session::ScriptReader::Next::TooLong) {
            out.flush();
            err << kProgram << ": Zeile " << reader.lineNumber() << ": länger als "
                << base::MaxLineBytes << " Bytes\n";
            err.flush();
            return kExitUsage;
        }
        const session::SessionLine parsed = session::parseSessionLine(text);
        // Skipped lines produce no snapshot, so the n-th output line need not belong to the n-th
        // script line.
        if (parsed.kind == session::SessionLine::Kind::Skip) continue;
        if (parsed.kind == session::SessionLine::Kind::Invalid) {
            out.flush();
            err << kProgram << ": Zeile " << reader.lineNumber() << ": keine Aktion des Skripts\n";
            err.flush();
            return kExitUsage;
        }
        player.play(parsed, text);
        out << snapshot.line(text, player.form(), player.windowSystem()) << '\n';
        // Flushed after every action, so a program reading through a pipe sees the state at once
        // and a failed write ends the run here instead of after the remaining script.
        out.flush();
        if (!out) return checkedOutput(kExitFailure, out, err);
    }
    if (reader.cutLine())
        err << kProgram << ": Zeile " << reader.lineNumber() + 1
            << ": die letzte Zeile der Sitzungsdatei hat kein Zeilenende (abgeschnitten, als das "
               "Programm endete); nicht gespielt\n";
    const long lineNumber = reader.lineNumber();
    // The loop also ends when reading fails. bad() tells that apart from the plain end of the
    // script, which sets only the end and fail bits.
    if (script.bad()) {
        err << kProgram << ": das Skript konnte nicht bis zum Ende gelesen werden (Zeile "
            << lineNumber + 1 << "): " << (errno != 0 ? base::reasonText(errno) : "Lesefehler")
            << "\n";
        return kExitFailure;
    }
    return kExitOk;
}

}  // namespace zandolor::replay
