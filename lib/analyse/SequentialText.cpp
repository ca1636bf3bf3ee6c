/*
 * Turns the results of the e-processes into German text and JSON. The e-values arrive as natural
 * logarithms and stay so until they are written, since the value itself can exceed a double.
 * sequentialLines builds the report from questionTitle, eValueText and alarmText, while
 * sequentialJson writes plain numbers or null and does without them. The functions share no state.
 */
#include "lib/analyse/SequentialText.h"

#include <cmath>
#include <cstdio>

namespace zandolor::analyse {

namespace {

using Json = nlohmann::ordered_json;

std::string withComma(std::string s) {
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

}  // namespace

std::string questionTitle(Question q) {
    switch (q) {
        case Question::Number:
            return "Heiße Zahl";
        case Question::Counts:
            return "Alle 37 Zahlen";
        case Question::Sector:
            return "Heißer Sektor";
        case Question::Distance:
            return "Abstand im Kessel";
    }
    return "";
}

std::string eValueText(double logE) {
    if (std::isinf(logE)) return logE > 0 ? "unendlich" : "0";
    const double tens = logE / std::log(10.0);
    char buffer[48];
    // Plain decimals cover 0.01 up to below 10000, with two places below 10 and one from there on:
    // ln 17.3 gives tens 1.24 and "17,3".
    if (tens >= -2 && tens < 4) {
        std::snprintf(buffer, sizeof buffer, tens < 1 ? "%.2f" : "%.1f", std::exp(logE));
    } else {
        double exponent = std::floor(tens);
        double mantissa = std::pow(10.0, tens - exponent);
        // Without this step 9.97e5 would print as 10,0e+05; it becomes 1,0e+06.
        if (mantissa >= 9.95) {  // rounds up to 10,0
            mantissa /= 10;
            exponent += 1;
        }
        std::snprintf(buffer, sizeof buffer, "%.1fe%+03.0f", mantissa, exponent);
    }
    return withComma(buffer);
}

std::string alarmText(const SequentialVerdict& v) {
    if (v.firstAlarm == 0) return "kein Alarm";
    return "Alarm seit Coup " + std::to_string(v.firstAlarm);
}

Json sequentialJson(const SequentialView& v) {
    Json j;
    j["alpha"] = SequentialAlpha;
    j["level"] = AlarmLevel;
    j["spins"] = v.spins;
    for (Question q : AllQuestions) {
        const SequentialVerdict& x = v[q];
        // exp overflows a double just above 709, so from 700 on eValue is null while logEValue
        // still carries the number. An infinite logarithm makes both null.
        const bool finite = std::isfinite(x.logE) && x.logE < 700;
        j[std::string(questionKey(q))] = {
            {"eValue", finite ? Json(std::exp(x.logE)) : Json(nullptr)},
            {"logEValue", std::isfinite(x.logE) ? Json(x.logE) : Json(nullptr)},
            {"level", AlarmLevel},
            {"firstAlarm", x.firstAlarm > 0 ? Json(x.firstAlarm) : Json(nullptr)}};
    }
    return j;
}

void sequentialLines(figures::Printout& text, const std::vector<TableAnalysis>& tables) {
    text.line("");
    text.line("Jederzeit gültig (e-Werte, Alarm ab 80): " + std::string(SequentialGuarantee));
    text.line(SequentialSharing);
    for (Question q : AllQuestions) {
        text.line(questionTitle(q) + ":");
        for (const TableAnalysis& t : tables) {
            // A table without the sequential view gets no line, but the question's title is
            // printed regardless.
            if (!t.sequential) continue;
            const SequentialVerdict& v = (*t.sequential)[q];
            text.line("  " + t.name + ": e-Wert " + eValueText(v.logE) + ", " + alarmText(v));
        }
    }
}

}  // namespace zandolor::analyse
