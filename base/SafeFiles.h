#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/ErrorText.h"

// The file operations that guard a player's files: a file is opened only when it is a regular
// file (never through a symbolic link, never blocking on a pipe or a device), read only up to a
// sane size, and replaced only by a complete, synced copy. Failures are told in German.
namespace zandolor::base {

// The largest file the program reads whole, and the longest line of a script or session.
inline constexpr std::uintmax_t MaxFileBytes = std::uintmax_t{1} << 30;
inline constexpr std::size_t MaxLineBytes = std::size_t{64} * 1024;

// A file descriptor that closes itself.
class UniqueFd {
  public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    ~UniqueFd() { reset(); }
    UniqueFd(UniqueFd&& other) noexcept : fd_(other.release()) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept;
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    int release();
    void reset(int fd = -1);

  private:
    int fd_ = -1;
};

// Which file a path or descriptor is: its device and inode.
struct FileId {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileId&) const = default;
};
// The file at `path` itself (a symbolic link is not followed); nullopt when there is none.
std::optional<FileId> fileIdAt(const std::filesystem::path& path);
std::optional<FileId> fileIdOf(int fd);
// Whether the file of `fd` is still the one at `path` (not removed, not replaced).
bool stillAt(int fd, const std::filesystem::path& path);

// Opens `path` for reading, or for reading and writing, when it is a regular file: a symbolic
// link, a folder, a pipe or a device is refused, and opening never blocks. Returns an invalid
// descriptor and the reason in `error` when it fails.
UniqueFd openRegularFile(const std::filesystem::path& path, bool writable, std::string& error);

// Reads the whole file of `fd` from its start, refused when it is larger than `limit` bytes.
std::optional<std::string> readWhole(int fd, std::uintmax_t limit, std::string& error);

// Writes `bytes` into `target` through a new file in the same folder that is written, synced
// and then renamed over the target: the old file stays until the new one is complete. A target
// that is a symbolic link or no regular file is refused. Empty on success, else the reason.
std::string replaceFile(const std::filesystem::path& target, std::string_view bytes);

// Makes a new name in `folder` durable.
void syncFolder(const std::filesystem::path& folder);

}  // namespace zandolor::base
