#include "tools/replay/commands/SystemCommand.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <optional>

#include "base/SafeFiles.h"
#include "lib/figures/Summary.h"
#include "lib/output/SystemOutput.h"
#include "lib/systems/SystemPlay.h"
#include "lib/systems/SystemReader.h"
#include "tools/replay/cli/CommandError.h"

namespace zandolor::commands {

namespace {

constexpr std::uintmax_t MaxSystemFile = 1 << 20;

[[noreturn]] void unreadable(const std::string& path, const std::string& reason) {
    throw cli::CommandError("die Systemdatei „" + path + "“ kann nicht gelesen werden: " + reason,
                            1);
}

}  // namespace

void refuseBesideSystem(const std::vector<std::string>& given,
                        std::initializer_list<std::string_view> allowed) {
    for (const std::string& opt : given)
        if (opt != "--help" && opt != "--system" && opt != "--json" && opt != "--threads" &&
            std::find(allowed.begin(), allowed.end(), opt) == allowed.end())
            throw cli::CommandError("„" + opt +
                                    "“ gilt nicht mit „--system“: die Systemdatei enthält ihre "
                                    "eigenen Einsätze, ihren Anfangssaldo und ihre Regeln");
}

std::vector<systems::System> readSystemFiles(const std::vector<std::string>& paths) {
    std::vector<systems::System> systems;
    systems.reserve(paths.size());
    for (const std::string& path : paths) systems.push_back(readSystemFile(path));
    return systems;
}

systems::System readSystemFile(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) unreadable(path, "es ist ein Ordner");
    // A pipe or a device is refused before it is read, as the importer refuses it.
    std::string error;
    const base::UniqueFd fd = base::openRegularFile(path, false, error);
    if (!fd.valid()) unreadable(path, error.rfind("ist ", 0) == 0 ? "sie " + error : error);
    struct stat st {};
    if (::fstat(fd.get(), &st) == 0 && static_cast<std::uintmax_t>(st.st_size) > MaxSystemFile)
        throw cli::CommandError("die Systemdatei „" + path +
                                "“ ist größer als 1 MiB und damit keine Systemdatei");
    const std::optional<std::string> text = base::readWhole(fd.get(), MaxSystemFile, error);
    if (!text) unreadable(path, error);
    try {
        return systems::readSystem(*text);
    } catch (const systems::SystemFault& e) {
        throw cli::CommandError("„" + path + "“: " + e.what());
    }
}

void runSystemBacktest(engine::SpinSource& spins, const std::vector<systems::System>& systems,
                       bool json, std::ostream& out) {
    const std::vector<systems::SystemFigures> figures = systems::backtestSystems(systems, spins);
    figures::printSummary(
        out, json, [&] { return output::systemsJson(figures); },
        [&] { output::printSystems(out, figures); });
}

void runSystemSimulation(const std::vector<systems::System>& systems, std::int64_t sessions,
                         std::int64_t spins, std::uint64_t seed, bool json, std::ostream& out) {
    std::vector<systems::SystemFigures> figures;
    figures.reserve(systems.size());
    for (const systems::System& s : systems)
        figures.push_back(systems::simulateSystem(s, sessions, spins, seed));
    figures::printSummary(
        out, json, [&] { return output::systemsJson(figures); },
        [&] { output::printSystems(out, figures); });
}

}  // namespace zandolor::commands
