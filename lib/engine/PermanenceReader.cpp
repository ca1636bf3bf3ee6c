/*
 * Hands out the numbers of several files one by one, holding one piece of text and its numbers at
 * a time. The constructor checks the paths before anything is read; next() serves from numbers_
 * and calls refill() when they run out, which opens the files in turn, feeds the pieces to the
 * importer and ends a file through finishFile(). Where sameRead holds an earlier reading, the file
 * is compared with it from the constructor to its end, and a difference throws PermanenceChanged.
 */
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
    for (const std::string& path : paths) files.push_back({path, options, nullptr});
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
        checkSame(file, st);
        if (S_ISREG(st.st_mode) && st.st_size > permanence::MaxFileBytes)
            throw PermanenceRefusal(permanence::ImportError(permanence::ImportError::Kind::Refused,
                                                            path, 0,
                                                            "Die Datei ist größer als 1 GiB."));
        sizesKnown = sizesKnown && S_ISREG(st.st_mode);
        totalBytes_ += st.st_size;
    }
    // A pipe has no size known beforehand, so one among the files sets the whole total to 0, which
    // stands for unknown.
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
        // Counting a pipe would use up its content, so the count is left open. A path that stat
        // fails on goes on to the reader, whose constructor reports the error.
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
    // A loop, as refill() may return true without having added a number; the next round then reads
    // on or opens the next file.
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
    // Checked again, as the file may have been replaced since the constructor looked at it.
    checkSame(file, st);
    importer_.emplace(file.path, file.options);
    read_ = {};
    checksum_ = {};
}

void PermanenceReader::closeCurrent() {
    if (fd_ >= 0) ::close(fd_);
    // -1 tells refill() to open the next file and makes a second call here do nothing.
    fd_ = -1;
}

void PermanenceReader::checkSame(const PermanenceFile& file, const struct stat& st) {
    // Without the pointer nothing is compared; an empty optional means this is the first reading,
    // with nothing to compare against yet.
    if (file.sameRead && *file.sameRead && permanence::differsFrom(st, **file.sameRead))
        throw PermanenceChanged(file.path);
}

// The end of the current file: what was read of it checked against, or left for, the other
// readings.
void PermanenceReader::finishFile() {
    const PermanenceFile& file = files_[nextPath_ - 1];
    struct stat st {};
    if (::fstat(fd_, &st) != 0) throw PermanenceReadError(file.path, importer_->line(), errno);
    closeCurrent();
    read_.checksum = checksum_.value();
    read_.modified = permanence::modifiedTime(st);
    if (!file.sameRead) return;
    // The first reading leaves its size, spins, checksum and time for the later ones, which must
    // equal them.
    if (!*file.sameRead)
        *file.sameRead = read_;
    else if (**file.sameRead != read_)
        throw PermanenceChanged(file.path);
}

// Reads the next piece of the current file, opening the next file when none is open; false at
// the end of the last file.
bool PermanenceReader::refill() {
    if (stop_) stop_->throwIfStopped();
    if (fd_ < 0) {
        if (nextPath_ == files_.size()) return false;
        openNext();
    }
    const PermanenceFile& file = files_[nextPath_ - 1];
    ssize_t n = 0;
    do {
        n = ::read(fd_, chunk_.data(), chunk_.size());
    } while (n < 0 && errno == EINTR);
    if (n < 0) throw PermanenceReadError(file.path, importer_->line(), errno);
    const std::string_view piece(chunk_.data(), static_cast<std::size_t>(n));
    read_.bytes += n;
    // If the earlier reading had 1000 bytes, byte 1001 is enough to throw, so a file that keeps
    // growing is not read to its end.
    if (file.sameRead && *file.sameRead && read_.bytes > (*file.sameRead)->bytes)
        throw PermanenceChanged(file.path);
    try {
        if (n == 0)
            importer_->finish(numbers_);
        else
            importer_->feed(piece, numbers_);
    } catch (const permanence::ImportError& e) {
        // A file refused for what was written into it while it was read is one that changed.
        struct stat st {};
        if (::fstat(fd_, &st) == 0) checkSame(file, st);
        throw PermanenceRefusal(e);
    }
    // next() emptied numbers_ before the call, so its size is what this piece added. The sum must
    // be complete before finishFile() compares it.
    read_.spins += static_cast<std::int64_t>(numbers_.size());
    if (n == 0) {
        finishFile();
        // True although the file has ended, so next() serves what finish() added before it asks
        // for the next file.
        return true;
    }
    bytesRead_ += n;
    checksum_.add(piece);
    return true;
}

}  // namespace zandolor::engine
