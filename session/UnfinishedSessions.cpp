/*
 * Lists a folder's session files newest first and hands out, one per call of next, those that were
 * not told before and either cannot be opened as a session or did not end normally. The list is
 * taken once at construction, but each file is opened only when its turn comes. Files already told
 * are remembered in a list in the same folder by name, size and time, so a file that has changed
 * since is offered again.
 */
#include "session/UnfinishedSessions.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>

namespace zandolor::session {

namespace fs = std::filesystem;

std::vector<fs::path> sessionFilesNewestFirst(const fs::path& folder) {
    std::error_code ec;
    std::vector<std::pair<fs::file_time_type, fs::path>> files;
    // An error, such as a folder that does not exist, ends the loop without throwing; the files
    // found so far are still returned.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() != FileExtension) continue;
        struct stat st {};
        if (::lstat(it->path().c_str(), &st) != 0) continue;
        const auto time = fs::file_time_type(std::chrono::seconds(st.st_mtim.tv_sec) +
                                             std::chrono::nanoseconds(st.st_mtim.tv_nsec));
        files.emplace_back(time, it->path());
    }
    // Pairs compare by time first, so files with equal times come in descending order of path.
    std::sort(files.begin(), files.end(), std::greater<>());
    std::vector<fs::path> paths;
    paths.reserve(files.size());
    for (auto& f : files) paths.push_back(std::move(f.second));
    return paths;
}

namespace {

constexpr std::string_view kToldList = ".gemeldet";

// "name<TAB>size<TAB>time" of the file itself (a symbolic link is not followed).
std::string toldKey(const fs::path& file) {
    struct stat st {};
    if (::lstat(file.c_str(), &st) != 0) return {};
    return file.filename().string() + '\t' + std::to_string(st.st_size) + '\t' +
           std::to_string(st.st_mtim.tv_sec) + '.' + std::to_string(st.st_mtim.tv_nsec);
}

std::vector<std::string> toldKeys(const fs::path& folder) {
    std::string error;
    std::optional<SessionText> text = readSessionFile(folder / kToldList, error);
    // A list that cannot be read counts as empty, so nothing is then taken as told.
    return text ? std::move(text->lines) : std::vector<std::string>{};
}

}  // namespace

bool alreadyTold(const fs::path& file) {
    const std::string key = toldKey(file);
    const std::vector<std::string> keys = toldKeys(file.parent_path());
    // The key is empty when the file could not be examined; such a file never counts as told.
    return !key.empty() && std::find(keys.begin(), keys.end(), key) != keys.end();
}

void rememberTold(const fs::path& file) {
    const fs::path folder = file.parent_path();
    std::string bytes;
    // Only files still there are kept in the list.
    for (const std::string& key : toldKeys(folder))
        if (fs::exists(fs::symlink_status(folder / key.substr(0, key.find('\t')))))
            (bytes += key) += '\n';
    (bytes += toldKey(file)) += '\n';
    // The list is written as a whole. An older key of the same file stays in it, but stops
    // matching once size or time differ.
    base::replaceFile(folder / kToldList, bytes);
}

UnfinishedSessions::UnfinishedSessions(const fs::path& folder)
    : folder_(folder), files_(sessionFilesNewestFirst(folder)) {}

std::optional<FolderEntry> UnfinishedSessions::next() {
    while (next_ < files_.size()) {
        // The position advances before any check, so each file is visited once, even when it is
        // returned with a reason instead of a session.
        const fs::path& file = files_[next_++];
        if (alreadyTold(file)) continue;
        std::string reason;
        std::optional<OpenedSession> opened = openSession(file, folder_, reason);
        if (!opened) return FolderEntry{file, std::nullopt, reason};
        if (opened->heldByOther || endedNormally(opened->text)) continue;
        if (!opened->text.header)
            return FolderEntry{file, std::nullopt,
                               "die Datei ist keine Sitzungsdatei dieses Programms"};
        return FolderEntry{file, std::move(opened), {}};
    }
    return std::nullopt;
}

}  // namespace zandolor::session
