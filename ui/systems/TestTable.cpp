// The figures of "Testen" for experts: the back-test and the simulation side by side.
#include <QTableWidget>

#include "lib/figures/TextTable.h"
#include "ui/systems/TestWindow.h"

namespace zandolor::ui {

namespace {

using figures::tableNumber;

// One line of the table. The same function serves both columns, as the back-test and the
// simulation are both a SystemComparison.
struct Row {
    const char* label;
    std::function<std::string(const output::SystemComparison&)> shown;
};

// Amounts are counted in half pieces, so that halves stay exact integers. 5 gives 2.5 with one
// decimal, 4 gives 2 with none; -3 leaves the remainder -1, which is not 0, and gives -1.5.
std::string pieces(std::int64_t halves) {
    return tableNumber(static_cast<double>(halves) / 2.0, halves % 2 != 0 ? 1 : 0);
}

// Built once at the first call; the order here is the order on screen. The functions read
// systems[0] and rows[0] without a check, so a comparison must hold at least one system and its
// row.
const std::vector<Row>& rows() {
    static const std::vector<Row> r = {
        {"Coups", [](const auto& c) { return tableNumber(static_cast<double>(c.spins)); }},
        {"Coups mit Satz",
         [](const auto& c) { return tableNumber(static_cast<double>(c.systems[0].betSpins)); }},
        {"Gesetzte Stücke", [](const auto& c) { return pieces(c.systems[0].stakedHalves); }},
        {"Ergebnis (Stücke)", [](const auto& c) { return pieces(c.systems[0].netHalves()); }},
        {"Ergebnis je Stück", [](const auto& c) { return tableNumber(c.rows[0].perPiece, 5); }},
        {"95 %-Intervall von", [](const auto& c) { return tableNumber(c.rows[0].low, 5); }},
        {"95 %-Intervall bis", [](const auto& c) { return tableNumber(c.rows[0].high, 5); }},
        {"Erwartung je Stück",
         [](const auto& c) { return tableNumber(c.rows[0].expectedPerPiece, 5); }},
        {"p-Wert (Holm)", [](const auto& c) { return tableNumber(c.rows[0].pHolm, 4); }},
        {"Anteil ruinierter Sitzungen",
         [](const auto& c) { return tableNumber(c.rows[0].ruinShare, 4); }},
        {"Größter Rückgang (Stücke)",
         [](const auto& c) { return pieces(c.systems[0].maxDrawdownHalves); }},
        {"Endsaldo", [](const auto& c) { return pieces(c.systems[0].finalHalves); }},
        {"Sitzungen",
         [](const auto& c) { return tableNumber(static_cast<double>(c.systems[0].sessions)); }},
    };
    return r;
}

}  // namespace

// Called by showResult() after a successful run. setItem() hands the item to the table, which
// deletes the one it replaces, so repeated runs pile up nothing.
void TestWindow::fillTable(const evaluation::SystemTestResult& r) {
    table_->setRowCount(static_cast<int>(rows().size()));
    for (int i = 0; i < table_->rowCount(); ++i) {
        const Row& row = rows()[static_cast<std::size_t>(i)];
        table_->setItem(i, 0, new QTableWidgetItem(QString::fromUtf8(row.label)));
        // Without permanence files there may be no back-test; the column then shows a dash in each
        // line, while the simulation is filled regardless.
        table_->setItem(
            i, 1,
            new QTableWidgetItem(r.backtest ? QString::fromStdString(row.shown(*r.backtest))
                                            : QString("–")));
        table_->setItem(i, 2,
                        new QTableWidgetItem(QString::fromStdString(row.shown(r.simulation))));
        // Only the two columns of figures are aligned right; column 0 holds the labels.
        for (int c = 1; c < 3; ++c)
            table_->item(i, c)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
}

}  // namespace zandolor::ui
