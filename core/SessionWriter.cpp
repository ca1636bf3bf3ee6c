#include "core/SessionWriter.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace zandolor::session {

namespace {

namespace fs = std::filesystem;

std::string reason(int error) {
    return std::strerror(error);
}

// Makes the new name of a file in `folder` durable.
void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Takes the file's lock; empty when taken.
std::string lock(int fd) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return {};
    if (errno == EWOULDBLOCK) return "another running Zandolor records into this session";
    return reason(errno);
}

}  // namespace

SessionWriter::SessionWriter(fs::path folder, Clock::time_point start)
    : folder_(std::move(folder)), start_(start), pending_(headerLines(start)) {}

SessionWriter::SessionWriter(fs::path file, std::uintmax_t completeBytes)
    : file_(std::move(file)), size_(completeBytes), truncate_(true) {}

SessionWriter::~SessionWriter() {
    if (fd_ >= 0) ::close(fd_);
}

std::string SessionWriter::append(std::string_view line) {
    pending_.emplace_back(line);
    if (fd_ < 0) {
        if (std::string why = open(); !why.empty()) return why;
    }
    return writePending();
}

std::string SessionWriter::claim() {
    if (file_.empty()) return {};  // a new session's file is made with its first line
    if (fd_ < 0) {
        if (std::string why = reopen(); !why.empty()) return why;
    }
    if (!truncate_) return {};
    if (::ftruncate(fd_, static_cast<off_t>(size_)) != 0 || ::fdatasync(fd_) != 0)
        return file_.string() + ": " + reason(errno);
    truncate_ = false;
    return {};
}

std::string SessionWriter::open() {
    return file_.empty() ? create() : reopen();
}

std::string SessionWriter::create() {
    if (folder_.empty())
        return "no folder for the session files (neither XDG_DATA_HOME nor HOME is set)";
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) return folder_.string() + ": " + ec.message();
    for (int serial = 1; serial < 1000; ++serial) {
        const fs::path candidate =
            folder_ / (fileStem(start_, serial) + std::string(FileExtension));
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return folder_.string() + ": " + reason(errno);
        fd_ = fd;
        file_ = candidate;
        ::flock(fd_, LOCK_EX | LOCK_NB);  // a new file: no one else holds it
        syncFolder(folder_);
        return {};
    }
    return folder_.string() + ": too many sessions started in the same second";
}

std::string SessionWriter::reopen() {
    const int fd = ::open(file_.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return file_.string() + ": " + reason(errno);
    if (std::string why = lock(fd); !why.empty()) {
        ::close(fd);
        return file_.string() + ": " + why;
    }
    fd_ = fd;
    return {};
}

// Takes back the part of the lines written before a failure, so that a crash now leaves no
// cut line; a failure of that is left to the next write, which truncates first.
std::string SessionWriter::failed(int error) {
    if (::ftruncate(fd_, static_cast<off_t>(size_)) == 0) ::fdatasync(fd_);
    return file_.string() + ": " + reason(error);
}

std::string SessionWriter::writePending() {
    std::string bytes;
    for (const std::string& line : pending_) (bytes += line) += '\n';
    // Drops whatever lies beyond the complete lines: a cut line, or the part of a failed write.
    if (truncate_ && ::ftruncate(fd_, static_cast<off_t>(size_)) != 0)
        return file_.string() + ": " + reason(errno);
    truncate_ = true;  // until this write has succeeded
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd_, bytes.data() + done, bytes.size() - done,
                                   static_cast<off_t>(size_ + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return failed(n < 0 ? errno : ENOSPC);
        done += static_cast<std::size_t>(n);
    }
    if (::fdatasync(fd_) != 0) return failed(errno);
    size_ += bytes.size();
    pending_.clear();
    truncate_ = false;
    return {};
}

}  // namespace zandolor::session
