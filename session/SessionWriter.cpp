#include "session/SessionWriter.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace zandolor::session {

namespace {

namespace fs = std::filesystem;

std::string at(const fs::path& file, const std::string& why) {
    return file.string() + ": " + why;
}

}  // namespace

SessionWriter::SessionWriter(fs::path folder, Clock::time_point start,
                             std::vector<std::string> firstLines)
    : folder_(std::move(folder)), start_(start), pending_(headerLines(start)) {
    for (std::string& line : firstLines) pending_.push_back(std::move(line));
}

SessionWriter::SessionWriter(fs::path file, base::UniqueFd held, std::uintmax_t completeBytes)
    : folder_(file.parent_path()),
      file_(std::move(file)),
      start_(Clock::now()),
      fd_(std::move(held)),
      size_(completeBytes),
      truncate_(true) {}

std::string SessionWriter::claim() {
    if (!fd_.valid()) return pending_.empty() ? std::string() : writePending();
    if (!truncate_) return {};
    if (::ftruncate(fd_.get(), static_cast<off_t>(size_)) != 0 || ::fdatasync(fd_.get()) != 0)
        return at(file_, base::reasonText(errno));
    truncate_ = false;
    return {};
}

std::string SessionWriter::append(std::string_view line) {
    pending_.emplace_back(line);
    return writePending();
}

std::string SessionWriter::retry() {
    return pending_.empty() ? std::string() : writePending();
}

// The file is gone or replaced: the whole session goes into a new file.
void SessionWriter::startAnew() {
    fd_.reset();
    pending_ = headerLines(Clock::now());
    if (wholeSession_)
        for (std::string& line : wholeSession_()) pending_.push_back(std::move(line));
    size_ = 0;
    truncate_ = false;
}

std::string SessionWriter::create(const fs::path& preferred) {
    if (folder_.empty())
        return "kein Ordner für die Sitzungen (weder XDG_DATA_HOME noch HOME ist gesetzt)";
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) return at(folder_, base::reasonText(ec.value()));
    for (int serial = 0; serial < 1000; ++serial) {
        const fs::path candidate =
            serial == 0 ? preferred
                        : folder_ / (fileStem(start_, serial) + std::string(FileExtension));
        if (candidate.empty()) continue;
        base::UniqueFd fd(
            ::open(candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
        if (!fd.valid() && errno == EEXIST) continue;
        if (!fd.valid()) return at(folder_, base::reasonText(errno));
        ::flock(fd.get(), LOCK_EX | LOCK_NB);  // a new file: no one else holds it
        fd_ = std::move(fd);
        file_ = candidate;
        base::syncFolder(folder_);
        return {};
    }
    return at(folder_, "zu viele Sitzungen in derselben Sekunde begonnen");
}

// Takes back the part of the lines written before a failure, so that a crash now leaves no
// cut line; a failure of that is left to the next write, which truncates first.
std::string SessionWriter::failed(int error) {
    if (::ftruncate(fd_.get(), static_cast<off_t>(size_)) == 0) ::fdatasync(fd_.get());
    return at(file_, base::reasonText(error));
}

// Whether the file is no longer the one this writer wrote: removed, replaced, or changed by
// another program (its size is not what this writer left).
bool SessionWriter::fileChanged() const {
    struct stat st {};
    if (!base::stillAt(fd_.get(), file_) || ::fstat(fd_.get(), &st) != 0) return true;
    const auto size = static_cast<std::uintmax_t>(st.st_size);
    return size < size_ || (!truncate_ && size != size_);
}

std::string SessionWriter::writePending() {
    if (fd_.valid() && fileChanged()) startAnew();
    if (!fd_.valid()) {
        if (std::string why = create(file_); !why.empty()) return why;
    }
    std::string bytes;
    for (const std::string& line : pending_) (bytes += line) += '\n';
    // Drops whatever lies beyond the complete lines: a cut line, or the part of a failed write.
    if (truncate_ && ::ftruncate(fd_.get(), static_cast<off_t>(size_)) != 0)
        return at(file_, base::reasonText(errno));
    truncate_ = true;  // until this write has succeeded
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd_.get(), bytes.data() + done, bytes.size() - done,
                                   static_cast<off_t>(size_ + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return failed(n < 0 ? errno : ENOSPC);
        done += static_cast<std::size_t>(n);
    }
    if (::fdatasync(fd_.get()) != 0) return failed(errno);
    size_ += bytes.size();
    pending_.clear();
    truncate_ = false;
    return {};
}

}  // namespace zandolor::session
