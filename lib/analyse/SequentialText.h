#pragma once

// The e-processes of Sequential.h in words and as JSON, shared by zandolor-replay --analyse
// --sequential and the window "Statistik".

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "lib/analyse/Analysis.h"
#include "lib/analyse/Sequential.h"
#include "lib/figures/Printout.h"

namespace zandolor::analyse {

// What the alarms promise, in a player's words.
inline constexpr const char* SequentialGuarantee =
    "Auf einem fairen Kessel schlägt diese Anzeige mit höchstens 5 % Wahrscheinlichkeit jemals "
    "an, wie oft Sie auch hinsehen.";
// How the four questions share the 5 %.
inline constexpr const char* SequentialSharing =
    "Die 5 % teilen sich die vier Fragen zu gleichen Teilen: Jede schlägt erst an, wenn ihr "
    "e-Wert 80 erreicht (1 / 80 = 5 % / 4).";

// The question in German ("Heiße Zahl", ...).
std::string questionTitle(Question q);
// An e-value in German notation from its logarithm: "0,42", "17,3", "3,1e+12".
std::string eValueText(double logE);
// "kein Alarm" or "Alarm seit Coup 123".
std::string alarmText(const SequentialVerdict& v);

// {"alpha": 0.05, "level": 80, "number": {"eValue", "logEValue", "level", "firstAlarm"}, ...}
nlohmann::ordered_json sequentialJson(const SequentialView& v);
// The lines of the text report: per question each table's e-value and alarm.
void sequentialLines(figures::Printout& text, const std::vector<TableAnalysis>& tables);

}  // namespace zandolor::analyse
