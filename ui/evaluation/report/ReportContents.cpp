/*
 * Turns an evaluation and its cover into the pieces a report is made of: texts, a file table and
 * sections with charts. sections() makes one Section per part that is present; its texts pass
 * through readableFigures() and its charts through svgElement(). A Section's `text` only points
 * into the evaluation, which must therefore outlive the sections.
 */
#include "ui/evaluation/report/ReportContents.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <algorithm>

#include "ui/common/QtText.h"

namespace zandolor::ui::reportdoc {

namespace {

// The <svg> element of a chart when the chart is well-formed XML with <svg> at its root, else
// nothing: a chart that would break the HTML file or not draw is left out.
QByteArray svgElement(const std::string& chart) {
    const QByteArray bytes = QByteArray::fromStdString(chart);
    QXmlStreamReader reader(bytes);
    bool rootIsSvg = false;
    bool atRoot = true;
    // Reads to the end, not just to the root, because an error further on would also make the
    // chart unusable.
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && atRoot) {
            rootIsSvg = reader.name() == QLatin1String("svg");
            atRoot = false;
        }
    }
    if (reader.hasError() || !rootIsSvg) return {};
    // Cutting from "<svg" drops an XML declaration, which may not stand inside an HTML page.
    return bytes.mid(bytes.indexOf("<svg")).trimmed();
}

QString words(const std::string& text) {
    return readableFigures(qText(text));
}

void addChart(Section& section, const std::string& svg, const char* caption) {
    // No chart text means no entry at all. A chart that svgElement() rejects still gets an entry,
    // with empty bytes and its caption, so that a report can tell that one is missing.
    if (svg.empty()) return;
    section.charts.push_back({svgElement(svg), QString::fromUtf8(caption)});
}

}  // namespace

QString title() {
    return QStringLiteral("Auswertung der Permanenz");
}

QString dateLine(const QDate& date) {
    return QStringLiteral("Erstellt am ") + date.toString(QStringLiteral("dd.MM.yyyy"));
}

figures::TextTable fileTable(const ReportCover& cover, std::int64_t totalSpins) {
    figures::TextTable table({"Datei", "Coups", "Aufbau"});
    for (const EvaluatedFile& f : cover.files)
        table.addRow({f.name.toStdString(), figures::wholeNumber(f.spins), f.layout.toStdString()});
    // With one file the sum would only repeat its row.
    if (cover.files.size() > 1) table.addRow({"Zusammen", figures::wholeNumber(totalSpins), ""});
    return table;
}

std::vector<Section> sections(const evaluation::Evaluation& evaluation) {
    std::vector<Section> all;
    if (const auto& part = evaluation.backtest) {
        // The reference is used only before the next emplace_back(), which may move the sections.
        Section& s = all.emplace_back(Section{
            "Back-Test der Spiele", words(part->plain), words(part->meaning), &part->text, {}});
        addChart(s, part->balanceSvg, "Saldo der Spiele Coup für Coup");
    }
    if (const auto& part = evaluation.fairness) {
        Section& s = all.emplace_back(Section{
            "Fairness des Kessels", words(part->plain), words(part->meaning), &part->text, {}});
        addChart(s, part->numbersSvg, "Häufigkeit jeder Zahl und das Band eines fairen Kessels");
        addChart(s, part->wheelSvg, "Abweichung jeder Zahl im Kessel");
    }
    if (const auto& part = evaluation.comparison) {
        Section& s = all.emplace_back(Section{"Vergleich der Spiele und Progressionen",
                                              words(part->plain),
                                              words(part->meaning),
                                              &part->text,
                                              {}});
        addChart(s, part->spreadSvg, "Streuung des Endsaldos je Progression");
    }
    if (const auto& part = evaluation.systems)
        all.push_back(
            Section{"Eigene Systeme", words(part->plain), words(part->meaning), &part->text, {}});
    return all;
}

std::size_t columnCount(const figures::TextTable& table) {
    return table.header().size();
}

QString cell(const std::vector<std::string>& row, std::size_t column) {
    return column < row.size() ? readableFigures(qText(row[column])) : QString();
}

bool isSectionRow(const std::vector<std::string>& row, std::size_t columns) {
    // A row holding just its label counts too, as it has no other cell that could be filled. In a
    // one-column table no row counts, or every filled one would.
    return columns > 1 && !row.empty() && !row.front().empty() &&
           std::all_of(row.begin() + 1, row.end(), [](const std::string& c) { return c.empty(); });
}

QString readableFigures(const QString& text) {
    // Leading zeros and a plus sign are left out: "1e-05" gives "1 · 10⁻⁵". An exponent of zeros
    // alone keeps one, so "1e+00" gives "1 · 10⁰".
    static const QRegularExpression power(QStringLiteral("(\\d)e([-+]?)0*(\\d+)"));
    static const QString superscripts = QString::fromUtf8("⁰¹²³⁴⁵⁶⁷⁸⁹");
    QString out;
    qsizetype from = 0;
    for (auto it = power.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // For "3,8e-18" the match starts at the 8: "3," is copied, then "8", " · 10", the raised
        // minus and "¹⁸".
        out +=
            text.mid(from, m.capturedStart() - from) + m.captured(1) + QString::fromUtf8(" · 10");
        if (m.captured(2) == QLatin1String("-")) out += QChar(0x207B);
        for (QChar d : m.captured(3)) out += superscripts[d.digitValue()];
        from = m.capturedEnd();
    }
    return out + text.mid(from);
}

QString missingChartText() {
    return QStringLiteral("(Diese Grafik kann nicht gezeigt werden.)");
}

}  // namespace zandolor::ui::reportdoc
