/*
 * Summarises a session file by reading it, checking its format, reducing its lines to those in
 * effect with an UndoLog, and playing these into a fresh play. A stage that fails sets the fault
 * and returns at once, so the coups, balance and flags then keep their defaults.
 */
#include "session/SessionSummary.h"

#include "session/SessionFiles.h"
#include "session/SessionPlay.h"

namespace zandolor::session {

namespace {

constexpr std::string_view kStarted = "# Started ";

// The lines in effect of a session's lines; false at the first line that is no action.
bool linesInEffect(const std::vector<std::string>& lines, UndoLog& log, std::size_t& bad) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const SessionLine parsed = parseSessionLine(lines[i]);
        switch (parsed.kind) {
            case SessionLine::Kind::Skip:
                break;
            case SessionLine::Kind::Invalid:
                bad = i + 1;
                return false;
            case SessionLine::Kind::Undo:
                // An undo with nothing to take back changes nothing and is no fault.
                static_cast<void>(log.undo());
                break;
            case SessionLine::Kind::Redo:
                log.redo();
                break;
            case SessionLine::Kind::Action:
                log.add(lines[i], undoable(parsed.action));
                break;
        }
    }
    return true;
}

}  // namespace

SessionSummary summariseSession(const std::filesystem::path& file) {
    SessionSummary s;
    s.file = file;
    std::string error;
    const std::optional<SessionText> text = readSessionFile(file, error);
    if (!text) {
        s.fault = error;
        return s;
    }
    if (!checkFormat(*text).empty()) {
        s.fault =
            "die Datei stammt von einer neueren Version des Programms oder ihr Format ist "
            "nicht lesbar";
        return s;
    }
    // The first matching line wins; without one the start stays empty.
    for (const std::string& line : text->lines)
        if (line.starts_with(kStarted)) {
            s.started = line.substr(kStarted.size());
            break;
        }
    UndoLog log;
    std::size_t bad = 0;
    if (!linesInEffect(text->lines, log, bad)) {
        s.fault = "Zeile " + std::to_string(bad) + " ist keine Aktion des Programms";
        return s;
    }
    // Actions taken back and not put back are absent here, so they count neither as coups nor in
    // the balance.
    const RebuiltPlay play(log.inEffect());
    s.coups = play.logic().state.CoupZaehler;
    s.balance = play.logic().state.SaldoNeu;
    s.ended = endedNormally(*text);
    s.inUse = inUse(file);
    return s;
}

}  // namespace zandolor::session
