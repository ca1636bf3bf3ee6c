#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "lib/permanence/FileRead.h"
#include "lib/permanence/Importer.h"

namespace zandolor::base {
class Progress;
}  // namespace zandolor::base

namespace zandolor::engine {

// A file to read and how the importer reads it (e.g. its column).
struct PermanenceFile {
    std::string path;
    permanence::ImportOptions options;
    // Where the readings of one evaluation meet, when given: the first reading to the file's end
    // leaves there what it read; every reading of a file that holds one must read the same, or
    // throws PermanenceChanged (PermanenceErrors.h) as soon as it sees otherwise.
    std::optional<permanence::FileRead>* sameRead = nullptr;
};

// The files, each read with `options`.
std::vector<PermanenceFile> withOptions(const std::vector<std::string>& paths,
                                        const permanence::ImportOptions& options);

// Reads permanence files in order as one sequence of spins, a piece at a time, each file through
// the importer (permanence::PermanenceImporter, with the file's options): its memory stays the
// same whatever the size of the files, but for the longest line. Every read is checked to the
// end of every file. With `stop`, every piece first asks it whether the work is to stop
// (base::Cancelled).
//
//     PermanenceReader reader(paths);
//     while (const auto number = reader.next()) play(*number);
class PermanenceReader {
  public:
    explicit PermanenceReader(const std::vector<std::string>& paths,
                              const permanence::ImportOptions& options = {});
    explicit PermanenceReader(std::vector<PermanenceFile> files,
                              const base::Progress* stop = nullptr);
    ~PermanenceReader();
    PermanenceReader(const PermanenceReader&) = delete;
    PermanenceReader& operator=(const PermanenceReader&) = delete;

    // The next spin; nullopt after the last spin of the last file. Throws PermanenceReadError
    // (PermanenceErrors.h, a CommandError with exit status 1) when a file cannot be opened or
    // read, naming the file, the line reached and the reason, PermanenceRefusal (exit status 2,
    // the importer's message) when the importer refuses a file, and PermanenceChanged when a
    // file is not what its `sameRead` says it was.
    std::optional<std::int32_t> next();

    // The bytes read so far, and the size of all files together (0 when not known beforehand,
    // e.g. for a pipe).
    std::int64_t bytesRead() const { return bytesRead_; }
    std::int64_t totalBytes() const { return totalBytes_; }

  private:
    bool refill();
    void openNext();
    void closeCurrent();
    void finishFile();
    // Throws PermanenceChanged when `st` cannot be the file its `sameRead` saw.
    static void checkSame(const PermanenceFile& file, const struct stat& st);

    std::vector<PermanenceFile> files_;
    const base::Progress* stop_ = nullptr;
    std::size_t nextPath_ = 0;
    int fd_ = -1;
    std::optional<permanence::PermanenceImporter> importer_;
    std::vector<char> chunk_;
    std::vector<std::int32_t> numbers_;
    std::size_t taken_ = 0;
    std::int64_t bytesRead_ = 0;
    std::int64_t totalBytes_ = 0;
    permanence::FileRead read_;  // of the current file so far, but for its checksum
    permanence::ReadChecksum checksum_;
};

// Reads regular files once to their end before the play: every fault of the input is then found
// before the first spin, and the number of spins is known. Returns nullopt, reading nothing, when
// any input is not a regular file (a pipe can be read only once). Throws as next() does.
std::optional<std::int64_t> countSpinsBeforehand(const std::vector<std::string>& paths,
                                                 const permanence::ImportOptions& options = {});
std::optional<std::int64_t> countSpinsBeforehand(const std::vector<PermanenceFile>& files,
                                                 const base::Progress* stop = nullptr);

}  // namespace zandolor::engine
