#pragma once

#include <QString>
#include <cstdint>

#include "lib/permanence/Importer.h"

namespace zandolor::ui {

struct ListedFile;

// A count with German thousands separators: "4.058.755".
QString groupedCount(std::int64_t n);
// The state of a file being read: "wird gelesen … 45 %".
QString readingText(std::int64_t bytesRead, std::int64_t fileBytes);
// What the importer made of a file: its spins, layout and skipped lines, or why it is refused.
QString summaryText(const ListedFile& file);
// The spins a line of the preview gave, each token that is not written as its number with it:
// "12, 13, „05“ → 5".
QString spinsText(const permanence::PreviewLine& line);
// The bar's text while a part runs: "Back-Test: 1.234 / 11.338 kB".
QString progressText(const QString& part, std::int64_t done, std::int64_t total,
                     const QString& unit);

}  // namespace zandolor::ui
