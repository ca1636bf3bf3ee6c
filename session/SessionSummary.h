#pragma once

// What the list of "Sitzung öffnen …" tells of each session file before the player opens one:
// when the session began, its coups and balance (as the question after a crash tells them),
// whether it ended, and whether a running program records into it. The file is only read.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zandolor::session {

struct SessionSummary {
    std::filesystem::path file;
    std::string started;       // "2026-12-15 19:52:03 +0100" as the header says; may be empty
    std::int32_t coups = 0;    // "Coup" after the lines in effect
    std::int32_t balance = 0;  // "Saldo Neu" after them
    bool ended = false;        // ended through the quit paths, or not continued after a crash
    bool inUse = false;        // a running program records into it
    std::string fault;         // why it cannot be opened as a session, in German; empty if it can
};

// Reads `file` and plays its lines in effect into a fresh play.
SessionSummary summariseSession(const std::filesystem::path& file);

}  // namespace zandolor::session
