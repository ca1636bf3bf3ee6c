#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/SafeFiles.h"
#include "session/SessionFiles.h"

namespace zandolor::session {

// Records a session into its file in the sessions folder as it is played: each line is
// appended and flushed to the disk (fdatasync) before append returns, so that a crash or a
// power loss loses at most the action in progress. The writer holds the file open and locked
// while it records, so that no other program offers or continues the session. Before each
// write it checks that its file is still the one at its path: a file removed or replaced
// meanwhile is written anew, whole, at its path (or, when another file stands there, under a
// new name). It never throws for a failure of the disk: a line that could not be written stays
// pending, and the next append tries again with it first.
class SessionWriter {
  public:
    // A new session started at `start`; its file is created in `folder` (and the folder with
    // it) when the first line is written, named by the start time. `firstLines` follow the
    // header (the lines of a session continued in a new file).
    SessionWriter(std::filesystem::path folder, Clock::time_point start,
                  std::vector<std::string> firstLines = {});
    // Goes on recording into a session file held (open and locked) as `held`, whose complete
    // lines end at byte `completeBytes` (a cut last line beyond it is removed by `claim`).
    SessionWriter(std::filesystem::path file, base::UniqueFd held, std::uintmax_t completeBytes);
    SessionWriter(const SessionWriter&) = delete;
    SessionWriter& operator=(const SessionWriter&) = delete;

    // The lines that give the whole session now (without header), for a file written anew.
    void setWholeSession(std::function<std::vector<std::string>()> lines) {
        wholeSession_ = std::move(lines);
    }

    // Takes the file for this writer now: removes a cut last line of a held file, or writes
    // the first lines of a continued session into its new file. Empty on success, else why.
    std::string claim();

    // Appends one line (without line end). Returns an empty text when the line and every
    // pending one are on the disk, else the reason why not (in German).
    std::string append(std::string_view line);
    // Tries the pending lines once more.
    std::string retry();

    // The session file; empty until it has been created.
    const std::filesystem::path& file() const { return file_; }
    // The open file (for comparing it with another file); -1 while there is none.
    int descriptor() const { return fd_.get(); }
    // Bytes of the file that are on the disk.
    std::uintmax_t bytesOnDisk() const { return size_; }
    // Lines not yet on the disk.
    const std::vector<std::string>& pending() const { return pending_; }

  private:
    std::string create(const std::filesystem::path& preferred);
    std::string writePending();
    std::string failed(int error);
    void startAnew();
    bool fileChanged() const;

    std::filesystem::path folder_;
    std::filesystem::path file_;
    Clock::time_point start_;
    base::UniqueFd fd_;
    std::uintmax_t size_ = 0;  // bytes of complete lines in the file
    std::vector<std::string> pending_;
    bool truncate_ = false;  // bytes beyond size_ may stand in the file
    std::function<std::vector<std::string>()> wholeSession_;
};

}  // namespace zandolor::session
