#include "tools/replay/commands/SystemCommand.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>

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

systems::System readSystemFile(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) unreadable(path, "es ist ein Ordner");
    errno = 0;
    std::ifstream file(path, std::ios::binary);
    if (!file.is_open()) unreadable(path, errno != 0 ? base::reasonText(errno) : "nicht zu öffnen");
    std::string text;
    char buffer[4096];
    while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(file.gcount()));
        if (text.size() > MaxSystemFile)
            throw cli::CommandError("die Systemdatei „" + path +
                                    "“ ist größer als 1 MiB und damit keine Systemdatei");
    }
    if (file.bad()) unreadable(path, "Lesefehler");
    try {
        return systems::readSystem(text);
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
