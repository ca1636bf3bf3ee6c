#pragma once

// What one reading of a permanence file saw: how many bytes it read, their checksum, the file's
// modification time when the reading ended and the spins the bytes gave. Two readings that saw
// the same read the same spins: the evaluation checks every reading of a file against the
// first one (the window's preview) with it, so that no figure of a run comes from other spins.

#include <sys/stat.h>

#include <cstdint>
#include <string_view>

namespace zandolor::permanence {

struct FileRead {
    std::int64_t bytes = 0;
    std::uint64_t checksum = 0;
    std::int64_t modified = 0;  // nanoseconds since the epoch
    std::int64_t spins = 0;
    bool operator==(const FileRead&) const = default;
};

// The checksum of bytes handed in pieces of any size; the same value whatever the pieces.
class ReadChecksum {
  public:
    void add(std::string_view bytes);
    std::uint64_t value() const;

  private:
    void mix(std::uint64_t word);

    std::uint64_t hash_ = 0x27d4eb2f165667c5;
    std::uint64_t pending_ = 0;  // the bytes after the last whole word, the first lowest
    unsigned pendingBytes_ = 0;
    std::uint64_t length_ = 0;
};

// The modification time of a file in nanoseconds since the epoch.
std::int64_t modifiedTime(const struct stat& st);

// Whether a file as fstat sees it now cannot be the one `read` saw (another size or time).
bool differsFrom(const struct stat& st, const FileRead& read);

}  // namespace zandolor::permanence
