// The figures of the analysis' report in words: p-values and the prior of the Bayesian view.
#include <cstdio>

#include "lib/analyse/AnalysisText.h"
#include "lib/figures/TextTable.h"

namespace zandolor::analyse {

using figures::tableNumber;

std::string priorText(const BayesPrior& prior) {
    return tableNumber(prior.priorFair * 100) +
           " % fair, sonst eine unbekannte heiße Zahl, jede gleich wahrscheinlich, mit "
           "Wahrscheinlichkeit gleichverteilt zwischen 1/37 und " +
           tableNumber(prior.upperBound, 4) + ".";
}

std::string pText(double p) {
    if (p >= 0.001 || p == 0) return tableNumber(p, 4);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1e", p);
    std::string s = buffer;
    for (char& c : s)
        if (c == '.') c = ',';
    const std::size_t e = s.find("e-0");
    if (e != std::string::npos) s.erase(e + 2, 1);
    return s;
}

}  // namespace zandolor::analyse
