#include "lib/engine/PermanenceReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "base/Progress.h"
#include "lib/engine/PermanenceErrors.h"
#include "lib/permanence/Importer.h"

namespace zandolor::engine {

namespace {
constexpr std::size_t ChunkSize = 1 << 16;
}  // namespace

std::vector<PermanenceFile> withOptions(const std::vector<std::string>& paths,
                                        const permanence::ImportOptions& options) {
    std::vector<PermanenceFile> files;
    files.reserve(paths.size());
    for (const std::string& path : paths) files.push_back({path, options});
    return files;
}

PermanenceReader::PermanenceReader(const std::vector<std::string>& paths,
                                   const permanence::ImportOptions& options)
    : PermanenceReader(withOptions(paths, options)) {}

PermanenceReader::PermanenceReader(std::vector<PermanenceFile> files, const base::Progress* stop)
    : files_(std::move(files)), stop_(stop), chunk_(ChunkSize) {
    // A missing or unreadable file is found before the first spin, not after the files before
    // it have been played (without opening it: a pipe would lose its writer).
    bool sizesKnown = true;
    for (const PermanenceFile& file : files_) {
        const std::string& path = file.path;
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0 || ::access(path.c_str(), R_OK) != 0)
            throw PermanenceReadError(path, 0, errno);
        if (S_ISDIR(st.st_mode)) throw PermanenceReadError(path, 0, EISDIR);
        if (S_ISREG(st.st_mode) && st.st_size > permanence::MaxFileBytes)
            throw PermanenceRefusal(permanence::ImportError(permanence::ImportError::Kind::Refused,
                                                            path, 0,
                                                            "Die Datei ist größer als 1 GiB."));
        sizesKnown = sizesKnown && S_ISREG(st.st_mode);
        totalBytes_ += st.st_size;
    }
    if (!sizesKnown) totalBytes_ = 0;
}

std::optional<std::int64_t> countSpinsBeforehand(const std::vector<std::string>& paths,
                                                 const permanence::ImportOptions& options) {
    return countSpinsBeforehand(withOptions(paths, options));
}

std::optional<std::int64_t> countSpinsBeforehand(const std::vector<PermanenceFile>& files,
                                                 const base::Progress* stop) {
    for (const PermanenceFile& file : files) {
        struct stat st {};
        if (::stat(file.path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return std::nullopt;
    }
    PermanenceReader reader(files, stop);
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
    const PermanenceFile& file = files_[nextPath_++];
    fd_ = ::open(file.path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) throw PermanenceReadError(file.path, 0, errno);
    struct stat st {};
    if (::fstat(fd_, &st) == 0 && S_ISDIR(st.st_mode))
        throw PermanenceReadError(file.path, 0, EISDIR);
    importer_.emplace(file.path, file.options);
}

void PermanenceReader::closeCurrent() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

// Reads the next piece of the current file, opening the next file when none is open; false at
// the end of the last file.
bool PermanenceReader::refill() {
    if (stop_) stop_->throwIfStopped();
    if (fd_ < 0) {
        if (nextPath_ == files_.size()) return false;
        openNext();
    }
    const std::string& path = files_[nextPath_ - 1].path;
    ssize_t n = 0;
    do {
        n = ::read(fd_, chunk_.data(), chunk_.size());
    } while (n < 0 && errno == EINTR);
    if (n < 0) throw PermanenceReadError(path, importer_->line(), errno);
    try {
        if (n == 0) {
            closeCurrent();
            importer_->finish(numbers_);
            return true;
        }
        bytesRead_ += n;
        importer_->feed(std::string_view(chunk_.data(), static_cast<std::size_t>(n)), numbers_);
    } catch (const permanence::ImportError& e) {
        throw PermanenceRefusal(e);
    }
    return true;
}

}  // namespace zandolor::engine
