#pragma once

#include <QString>
#include <filesystem>
#include <string_view>

namespace zandolor::ui {

// The core's UTF-8 texts and paths as Qt's strings.
inline QString qText(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

inline QString qPath(const std::filesystem::path& p) {
    return QString::fromStdString(p.string());
}

}  // namespace zandolor::ui
