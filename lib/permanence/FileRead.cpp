/*
 * Computes a 64-bit checksum over bytes that come in pieces, and compares a file's size and time
 * with those of an earlier reading. add() gathers eight bytes into a word and mixes it into the
 * hash; value() folds in the rest and the length.
 */
#include "lib/permanence/FileRead.h"

#include <bit>
#include <cstring>

namespace zandolor::permanence {

namespace {

constexpr std::uint64_t Prime1 = 0x9e3779b185ebca87;
constexpr std::uint64_t Prime2 = 0xc2b2ae3d27d4eb4f;

// Gives the word that add() builds byte by byte, the first byte lowest, on either byte order;
// otherwise the checksum would depend on where the pieces were cut.
std::uint64_t littleEndianWord(const char* p) {
    std::uint64_t w = 0;
    std::memcpy(&w, p, sizeof w);
    if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap64(w);
    return w;
}

}  // namespace

void ReadChecksum::mix(std::uint64_t word) {
    hash_ = std::rotl(hash_ ^ (word * Prime2), 31) * Prime1;
}

void ReadChecksum::add(std::string_view bytes) {
    length_ += bytes.size();
    std::size_t i = 0;
    for (; pendingBytes_ > 0 && i < bytes.size(); ++i) {
        pending_ |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * pendingBytes_);
        if (++pendingBytes_ == 8) {
            mix(pending_);
            pending_ = 0;
            pendingBytes_ = 0;
        }
    }
    for (; i + 8 <= bytes.size(); i += 8) mix(littleEndianWord(bytes.data() + i));
    for (; i < bytes.size(); ++i)
        pending_ |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * pendingBytes_++);
}

std::uint64_t ReadChecksum::value() const {
    // Works on a copy, so more bytes may still be added. The length tells apart inputs whose rests
    // differ only in trailing zero bytes.
    std::uint64_t h = std::rotl(hash_ ^ (pending_ * Prime2), 31) * Prime1;
    h ^= length_;
    h ^= h >> 33;
    h *= Prime2;
    h ^= h >> 29;
    return h;
}

std::int64_t modifiedTime(const struct stat& st) {
    return static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
}

bool differsFrom(const struct stat& st, const FileRead& read) {
    return S_ISREG(st.st_mode) && (st.st_size != read.bytes || modifiedTime(st) != read.modified);
}

}  // namespace zandolor::permanence
