#pragma once

// The session of the desktop program as it is played (SessionRecorder): its lines in effect,
// undo and redo, its file, and loading a session file (LoadError says why one failed).

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/PlayerAction.h"
#include "session/PlayCheckpoints.h"
#include "session/SessionFiles.h"
#include "session/SessionPlay.h"
#include "session/SessionWriter.h"
#include "session/UndoLog.h"

namespace zandolor::session {

// Why a file could not be loaded as a session.
struct LoadError {
    enum class Why { Unreadable, NewerFormat, NotAnAction } why = Why::Unreadable;
    long line = 0;       // the line at fault, from 1; 0 for the whole file
    std::string detail;  // the reason for an unreadable file, in German
};

// The session of the desktop program as it is played: its lines in effect, with undo and redo,
// and its file. The window tells it every action the player has done; it writes the lines that
// replay the session into the file at once (see SessionWriter), the entry field's text only
// when another action needs it, an after-hit answer only when it changes the one in force.
class SessionRecorder {
  public:
    // A new session started at `start`, recorded into a new file in `folder`; `entry` is the
    // entry field's text after the start sequence.
    SessionRecorder(const std::filesystem::path& folder, Clock::time_point start,
                    std::string_view entry);

    // A session loaded from a file to go on with it: every line is read (a cut last line of a
    // session file is dropped) and the lines in effect are played into a fresh play. The
    // recording goes on in the same file when it was opened in place (see openSession), else
    // in a new file in `folder` that starts with the lines in effect. Nothing is written before
    // `claimFile`. No recorder when the file is not a session; `error` then says why.
    struct Loaded {
        std::unique_ptr<SessionRecorder> recorder;
        std::unique_ptr<RebuiltPlay> play;
        bool cutLine = false;
        bool inPlace = false;
        std::string notInPlace;  // why it goes on in a new file
    };
    static Loaded load(OpenedSession opened, const std::filesystem::path& folder, LoadError& error);
    // Opens and loads `file`.
    static Loaded load(const std::filesystem::path& file, const std::filesystem::path& folder,
                       LoadError& error);

    // The player has done `action` (no after-hit answer, no type: the entry field's text is
    // recorded with the next action that needs it). `entryBefore` is the entry field's text
    // when the action began, `entryAfter` when it ended.
    void record(const PlayerAction& action, std::string_view entryBefore,
                std::string_view entryAfter);
    // The player answered the after-hit dialog during the action that is about to be recorded.
    void recordAfterHit(const PlayerAction& answer);
    // Takes back the latest action, or puts back the latest one taken back, and returns the
    // play to show: a fresh play of the lines then in effect; nullptr when there was nothing.
    std::unique_ptr<RebuiltPlay> undo();
    std::unique_ptr<RebuiltPlay> redo();
    // A fresh play that has played the lines in effect.
    std::unique_ptr<RebuiltPlay> rebuild();
    // Goes on with a loaded session: its file is taken at once (a cut last line removed, or the
    // new file written), so that it replays to what the window shows. Empty, or why it failed.
    std::string claimFile();
    // The session ends through the program's quit paths: the end line and every line still
    // pending are written. Empty, or why not.
    std::string end(Clock::time_point now);
    // Marks the loaded session's file as not to be continued, so that it is not offered again
    // (only a file loaded in place; else the reason why not); its time of change stays the
    // time it was last played.
    std::string markNotContinued(Clock::time_point now);

    bool canUndo() const { return log_.canUndo(); }
    bool canRedo() const { return log_.canRedo(); }
    const UndoLog& log() const { return log_; }
    const std::filesystem::path& file() const { return writer_->file(); }
    // The open session file (-1 while there is none), to tell it from another file.
    int descriptor() const { return writer_->descriptor(); }
    std::uintmax_t bytesOnDisk() const { return writer_->bytesOnDisk(); }
    // Why the latest line could not be written (it is tried again with the next one); empty
    // when every line is on the disk.
    const std::string& failure() const { return failure_; }
    // The actions and the spins among them that are not on the disk.
    struct Unsaved {
        std::size_t actions = 0;
        std::size_t spins = 0;
    };
    Unsaved unsaved() const;
    // The whole session as a file's text: header and the lines in effect, ended when `ended`.
    std::string wholeText(bool ended) const;

  private:
    explicit SessionRecorder(std::unique_ptr<SessionWriter> writer);
    void write(std::string line, bool undoable);
    bool read(const std::string& line);
    std::unique_ptr<RebuiltPlay> rebuildAfter(const char* line);
    std::vector<std::string> linesInEffect() const;

    std::unique_ptr<SessionWriter> writer_;
    UndoLog log_;
    PlayCheckpoints checkpoints_;
    std::string entry_;   // the entry field's text that the lines written so far leave
    std::string answer_;  // the after-hit line in force ("afterhit keep" before any)
    std::string failure_;
    bool wrote_ = false;  // whether the session has a file
    bool inPlace_ = false;
    std::string notInPlace_;
};

}  // namespace zandolor::session
