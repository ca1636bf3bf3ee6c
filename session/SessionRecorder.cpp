/*
 * Turns the player's actions into script lines, puts them into the undo log and the session's
 * file, and takes actions back by replaying the lines still in effect. Loading goes the other way:
 * the file's lines pass through read() into the log, then a writer is attached and the play is
 * rebuilt. The log, the last known entry text and the last after-hit answer must agree with the
 * play, because record() and recordAfterHit() leave out what the lines already say.
 */
#include "session/SessionRecorder.h"

#include <algorithm>
#include <utility>

namespace zandolor::session {

namespace {

constexpr std::string_view kDefaultAnswer = "afterhit keep";

}  // namespace

SessionRecorder::SessionRecorder(std::unique_ptr<SessionWriter> writer)
    : writer_(std::move(writer)), answer_(kDefaultAnswer) {
    // The callback captures this recorder, which must therefore stay at its address as long as the
    // writer can call it.
    if (writer_) writer_->setWholeSession([this] { return linesInEffect(); });
}

SessionRecorder::SessionRecorder(const std::filesystem::path& folder, Clock::time_point start,
                                 std::string_view entry)
    : SessionRecorder(std::make_unique<SessionWriter>(folder, start)) {
    entry_ = entry;
}

SessionRecorder::Loaded SessionRecorder::load(OpenedSession opened,
                                              const std::filesystem::path& folder,
                                              LoadError& error) {
    const SessionText& text = opened.text;
    if (!checkFormat(text).empty()) {
        error = {LoadError::Why::NewerFormat, 1, {}};
        return {};
    }
    // There is no writer while the lines are read: read() only fills the log, and no file is
    // touched before every line has proved to be readable.
    std::unique_ptr<SessionRecorder> r(new SessionRecorder(nullptr));
    for (std::size_t i = 0; i < text.lines.size(); ++i) {
        if (!r->read(text.lines[i])) {
            error = {LoadError::Why::NotAnAction, static_cast<long>(i + 1), {}};
            return {};
        }
    }
    // Whether the file is held is asked here, before the descriptor moves into the writer.
    Loaded loaded{nullptr, nullptr, text.cutLine, opened.held.valid(), opened.notInPlace};
    if (loaded.inPlace) {
        r->writer_ = std::make_unique<SessionWriter>(opened.file, std::move(opened.held),
                                                     text.completeBytes);
    } else {
        // The new file begins with the lines in effect only: two spins and an "undo" in the old
        // file become one spin in the new one. The comment line is skipped when the file is read
        // again.
        std::vector<std::string> lines{"# Continued from " + opened.file.string()};
        for (std::string& line : r->linesInEffect()) lines.push_back(std::move(line));
        r->writer_ = std::make_unique<SessionWriter>(folder, Clock::now(), std::move(lines));
    }
    // `raw` stays valid when `r` moves into `loaded`, since only the pointer moves and not the
    // recorder.
    r->writer_->setWholeSession([raw = r.get()] { return raw->linesInEffect(); });
    r->inPlace_ = loaded.inPlace;
    r->notInPlace_ = loaded.notInPlace;
    // Set although no action was recorded yet, so that end() writes its end line for a loaded
    // session too.
    r->wrote_ = true;
    loaded.play = r->rebuild();
    r->entry_ = loaded.play->logic().window.text(EntryField);
    loaded.recorder = std::move(r);
    return loaded;
}

SessionRecorder::Loaded SessionRecorder::load(const std::filesystem::path& file,
                                              const std::filesystem::path& folder,
                                              LoadError& error) {
    std::string reason;
    std::optional<OpenedSession> opened = openSession(file, folder, reason);
    if (!opened) {
        error = {LoadError::Why::Unreadable, 0, reason};
        return {};
    }
    return load(std::move(*opened), folder, error);
}

bool SessionRecorder::read(const std::string& line) {
    const SessionLine parsed = parseSessionLine(line);
    switch (parsed.kind) {
        case SessionLine::Kind::Skip:
            return true;
        case SessionLine::Kind::Invalid:
            return false;
        case SessionLine::Kind::Undo:
            // An "undo" that finds nothing to take back does not make the file unreadable.
            static_cast<void>(log_.undo());
            return true;
        case SessionLine::Kind::Redo:
            log_.redo();
            return true;
        case SessionLine::Kind::Action:
            log_.add(line, undoable(parsed.action));
            // Remembered so that recordAfterHit() does not write the same answer again after
            // loading.
            if (!undoable(parsed.action)) answer_ = line;
            return true;
    }
    return false;
}

// Typing is not recorded by itself: a changed entry shows as a difference from entry_. If it was
// empty and is now "17", an OK becomes a single spin line, while another action becomes a type
// line and then its own line. With an unchanged entry only the action is written.
void SessionRecorder::record(const PlayerAction& action, std::string_view entryBefore,
                             std::string_view entryAfter) {
    if (action.kind == PlayerAction::Kind::Ok && entryBefore != entry_) {
        write(scriptLine(PlayerAction::spin(entryBefore)), true);
    } else {
        if (entryBefore != entry_) write(scriptLine(PlayerAction::type(entryBefore)), true);
        write(scriptLine(action), true);
    }
    entry_ = entryAfter;
}

// An answer is written only when it differs from the one before; at the start that is "afterhit
// keep", so a first "keep" leaves no line. It goes into the log as not undoable.
void SessionRecorder::recordAfterHit(const PlayerAction& answer) {
    std::string line = scriptLine(answer);
    if (line == answer_) return;
    answer_ = line;
    write(std::move(line), false);
}

// Returns null, and writes nothing, when there is nothing to take back. Otherwise the copies that
// already played the changed line are dropped before the rebuild, which would start from a wrong
// state with them.
std::unique_ptr<RebuiltPlay> SessionRecorder::undo() {
    const std::optional<std::size_t> changed = log_.undo();
    if (!changed) return nullptr;
    checkpoints_.forgetFrom(*changed);
    return rebuildAfter("undo");
}

std::unique_ptr<RebuiltPlay> SessionRecorder::redo() {
    if (log_.redo() == nullptr) return nullptr;
    return rebuildAfter("redo");
}

// The log must have been changed already, as the play is rebuilt from it. A failed append is kept
// in failure_ and does not stop the rebuild. entry_ is taken from the new play, so that the next
// record() compares with the field as it now stands.
std::unique_ptr<RebuiltPlay> SessionRecorder::rebuildAfter(const char* line) {
    wrote_ = true;
    failure_ = writer_->append(line);
    std::unique_ptr<RebuiltPlay> play = rebuild();
    entry_ = play->logic().window.text(EntryField);
    return play;
}

std::unique_ptr<RebuiltPlay> SessionRecorder::rebuild() {
    return checkpoints_.rebuild(log_.inEffect());
}

std::string SessionRecorder::claimFile() {
    failure_ = writer_->claim();
    return failure_;
}

std::string SessionRecorder::end(Clock::time_point now) {
    if (!wrote_) return {};  // a session without a line has no file
    failure_ = writer_->append(endLine(now));
    return failure_;
}

// Only a session that goes on in its own file can be marked; for any other the reason it is not in
// place is returned.
std::string SessionRecorder::markNotContinued(Clock::time_point now) {
    if (!inPlace_) return notInPlace_;
    // The file keeps the time of its last action: the mark is no play, and a newer session
    // stays the newer one.
    std::error_code ec;
    // Read before the append, which changes it. If it cannot be read it is not put back, and a
    // failure to put it back is not reported.
    const auto lastPlayed = std::filesystem::last_write_time(writer_->file(), ec);
    std::string failure = writer_->append(notContinuedLine(now));
    if (!ec) std::filesystem::last_write_time(writer_->file(), lastPlayed, ec);
    return failure;
}

void SessionRecorder::write(std::string line, bool undoable) {
    // A line break in a typed text would end the line: the script cannot hold it, and the line
    // keeps a blank in its place (the text is rejected by the conversion either way).
    std::replace_if(
        line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    wrote_ = true;
    // Into the log first: a file written anew holds this line too.
    log_.add(line, undoable);
    failure_ = writer_->append(line);
}

std::vector<std::string> SessionRecorder::linesInEffect() const {
    std::vector<std::string> lines;
    lines.reserve(log_.inEffect().size());
    for (const UndoLog::Line& l : log_.inEffect()) lines.push_back(l.text);
    return lines;
}

// Counts the lines the writer still has pending, without comments and empty lines. An "undo" is an
// action of its own and takes no spin off: a spin line followed by "undo" gives 2 actions and 1
// spin.
SessionRecorder::Unsaved SessionRecorder::unsaved() const {
    Unsaved u;
    for (const std::string& line : writer_->pending()) {
        const SessionLine parsed = parseSessionLine(line);
        if (parsed.kind == SessionLine::Kind::Skip) continue;
        ++u.actions;
        const auto kind = parsed.action.kind;
        if (parsed.kind == SessionLine::Kind::Action &&
            (kind == PlayerAction::Kind::Ok || kind == PlayerAction::Kind::Spin))
            ++u.spins;
    }
    return u;
}

// Built from the log and not from the file, so it holds neither undone actions nor "undo" lines.
// The start time in its header is the time of this call.
std::string SessionRecorder::wholeText(bool ended) const {
    std::string text;
    for (const std::string& line : headerLines(Clock::now())) (text += line) += '\n';
    for (const UndoLog::Line& l : log_.inEffect()) (text += l.text) += '\n';
    if (ended) (text += endLine(Clock::now())) += '\n';
    return text;
}

}  // namespace zandolor::session
