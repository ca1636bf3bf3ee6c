/*
 * Turns a list of files into one stream of spins. The constructor checks every path, then next()
 * serves numbers from a buffer and calls refill() when it runs dry; refill() opens files one after
 * another and passes each chunk of bytes through that file's importer. fd_ tells whether a file is
 * open, and nextPath_ is already one past the open file. Import refusals leave as CommandError.
 */
#include "tools/engine/PermanenceReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "tools/cli/CommandError.h"
#include "tools/permanence/Importer.h"

namespace zandolor::engine {

using cli::CommandError;
using cli::reasonOf;

namespace {
constexpr std::size_t ChunkSize = 1 << 16;
}  // namespace

PermanenceReader::PermanenceReader(std::vector<std::string> paths,
                                   permanence::ImportOptions options)
    : paths_(std::move(paths)), options_(std::move(options)), chunk_(ChunkSize) {
    // A missing or unreadable file is found before the first spin, not after the files before
    // it have been played (without opening it: a pipe would lose its writer).
    bool sizesKnown = true;
    for (const std::string& path : paths_) {
        struct stat st {};
        // stat() runs first and access() only if it succeeded, so errno belongs to the call that
        // failed.
        if (::stat(path.c_str(), &st) != 0 || ::access(path.c_str(), R_OK) != 0)
            throw CommandError("cannot read '" + path + "': " + reasonOf(errno), 1);
        if (S_ISDIR(st.st_mode))
            throw CommandError("cannot read '" + path + "': is a directory", 1);
        if (S_ISREG(st.st_mode) && st.st_size > permanence::MaxFileBytes)
            throw CommandError(permanence::ImportError(permanence::ImportError::Kind::Refused, path,
                                                       0, "Die Datei ist größer als 1 GiB.")
                                   .what());
        sizesKnown = sizesKnown && S_ISREG(st.st_mode);
        totalBytes_ += st.st_size;
    }
    // One input of unknown length makes the sum useless as a total, so it is dropped altogether.
    if (!sizesKnown) totalBytes_ = 0;
}

std::optional<std::int64_t> countSpinsBeforehand(const std::vector<std::string>& paths,
                                                 const permanence::ImportOptions& options) {
    for (const std::string& path : paths) {
        struct stat st {};
        // A failing stat() is passed over here; the reader's constructor below reports it with its
        // reason.
        if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return std::nullopt;
    }
    PermanenceReader reader(paths, options);
    std::int64_t spins = 0;
    while (reader.next()) ++spins;
    return spins;
}

PermanenceReader::~PermanenceReader() {
    closeCurrent();
}

std::optional<std::int32_t> PermanenceReader::next() {
    // A loop, because a chunk may yield no complete number and a file may hold none at all.
    while (taken_ == numbers_.size()) {
        numbers_.clear();
        taken_ = 0;
        // At the end no file is open and no path is left, so further calls keep returning nullopt.
        if (!refill()) return std::nullopt;
    }
    return numbers_[taken_++];
}

void PermanenceReader::openNext() {
    const std::string& path = paths_[nextPath_++];
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) throw CommandError("cannot read '" + path + "': " + reasonOf(errno), 1);
    // Checked again on the open file, as the path may have changed since the constructor looked.
    struct stat st {};
    if (::fstat(fd_, &st) == 0 && S_ISDIR(st.st_mode))
        throw CommandError("cannot read '" + path + "': is a directory", 1);
    // A fresh importer per file, so no state carries over from the file before.
    importer_.emplace(path, options_);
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
    // A read interrupted by a signal is simply repeated.
    do {
        n = ::read(fd_, chunk_.data(), chunk_.size());
    } while (n < 0 && errno == EINTR);
    if (n < 0)
        throw CommandError("cannot read '" + path + "' at line " +
                               std::to_string(importer_->line()) + ": " + reasonOf(errno),
                           1);
    try {
        if (n == 0) {
            // With fd_ back at -1 the next refill() moves on to the following file. finish() may
            // still deliver numbers, hence true rather than false.
            closeCurrent();
            importer_->finish(numbers_);
            return true;
        }
        bytesRead_ += n;
        importer_->feed(std::string_view(chunk_.data(), static_cast<std::size_t>(n)), numbers_);
    } catch (const permanence::ImportError& e) {
        throw CommandError(e.what(), 2);
    }
    return true;
}

}  // namespace zandolor::engine
