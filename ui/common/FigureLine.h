#pragma once

#include <QFont>
#include <QLabel>
#include <QString>

namespace zandolor::ui {

// A line of figures of the window "Statistik": plain text (never read as HTML), wrapped,
// selectable, its caption as accessible description (a screen reader reads the text as its
// name), bold for the sentence that leads.
inline QLabel* figureLine(const char* name, const QString& description, bool bold = false) {
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setAccessibleDescription(description);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

}  // namespace zandolor::ui
