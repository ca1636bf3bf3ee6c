/*
 * Plays the systems named by --system and prints the result, either on given spins or on simulated
 * sessions. Both run functions take the same path: the files become systems or sweep variants,
 * settingsOf packs the request for the comparison, and print chooses the output form. They differ
 * only in where the spins come from. Faults in a system file or a sweep are rethrown as
 * CommandErrors that name the file or the option. checkSystemRequest must have passed before a
 * run, because the sweep branch takes the first file without looking at how many there are.
 */
#include "tools/replay/commands/SystemCommand.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <optional>

#include "base/Progress.h"
#include "base/SafeFiles.h"
#include "lib/output/SystemComparison.h"
#include "lib/output/SystemOutput.h"
#include "lib/systems/SystemPlay.h"
#include "lib/systems/SystemReader.h"
#include "tools/replay/cli/CommandError.h"

namespace zandolor::commands {

namespace {

// 1 << 20 is 1048576 bytes, the 1 MiB of the message in systemFileText. A file of exactly this
// size is still accepted, one byte more is refused.
constexpr std::uintmax_t MaxSystemFile = 1 << 20;

// Passes exit status 1 explicitly; the other throws here leave the status to the default of
// CommandError. Being [[noreturn]], it lets callers go straight on with a valid descriptor or
// text.
[[noreturn]] void unreadable(const std::string& path, const std::string& reason) {
    throw cli::CommandError("die Systemdatei „" + path + "“ kann nicht gelesen werden: " + reason,
                            1);
}

// Only SystemFault is translated, with the path put in front of the parser's own text; an
// exception of another type passes through unchanged.
systems::System systemFrom(const std::string& path, const std::string& text) {
    try {
        return systems::readSystem(text);
    } catch (const systems::SystemFault& e) {
        throw cli::CommandError("„" + path + "“: " + e.what());
    }
}

}  // namespace

void refuseBesideSystem(const std::vector<std::string>& given,
                        std::initializer_list<std::string_view> allowed) {
    // Options are tested in the order given, so the message names the first one that does not fit.
    // The comparison is by the exact string: `given` must hold bare option names without their
    // values.
    for (const std::string& opt : given)
        if (opt != "--help" && opt != "--system" && opt != "--json" && opt != "--threads" &&
            std::find(allowed.begin(), allowed.end(), opt) == allowed.end())
            throw cli::CommandError("„" + opt +
                                    "“ gilt nicht mit „--system“: die Systemdatei enthält ihre "
                                    "eigenen Einsätze, ihren Anfangssaldo und ihre Regeln");
}

// The parser's message does not have to mention the option, since the prefix is added here.
systems::Sweep parseSweepOption(const std::string& text) {
    try {
        return systems::parseSweep(text);
    } catch (const systems::SweepFault& e) {
        throw cli::CommandError(std::string("„--sweep“: ") + e.what());
    }
}

void checkSystemRequest(const SystemRequest& request, bool gamesGiven) {
    // Refuses no file as well as two or more. readSystemFiles relies on this when it calls front()
    // on the list.
    if (request.sweep && request.files.size() != 1)
        throw cli::CommandError(
            "„--sweep“ gilt für genau ein System: die Varianten eines Systems werden verglichen, "
            "nicht mehrere Dateien");
    // The flag is passed apart from the request because an empty request.games alone does not say
    // whether the option was written.
    if (gamesGiven && !request.compare)
        throw cli::CommandError(
            "„--games“ gilt mit „--system“ nur zusammen mit „--compare“: dann stehen die "
            "eingebauten Spiele mit in der Rangliste");
}

std::vector<systems::System> readSystemFiles(const SystemRequest& request) {
    std::vector<systems::System> systems;
    if (request.sweep) {
        // front() needs a non-empty list, which checkSystemRequest ensures for a sweep.
        const std::string& path = request.files.front();
        // The text is kept, not just the parsed system, because sweepVariants builds its variants
        // from the text. Reading it once also means that the check below and the variants see the
        // same content.
        const std::string text = systemFileText(path);
        systemFrom(path, text);  // the file's own faults, named as without --sweep
        try {
            return systems::sweepVariants(text, *request.sweep);
        } catch (const systems::SweepFault& e) {
            throw cli::CommandError("„--sweep“ auf „" + path + "“: " + e.what());
        }
    }
    systems.reserve(request.files.size());
    // The first file that fails ends the whole read by its exception, so no system is played
    // unless all of them could be read.
    for (const std::string& path : request.files) systems.push_back(readSystemFile(path));
    return systems;
}

std::string systemFileText(const std::string& path) {
    std::error_code ec;
    // With the error code overload a missing path gives false instead of an exception, and the
    // open below then supplies the reason.
    if (std::filesystem::is_directory(path, ec)) unreadable(path, "es ist ein Ordner");
    // A pipe or a device is refused before it is read, as the importer refuses it.
    std::string error;
    const base::UniqueFd fd = base::openRegularFile(path, false, error);
    // rfind with position 0 is a prefix test. A reason such as "ist X" has no subject and becomes
    // "sie ist X" after the colon; other reasons are printed as they come.
    if (!fd.valid()) unreadable(path, error.rfind("ist ", 0) == 0 ? "sie " + error : error);
    struct stat st {};
    // Tested before reading, so that an oversized file gets its own message. It counts as "no
    // system file" rather than as unreadable, hence no status 1. If fstat fails the test is
    // skipped, and readWhole below still receives the same limit, which also matters for a file
    // that grows after this point.
    if (::fstat(fd.get(), &st) == 0 && static_cast<std::uintmax_t>(st.st_size) > MaxSystemFile)
        throw cli::CommandError("die Systemdatei „" + path +
                                "“ ist größer als 1 MiB und damit keine Systemdatei");
    const std::optional<std::string> text = base::readWhole(fd.get(), MaxSystemFile, error);
    if (!text) unreadable(path, error);
    return *text;
}

systems::System readSystemFile(const std::string& path) {
    return systemFrom(path, systemFileText(path));
}

namespace {

// Two switches give four forms: ranking or plain figures, each as JSON or text. The ranking forms
// return early, so the overfitting handling below belongs to the plain figures only.
void print(const output::SystemComparison& c, const SystemRequest& request, std::ostream& out) {
    if (request.compare) {
        if (request.json)
            out << output::systemComparisonJson(c).dump() << '\n';
        else
            output::systemComparisonReport(c).print(out);
        return;
    }
    if (request.json) {
        // systemsJson wraps its list in an object; at() takes the list out and throws if the key
        // is missing. An ordered_json keeps the order of insertion, so "systems" stays ahead of
        // "overfitting".
        nlohmann::ordered_json j{{"systems", output::systemsJson(c.systems).at("systems")}};
        // Without an overfitting result the key is left out altogether, not written as null.
        if (c.overfitting) j["overfitting"] = output::overfittingJson(*c.overfitting, c.systems);
        out << j.dump() << '\n';
        return;
    }
    if (c.overfitting) out << output::overfittingSentence(*c.overfitting, c.systems) << "\n\n";
    output::printSystems(out, c.systems);
}

// The settings hold only a pointer to `progress`, so they must not be used after it is destroyed;
// both callers use them inside the block that owns it. Designated initializers have to follow the
// order in which ComparisonSettings declares its fields.
output::ComparisonSettings settingsOf(const SystemRequest& request, base::Progress& progress) {
    return {.games = request.games,
            .threads = request.threads,
            .variants = request.sweep.has_value(),
            .progress = &progress};
}

}  // namespace

void runSystemBacktest(engine::SpinSource& spins, const SystemRequest& request, std::ostream& out,
                       std::ostream& err) {
    // Read before the progress display exists, so a faulty file is reported without a bar having
    // been started.
    const std::vector<systems::System> systems = readSystemFiles(request);
    // An optional, because the result is assigned inside the block but needed after it. The block
    // ends the life of `progress` before print writes to `out`. By then the optional is filled, as
    // a failure would have left by exception.
    std::optional<output::SystemComparison> c;
    {
        base::Progress progress(err, base::Progress::wantedFor(err), "Coups");
        c = output::compareSystems(systems, spins, settingsOf(request, progress));
    }
    print(*c, request, out);
}

// `spins` is a count per session here, not a source of numbers as in runSystemBacktest.
void runSystemSimulation(const SystemRequest& request, std::int64_t sessions, std::int64_t spins,
                         std::uint64_t seed, std::ostream& out, std::ostream& err) {
    const std::vector<systems::System> systems = readSystemFiles(request);
    // The same arrangement as in runSystemBacktest: the result outlives the block, the progress
    // display does not.
    std::optional<output::SystemComparison> c;
    {
        base::Progress progress(err, base::Progress::wantedFor(err), "Coups");
        c = output::compareSimulatedSystems(systems, sessions, spins, seed,
                                            settingsOf(request, progress));
    }
    print(*c, request, out);
}

std::string systemCompareUsage() {
    // Line breaks and spaces in the raw string are printed as they stand, beginning with an empty
    // line. The delimiter "usage" is needed because the text itself contains a parenthesis
    // followed by a quote, which would end a raw string without a delimiter.
    return R"usage(
Eigene Systeme vergleichen (mit --system):
  --sweep PFAD=A..B[:S] spielt statt eines Systems seine Varianten: die Zahl der
                        Systemdatei an PFAD (Schlüssel durch Punkte getrennt,
                        ein Eintrag einer Liste mit seiner Nummer ab 0 in
                        eckigen Klammern, z. B. „rules[0].when.atLeast“ oder
                        „stopLoss“; auch ein Schlüssel, der noch nicht in der
                        Datei steht, wie „rules[0].chase“) auf jede ganze Zahl
                        von A bis B, im Schritt S (Voreinstellung 1), höchstens
                        1000 Varianten, alle auf denselben Coups, jede auf
                        einem Arbeitsthread; nur mit genau einem --system. Jede
                        Variante wird wie eine Systemdatei geprüft und heißt
                        "NAME (PFAD = WERT)" --compare ordnet die
               Systeme(oder Varianten) nach dem Ergebnis je Stück : mit seinem 95 %
                                                                    -Konfidenzintervall,
           dem einseitigen p - Wert gegen die eigene Erwartung jedes Systems(expectedNet),
           Holm - korrigiert über alle Zeilen, dem Anteil ruinierter Sitzungen, Median,
           5 % und 95 %
               des Endsaldos je Sitzung und dem Median des größten Rückgangs je Sitzung.Mit-- json
        : {
        "spins": N, "comparison": [{"rank": 1, "name": ...,
                        "system": I, "sessions": N, "staked": N, "perPiece": X,
                        "perPieceLow95": X, "perPieceHigh95": X,
                        "expectedPerPiece": X, "z": X, "pValue": X,
                        "pValueHolm": X, "beatsExpectation": B, "ruinShare": X,
                        "medianFinalBalance": X, "finalBalanceP5": X,
                        "finalBalanceP95": X, "medianMaxDrawdown": X}, ...],
                        "verdict": "...", "systems": [...]
    }
    --games LISTE mit-- compare
        : dazu jede Auswahl dieser Spiele mit jeder der sieben Progressionen,
        wie-- compare sie ohne-- system spielt(Anfangssaldo 1000, ohne Limits),
        in derselben Rangliste und derselben Holm -
            Korrektur(Zeilen mit "games" und "progression" statt "system")
                Werden mehrere Systeme oder Varianten auf denselben Coups gespielt,
        beginnt die Ausgabe mit einem Satz,
        wie sehr der Rückblick die Auswahl des besten schönen kann
        : wie viele versucht wurden,
          das Ergebnis des besten,
          das des auf der ersten Hälfte der Coups besten auf der zweiten(
              Holdout) und die Wahrscheinlichkeit der
          Überanpassung(kombinatorisch symmetrische Kreuzvalidierung über 16 Abschnitte der Coups); im JSON unter "overfitting":
{"tried": N, "best": {...}, "pbo": X, "holdout": {...}, "sentence": "..."}.
)usage";
}

}  // namespace zandolor::commands
