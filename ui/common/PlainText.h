#pragma once

// Texts that come from outside the program (file names, a file's headings and tokens, what the
// player typed) are shown as they are, never as HTML: labels that show them are set to
// Qt::PlainText, and a tooltip, which Qt shows as HTML whenever it looks like HTML, gets its text
// escaped into a paragraph that keeps its spaces and lines.
#include <QString>

namespace zandolor::ui {

inline QString plainToolTip(const QString& text) {
    if (text.isEmpty()) return text;
    return QStringLiteral("<p style=\"white-space:pre\">") + text.toHtmlEscaped() +
           QStringLiteral("</p>");
}

}  // namespace zandolor::ui
