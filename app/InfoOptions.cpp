/*
 * Compares the raw command line with two exact option names, in order, and writes the answer for
 * the first match to the given stream. main calls it before it constructs QApplication: a status
 * in the optional ends the process, an empty one lets the start go on. Arguments it does not know
 * are passed over without a message, so Qt's own options reach QApplication untouched.
 */
#include "app/InfoOptions.h"

#include <string_view>

#include "core/Version.h"

namespace zandolor::app {

namespace {

constexpr std::string_view kUsage =
    "Aufruf: zandolor [QT-OPTION]...\n"
    "  oder: zandolor --help | --version\n"
    "\n"
    "Ein deutschsprachiger Assistent für einen Spieler am Roulettetisch mit einer Null. Nach\n"
    "jedem Coup tippt der Spieler die gefallene Zahl in \"Eingabe\" und drückt die Eingabetaste;\n"
    "das Fenster zeichnet sie auf, rechnet die Sätze ab, die es gezeigt hatte, wertet die\n"
    "eingeschalteten Spielsysteme aus und zeigt die Sätze des nächsten Coups auf einem Raster,\n"
    "das wie der Tisch angeordnet ist; Einsatz, Gewinn und Saldo führt es in Stücken. Das Menü\n"
    "\"Datei\" setzt den Anfangssaldo und die Schwelle des fiktiven Verlusts; \"Info\" zeigt die\n"
    "Version des Programms.\n"
    "\n"
    "  --help     gibt diesen Text aus\n"
    "  --version  gibt den Namen und die Version des Programms aus\n"
    "\n"
    "Die üblichen Optionen jedes Qt-Programms gelten auch, zum Beispiel -platform offscreen.\n"
    "\n"
    "Rückgabewert: 0, wenn das Fenster geschlossen wurde.\n";

}  // namespace

std::optional<int> answerInfoOption(int argc, const char* const* argv, std::ostream& out) {
    // Starts at 1 because argv[0] is the program's name. The first match wins: "--version --help"
    // prints the version only.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help") {
            out << kUsage << std::flush;
            return 0;
        }
        if (arg == "--version") {
            out << "zandolor " << kVersion << '\n' << std::flush;
            return 0;
        }
    }
    // Differs from a status of 0: main tests whether the optional holds a value, not the number in
    // it.
    return std::nullopt;
}

}  // namespace zandolor::app
