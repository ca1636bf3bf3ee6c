#include "base/TemporaryFiles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <random>
#include <string>

namespace zandolor::base {

namespace fs = std::filesystem;

namespace {

constexpr const char* Marker = ".tmp-";
constexpr std::size_t MaxDigits = 9;  // the random part is below 10^9
constexpr auto FreshAge = std::chrono::minutes(1);

std::string temporaryName(const fs::path& target) {
    static std::mt19937_64 random{std::random_device{}()};
    return "." + target.filename().string() + Marker + std::to_string(random() % 1000000000);
}

fs::path folderOf(const fs::path& target) {
    return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

// Gives the file of `fd` an owner or a group as far as this user may (a group it belongs to;
// an owner only as root); where it may not, the file keeps its own.
void tryOwner(int fd, uid_t owner, gid_t group) {
    if (::fchown(fd, owner, group) != 0) return;
}

// The new file takes the mode, owner and group of the one it replaces.
void takeAttributesOf(int fd, const struct stat& old) {
    if (old.st_gid != ::getegid()) tryOwner(fd, static_cast<uid_t>(-1), old.st_gid);
    if (old.st_uid != ::geteuid()) tryOwner(fd, old.st_uid, static_cast<gid_t>(-1));
    ::fchmod(fd, old.st_mode & 0777);
}

bool isStale(const fs::path& file) {
    UniqueFd fd(::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (!fd.valid() || ::fstat(fd.get(), &st) != 0) return false;
    if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) return false;
    // A shared lock is refused while a writer holds its exclusive one.
    if (::flock(fd.get(), LOCK_SH | LOCK_NB) != 0) return false;
    const auto modified = std::chrono::system_clock::from_time_t(st.st_mtim.tv_sec);
    if (st.st_size == 0 && std::chrono::system_clock::now() - modified < FreshAge) return false;
    return stillAt(fd.get(), file);
}

}  // namespace

bool isTemporaryName(const std::string& name, const std::string& targetName) {
    const std::string prefix = "." + targetName + Marker;
    if (targetName.empty() || !name.starts_with(prefix)) return false;
    const std::string digits = name.substr(prefix.size());
    return !digits.empty() && digits.size() <= MaxDigits &&
           digits.find_first_not_of("0123456789") == std::string::npos;
}

void removeStaleTemporaries(const fs::path& target) {
    const std::string targetName = target.filename().string();
    std::error_code ec;
    for (fs::directory_iterator it(folderOf(target), ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& file = it->path();
        if (isTemporaryName(file.filename().string(), targetName) && isStale(file))
            ::unlink(file.c_str());
    }
}

UniqueFd createTemporaryFor(const fs::path& target, mode_t newMode, fs::path& temporary,
                            int& error) {
    removeStaleTemporaries(target);
    struct stat old {};
    const bool replaces = ::lstat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    UniqueFd fd;
    error = EEXIST;
    for (int attempt = 0; attempt < 100 && !fd.valid() && error == EEXIST; ++attempt) {
        temporary = folderOf(target) / temporaryName(target);
        fd.reset(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                        newMode));
        if (!fd.valid()) error = errno;
    }
    if (!fd.valid()) return fd;
    error = 0;
    // Where the file system has no locks, a writer goes on unlocked: nobody can lock it then.
    ::flock(fd.get(), LOCK_EX | LOCK_NB);
    if (replaces) takeAttributesOf(fd.get(), old);
    return fd;
}

}  // namespace zandolor::base
