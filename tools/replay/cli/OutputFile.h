#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zandolor::cli {

// A file that is written whole or not at all. The constructor checks the path before any work
// starts and creates a temporary file beside it (base::createTemporaryFor: the mode of the file
// it replaces, the ones killed writers left removed); commit() writes the content there, flushes
// it to disk and only then renames it over the path. A failure at any point leaves an existing
// file at the path as it was, and the temporary file is removed. A path that names a device or a
// pipe is written directly instead, one that names a descriptor of the process (/dev/stdout,
// /dev/fd/N) through that descriptor; any other symbolic link is refused.
class OutputFile {
  public:
    // `option` names the path in messages (e.g. "--chart"). Throws CommandError: exit status 2
    // when the path is one of `inputs` (the same file by device and inode, whatever its name),
    // 1 when it cannot be written (a missing or read-only folder, a folder in its place) or is a
    // symbolic link.
    OutputFile(std::string option, std::string path, const std::vector<std::string>& inputs);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Writes the whole content; a failure throws CommandError (exit status 1) naming the reason.
    void commit(std::string_view content);

  private:
    [[noreturn]] void fail(const std::string& reason) const;
    void writeAll(int fd, std::string_view content) const;
    void commitDevice(std::string_view content);

    std::string option_;
    std::string path_;            // as given, the file renamed over
    std::filesystem::path temp_;  // the temporary file, empty when none (device or pipe)
    int fd_ = -1;
    int descriptor_ = -1;  // the process's descriptor the path names (/dev/stdout), or -1
};

// Writes a whole file of --chart through OutputFile; a failure leaves an existing file as it was.
void writeTextFile(const std::string& path, const std::string& content);

}  // namespace zandolor::cli
