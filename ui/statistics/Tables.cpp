// The statistics window's two tables: the divisions of the numbers and the absences.
#include <QHeaderView>
#include <QTableWidget>

#include "lib/analyse/PlainWords.h"
#include "ui/common/QtText.h"

#include "ui/statistics/StatisticsWindow.h"
#include "ui/statistics/Texts.h"

namespace zandolor::ui {

namespace {

// Writes the cell, creating it on first use; the cell's text is its accessible name.
void setCell(QTableWidget& t, int row, int column, const QString& text) {
    QTableWidgetItem* item = t.item(row, column);
    if (item == nullptr) {
        item = new QTableWidgetItem;
        item->setTextAlignment(column >= 2 ? Qt::AlignRight | Qt::AlignVCenter
                                           : Qt::AlignLeft | Qt::AlignVCenter);
        t.setItem(row, column, item);
    }
    if (item->text() != text) item->setText(text);
}

int rowsOf(const std::vector<analyse::CategoryTest>& divisions) {
    int rows = 0;
    for (const analyse::CategoryTest& c : divisions) rows += static_cast<int>(c.labels.size());
    return rows;
}

// The columns fit their texts once, when the rows are first filled: fitting them at every spin
// would cost more than all the figures. Each column but the last (which stretches) gets the
// room of `digits` more digits, so that texts that grow over the session ("seit 0 Coups",
// later "seit 120 Coups") stay on one line.
void fitOnce(QTableWidget& t, bool first, int digits) {
    if (!first) return;
    t.setWordWrap(false);
    t.resizeColumnsToContents();
    const int room = t.fontMetrics().horizontalAdvance(QString(digits, '0'));
    for (int c = 0; c + 1 < t.columnCount(); ++c) t.setColumnWidth(c, t.columnWidth(c) + room);
}

}  // namespace

void StatisticsWindow::fillDivisions() {
    QTableWidget& t = *divisions_;
    const bool first = t.rowCount() == 0;
    t.setRowCount(rowsOf(figures_.categories));
    const std::int64_t spins = figures_.tally.spins;
    int row = 0;
    for (const analyse::CategoryTest& c : figures_.categories) {
        for (std::size_t k = 0; k < c.labels.size(); ++k, ++row) {
            const double share = spins > 0 ? c.expected[k] / static_cast<double>(spins) : 0;
            const analyse::FairBand band = analyse::fairBand(spins, share);
            setCell(t, row, 0, k == 0 ? divisionTitle(c.key) : QString());
            setCell(t, row, 1, QString::fromStdString(c.labels[k]));
            setCell(t, row, 2, countText(c.counts[k]));
            setCell(t, row, 3, decimalText(c.expected[k]));
            setCell(t, row, 4, QString("%1 bis %2").arg(countText(band.low), countText(band.high)));
            setCell(t, row, 5, k == 0 ? qText(analyse::divisionWords(c)) : QString());
        }
    }
    fitOnce(t, first, 0);  // the headers are wider than the figures
}

void StatisticsWindow::fillAbsences() {
    QTableWidget& t = *absences_;
    const bool first = t.rowCount() == 0;
    t.setRowCount(analyse::Pockets);
    for (int n = 0; n < analyse::Pockets; ++n) {
        const auto k = static_cast<std::size_t>(n);
        setCell(t, n, 0, countText(n));
        setCell(t, n, 1, QString("seit %1 Coups").arg(countText(figures_.since[k])));
        setCell(t, n, 2, qText(analyse::absenceChanceWords(figures_.sinceChance[k])));
    }
    fitOnce(t, first, 4);
}

}  // namespace zandolor::ui
