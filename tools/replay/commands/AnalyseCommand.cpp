/*
 * Turns the analysis command line into AnalyseOptions, reads the named tables, runs the analysis
 * and writes charts and report. cli::runCommand drives it: it is handed parseOptions, the usage
 * text and a lambda that does the work with the finished options. Option values are checked while
 * parsing, so a wrong share or thread count ends the command before a table is read. The last
 * element of the result feeds the charts, and either JSON or text goes to the output.
 */
#include "tools/replay/commands/AnalyseCommand.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <thread>

#include "base/Progress.h"
#include "lib/analyse/Analysis.h"
#include "lib/analyse/AnalysisText.h"
#include "lib/analyse/CountChart.h"
#include "lib/analyse/Input.h"
#include "lib/figures/BalanceChart.h"
#include "lib/permanence/Importer.h"
#include "tools/replay/cli/Arguments.h"
#include "tools/replay/cli/CommandError.h"
#include "tools/replay/cli/OutputFile.h"

namespace zandolor::commands {

using analyse::analyse;
using analyse::AnalysisOptions;
using analyse::MaxReplicates;
using analyse::NamedSpins;
using analyse::numbersChartSvg;
using analyse::readTables;
using analyse::TableAnalysis;
using analyse::wheelChartSvg;

namespace {

using cli::CommandError;

constexpr std::int64_t MaxThreads = 256;

struct AnalyseOptions {
    std::vector<std::string> files;
    permanence::ImportOptions import;
    AnalysisOptions analysis;
    std::optional<std::string> chart;
    bool json = false;
    bool help = false;
};

double parseSplit(const std::string& text) {
    double v = 0;
    const char* last = text.data() + text.size();
    const auto r = std::from_chars(text.data(), last, v);
    // std::from_chars stops at the first character it cannot use, so r.ptr must have reached the
    // end: "0.5x" yields 0.5 but is refused. The negated range test also refuses NaN, for which
    // both comparisons are false.
    if (text.empty() || r.ec != std::errc() || r.ptr != last || !(v > 0 && v < 1))
        throw CommandError("„--split“ muss ein Anteil zwischen 0 und 1 sein, etwa 0.5, nicht „" +
                           text + "“");
    return v;
}

double parseHotBound(const std::string& text) {
    const std::optional<double> v = parseShare(text);
    // The hot number's probability is spread between 1/37 (about 0.027) and this bound, so a bound
    // at or below 1/37 would leave no interval. "1/25" gives 0.04 and passes; "0.02" is refused.
    if (!v || !(*v > 1.0 / 37 && *v < 1))
        throw CommandError(
            "„--hot-bound“ muss eine Wahrscheinlichkeit über 1/37 und unter 1 sein, etwa "
            "1/25, nicht „" +
            text + "“");
    return *v;
}

AnalyseOptions parseOptions(const std::vector<std::string>& args) {
    AnalyseOptions o;
    // hardware_concurrency may return 0 when the number of cores is unknown; at least one thread
    // must remain. --threads overwrites the value later.
    o.analysis.threads = std::max(1u, std::thread::hardware_concurrency());
    cli::Arguments a(args);
    while (!a.done()) {
        const std::string opt = a.nextOption();
        if (opt == "--help")
            o.help = true;
        else if (opt == "--analyse")
            o.files = a.values(opt);
        else if (opt == "--column")
            o.import.column = cli::parseColumn(opt, a.value(opt));
        else if (opt == "--split")
            o.analysis.split = parseSplit(a.value(opt));
        else if (opt == "--replicates")
            o.analysis.replicates = cli::parseWholeNumber(opt, a.value(opt), 0, MaxReplicates);
        else if (opt == "--seed")
            o.analysis.seed = cli::parseSeed(a.value(opt));
        else if (opt == "--threads")
            o.analysis.threads =
                static_cast<unsigned>(cli::parseWholeNumber(opt, a.value(opt), 1, MaxThreads));
        else if (opt == "--hot-bound")
            o.analysis.prior.upperBound = parseHotBound(a.value(opt));
        else if (opt == "--chart")
            o.chart = a.value(opt);
        else if (opt == "--json")
            o.json = true;
        else if (opt == "--sequential")
            o.analysis.sequential = true;
        else
            throw CommandError("unbekannte Option „" + opt + "“ (siehe --help)");
    }
    // With --help the file list may stay empty, so that the usage can be shown without one.
    if (!o.help && o.files.empty()) throw CommandError("„--analyse DATEI...“ fehlt");
    if (o.chart && o.chart->empty())
        throw CommandError("„--chart“ braucht ein nicht leeres PRÄFIX");
    return o;
}

void writeCharts(const std::string& prefix, const TableAnalysis& all) {
    cli::writeTextFile(prefix + "-zahlen.svg", numbersChartSvg(all));
    cli::writeTextFile(prefix + "-kessel.svg", wheelChartSvg(all));
}

}  // namespace

int runAnalyseCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return cli::runCommand<AnalyseOptions>(
        args, out, err, parseOptions, analyseUsage, [&](const AnalyseOptions& o) {
            const std::vector<NamedSpins> tables = readTables(o.files, o.import);
            std::vector<TableAnalysis> result;
            {
                // The inner block destroys both bars before the report is printed; result is
                // declared outside to outlive them.
                const bool bars = base::Progress::wantedFor(err);
                base::Progress games(err, bars, "Coups der Spiele");
                base::Progress replicates(err, bars, "Wiederholungen");
                result = analyse(tables, o.analysis, &games, &replicates);
            }
            // The charts show the last analysis, which by the usage text is the one for the tables
            // taken together.
            if (o.chart) writeCharts(*o.chart, result.back());
            if (o.json)
                out << analysisJson(result, o.analysis).dump() << '\n';
            else
                printAnalysis(out, result, o.analysis);
            return 0;
        });
}

}  // namespace zandolor::commands
