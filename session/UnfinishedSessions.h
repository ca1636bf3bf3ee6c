#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "session/SessionFiles.h"

namespace zandolor::session {

// What the sessions folder holds to offer after a crash: a session file that did not end and
// that no running program holds, opened (and held, where it can go on in place); or a file
// named like a session that cannot be offered, with the reason in German.
struct FolderEntry {
    std::filesystem::path file;
    std::optional<OpenedSession> session;  // empty for a file that cannot be offered
    std::string reason;
};

// Walks the session files of a folder by the time of their last change, the newest first
// (symbolic links and other entries named like a session file are listed too, to be refused):
// it skips sessions that ended, sessions that another running program holds, and files the
// player has been told about once.
class UnfinishedSessions {
  public:
    explicit UnfinishedSessions(const std::filesystem::path& folder);
    std::optional<FolderEntry> next();

  private:
    std::filesystem::path folder_;
    std::vector<std::filesystem::path> files_;
    std::size_t next_ = 0;
};

// The files of `folder` named like a session file, the latest changed first (symbolic links
// and other entries too, by their own time).
std::vector<std::filesystem::path> sessionFilesNewestFirst(const std::filesystem::path& folder);

// Files of the sessions folder that the player has been told about once (unreadable, or not to
// be offered again), each known by its name, size and time: a file that changes is told anew.
bool alreadyTold(const std::filesystem::path& file);
void rememberTold(const std::filesystem::path& file);

}  // namespace zandolor::session
