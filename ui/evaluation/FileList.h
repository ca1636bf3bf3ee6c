#pragma once

#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

#include "lib/evaluation/Evaluation.h"
#include "lib/permanence/Importer.h"

class QPushButton;
class QTableWidget;

namespace zandolor::ui {

// A file in the list of the window "Permanenzen auswerten", read through the importer for its
// preview as soon as it is added (off the event loop), and again when the player chooses the
// column of its numbers.
struct ListedFile {
    enum class State { Reading, Ready, Refused };
    QString path;
    QString shown;   // the name in the list: the file's name, or what a made file holds
    QString column;  // chosen by the player; empty: the column found by its name
    State state = State::Reading;
    QString message;                    // why it is refused or cannot be read, in German
    permanence::ImportSummary summary;  // of a file read (with its preview)
    permanence::FileRead read;          // what that reading saw; a run must read the same
    QStringList columns;                // the header fields of a table, also of a refused one
    std::int64_t columnCount = 0;       // all of them; `columns` holds only the first
    std::int64_t bytesRead = 0, fileBytes = 0;
};

// The list of files to evaluate (each file one table), with "Dateien hinzufügen …",
// "Entfernen" and "Diese Sitzung auswerten".
class FileList : public QWidget {
    Q_OBJECT

  public:
    explicit FileList(QWidget* parent = nullptr);
    ~FileList() override;

    void add(const QStringList& paths);
    // A file the window made, shown under `shown` (the session's permanence).
    void addMade(const QString& path, const QString& shown);
    void remove(int row);
    void chooseColumn(int row, const QString& column);
    // Reads the file again, e.g. after it changed since its preview.
    void reread(int row);

    int count() const { return static_cast<int>(entries_.size()); }
    const ListedFile& file(int row) const;
    int current() const;
    // Empty when every file is read and none refused; else why the evaluation cannot start.
    QString notReady() const;
    std::vector<evaluation::EvaluationFile> evaluationFiles() const;
    // The paths of every file, for what must never be written over.
    QStringList paths() const;
    // Whether a file is still being read.
    bool reading() const;

  Q_SIGNALS:
    void changed();
    void currentChanged(int row);
    void addRequested();
    void sessionRequested();

  private:
    struct Entry;
    void read(Entry& entry);
    void readDone(Entry* entry);
    void showRow(int row);
    int rowOf(const Entry* entry) const;

    QTableWidget* table_;
    QPushButton* remove_;
    std::vector<std::unique_ptr<Entry>> entries_;
};

}  // namespace zandolor::ui
