// zandolor-replay: plays scripts of player actions through the play core without a window.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <string>
#include <vector>

#include "tools/replay/Replay.h"

namespace {

// A standard stream that was closed at start keeps its number taken by /dev/null, opened the
// wrong way round so that every read or write on it still fails: no file opened later (a
// chart's temporary file) can take its place and receive the output.
void keepClosedStandardStreamsClosed() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        const int opened = open("/dev/null", fd == 0 ? O_WRONLY : O_RDONLY);
        if (opened >= 0 && opened != fd) close(opened);
    }
}

}  // namespace

int main(int argc, char** argv) {
    keepClosedStandardStreamsClosed();
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return zandolor::replay::runReplay(args, std::cin, std::cout, std::cerr);
}
