#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/SafeFiles.h"

namespace zandolor::session {

using Clock = std::chrono::system_clock;

// The format of the session files this program writes and reads; a file of a higher format
// comes from a newer program.
inline constexpr int FileFormat = 1;
// The ending of a session file's name.
inline constexpr std::string_view FileExtension = ".session";

// The folder of the session files: $XDG_DATA_HOME/zandolor/sessions when XDG_DATA_HOME is an
// absolute path, else $HOME/.local/share/zandolor/sessions; empty when neither is usable.
std::filesystem::path sessionsFolder(const char* xdgDataHome, const char* home);
// The same from the environment of the process.
std::filesystem::path sessionsFolder();

// Local time as "2026-12-15 19:52:03 +0100".
std::string timeText(Clock::time_point t);
// The name of a session file started at `t` without its ending: "2026-12-15_19-52-03"; a
// second session of the same second appends "-2", and so on (`serial` from 1 on).
std::string fileStem(Clock::time_point t, int serial);

// The comment lines that open a session file (each without line end): what it is, its format,
// the program's version and when the session started.
std::vector<std::string> headerLines(Clock::time_point start);
// The last line of a session that ended through the program's own quit paths.
std::string endLine(Clock::time_point t);
// The last line of a session that the player chose not to continue after a crash.
std::string notContinuedLine(Clock::time_point t);

// Whether `line` is the first line of a session file written by this program.
bool isSessionHeader(std::string_view line);

// The lines of a script or session file as ScriptReader reads them.
struct SessionText {
    std::vector<std::string> lines;    // without line end and trailing carriage return
    bool header = false;               // a session file of this program
    bool cutLine = false;              // a cut last line of a session file was dropped
    std::uintmax_t completeBytes = 0;  // size of the file up to the end of the last complete line
};

// Reads a script or session file (a regular file, not through a symbolic link); on failure
// returns nullopt and puts the reason, in German, into `error`.
std::optional<SessionText> readSessionFile(const std::filesystem::path& file, std::string& error);
// The same from an open file, read from its start.
std::optional<SessionText> readSessionText(int fd, std::string& error);

// Empty when the header does not name a newer format; else what is wrong, naming line 1. A
// script without the header counts as a session of the current format.
std::string checkFormat(const SessionText& text);

// Whether the session ended through the program's quit paths, or was declined after a crash.
bool endedNormally(const SessionText& text);
// Whether `line` is a line of the script (not empty, not a comment).
bool isScriptLine(std::string_view line);

// Whether a running program records into the file (it holds the file's lock).
bool inUse(const std::filesystem::path& file);

// A file opened to go on with the session it holds. The session goes on in this file ("in
// place") only when it is a session file of this program in the sessions folder that can be
// written and that no other running program holds; the file is then held (open and locked)
// from here on. Any other file is only read, and its session goes on in a new file.
struct OpenedSession {
    std::filesystem::path file;
    SessionText text;
    base::UniqueFd held;     // open for writing, locked; invalid when not in place
    std::string notInPlace;  // why not in place, in German
    bool heldByOther = false;
};

// Opens `file` to go on with it; nullopt and the reason when it cannot be read. Nothing is
// written.
std::optional<OpenedSession> openSession(const std::filesystem::path& file,
                                         const std::filesystem::path& folder, std::string& error);

}  // namespace zandolor::session
