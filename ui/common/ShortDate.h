#pragma once

#include <ctime>
#include <string>

namespace zandolor::ui {

// The date in the short date format of the C library's LC_TIME locale (D_FMT), e.g. 15.12.2026
// for de_DE. `localeName` "" is the user's locale as the environment sets it (LC_ALL, LC_TIME,
// LANG). Under the C or POSIX locale, and when the locale cannot be loaded, the ISO form
// 2026-12-15. The process's own locale settings are neither read nor changed.
std::string shortDate(const std::tm& day, const char* localeName = "");

// Today's date in the user's short date format.
std::string shortDateToday();

}  // namespace zandolor::ui
