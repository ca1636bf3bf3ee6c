#pragma once

// The report file of the window "Permanenzen auswerten": the whole evaluation as one document
// (the files evaluated, the date, then each part computed with its meaning, its lines, its tables
// and its charts), written as one self-contained HTML file or as a PDF file on A4 pages.

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "lib/evaluation/Evaluation.h"

namespace zandolor::ui {

// One file of the evaluation as the report names it.
struct EvaluatedFile {
    QString name;  // e.g. "wiesbaden-t1.txt"
    std::int64_t spins = 0;
    QString layout;  // how its spins were read, e.g. "Tabelle, Spalte „Zahl“"
};

// What the report's head says besides the title.
struct ReportCover {
    std::vector<EvaluatedFile> files;
    QDate date;
};

enum class ReportFormat { Html, Pdf };

// The name a chosen report name is written under: as chosen when it ends in ".pdf", ".html" or
// ".htm" (in any case), else with ".pdf" appended.
QString reportFileName(const QString& chosen);
// HTML for a name ending in ".html" or ".htm" (in any case), else PDF.
ReportFormat reportFormat(const QString& fileName);

// The report as an HTML file: UTF-8, the charts inline as SVG, with its own stylesheet.
QByteArray evaluationHtml(const evaluation::Evaluation& evaluation, const ReportCover& cover);
// The report as a PDF file on A4 pages: the charts as vectors, "Seite N von M" at each foot.
QByteArray evaluationPdf(const evaluation::Evaluation& evaluation, const ReportCover& cover);

// Writes the report to `target` in the format its name says, through a new file in the same
// folder renamed over the target, so that an existing file is replaced only by a complete
// report. Refused, with nothing written, when the target is a folder, a symbolic link or one of
// the files in `inputs` (also under another name: a hard link, or an input reached through a
// symbolic link). Empty on success, else the German message with its reason.
QString saveEvaluationReport(const QString& target, const evaluation::Evaluation& evaluation,
                             const ReportCover& cover, const QStringList& inputs);

}  // namespace zandolor::ui
