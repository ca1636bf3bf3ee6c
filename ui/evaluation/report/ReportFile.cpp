/*
 * Checks the target, builds the whole report in memory and only then has it written. Files are
 * compared by device and inode number rather than by path, since several paths can lead to one
 * file. A failure of the check or of the writing comes back through refusal() as one message.
 */
#include "ui/evaluation/report/ReportFile.h"

#include <sys/stat.h>

#include <QFileInfo>
#include <optional>

#include "base/SafeFiles.h"
#include "ui/common/QtText.h"

namespace zandolor::ui {

namespace {

// The file a path leads to, through symbolic links.
std::optional<base::FileId> fileReachedFrom(const QString& path) {
    struct stat st {};
    if (::stat(path.toStdString().c_str(), &st) != 0) return std::nullopt;
    return base::FileId{st.st_dev, st.st_ino};
}

bool isInput(const base::FileId& target, const QStringList& inputs) {
    for (const QString& input : inputs) {
        // An id that cannot be found equals no target. The second test follows links, which covers
        // an input that is itself a symbolic link to the target.
        if (base::fileIdAt(input.toStdString()) == target || fileReachedFrom(input) == target)
            return true;
    }
    return false;
}

// Why nothing may be written at `target`; empty when it may. A symbolic link is refused by the
// writing itself.
QString targetFault(const QString& target, const QStringList& inputs) {
    if (target.isEmpty()) return QStringLiteral("kein Dateiname");
    const auto id = base::fileIdAt(target.toStdString());
    // Without an id there is nothing to compare, and the writing itself reports any trouble.
    if (!id) return {};
    if (isInput(*id, inputs)) return QStringLiteral("ist eine der ausgewerteten Dateien");
    if (QFileInfo(target).isDir() && !QFileInfo(target).isSymLink())
        return QStringLiteral("ist ein Ordner");
    return {};
}

QString refusal(const QString& target, const QString& reason) {
    return QStringLiteral(
               "Der Bericht kann nicht nach „%1“ geschrieben werden: %2. Eine frühere Datei "
               "dieses Namens bleibt unverändert.")
        .arg(target, reason);
}

}  // namespace

QString reportFileName(const QString& chosen) {
    const QString suffix = QFileInfo(chosen).suffix().toLower();
    if (suffix == QLatin1String("pdf") || suffix == QLatin1String("html") ||
        suffix == QLatin1String("htm"))
        return chosen;
    // "Bericht.v2" has the suffix "v2" and becomes "Bericht.v2.pdf"; "Bericht." already ends in a
    // dot and becomes "Bericht.pdf".
    return chosen + (chosen.endsWith('.') ? QStringLiteral("pdf") : QStringLiteral(".pdf"));
}

ReportFormat reportFormat(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    return suffix == QLatin1String("html") || suffix == QLatin1String("htm") ? ReportFormat::Html
                                                                             : ReportFormat::Pdf;
}

QString saveEvaluationReport(const QString& target, const evaluation::Evaluation& evaluation,
                             const ReportCover& cover, const QStringList& inputs) {
    // Tested before the report is built, so a refused target costs no rendering.
    if (const QString fault = targetFault(target, inputs); !fault.isEmpty())
        return refusal(target, fault);
    const QByteArray bytes = reportFormat(target) == ReportFormat::Html
                                 ? evaluationHtml(evaluation, cover)
                                 : evaluationPdf(evaluation, cover);
    // The view only borrows from `bytes`, which must live until the call returns; its size is
    // passed because a PDF may contain zero bytes.
    const std::string reason =
        base::replaceFile(target.toStdString(), std::string_view(bytes.data(), bytes.size()));
    return reason.empty() ? QString() : refusal(target, qText(reason));
}

}  // namespace zandolor::ui
