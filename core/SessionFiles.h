#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// The complete lines of a session file. A last line without line end was cut off by a crash
// while it was written: it is not among `lines`.
struct SessionText {
    std::vector<std::string> lines;  // without line end and trailing carriage return
    bool cutLine = false;
    std::uintmax_t completeBytes = 0;  // size of the file up to the end of the last complete line
};

// Reads a session file; on failure returns nullopt and puts the reason into `error`.
std::optional<SessionText> readSessionFile(const std::filesystem::path& file, std::string& error);

// Empty when the header does not name a newer format; else what is wrong, naming line 1. A
// script without the header counts as a session of the current format.
std::string checkFormat(const SessionText& text);

// Whether the session ended through the program's quit paths, or was declined after a crash.
bool endedNormally(const SessionText& text);
// Whether `line` is a line of the script (not empty, not a comment).
bool isScriptLine(std::string_view line);

// Whether a running program records into the file (it holds the file's lock).
bool inUse(const std::filesystem::path& file);

// The session to offer after a crash: the most recently written session file in `folder` that
// no running program records into, when it did not end normally.
std::optional<std::filesystem::path> unfinishedSession(const std::filesystem::path& folder);

}  // namespace zandolor::session
