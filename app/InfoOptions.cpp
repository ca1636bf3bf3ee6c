/*
 * Looks through the command line for an option answered with text alone, writes the answer to the
 * given stream and hands back the exit status. main calls it before QApplication exists.
 */
#include "app/InfoOptions.h"

#include <string_view>

#include "core/Version.h"

namespace zandolor::app {

namespace {

constexpr std::string_view kUsage =
    "Usage: zandolor [QT-OPTION]...\n"
    "  or:  zandolor --help | --version\n"
    "\n"
    "A German-language assistant for a player at a single-zero roulette table. After every\n"
    "spin the player types the winning number into \"Eingabe\" and presses Enter; the window\n"
    "records it, settles the bets it had shown, evaluates the betting systems switched on and\n"
    "shows the bets of the next spin on a grid laid out like the table, keeping stake, win and\n"
    "balance in pieces (\"Stücke\"). The menu \"Datei\" sets the starting balance and the\n"
    "fictitious-loss threshold; \"Info\" shows the program's version.\n"
    "\n"
    "  --help     prints this text\n"
    "  --version  prints the program's name and version\n"
    "\n"
    "The standard options of every Qt program apply too, for example -platform offscreen.\n"
    "\n"
    "Exit status: 0 when the window was closed.\n";

}  // namespace

std::optional<int> answerInfoOption(int argc, const char* const* argv, std::ostream& out) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // The whole argument must match and the first match wins: "--version --help" prints only
        // the version. Other arguments pass without an error, since main hands them on to Qt.
        if (arg == "--help") {
            out << kUsage << std::flush;
            return 0;
        }
        if (arg == "--version") {
            out << "zandolor " << kVersion << '\n' << std::flush;
            return 0;
        }
    }
    // Empty differs from 0: main tests whether a status is present, so a 0 ends the program.
    return std::nullopt;
}

}  // namespace zandolor::app
