#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QTableWidget;

namespace zandolor::ui {

struct ListedFile;

// The preview of the file chosen in the list: what the importer made of it (its spins, layout and
// skipped lines, or why it refused it), its first lines as read (which token became which spin,
// which line was skipped and why) and, for a table, the column of the numbers to choose.
class EvaluationPreview : public QWidget {
    Q_OBJECT

  public:
    explicit EvaluationPreview(QWidget* parent = nullptr);

    // Shows `file`, or nothing.
    void show(const ListedFile* file);

  Q_SIGNALS:
    // The player chose the column of the numbers; empty: the column found by its name.
    void columnChosen(const QString& column);

  private:
    void showColumns(const ListedFile& file);

    QLabel* summary_;
    QLabel* columnCaption_;
    QComboBox* column_;
    QTableWidget* lines_;
};

}  // namespace zandolor::ui
