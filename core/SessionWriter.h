#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/SessionFiles.h"

namespace zandolor::session {

// Records a session into its file as it is played: each line is appended and flushed to the
// disk (fdatasync) before append returns, so that a crash or a power loss loses at most the
// action in progress. The writer holds the file's lock while it records, so that no other
// program offers the session as unfinished. It never throws for a failure of the disk: a line
// that could not be written stays pending, and the next append tries again with it first.
class SessionWriter {
  public:
    // A new session started at `start`; its file is created in `folder` (and the folder with
    // it) when the first line is appended, named by the start time.
    SessionWriter(std::filesystem::path folder, Clock::time_point start);
    // Goes on recording into an existing session file whose complete lines end at byte
    // `completeBytes` (a cut last line beyond it is removed at the first append).
    SessionWriter(std::filesystem::path file, std::uintmax_t completeBytes);
    ~SessionWriter();
    SessionWriter(const SessionWriter&) = delete;
    SessionWriter& operator=(const SessionWriter&) = delete;

    // Takes the file for this writer now: opens and locks it and removes a cut last line.
    // Returns an empty text on success, else the reason (tried again at the next append).
    std::string claim();

    // Appends one line (without line end). Returns an empty text when the line and every
    // pending one are on the disk, else the reason why not.
    std::string append(std::string_view line);

    // The session file; empty until it has been created.
    const std::filesystem::path& file() const { return file_; }
    // Bytes of the file that are on the disk.
    std::uintmax_t bytesOnDisk() const { return size_; }
    // Lines not yet on the disk.
    std::size_t pending() const { return pending_.size(); }

  private:
    std::string open();
    std::string create();
    std::string reopen();
    std::string writePending();
    std::string failed(int error);

    std::filesystem::path folder_;
    std::filesystem::path file_;
    Clock::time_point start_;
    int fd_ = -1;
    std::uintmax_t size_ = 0;  // bytes of complete lines in the file
    std::vector<std::string> pending_;
    bool truncate_ = false;  // bytes beyond size_ may stand in the file
};

}  // namespace zandolor::session
