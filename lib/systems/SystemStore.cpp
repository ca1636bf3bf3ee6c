/*
 * Keeps systems as JSON files in a folder, next to a plain text list of the file names that are
 * switched on. Reading goes through readFile and readSystem, and every change to the disk except a
 * removal goes through write, which replaces a file in one call. Nothing is held in memory between
 * calls: the folder is the only state, so each function looks at the disk afresh. Failures surface
 * as SystemFault with a message naming the file, and readStore turns them into entries of its
 * result.
 */
#include "lib/systems/SystemStore.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>
#include <system_error>

#include "base/DataFolder.h"
#include "base/ErrorText.h"
#include "base/SafeFiles.h"
#include "lib/systems/SystemReader.h"
#include "lib/systems/SystemWriter.h"

namespace zandolor::systems {

namespace fs = std::filesystem;

namespace {

constexpr std::uintmax_t kFileLimit = 1 << 20;  // a system file is a few kilobytes
// Has no .json ending, so readStore does not take the list for a system.
constexpr const char* kSwitchedOn = "switched-on";

// The opening „ also serves as a mark: readStore and readSystemFile look for it to tell whether a
// message already names its file.
std::string quoted(const fs::path& file) {
    return "„" + file.filename().string() + "“";
}

std::string readFile(const fs::path& file) {
    std::string error;
    const base::UniqueFd fd = base::openRegularFile(file, false, error);
    if (!fd.valid()) throw SystemFault(quoted(file) + ": " + error);
    const std::optional<std::string> text = base::readWhole(fd.get(), kFileLimit, error);
    if (!text) throw SystemFault(quoted(file) + ": " + error);
    return *text;
}

void write(const fs::path& file, const std::string& text) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    if (ec) throw SystemFault(quoted(file) + ": " + base::reasonOf(ec.value()));
    const std::string error = base::replaceFile(file, text);
    if (!error.empty()) throw SystemFault(quoted(file) + ": " + error);
}

// "Rot nach Schwarz (2)" → "rot-nach-schwarz-2": letters and digits, umlauts spelt out.
std::string slugOf(const std::string& name) {
    // Compared as whole strings because an umlaut takes more than one byte in UTF-8.
    static const std::pair<const char*, const char*> kSpelt[] = {
        {"ä", "ae"}, {"ö", "oe"}, {"ü", "ue"}, {"Ä", "ae"}, {"Ö", "oe"}, {"Ü", "ue"}, {"ß", "ss"}};
    std::string slug;
    for (std::size_t i = 0; i < name.size();) {
        bool spelt = false;
        for (const auto& [from, to] : kSpelt) {
            const std::string_view f(from);
            if (name.compare(i, f.size(), f) == 0) {
                slug += to;
                i += f.size();
                spelt = true;
                break;
            }
        }
        if (spelt) continue;
        // The unsigned value is needed because isalnum and tolower are undefined for negative
        // arguments.
        const unsigned char c = static_cast<unsigned char>(name[i++]);
        // Any run of other bytes becomes one hyphen, and none at the start. In "Schwarz (2)" the
        // space and the bracket give a single "-", and the closing bracket leaves one at the end
        // that is dropped below.
        if (std::isalnum(c) != 0 && c < 0x80)
            slug += static_cast<char>(std::tolower(c));
        else if (!slug.empty() && slug.back() != '-')
            slug += '-';
    }
    while (!slug.empty() && slug.back() == '-') slug.pop_back();
    // The slug holds only ASCII by now, so the cut cannot split a character.
    if (slug.size() > 60) slug.resize(60);
    return slug.empty() ? "system" : slug;
}

fs::path freeName(const fs::path& folder, const std::string& name) {
    const std::string slug = slugOf(name);
    fs::path file = folder / (slug + ".json");
    std::error_code ec;
    // symlink_status does not follow links, so a link whose target is gone still counts as taken.
    // With rot.json present the next candidate is rot-2.json.
    for (int k = 2; fs::symlink_status(file, ec).type() != fs::file_type::not_found; ++k)
        file = folder / (slug + "-" + std::to_string(k) + ".json");
    return file;
}

}  // namespace

fs::path storeFolder() {
    const fs::path data = base::dataFolder();
    // An empty path must stay empty: joined with "systems" it would name a folder relative to the
    // working directory.
    return data.empty() ? data : data / "systems";
}

StoreContents readStore(const fs::path& folder) {
    StoreContents contents;
    std::error_code ec;
    std::vector<fs::path> files;
    // A missing folder sets ec and the loop does not run; an error on the way ends it and keeps
    // the files found so far.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".json") files.push_back(it->path());
    // Directory order is unspecified; sorting makes the refusals and the order among equal names
    // repeatable.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        try {
            contents.systems.push_back({file, readSystem(readFile(file))});
        } catch (const SystemFault& fault) {
            const std::string why = fault.what();
            contents.refused.push_back(why.starts_with("„") ? why : quoted(file) + ": " + why);
        }
    }
    // Stable, so systems of the same name stay in the path order set above.
    std::stable_sort(
        contents.systems.begin(), contents.systems.end(),
        [](const StoredSystem& a, const StoredSystem& b) { return a.system.name < b.system.name; });
    return contents;
}

fs::path saveToStore(const fs::path& folder, const System& system, const fs::path& file) {
    if (file.empty() && folder.empty())
        throw SystemFault(
            "Kein Ordner für die eigenen Systeme (weder XDG_DATA_HOME noch HOME "
            "ist gesetzt).");
    fs::path target = file.empty() ? freeName(folder, system.name) : file;
    write(target, writeSystem(system));
    return target;
}

System readSystemFile(const fs::path& file) {
    try {
        return readSystem(readFile(file));
    } catch (const SystemFault& fault) {
        const std::string why = fault.what();
        throw SystemFault(why.starts_with("„") ? why : quoted(file) + ": " + why);
    }
}

void removeFromStore(const fs::path& file) {
    const fs::path folder = file.parent_path();
    // The list must be read before the file is removed: switchedOn leaves out names whose file is
    // gone, so afterwards the name would not be found and the stored list would not be rewritten.
    std::vector<std::string> on = switchedOn(folder);
    std::error_code ec;
    // remove returns false without an error when the file did not exist, which counts as done.
    if (!fs::remove(file, ec) && ec)
        throw SystemFault(quoted(file) + ": " + base::reasonOf(ec.value()));
    const auto gone = std::remove(on.begin(), on.end(), file.filename().string());
    if (gone != on.end()) {
        on.erase(gone, on.end());
        setSwitchedOn(folder, on);
    }
}

std::vector<std::string> switchedOn(const fs::path& folder) {
    std::vector<std::string> names;
    std::string text;
    try {
        text = readFile(folder / kSwitchedOn);
    } catch (const SystemFault&) {
        return names;  // none switched on yet
    }
    std::istringstream lines(text);
    std::set<std::string> seen;
    std::error_code ec;
    for (std::string name; std::getline(lines, name);) {
        // A name with a slash would lead out of the folder. Of repeated names the first keeps its
        // place.
        if (name.empty() || name.find('/') != std::string::npos || !seen.insert(name).second)
            continue;
        if (fs::is_regular_file(folder / name, ec)) names.push_back(name);
    }
    return names;
}

void setSwitchedOn(const fs::path& folder, const std::vector<std::string>& fileNames) {
    std::string text;
    for (const std::string& name : fileNames) text += name + "\n";
    write(folder / kSwitchedOn, text);
}

}  // namespace zandolor::systems
