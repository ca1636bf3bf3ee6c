#include "tools/engine/PermanenceReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "tools/cli/CommandError.h"

namespace zandolor::engine {

using cli::CommandError;
using cli::reasonOf;

namespace {
constexpr std::size_t ChunkSize = 1 << 16;
}  // namespace

PermanenceReader::PermanenceReader(std::vector<std::string> paths)
    : paths_(std::move(paths)), chunk_(ChunkSize) {
    // A missing or unreadable file is found before the first spin, not after the files before
    // it have been played (without opening it: a pipe would lose its writer).
    bool sizesKnown = true;
    for (const std::string& path : paths_) {
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0 || ::access(path.c_str(), R_OK) != 0)
            throw CommandError("cannot read '" + path + "': " + reasonOf(errno), 1);
        if (S_ISDIR(st.st_mode))
            throw CommandError("cannot read '" + path + "': is a directory", 1);
        sizesKnown = sizesKnown && S_ISREG(st.st_mode);
        totalBytes_ += st.st_size;
    }
    if (!sizesKnown) totalBytes_ = 0;
}

std::optional<std::int64_t> countSpinsBeforehand(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        struct stat st {};
        if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return std::nullopt;
    }
    PermanenceReader reader(paths);
    std::int64_t spins = 0;
    while (reader.next()) ++spins;
    return spins;
}

PermanenceReader::~PermanenceReader() {
    closeCurrent();
}

std::optional<std::int32_t> PermanenceReader::next() {
    while (taken_ == numbers_.size()) {
        numbers_.clear();
        taken_ = 0;
        if (!refill()) return std::nullopt;
    }
    return numbers_[taken_++];
}

void PermanenceReader::openNext() {
    const std::string& path = paths_[nextPath_++];
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) throw CommandError("cannot read '" + path + "': " + reasonOf(errno), 1);
    struct stat st {};
    if (::fstat(fd_, &st) == 0 && S_ISDIR(st.st_mode))
        throw CommandError("cannot read '" + path + "': is a directory", 1);
    parser_.emplace(path);
    spinsInFile_ = 0;
}

void PermanenceReader::closeCurrent() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

// Reads the next piece of the current file, opening the next file when none is open; false at
// the end of the last file.
bool PermanenceReader::refill() {
    if (fd_ < 0) {
        if (nextPath_ == paths_.size()) return false;
        openNext();
    }
    const std::string& path = paths_[nextPath_ - 1];
    ssize_t n = 0;
    do {
        n = ::read(fd_, chunk_.data(), chunk_.size());
    } while (n < 0 && errno == EINTR);
    if (n < 0)
        throw CommandError("cannot read '" + path + "' at line " + std::to_string(parser_->line()) +
                               ": " + reasonOf(errno),
                           1);
    if (n == 0) {
        parser_->finish(numbers_);
        spinsInFile_ += static_cast<std::int64_t>(numbers_.size());
        closeCurrent();
        if (spinsInFile_ == 0) throw CommandError(path + ": no spins");
        return true;
    }
    bytesRead_ += n;
    parser_->feed(std::string_view(chunk_.data(), static_cast<std::size_t>(n)), numbers_);
    spinsInFile_ += static_cast<std::int64_t>(numbers_.size());
    return true;
}

}  // namespace zandolor::engine
