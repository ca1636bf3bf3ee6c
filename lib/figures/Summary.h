#pragma once

#include <ostream>

namespace zandolor::figures {

// Prints a command's summary: one JSON object on one line with --json, the German table otherwise.
template <class ToJson, class PrintTable>
void printSummary(std::ostream& out, bool json, ToJson toJson, PrintTable printTable) {
    if (json)
        out << toJson().dump() << '\n';
    else
        printTable();
}

}  // namespace zandolor::figures
