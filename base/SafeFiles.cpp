/*
 * Works on POSIX descriptors held by UniqueFd, so that early returns close them too, and hands
 * failures back as German text. A descriptor from openRegularFile can be passed to readWhole, and
 * stillAt tells later whether the path still leads to the same file. replaceFile has its own
 * chain: create a locked temporary file, write and sync it, rename it over the target, then sync
 * the folder.
 */
#include "base/SafeFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "base/TemporaryFiles.h"

namespace zandolor::base {

namespace fs = std::filesystem;

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
    // release() empties the source first, so its destructor closes nothing and the descriptor
    // keeps one owner.
    if (this != &other) reset(other.release());
    return *this;
}

// The caller takes over the duty to close the returned descriptor.
int UniqueFd::release() {
    return std::exchange(fd_, -1);
}

void UniqueFd::reset(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
}

std::optional<FileId> fileIdAt(const fs::path& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return std::nullopt;
    return FileId{st.st_dev, st.st_ino};
}

std::optional<FileId> fileIdOf(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return std::nullopt;
    return FileId{st.st_dev, st.st_ino};
}

bool stillAt(int fd, const fs::path& path) {
    struct stat st {};
    // A link count of zero means the file was removed while open. If the path is gone, fileIdAt
    // gives nullopt, which equals no FileId.
    if (::fstat(fd, &st) != 0 || st.st_nlink == 0) return false;
    return fileIdAt(path) == FileId{st.st_dev, st.st_ino};
}

UniqueFd openRegularFile(const fs::path& path, bool writable, std::string& error) {
    // O_NONBLOCK keeps open() from waiting for a pipe's other end. O_NOFOLLOW concerns only the
    // last part of the path; links among the folders above it are still followed.
    const int flags = (writable ? O_RDWR : O_RDONLY) | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    UniqueFd fd(::open(path.c_str(), flags));
    if (!fd.valid()) {
        error = reasonText(errno);
        return fd;
    }
    struct stat st {};
    // Asks the descriptor, not the path, so the type checked belongs to the very file that was
    // opened.
    if (::fstat(fd.get(), &st) != 0) {
        error = reasonText(errno);
        return UniqueFd();
    }
    if (!S_ISREG(st.st_mode)) {
        error = S_ISDIR(st.st_mode) ? "ist ein Ordner" : "ist keine gewöhnliche Datei";
        return UniqueFd();
    }
    // Reads and writes of a regular file do not block; the descriptor behaves as usual.
    ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
    return fd;
}

std::optional<std::string> readWhole(int fd, std::uintmax_t limit, std::string& error) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        error = reasonText(errno);
        return std::nullopt;
    }
    if (static_cast<std::uintmax_t>(st.st_size) > limit) {
        error = "Datei zu groß (mehr als " + std::to_string(limit >> 20) + " MiB)";
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
    std::size_t done = 0;
    for (;;) {
        // The size from fstat is only a first guess; the end is known when pread returns 0. A
        // 100-byte file fills the buffer, which grows to 65,636 bytes, the next read gives 0, and
        // the final resize cuts it back to 100.
        if (done == bytes.size()) {
            if (bytes.size() >= limit) break;  // grown while read: the rest is not taken
            bytes.resize(std::min<std::uintmax_t>(limit, bytes.size() + 65536));
        }
        // pread takes its own offset, so reading begins at byte 0 wherever the descriptor stands
        // and leaves that position unchanged.
        const ssize_t n =
            ::pread(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = reasonText(errno);
            return std::nullopt;
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    bytes.resize(done);
    return bytes;
}

void syncFolder(const fs::path& folder) {
    UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Best effort: neither a failed open nor a failed sync is reported.
    if (fd.valid()) ::fsync(fd.get());
}

namespace {

// Writes every byte and syncs; 0 on success, else the error.
int writeAndSync(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A write that takes no bytes is treated as a full disk; otherwise the loop would repeat
        // without progress.
        if (n <= 0) return n < 0 ? errno : ENOSPC;
        done += static_cast<std::size_t>(n);
    }
    // Some write errors surface only at the sync, so its result counts as well.
    return ::fsync(fd) == 0 ? 0 : errno;
}

}  // namespace

std::string replaceFile(const fs::path& target, std::string_view bytes) {
    struct stat st {};
    // When lstat fails, as for a target that does not exist yet, the work goes on and creates the
    // file.
    if (::lstat(target.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        return S_ISLNK(st.st_mode) ? "ist eine symbolische Verknüpfung"
                                   : "ist keine gewöhnliche Datei";
    fs::path temporary;
    int error = 0;
    UniqueFd fd = createTemporaryFor(target, 0644, temporary, error);
    if (!fd.valid()) return reasonText(error);
    error = writeAndSync(fd.get(), bytes);
    // Renamed while still locked, so that no other writer takes it for one left behind.
    if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
    // The target still has its old content on this path. The reason is already saved in error, so
    // the errno of unlink or close cannot change it.
    if (error != 0) ::unlink(temporary.c_str());
    fd.reset();
    if (error != 0) return reasonText(error);
    // A bare file name has an empty parent path, which stands for the current folder.
    syncFolder(target.has_parent_path() ? target.parent_path() : fs::path("."));
    return {};
}

}  // namespace zandolor::base
