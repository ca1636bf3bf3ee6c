#pragma once

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace zandolor::test {

// What a mode of zandolor-replay run in process returned and printed.
struct CommandRun {
    int status;
    std::string out, err;
};

// A mode's entry point: runBacktestCommand, runSimulateCommand, runAnalyseCommand.
using Command = int (*)(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

inline CommandRun runInProcess(Command command, const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = command(args, out, err);
    return {status, out.str(), err.str()};
}

}  // namespace zandolor::test
