#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/permanence/FileRead.h"
#include "lib/permanence/Importer.h"

namespace zandolor::permanence {

// What a caller that shows the reading (a progress bar, a cancel button) hands in.
struct ImportControl {
    // Asked before every block of the file; true ends the reading with ImportError of kind
    // Cancelled.
    std::function<bool()> cancelled;
    // After every block: the bytes read so far and the size of the file (0 when not known).
    std::function<void(std::int64_t bytesRead, std::int64_t fileBytes)> progress;
    // False: the spins are counted in the summary and let go after every block (a preview of a
    // large file), and the result holds none.
    bool keepSpins = true;
};

struct Imported {
    std::vector<std::int32_t> spins;
    ImportSummary summary;
    FileRead read;  // what the reading saw (importFile only)
};

// Reads one permanence file whole, a block at a time. Throws ImportError: Refused for a file
// whose content is refused (nothing is returned then), Unreadable when it cannot be read or is
// no regular file (a pipe, a device: refused before it is opened, never waited for),
// Cancelled when `control.cancelled` said so.
Imported importFile(const std::string& path, const ImportOptions& options = {},
                    const ImportControl& control = {});

// Why a file cannot be read, for the errno value of the failed call, as ImportError's reason
// says it: "Die Datei kann nicht gelesen werden: Zugriff verweigert." (EISDIR: "… Sie ist ein
// Ordner.").
std::string unreadableReason(int error);

// The same for a text held in memory, shown under `name` in messages.
Imported importText(std::string_view text, const std::string& name,
                    const ImportOptions& options = {});

}  // namespace zandolor::permanence
