/*
 * Formats a calendar day in the short date form of a named locale, falling back to ISO order when
 * that locale cannot be created or is a C locale. Each call makes its own locale object and frees
 * it, leaving the process's global locale untouched.
 */
#include "ui/common/ShortDate.h"

#include <langinfo.h>
#include <locale.h>

#include <array>
#include <string_view>

namespace zandolor::ui {

namespace {

constexpr const char* kIsoDate = "%Y-%m-%d";

bool isCLocale(std::string_view name) {
    return name == "C" || name == "POSIX" || name.starts_with("C.");
}

std::string format(const std::tm& day, const char* pattern, locale_t locale) {
    std::array<char, 128> text{};
    // The result is 0 when the text does not fit the buffer, which gives an empty string.
    const std::size_t n = strftime_l(text.data(), text.size(), pattern, &day, locale);
    return std::string(text.data(), n);
}

}  // namespace

std::string shortDate(const std::tm& day, const char* localeName) {
    const locale_t locale = newlocale(LC_TIME_MASK, localeName, locale_t{});
    if (locale == locale_t{}) {
        const locale_t c = newlocale(LC_TIME_MASK, "C", locale_t{});
        std::string iso = format(day, kIsoDate, c);
        freelocale(c);
        return iso;
    }
    // The C locale's own pattern would write 5 March 2024 as 03/05/24. The pattern may point into
    // the locale's data, so the locale is freed only after formatting.
    const char* pattern = isCLocale(nl_langinfo_l(_NL_LOCALE_NAME(LC_TIME), locale))
                              ? kIsoDate
                              : nl_langinfo_l(D_FMT, locale);
    std::string text = format(day, pattern, locale);
    freelocale(locale);
    return text;
}

std::string shortDateToday() {
    const std::time_t now = std::time(nullptr);
    std::tm today{};
    localtime_r(&now, &today);
    return shortDate(today);
}

}  // namespace zandolor::ui
