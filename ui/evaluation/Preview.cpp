/*
 * Shows one listed file: a summary, a choice of the column for tables, and the lines as the
 * importer read them. show() rebuilds everything from the ListedFile it is given and keeps no
 * pointer to it, so it has to be called again whenever the file's state changes. A choice in the
 * combo box does not alter the file; it only leaves as columnChosen().
 */
#include "ui/evaluation/Preview.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/common/PlainText.h"
#include "ui/evaluation/FileList.h"
#include "ui/evaluation/Texts.h"

namespace zandolor::ui {

namespace {

const QString Automatic = "automatisch (nach dem Namen)";

QTableWidgetItem* cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    // Enabled only: without the selectable and editable flags the cells can be neither marked nor
    // typed into.
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

}  // namespace

EvaluationPreview::EvaluationPreview(QWidget* parent) : QWidget(parent) {
    summary_ = new QLabel;
    summary_->setObjectName("VorschauZusammenfassung");
    summary_->setTextFormat(Qt::PlainText);  // the file's name, its headings and tokens
    summary_->setWordWrap(true);
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    summary_->setAccessibleDescription("Was die Datei enthält");
    columnCaption_ = new QLabel("Spalte der Zahlen:");
    column_ = new QComboBox;
    column_->setObjectName("Spalte");
    column_->setAccessibleName("Spalte der Zahlen");
    columnCaption_->setBuddy(column_);
    lines_ = new QTableWidget(0, 4);
    lines_->setObjectName("Vorschau");
    lines_->setAccessibleName("Die ersten Zeilen der Datei, wie sie gelesen wurden");
    lines_->setHorizontalHeaderLabels({"Zeile", "Inhalt", "Coups", "Übersprungen"});
    lines_->verticalHeader()->setVisible(false);
    lines_->setWordWrap(false);
    lines_->setTextElideMode(Qt::ElideRight);
    lines_->verticalHeader()->setDefaultSectionSize(lines_->fontMetrics().height() + 6);
    lines_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    lines_->horizontalHeader()->setStretchLastSection(true);
    auto* columnRow = new QHBoxLayout;
    columnRow->addWidget(columnCaption_);
    columnRow->addWidget(column_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(summary_);
    layout->addLayout(columnRow);
    layout->addWidget(lines_, 1);
    // activated() comes only from the player's own choice, not from setCurrentIndex(). Entry 0 is
    // the automatic one and gives an empty string; since it shifts the others by one, the index is
    // the column's number counted from 1, so entry 3 sends "3".
    connect(column_, &QComboBox::activated, this, [this](int index) {
        Q_EMIT columnChosen(index <= 0 ? QString() : QString::number(index));
    });
    show(nullptr);
}

void EvaluationPreview::show(const ListedFile* file) {
    // Cleared before the state is looked at, so a file that is being read or was refused does not
    // show the lines of the one before it.
    lines_->setRowCount(0);
    if (file == nullptr) {
        summary_->setText("Keine Datei gewählt.");
        summary_->setStyleSheet({});
        columnCaption_->setVisible(false);
        column_->setVisible(false);
        return;
    }
    summary_->setText(summaryText(*file));
    summary_->setStyleSheet(file->state == ListedFile::State::Refused ? "color: #b00020;" : "");
    // Done before the return for files that are not ready: a refused table still offers its
    // columns, so the player can choose another one.
    showColumns(*file);
    if (file->state != ListedFile::State::Ready) return;
    const auto& preview = file->summary.preview;
    lines_->setRowCount(static_cast<int>(preview.size()));
    for (int r = 0; r < lines_->rowCount(); ++r) {
        const permanence::PreviewLine& line = preview[static_cast<std::size_t>(r)];
        lines_->setItem(r, 0, cell(QString::number(line.line)));
        lines_->setItem(r, 1, cell(QString::fromStdString(line.text)));
        lines_->item(r, 1)->setToolTip(plainToolTip(lines_->item(r, 1)->text()));
        lines_->setItem(r, 2, cell(spinsText(line)));
        lines_->item(r, 2)->setToolTip(plainToolTip(lines_->item(r, 2)->text()));
        lines_->setItem(
            r, 3,
            cell(line.skipped ? QString::fromUtf8(permanence::skipReason(*line.skipped).data())
                              : QString()));
    }
    // Has to follow the filling of the cells and precede the cap below, which it would otherwise
    // undo.
    lines_->resizeColumnsToContents();
    // A long line of numbers is cut in its column; the whole line is its cell's tooltip.
    const int widest = lines_->fontMetrics().horizontalAdvance(QString(28, QLatin1Char('0')));
    for (int c : {1, 2})
        if (lines_->columnWidth(c) > widest) lines_->setColumnWidth(c, widest);
}

// A table's columns by their number and name, "automatisch" first; only for a file that has a
// header line.
void EvaluationPreview::showColumns(const ListedFile& file) {
    const bool table = !file.columns.isEmpty();
    columnCaption_->setVisible(table);
    column_->setVisible(table);
    // Keeps the combo box silent while it is emptied and refilled, up to the end of the method,
    // including the early return.
    const QSignalBlocker quiet(column_);
    column_->clear();
    if (!table) return;
    column_->addItem(Automatic);
    // The number is put in first and the name last, so a "%1" or "%2" inside a column's name is
    // not replaced.
    for (int i = 0; i < file.columns.size(); ++i)
        column_->addItem(QString("%1: %2").arg(i + 1).arg(file.columns[i]));
    // Of a header line of very many fields only the first are listed.
    if (file.columnCount > file.columns.size()) {
        // With 500 columns of which 100 are listed, the entry reads "400 weitere Spalten". It is
        // disabled below because its index, 101, would otherwise be sent as a column number.
        column_->addItem(QString("… und %1 weitere Spalten, nicht aufgeführt")
                             .arg(groupedCount(file.columnCount - file.columns.size())));
        auto* model = qobject_cast<QStandardItemModel*>(column_->model());
        if (model != nullptr) model->item(column_->count() - 1)->setEnabled(false);
    }
    // An empty or non-numeric choice, or a number beyond the listed columns, selects entry 0: with
    // 5 columns "3" selects entry 3, while "7" selects the automatic one.
    bool numbered = false;
    const int chosen = file.column.toInt(&numbered);
    column_->setCurrentIndex(numbered && chosen >= 1 && chosen <= file.columns.size() ? chosen : 0);
}

}  // namespace zandolor::ui
