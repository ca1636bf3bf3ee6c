#include "tools/replay/cli/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <system_error>
#include <utility>

#include "base/Failure.h"
#include "base/TemporaryFiles.h"

namespace zandolor::cli {

using base::Failure;
using base::reasonOf;

namespace {

bool isSymbolicLink(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// The descriptor of the process a path of the system's names (/dev/stdout, /dev/fd/3,
// /proc/self/fd/1); -1 for any other path.
int descriptorNamed(const std::string& path) {
    std::error_code ec;
    const std::string full = std::filesystem::absolute(path, ec).lexically_normal().string();
    if (ec) return -1;
    if (full == "/dev/stdout") return 1;
    if (full == "/dev/stderr") return 2;
    for (const std::string_view folder : {"/dev/fd/", "/proc/self/fd/"}) {
        if (!full.starts_with(folder)) continue;
        const std::string_view number = std::string_view(full).substr(folder.size());
        int fd = -1;
        const auto [end, error] = std::from_chars(number.begin(), number.end(), fd);
        if (error == std::errc() && end == number.end() && fd >= 0) return fd;
    }
    return -1;
}

}  // namespace

OutputFile::OutputFile(std::string option, std::string path, const std::vector<std::string>& inputs)
    : option_(std::move(option)), path_(std::move(path)) {
    if (path_.empty()) throw Failure("„" + option_ + "“ braucht einen Dateinamen, nicht „“");
    struct stat st {};
    const bool exists = ::stat(path_.c_str(), &st) == 0;
    if (exists) {
        for (const std::string& input : inputs) {
            struct stat in {};
            if (::stat(input.c_str(), &in) == 0 && in.st_dev == st.st_dev && in.st_ino == st.st_ino)
                throw Failure("„" + path_ + "“ („" + option_ + "“) ist die Eingabedatei „" + input +
                              "“ und würde überschrieben");
        }
        if (S_ISDIR(st.st_mode)) fail("es ist ein Ordner");
        descriptor_ = descriptorNamed(path_);
        if (!S_ISREG(st.st_mode) || descriptor_ >= 0) {
            if (::access(path_.c_str(), W_OK) != 0) fail(reasonOf(errno));
            return;  // a device, a pipe or a descriptor of the process: written by commit()
        }
    }
    // The file a link leads to is never replaced, as in the report window.
    if (isSymbolicLink(path_))
        throw Failure("„" + path_ + "“ („" + option_ +
                          "“) ist eine symbolische Verknüpfung; dorthin wird nicht "
                          "geschrieben. Bitte die Datei selbst nennen.",
                      Failure::Kind::File);
    int error = 0;
    fd_ = base::createTemporaryFor(path_, 0666, temp_, error).release();
    if (fd_ < 0) fail(reasonOf(error));
}

OutputFile::~OutputFile() {
    if (!temp_.empty()) ::unlink(temp_.c_str());
    if (fd_ >= 0) ::close(fd_);
}

void OutputFile::fail(const std::string& reason) const {
    throw Failure("„" + path_ + "“ („" + option_ + "“) kann nicht geschrieben werden: " + reason,
                  Failure::Kind::File);
}

void OutputFile::writeAll(int fd, std::string_view content) const {
    while (!content.empty()) {
        const ssize_t n = ::write(fd, content.data(), content.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fail(reasonOf(errno));
        if (n == 0) fail("es konnte nichts geschrieben werden");
        content.remove_prefix(static_cast<std::size_t>(n));
    }
}

void OutputFile::commitDevice(std::string_view content) {
    // A descriptor of the process is written where it stands, as the program's own output is.
    if (descriptor_ >= 0) return writeAll(descriptor_, content);
    const int fd = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC);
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
    if (::fsync(fd_) != 0) fail(reasonOf(errno));
    // Renamed while the descriptor still holds the lock: no other writer takes it for a file
    // left behind. The synced content is complete; closing it has nothing more to tell.
    if (::rename(temp_.c_str(), path_.c_str()) != 0) fail(reasonOf(errno));
    temp_.clear();
    ::close(std::exchange(fd_, -1));
}

void writeTextFile(const std::string& path, const std::string& content) {
    OutputFile("--chart", path, {}).commit(content);
}

}  // namespace zandolor::cli
