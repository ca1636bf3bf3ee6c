#include "ui/evaluation/report/ReportContents.h"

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
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && atRoot) {
            rootIsSvg = reader.name() == QLatin1String("svg");
            atRoot = false;
        }
    }
    if (reader.hasError() || !rootIsSvg) return {};
    return bytes.mid(bytes.indexOf("<svg")).trimmed();
}

void addChart(Section& section, const std::string& svg, const char* caption) {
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
    if (cover.files.size() > 1) table.addRow({"Zusammen", figures::wholeNumber(totalSpins), ""});
    return table;
}

std::vector<Section> sections(const evaluation::Evaluation& evaluation) {
    std::vector<Section> all;
    if (const auto& part = evaluation.backtest) {
        Section& s = all.emplace_back(
            Section{"Back-Test der Spiele", qText(part->meaning), &part->text, {}});
        addChart(s, part->balanceSvg, "Saldo der Spiele Coup für Coup");
    }
    if (const auto& part = evaluation.fairness) {
        Section& s = all.emplace_back(
            Section{"Fairness des Kessels", qText(part->meaning), &part->text, {}});
        addChart(s, part->numbersSvg, "Häufigkeit jeder Zahl und das Band eines fairen Kessels");
        addChart(s, part->wheelSvg, "Abweichung jeder Zahl im Kessel");
    }
    if (const auto& part = evaluation.comparison) {
        Section& s = all.emplace_back(Section{
            "Vergleich der Spiele und Progressionen", qText(part->meaning), &part->text, {}});
        addChart(s, part->spreadSvg, "Streuung des Endsaldos je Progression");
    }
    return all;
}

std::size_t columnCount(const figures::TextTable& table) {
    return table.header().size();
}

QString cell(const std::vector<std::string>& row, std::size_t column) {
    return column < row.size() ? qText(row[column]) : QString();
}

bool isSectionRow(const std::vector<std::string>& row, std::size_t columns) {
    return columns > 1 && !row.empty() && !row.front().empty() &&
           std::all_of(row.begin() + 1, row.end(), [](const std::string& c) { return c.empty(); });
}

QString missingChartText() {
    return QStringLiteral("(Diese Grafik kann nicht gezeigt werden.)");
}

}  // namespace zandolor::ui::reportdoc
