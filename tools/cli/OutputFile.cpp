/*
 * Writes a result file so that the target is either replaced whole or left as it was. The
 * constructor finds most obstacles before the work starts and opens a temporary file beside the
 * target; commit() fills it and renames it over the target. A device or pipe has no temporary file
 * and is written directly.
 */
#include "tools/cli/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "tools/cli/CommandError.h"

namespace zandolor::cli {

namespace {

namespace fs = std::filesystem;

// The mode a new file gets from open(2): rw for everyone, less the umask.
mode_t newFileMode() {
    // umask(2) can only be read by setting it, so it is put back at once. A mask of 022 gives
    // 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

OutputFile::OutputFile(std::string option, std::string path, const std::vector<std::string>& inputs)
    : option_(std::move(option)), path_(std::move(path)) {
    if (path_.empty()) throw CommandError("„" + option_ + "“ braucht einen Dateinamen, nicht „“");
    std::error_code ec;
    // Follows symbolic links, so the rename replaces the file a link points to and not the link.
    // The file itself need not exist yet.
    target_ = fs::weakly_canonical(fs::path(path_), ec).string();
    if (ec) target_ = path_;
    struct stat st {};
    const bool exists = ::stat(target_.c_str(), &st) == 0;
    if (exists) {
        for (const std::string& input : inputs) {
            struct stat in {};
            // Device and inode identify the file even when it is named by another path or a hard
            // link.
            if (::stat(input.c_str(), &in) == 0 && in.st_dev == st.st_dev && in.st_ino == st.st_ino)
                throw CommandError("„" + path_ + "“ („" + option_ + "“) ist die Eingabedatei „" +
                                   input + "“ und würde überschrieben");
        }
        if (S_ISDIR(st.st_mode)) fail("es ist ein Ordner");
        if (!S_ISREG(st.st_mode)) {
            if (::access(target_.c_str(), W_OK) != 0) fail(reasonOf(errno));
            return;  // a device or a pipe: written directly by commit()
        }
    }
    const fs::path target(target_);
    // The temporary file must be in the target's folder because rename(2) does not work across
    // file systems.
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    fd_ = ::mkstemp(pattern.data());
    if (fd_ < 0) fail(reasonOf(errno));
    temp_ = pattern;
    ::fchmod(fd_, exists ? (st.st_mode & 07777) : newFileMode());
}

// After a successful commit there is nothing left to do here; otherwise the temporary file goes
// and the target stays untouched.
OutputFile::~OutputFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!temp_.empty()) ::unlink(temp_.c_str());
}

void OutputFile::fail(const std::string& reason) const {
    throw CommandError(
        "„" + path_ + "“ („" + option_ + "“) kann nicht geschrieben werden: " + reason, 1);
}

void OutputFile::writeAll(int fd, std::string_view content) const {
    while (!content.empty()) {
        const ssize_t n = ::write(fd, content.data(), content.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fail(reasonOf(errno));
        // Without this a write that takes nothing would loop forever.
        if (n == 0) fail("es konnte nichts geschrieben werden");
        content.remove_prefix(static_cast<std::size_t>(n));
    }
}

void OutputFile::commitDevice(std::string_view content) {
    const int fd = ::open(target_.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) fail(reasonOf(errno));
    try {
        writeAll(fd, content);
    } catch (...) {
        ::close(fd);
        throw;
    }
    if (::close(fd) != 0) fail(reasonOf(errno));
}

void OutputFile::commit(std::string_view content) {
    if (temp_.empty()) return commitDevice(content);
    writeAll(fd_, content);
    // The bytes must be on disk before the rename, or a crash could leave the new name on an
    // incomplete file.
    if (::fsync(fd_) != 0) fail(reasonOf(errno));
    const int fd = fd_;
    // Given up before close(), so that the destructor does not close the descriptor a second time
    // when close() fails.
    fd_ = -1;
    if (::close(fd) != 0) fail(reasonOf(errno));
    if (::rename(temp_.c_str(), target_.c_str()) != 0) fail(reasonOf(errno));
    // The name no longer exists after the rename; clearing it keeps the destructor from unlinking
    // it.
    temp_.clear();
}

}  // namespace zandolor::cli
