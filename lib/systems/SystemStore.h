#pragma once

// The player's own systems as the windows keep them: one system file each (docs/systems.md) in
// the folder "systems" of the program's data folder, and the list of those the player switched
// on for the signals at the table (the file "switched-on" there, a file name per line). Reading
// never fails as a whole: a file that cannot be read or is no valid system is named with its
// German reason and left where it is.

#include <filesystem>
#include <string>
#include <vector>

#include "lib/systems/System.h"

namespace zandolor::systems {

// <data folder>/systems; empty when there is no data folder.
std::filesystem::path storeFolder();

struct StoredSystem {
    std::filesystem::path file;
    System system;
};

struct StoreContents {
    std::vector<StoredSystem> systems;  // by name, then by file name
    std::vector<std::string> refused;   // „FILE“: the reason, in German
};

// Every *.json in `folder` (none when it does not exist yet).
StoreContents readStore(const std::filesystem::path& folder);

// Writes `system` in its canonical form. To `file` when given (replacing it), else to a new file
// in `folder` named after the system ("Rot nach Schwarz" → rot-nach-schwarz.json, with -2, -3, …
// when taken); the folder is made when missing. Returns the file; throws SystemFault in German.
std::filesystem::path saveToStore(const std::filesystem::path& folder, const System& system,
                                  const std::filesystem::path& file = {});
// Reads one system file from anywhere (to import it); throws SystemFault naming the file.
System readSystemFile(const std::filesystem::path& file);
// Removes a system's file and takes it off the list of the switched-on; throws SystemFault.
void removeFromStore(const std::filesystem::path& file);

// The file names (without folder) of the systems switched on, in the order kept; names whose
// file is gone are left out.
std::vector<std::string> switchedOn(const std::filesystem::path& folder);
// Keeps `fileNames` as the switched-on systems; throws SystemFault.
void setSwitchedOn(const std::filesystem::path& folder, const std::vector<std::string>& fileNames);

}  // namespace zandolor::systems
