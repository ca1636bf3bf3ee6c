/*
 * Builds the German status lines of the window from counts, file states and preview tokens. The
 * functions keep no state and take all they show from their arguments. Counts go through
 * groupedCount(), while percentages and spin numbers are written plain.
 */
#include "ui/evaluation/Texts.h"

#include <QStringList>

#include "base/Progress.h"
#include "ui/evaluation/FileList.h"

namespace zandolor::ui {

QString groupedCount(std::int64_t n) {
    return QString::fromStdString(base::groupedNumber(n));
}

QString readingText(std::int64_t bytesRead, std::int64_t fileBytes) {
    // An unknown or zero size gets no percentage, which also keeps the division off zero.
    // Multiplying first matters in whole numbers: 999 of 1000 bytes gives 99900 / 1000 = 99,
    // whereas dividing first would give 0.
    if (fileBytes <= 0) return "wird gelesen …";
    return QString("wird gelesen … %1 %").arg(bytesRead * 100 / fileBytes);
}

namespace {

QString skippedText(const permanence::ImportSummary& s) {
    if (s.skippedLines == 0) return "keine Zeile übersprungen";
    // Only reasons that occurred are listed, in the order of the Skip values.
    QStringList kinds;
    for (std::size_t k = 0; k < permanence::SkipKinds; ++k)
        if (s.skippedBy[k] > 0)
            kinds << QString("%1: %2").arg(
                QString::fromUtf8(permanence::skipReason(static_cast<permanence::Skip>(k)).data()),
                groupedCount(s.skippedBy[k]));
    return QString("%1 %2 übersprungen (%3)")
        .arg(groupedCount(s.skippedLines), s.skippedLines == 1 ? "Zeile" : "Zeilen",
             kinds.join("; "));
}

}  // namespace

QString summaryText(const ListedFile& f) {
    switch (f.state) {
        case ListedFile::State::Reading:
            return QString("„%1“ %2").arg(f.shown, readingText(f.bytesRead, f.fileBytes));
        case ListedFile::State::Refused:
            return f.message;
        case ListedFile::State::Ready:
            break;
    }
    const permanence::ImportSummary& s = f.summary;
    // One arg() call fills all places in a single pass, so a file name containing "%2" is shown as
    // it stands; chained calls would replace it.
    QString text = QString("„%1“: %2 %3 · %4 · %5")
                       .arg(f.shown, groupedCount(s.spins), s.spins == 1 ? "Coup" : "Coups",
                            QString::fromStdString(s.layout), skippedText(s));
    if (s.outsideWheel > 0)
        text += QString(
                    " · %1 Einträge außerhalb von 0 bis 36: der Back-Test und der Vergleich "
                    "spielen sie als Coups ohne Treffer, die Fairness-Analyse nimmt die Datei "
                    "nicht an.")
                    .arg(groupedCount(s.outsideWheel));
    return text;
}

QString spinsText(const permanence::PreviewLine& line) {
    QStringList parts;
    for (const permanence::PreviewToken& t : line.spins) {
        const QString number = QString::number(t.spin);
        const QString token = QString::fromStdString(t.token);
        parts << (token == number ? number : QString("„%1“ → %2").arg(token, number));
    }
    return parts.join(", ");
}

QString progressText(const QString& part, std::int64_t done, std::int64_t total,
                     const QString& unit) {
    // Without a known total only the part's name is shown, with no count.
    if (total <= 0) return QString("%1 …").arg(part);
    return QString("%1: %2 / %3 %4").arg(part, groupedCount(done), groupedCount(total), unit);
}

}  // namespace zandolor::ui
