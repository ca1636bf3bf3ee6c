/*
 * Names session files, reads them back and finds the one to offer after a crash. The file itself
 * carries a session's status: header lines open it, script lines follow, and an end mark as its
 * last non-empty line says that nothing is left to continue. unfinishedSession ties the parts
 * together by sorting the folder by write time, passing over files that inUse finds locked and
 * testing the last line of the first one left. readSessionFile serves the loading of a whole
 * session and keeps a half-written last line out of the result.
 */
#include "core/SessionFiles.h"

#include <fcntl.h>
#include <sys/file.h>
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

namespace zandolor::session {

namespace {

namespace fs = std::filesystem;

// These prefixes are both written and searched for. With another wording, files already on disk
// would lose their meaning: an old header would pass as a script without one, and an old end mark
// as an ordinary comment.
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

// The last line of the file that is not empty, read from its tail.
std::string lastLine(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    // Reading only the last 4096 bytes keeps the cost the same however long the session is; a
    // shorter file is read from its start.
    const std::streamoff from = std::max<std::streamoff>(0, size - 4096);
    in.seekg(from);
    std::string tail((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    while (!tail.empty() && (tail.back() == '\n' || tail.back() == '\r')) tail.pop_back();
    const std::size_t start = tail.rfind('\n');
    return start == std::string::npos ? tail : tail.substr(start + 1);
}

bool isEndMark(std::string_view line) {
    return line.starts_with(kEnded) || line.starts_with(kNotContinued);
}

}  // namespace

fs::path sessionsFolder(const char* xdgDataHome, const char* home) {
    // The test of the first character also turns away an empty variable, whose first character is
    // the terminating null.
    if (xdgDataHome != nullptr && xdgDataHome[0] == '/')
        return fs::path(xdgDataHome) / "zandolor" / "sessions";
    if (home != nullptr && home[0] == '/')
        return fs::path(home) / ".local" / "share" / "zandolor" / "sessions";
    return {};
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

std::optional<SessionText> readSessionFile(const fs::path& file, std::string& error) {
    std::error_code ec;
    // Opening a folder for reading can succeed on Linux and fail only at the first read, so it is
    // told apart beforehand.
    if (fs::is_directory(file, ec)) {
        error = "is a folder";
        return std::nullopt;
    }
    // Cleared so that an older error is not reported as the reason why this file does not open.
    errno = 0;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = errno != 0 ? std::strerror(errno) : "cannot be opened";
        return std::nullopt;
    }
    std::ostringstream whole;
    whole << in.rdbuf();
    if (in.bad()) {
        error = "cannot be read to its end";
        return std::nullopt;
    }
    const std::string bytes = whole.str();
    SessionText text;
    std::size_t begin = 0;
    // Only text closed by a line feed becomes a line. From "ok\nspi" the loop takes "ok" and
    // leaves begin at 3, so completeBytes is 3 and cutLine is true.
    for (std::size_t end; (end = bytes.find('\n', begin)) != std::string::npos; begin = end + 1)
        text.lines.emplace_back(
            withoutCarriageReturn(std::string_view(bytes).substr(begin, end - begin)));
    text.completeBytes = begin;
    text.cutLine = begin < bytes.size();
    return text;
}

std::string checkFormat(const SessionText& text) {
    if (text.lines.empty() || !text.lines.front().starts_with(kMagic)) return {};
    const std::string number = text.lines.front().substr(kMagic.size());
    // At most eight digits are let through, so std::stoi below can neither throw nor overflow an
    // int.
    const bool digits =
        !number.empty() && number.size() < 9 &&
        std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits) return "line 1: the session file's format is not readable";
    if (std::stoi(number) > FileFormat)
        return "line 1: a session file of a newer program (format " + number + ")";
    return {};
}

bool endedNormally(const SessionText& text) {
    // Empty lines after the mark are passed over, as lastLine does, so both ways of looking for
    // the mark agree.
    for (auto it = text.lines.rbegin(); it != text.lines.rend(); ++it)
        if (!it->empty()) return isEndMark(*it);
    return false;
}

bool isScriptLine(std::string_view line) {
    return !line.empty() && line.front() != '#';
}

bool inUse(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // The lock is tried without waiting. Only EWOULDBLOCK means that another holder has it; a
    // different failure, like a file that cannot be opened, counts as not in use.
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);  // also releases the lock taken for the test
    return locked;
}

std::optional<fs::path> unfinishedSession(const fs::path& folder) {
    std::error_code ec;
    std::vector<std::pair<fs::file_time_type, fs::path>> files;
    // A folder that does not exist sets ec, the loop is not entered and no session is offered.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() != FileExtension || !it->is_regular_file(ec)) continue;
        files.emplace_back(it->last_write_time(ec), it->path());
    }
    std::sort(files.begin(), files.end(), std::greater<>());
    for (const auto& [time, file] : files) {
        if (inUse(file)) continue;  // the session of another running program
        // The newest file not in use decides alone: once it carries an end mark, older sessions
        // without one are not offered.
        if (isEndMark(lastLine(file))) return std::nullopt;
        return file;
    }
    return std::nullopt;
}

}  // namespace zandolor::session
