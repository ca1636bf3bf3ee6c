// zandolor-replay: plays scripts of player actions through the play core without a window.
#include <iostream>
#include <string>
#include <vector>

#include "tools/replay/Replay.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return zandolor::replay::runReplay(args, std::cin, std::cout, std::cerr);
}
