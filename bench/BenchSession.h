#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "session/SessionFiles.h"

namespace zandolor::bench {

// A folder for session files on the machine's disk, removed at the end.
class ScratchFolder {
  public:
    ScratchFolder()
        : path_(std::filesystem::temp_directory_path() /
                ("zandolor-bench-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() { std::filesystem::remove_all(path_); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// A session file of `actions` player actions with every game on: mostly spins, some "Reset"
// and "43 Zwillinge setzen".
inline std::filesystem::path writeSessionFile(const std::filesystem::path& folder, int actions) {
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "bench.session";
    std::ofstream out(file);
    for (const std::string& line : session::headerLines(session::Clock::now())) out << line << '\n';
    out << "check 3 1\ncheck 4 1\n";
    std::mt19937 rng(2026);
    for (int i = 2; i < actions; ++i) {
        const auto choice = rng() % 100;
        if (choice < 2)
            out << "reset\n";
        else if (choice < 4)
            out << "press43\n";
        else
            out << "spin " << rng() % 37 << '\n';
    }
    return file;
}

}  // namespace zandolor::bench
