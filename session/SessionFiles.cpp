/*
 * Makes the names and comment lines of session files from times, reads such files back into lines,
 * and decides whether a session can go on in its own file. Opening keeps a fixed order: open for
 * reading, open and lock the same file for writing, read it, and give the lock back when the
 * header is missing. The lock is a flock lock that OpenedSession carries on to its user and that
 * inUse() tests for.
 */
#include "session/SessionFiles.h"

#include "base/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>

#include "core/PlayerAction.h"
#include "core/Version.h"
#include "session/ScriptReader.h"

namespace zandolor::session {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kMagic = "# Zandolor session file, format ";
constexpr std::string_view kEnded = "# Ended ";
constexpr std::string_view kNotContinued = "# Not continued ";

std::string formatLocal(Clock::time_point t, const char* format) {
    const std::time_t seconds = Clock::to_time_t(t);
    std::tm local{};
    localtime_r(&seconds, &local);
    char buffer[64];
    const std::size_t n = std::strftime(buffer, sizeof buffer, format, &local);
    return std::string(buffer, n);
}

// Both marks close a session, and only their beginnings are compared, since a time follows.
bool isEndMark(std::string_view line) {
    return line.starts_with(kEnded) || line.starts_with(kNotContinued);
}

}  // namespace

fs::path sessionsFolder(const char* xdgDataHome, const char* home) {
    const fs::path data = base::dataFolder(xdgDataHome, home);
    return data.empty() ? data : data / "sessions";
}

fs::path sessionsFolder() {
    return sessionsFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

std::string timeText(Clock::time_point t) {
    return formatLocal(t, "%Y-%m-%d %H:%M:%S %z");
}

std::string fileStem(Clock::time_point t, int serial) {
    std::string stem = formatLocal(t, "%Y-%m-%d_%H-%M-%S");
    if (serial > 1) stem += "-" + std::to_string(serial);
    return stem;
}

std::vector<std::string> headerLines(Clock::time_point start) {
    return {std::string(kMagic) + std::to_string(FileFormat),
            "# A script of zandolor-replay: `zandolor-replay FILE` plays the session again.",
            "# Program version " + std::string(kVersion), "# Started " + timeText(start)};
}

std::string endLine(Clock::time_point t) {
    return std::string(kEnded) + timeText(t);
}

std::string notContinuedLine(Clock::time_point t) {
    return std::string(kNotContinued) + timeText(t);
}

namespace {

// A view of bytes in memory as a stream, without a copy.
class MemoryBuffer : public std::streambuf {
  public:
    explicit MemoryBuffer(std::string& bytes) {
        setg(bytes.data(), bytes.data(), bytes.data() + bytes.size());
    }
};

}  // namespace

bool isSessionHeader(std::string_view line) {
    return line.starts_with(kMagic);
}

std::optional<SessionText> readSessionText(int fd, std::string& error) {
    std::optional<std::string> bytes = base::readWhole(fd, base::MaxFileBytes, error);
    if (!bytes) return std::nullopt;
    // `buffer` and `in` only refer to `bytes`, which must stay alive and unchanged until the last
    // line is read.
    MemoryBuffer buffer(*bytes);
    std::istream in(&buffer);
    ScriptReader reader(in);
    SessionText text;
    std::string line;
    for (ScriptReader::Next n; (n = reader.next(line)) != ScriptReader::Next::End;) {
        if (n == ScriptReader::Next::TooLong) {
            error = "Zeile " + std::to_string(reader.lineNumber()) + " ist zu lang (mehr als " +
                    std::to_string(base::MaxLineBytes / 1024) + " KiB)";
            return std::nullopt;
        }
        text.lines.push_back(line);
    }
    // Taken after the loop, because only the end of the input shows whether the last line was cut
    // off.
    text.header = reader.sessionFile();
    text.cutLine = reader.cutLine();
    text.completeBytes = reader.completeBytes();
    return text;
}

std::optional<SessionText> readSessionFile(const fs::path& file, std::string& error) {
    const base::UniqueFd fd = base::openRegularFile(file, false, error);
    if (!fd.valid()) return std::nullopt;
    return readSessionText(fd.get(), error);
}

std::string checkFormat(const SessionText& text) {
    if (text.lines.empty() || !text.lines.front().starts_with(kMagic)) return {};
    const std::string number = text.lines.front().substr(kMagic.size());
    // At most 8 digits, so std::stoi below cannot overflow an int. "1" passes, "2" belongs to a
    // newer program, and "1a" or nothing at all is not readable.
    const bool digits =
        !number.empty() && number.size() < 9 &&
        std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits) return "line 1: the session file's format is not readable";
    if (std::stoi(number) > FileFormat)
        return "line 1: a session file of a newer program (format " + number + ")";
    return {};
}

// The last line that is not empty decides: an action after an end mark makes the session count as
// not ended, and so does a text without any such line.
bool endedNormally(const SessionText& text) {
    for (auto it = text.lines.rbegin(); it != text.lines.rend(); ++it)
        if (!it->empty()) return isEndMark(*it);
    return false;
}

bool isScriptLine(std::string_view line) {
    return !line.empty() && line.front() != '#';
}

// A file that cannot be opened counts as not in use. A flock lock belongs to the open file, not to
// the process, so a lock this program itself holds through another descriptor also counts as in
// use.
bool inUse(const fs::path& file) {
    std::string ignored;
    const base::UniqueFd fd = base::openRegularFile(file, false, ignored);
    if (!fd.valid()) return false;
    // The lock taken for the test goes with the descriptor.
    return ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

namespace {

// Compares the folders by file id, so two spellings of one path match. The parent path of a bare
// file name is empty and stands for the current folder. A folder without an id matches nothing.
bool sameFolder(const fs::path& a, const fs::path& b) {
    const auto idA = base::fileIdAt(a.empty() ? fs::path(".") : a);
    return idA && idA == base::fileIdAt(b);
}

// Holds the file for writing when the session can go on in it; else says why not.
void holdInPlace(OpenedSession& s, int readFd, const fs::path& folder) {
    // Checked first, so that a file outside the folder is neither opened for writing nor locked.
    if (!sameFolder(s.file.parent_path(), folder) || s.file.extension() != FileExtension) {
        s.notInPlace = "die Datei liegt nicht im Ordner der Sitzungen";
        return;
    }
    std::string why;
    base::UniqueFd fd = base::openRegularFile(s.file, true, why);
    if (!fd.valid()) {
        s.notInPlace = "die Datei kann nicht beschrieben werden: " + why;
    } else if (base::fileIdOf(fd.get()) != base::fileIdOf(readFd)) {
        // The path was opened a second time, so it can name another file by now; a lock on that
        // one would not protect the text read through readFd.
        s.notInPlace = "die Datei wurde während des Öffnens ersetzt";
    } else if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
        // LOCK_NB makes the call fail at once with EWOULDBLOCK instead of waiting for the other
        // holder; any other failure is named by its own reason. Either way fd is closed on return
        // and s.held stays invalid.
        s.heldByOther = errno == EWOULDBLOCK;
        s.notInPlace = s.heldByOther ? "ein anderes laufendes Zandolor zeichnet in ihr auf"
                                     : base::reasonText(errno);
    } else {
        s.held = std::move(fd);
    }
}

}  // namespace

// Failing to hold the file is no error: the session comes back with the reason in notInPlace. Only
// a file that cannot be read gives nullopt.
std::optional<OpenedSession> openSession(const fs::path& file, const fs::path& folder,
                                         std::string& error) {
    const base::UniqueFd readFd = base::openRegularFile(file, false, error);
    if (!readFd.valid()) return std::nullopt;
    OpenedSession s;
    s.file = file;
    holdInPlace(s, readFd.get(), folder);
    // Read after the lock is taken: no other program changes the file from here on.
    std::optional<SessionText> text = readSessionText(readFd.get(), error);
    if (!text) return std::nullopt;
    s.text = std::move(*text);
    // A script without the header can lie in the sessions folder under the right extension and be
    // locked by now. The lock is released, as nothing will be recorded into that file.
    if (!s.text.header && s.held.valid()) {
        s.held.reset();
        s.notInPlace = "die Datei ist keine Sitzungsdatei dieses Programms";
    }
    return s;
}

}  // namespace zandolor::session
