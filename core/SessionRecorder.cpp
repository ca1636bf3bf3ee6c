/*
 * Keeps a session in two places at once: as lines in its file, through the writer, and as a log in
 * memory that undo and redo move through. A play is not stepped back but rebuilt from the lines in
 * effect. Loading feeds the file's lines through read into the log without writing them again,
 * then rebuilds the play in the same way. Between calls, entry_ holds the entry field's text as
 * the recorded lines leave it, and answer_ the standing after-hit line; both decide which lines
 * still need writing.
 */
#include "core/SessionRecorder.h"

#include <algorithm>
#include <utility>

namespace zandolor::session {

namespace {

// Compared as text in recordAfterHit, so it has to be spelled exactly as scriptLine spells that
// answer. It is also the answer a fresh PlayerInput starts with.
constexpr std::string_view kDefaultAnswer = "afterhit keep";

}  // namespace

SessionRecorder::SessionRecorder(std::unique_ptr<SessionWriter> writer)
    : writer_(std::move(writer)), answer_(kDefaultAnswer) {}

SessionRecorder::SessionRecorder(const std::filesystem::path& folder, Clock::time_point start,
                                 std::string_view entry)
    : SessionRecorder(std::make_unique<SessionWriter>(folder, start)) {
    entry_ = entry;
}

SessionRecorder::Loaded SessionRecorder::load(const std::filesystem::path& file, LoadError& error) {
    std::string reason;
    const std::optional<SessionText> text = readSessionFile(file, reason);
    if (!text) {
        error = {LoadError::Why::Unreadable, 0, reason};
        return {};
    }
    if (!checkFormat(*text).empty()) {
        error = {LoadError::Why::NewerFormat, 1, {}};
        return {};
    }
    // The writer gets the size up to the last complete line, the same extent that the lines read
    // below cover.
    std::unique_ptr<SessionRecorder> r(
        new SessionRecorder(std::make_unique<SessionWriter>(file, text->completeBytes)));
    for (std::size_t i = 0; i < text->lines.size(); ++i) {
        if (!r->read(text->lines[i])) {
            error = {LoadError::Why::NotAnAction, static_cast<long>(i + 1), {}};
            return {};
        }
    }
    // The file already has lines, so end has to mark it even when nothing more is played.
    r->wrote_ = true;
    Loaded loaded{std::move(r), nullptr, text->cutLine};
    loaded.play = loaded.recorder->rebuild();
    loaded.recorder->entry_ = loaded.play->logic().window.text(El::Edit1);
    return loaded;
}

bool SessionRecorder::read(const std::string& line) {
    const SessionLine parsed = parseSessionLine(line);
    switch (parsed.kind) {
        case SessionLine::Kind::Skip:
            return true;
        case SessionLine::Kind::Invalid:
            return false;
        case SessionLine::Kind::Undo:
            log_.undo();
            return true;
        case SessionLine::Kind::Redo:
            log_.redo();
            return true;
        case SessionLine::Kind::Action:
            log_.add(line, undoable(parsed.action));
            // An action that cannot be undone is taken as the new standing answer, so that
            // recordAfterHit does not write it a second time.
            if (!undoable(parsed.action)) answer_ = line;
            return true;
    }
    return false;
}

void SessionRecorder::record(const PlayerAction& action, std::string_view entryBefore,
                             std::string_view entryAfter) {
    // Typing is recorded only with the action that follows it. With entry_ empty and "17" in the
    // field, "OK" gives the single line "spin 17"; "Reset" would give a "type" line and then
    // "reset". With the text unchanged, "ok" is enough.
    if (action.kind == PlayerAction::Kind::Ok && entryBefore != entry_) {
        write(scriptLine(PlayerAction::spin(entryBefore)), true);
    } else {
        if (entryBefore != entry_) write(scriptLine(PlayerAction::type(entryBefore)), true);
        write(scriptLine(action), true);
    }
    entry_ = entryAfter;
}

void SessionRecorder::recordAfterHit(const PlayerAction& answer) {
    std::string line = scriptLine(answer);
    if (line == answer_) return;
    answer_ = line;
    write(std::move(line), false);
}

std::unique_ptr<RebuiltPlay> SessionRecorder::undo() {
    // With nothing to undo, no line is written, so the file holds only undo lines that read can
    // apply to its log again.
    if (!log_.undo()) return nullptr;
    return rebuildAfter("undo");
}

std::unique_ptr<RebuiltPlay> SessionRecorder::redo() {
    if (log_.redo() == nullptr) return nullptr;
    return rebuildAfter("redo");
}

std::unique_ptr<RebuiltPlay> SessionRecorder::rebuildAfter(const char* line) {
    wrote_ = true;
    failure_ = writer_->append(line);
    std::unique_ptr<RebuiltPlay> play = rebuild();
    // The rebuilt play can hold another entry text than before; without this, the next record
    // would compare with the wrong one.
    entry_ = play->logic().window.text(El::Edit1);
    return play;
}

std::unique_ptr<RebuiltPlay> SessionRecorder::rebuild() const {
    return std::make_unique<RebuiltPlay>(log_.inEffect());
}

std::string SessionRecorder::claimFile() {
    failure_ = writer_->claim();
    return failure_;
}

void SessionRecorder::end(Clock::time_point now) {
    if (!wrote_) return;  // a session without a line has no file
    failure_ = writer_->append(endLine(now));
}

std::string SessionRecorder::decline(const std::filesystem::path& file, Clock::time_point now) {
    std::string reason;
    const std::optional<SessionText> text = readSessionFile(file, reason);
    if (!text) return reason;
    // The file keeps the time of its last action: the mark is no play, and a newer session
    // stays the newer one.
    std::error_code ec;
    const auto lastPlayed = std::filesystem::last_write_time(file, ec);
    std::string failure = SessionWriter(file, text->completeBytes).append(notContinuedLine(now));
    // Skipped when the time could not be read, since lastPlayed then holds no real time.
    // unfinishedSession sorts by this time.
    if (!ec) std::filesystem::last_write_time(file, lastPlayed, ec);
    return failure;
}

void SessionRecorder::write(std::string line, bool undoable) {
    // A line break in a typed text would end the line: the script cannot hold it, and the line
    // keeps a blank in its place (the text is rejected by the conversion either way).
    std::replace_if(
        line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    wrote_ = true;
    failure_ = writer_->append(line);
    // Added after the append because the move empties the line. The log takes it even when the
    // append failed, so undo still covers the whole play, and failure_ keeps the reason until the
    // next write.
    log_.add(std::move(line), undoable);
}

}  // namespace zandolor::session
