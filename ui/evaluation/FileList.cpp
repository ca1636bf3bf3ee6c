/*
 * Keeps a table of files and reads each one in the background for its summary and preview. Adding
 * a file, rereading it or choosing another column starts a read on a pool thread; the outcome is
 * copied into the entry on the widget's own thread, and signals then tell the owner. Worker and
 * entry share only a stop flag and two counters, all atomic, so an entry can go while its read
 * still runs. Table rows and entries stand in the same order and must be changed together. The
 * list is fit for an evaluation once notReady returns an empty text.
 */
#include "ui/evaluation/FileList.h"

#include <QFileInfo>
#include <QFutureWatcher>
#include <QGridLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <atomic>

#include "lib/permanence/ImportFile.h"
#include "ui/common/BackgroundPool.h"
#include "ui/common/PlainText.h"
#include "ui/evaluation/Texts.h"

namespace zandolor::ui {

namespace {

constexpr std::size_t PreviewLines = 40;

// Returned by value, so that the entry is written on the widget's thread and not by the worker.
// When `cancelled` is set, readDone drops the whole outcome.
struct PreviewOutcome {
    ListedFile::State state = ListedFile::State::Ready;
    permanence::ImportSummary summary;
    permanence::FileRead read;
    QString message;
    QStringList columns;
    std::int64_t columnCount = 0;
    bool cancelled = false;
};

QStringList qList(const std::vector<std::string>& texts) {
    QStringList out;
    for (const std::string& t : texts) out << QString::fromStdString(t);
    return out;
}

// Reads the whole file as the back-test does (every entry the entry field takes), keeping only
// the summary and the preview: the spins themselves are counted and let go a block at a time.
PreviewOutcome readPreview(const std::string& path, const std::string& column,
                           const std::shared_ptr<std::atomic<bool>>& stop,
                           const std::shared_ptr<std::atomic<std::int64_t>>& bytesRead,
                           const std::shared_ptr<std::atomic<std::int64_t>>& fileBytes) {
    PreviewOutcome out;
    const permanence::ImportOptions options{
        .column = column, .previewLines = PreviewLines, .entryRange = true};
    permanence::ImportControl control;
    // The callbacks hold shared pointers of their own: the flag and the counters outlive the entry
    // if it is removed while the file is still being read.
    control.cancelled = [stop] { return stop->load(); };
    control.progress = [bytesRead, fileBytes](std::int64_t done, std::int64_t total) {
        bytesRead->store(done);
        fileBytes->store(total);
    };
    control.keepSpins = false;
    try {
        const permanence::Imported imported = permanence::importFile(path, options, control);
        out.summary = imported.summary;
        out.read = imported.read;
        out.columns = qList(out.summary.columns);
        out.columnCount = out.summary.columnCount;
    } catch (const permanence::ImportError& e) {
        // A cancelled import arrives as an exception too. The state becomes Refused in both cases,
        // and only this flag tells a stopped read from a refused file.
        out.cancelled = e.kind() == permanence::ImportError::Kind::Cancelled;
        out.state = ListedFile::State::Refused;
        out.message = QString::fromStdString(e.what());
        // A refusal can still bring column names, so that another column can be chosen and the
        // file read again.
        out.columns = qList(e.columns());
        out.columnCount = e.columnCount();
    } catch (const std::bad_alloc&) {
        out.state = ListedFile::State::Refused;
        out.message = QString("%1: Für diese Datei reicht der Arbeitsspeicher nicht.")
                          .arg(QString::fromStdString(path));
    } catch (const std::exception& e) {
        // Caught here because the future would otherwise keep the exception and throw it again
        // from result() in readDone, on the widget's thread.
        qWarning("reading %s failed: %s", path.c_str(), e.what());  // for the developer
        out.state = ListedFile::State::Refused;
        out.message = QString(
                          "%1: Die Datei ließ sich wegen eines Fehlers des Programms nicht "
                          "lesen.")
                          .arg(QString::fromStdString(path));
    }
    return out;
}

QTableWidgetItem* cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

}  // namespace

// Held by pointer in entries_, so its address stays the same while other rows come and go; the
// finished handler set up in read() relies on that. The flag and the counters are shared with the
// worker, and each read gets a set of its own.
struct FileList::Entry {
    ListedFile file;
    std::shared_ptr<std::atomic<bool>> stop = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<std::atomic<std::int64_t>> bytesRead =
        std::make_shared<std::atomic<std::int64_t>>(0);
    std::shared_ptr<std::atomic<std::int64_t>> fileBytes =
        std::make_shared<std::atomic<std::int64_t>>(0);
    // Of the read going on; a read replaced or removed is told to stop and never waited for
    // (it may block in the file system), what it finds goes nowhere.
    std::unique_ptr<QFutureWatcher<PreviewOutcome>> watcher;

    ~Entry() { stop->store(true); }
};

FileList::FileList(QWidget* parent) : QWidget(parent) {
    table_ = new QTableWidget(0, 3);
    table_->setObjectName("Dateien");
    table_->setAccessibleName("Dateien der Auswertung");
    table_->setHorizontalHeaderLabels({"Datei", "Coups", "Zustand"});
    table_->verticalHeader()->setVisible(false);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    table_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    auto* add = new QPushButton("Dateien hinzufügen …");
    add->setObjectName("DateienHinzufuegen");
    add->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    add->setToolTip("Dateien hinzufügen (Strg+O)");
    remove_ = new QPushButton("Entfernen");
    remove_->setObjectName("DateiEntfernen");
    remove_->setEnabled(false);
    remove_->setShortcut(QKeySequence(Qt::Key_Delete));
    auto* session = new QPushButton("Diese Sitzung auswerten");
    session->setObjectName("SitzungAuswerten");
    session->setToolTip(
        "Die Permanenz der laufenden Sitzung der Liste hinzufügen und die Liste auswerten");
    // Two rows: the list stays narrow, and the results beside it get the width.
    auto* buttons = new QGridLayout;
    buttons->addWidget(add, 0, 0);
    buttons->addWidget(remove_, 0, 1);
    buttons->addWidget(session, 1, 0, 1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table_);
    layout->addLayout(buttons);
    connect(add, &QPushButton::clicked, this, &FileList::addRequested);
    connect(session, &QPushButton::clicked, this, &FileList::sessionRequested);
    connect(remove_, &QPushButton::clicked, this, [this] { remove(current()); });
    connect(table_, &QTableWidget::itemSelectionChanged, this, [this] {
        remove_->setEnabled(current() >= 0);
        Q_EMIT currentChanged(current());
    });
    // Workers do not touch the widgets. The table looks at their counters five times a second
    // instead, and redraws only the rows still being read.
    auto* ticker = new QTimer(this);
    ticker->setInterval(200);
    connect(ticker, &QTimer::timeout, this, [this] {
        for (int row = 0; row < count(); ++row)
            if (entries_[static_cast<std::size_t>(row)]->file.state == ListedFile::State::Reading)
                showRow(row);
    });
    ticker->start();
}

FileList::~FileList() = default;

void FileList::add(const QStringList& paths) {
    for (const QString& path : paths) addMade(path, QFileInfo(path).fileName());
}

// The entry and its table row must both exist before read(), which fills the row through showRow.
// Selecting comes after that, so that currentChanged leads its listener to an entry already set
// up. With two files in the list the new one gets row 2, which is rowCount() - 1 = 3 - 1.
void FileList::addMade(const QString& path, const QString& shown) {
    auto entry = std::make_unique<Entry>();
    entry->file.path = path;
    entry->file.shown = shown;
    Entry& added = *entry;
    entries_.push_back(std::move(entry));
    table_->insertRow(table_->rowCount());
    read(added);
    table_->selectRow(table_->rowCount() - 1);
    Q_EMIT changed();
}

void FileList::remove(int row) {
    if (row < 0 || row >= count()) return;
    {
        // The selection moves while the row goes: told once the list and the table agree.
        const QSignalBlocker quiet(table_);
        table_->removeRow(row);
    }
    entries_.erase(entries_.begin() + row);
    // The table's signals were blocked, so its selection handler did not run: the button and
    // currentChanged are seen to here. Erasing the entry has already told its read to stop.
    remove_->setEnabled(current() >= 0);
    Q_EMIT changed();
    Q_EMIT currentChanged(current());
}

void FileList::chooseColumn(int row, const QString& column) {
    if (row < 0 || row >= count()) return;
    Entry& e = *entries_[static_cast<std::size_t>(row)];
    if (e.file.column == column && e.file.state != ListedFile::State::Reading) return;
    e.file.column = column;
    reread(row);
}

void FileList::reread(int row) {
    if (row < 0 || row >= count()) return;
    Entry& e = *entries_[static_cast<std::size_t>(row)];
    e.stop->store(true);
    // A new flag instead of the old one set back: the former worker still holds the old one and
    // must go on seeing true.
    e.stop = std::make_shared<std::atomic<bool>>(false);
    read(e);
    Q_EMIT changed();
    Q_EMIT currentChanged(current());
}

void FileList::read(Entry& e) {
    e.file.state = ListedFile::State::Reading;
    e.file.message.clear();
    // A former read that is still running goes on counting in its own counters, not in these.
    e.bytesRead = std::make_shared<std::atomic<std::int64_t>>(0);
    e.fileBytes = std::make_shared<std::atomic<std::int64_t>>(0);
    e.watcher = std::make_unique<QFutureWatcher<PreviewOutcome>>();
    // Connected before setFuture, so that even a very short read cannot end unheard. The entry
    // owns the watcher, so the pointer captured here is not used after the entry is gone.
    connect(e.watcher.get(), &QFutureWatcherBase::finished, this,
            [this, entry = &e] { readDone(entry); });
    e.watcher->setFuture(QtConcurrent::run(&backgroundPool(), readPreview,
                                           e.file.path.toStdString(), e.file.column.toStdString(),
                                           e.stop, e.bytesRead, e.fileBytes));
    showRow(rowOf(&e));
}

void FileList::readDone(Entry* e) {
    const PreviewOutcome out = e->watcher->result();
    if (out.cancelled) return;  // told to stop
    e->file.state = out.state;
    e->file.summary = out.summary;
    e->file.read = out.read;
    e->file.message = out.message;
    e->file.columns = out.columns;
    e->file.columnCount = out.columnCount;
    e->file.bytesRead = e->bytesRead->load();
    e->file.fileBytes = e->fileBytes->load();
    showRow(rowOf(e));
    Q_EMIT changed();
    // A read that ends for a row not selected is told by changed() alone; what is shown of the
    // selected file stays as it is.
    if (rowOf(e) == current()) Q_EMIT currentChanged(current());
}

void FileList::showRow(int row) {
    if (row < 0) return;
    const Entry& e = *entries_[static_cast<std::size_t>(row)];
    const ListedFile& f = e.file;
    QString spins, state;
    switch (f.state) {
        case ListedFile::State::Reading:
            state = readingText(e.bytesRead->load(), e.fileBytes->load());
            break;
        case ListedFile::State::Ready:
            spins = groupedCount(f.summary.spins);
            // Entries outside the wheel do not make a file unfit: with two of them it is still
            // Ready and shows "bereit, 2 außerhalb von 0 bis 36".
            state = f.summary.outsideWheel == 0 ? QString("bereit")
                                                : QString("bereit, %1 außerhalb von 0 bis 36")
                                                      .arg(groupedCount(f.summary.outsideWheel));
            break;
        case ListedFile::State::Refused:
            state = "abgelehnt";
            break;
    }
    // The cells are made anew each time: setItem deletes the old ones, and the tool tip of an
    // earlier refusal goes with them.
    table_->setItem(row, 0, cell(f.shown));
    table_->item(row, 0)->setToolTip(plainToolTip(f.path));
    table_->setItem(row, 1, cell(spins));
    table_->item(row, 1)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    table_->setItem(row, 2, cell(state));
    if (!f.message.isEmpty()) table_->item(row, 2)->setToolTip(plainToolTip(f.message));
}

// The row must exist: -1 turns into a huge index in the cast, and at() throws std::out_of_range.
// The reference holds until that row is removed, even when files are added.
const ListedFile& FileList::file(int row) const {
    return entries_.at(static_cast<std::size_t>(row))->file;
}

int FileList::current() const {
    const QList<QTableWidgetItem*> selected = table_->selectedItems();
    return selected.isEmpty() ? -1 : selected.front()->row();
}

int FileList::rowOf(const Entry* entry) const {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].get() == entry) return static_cast<int>(i);
    return -1;
}

bool FileList::reading() const {
    for (const auto& e : entries_)
        if (e->file.state == ListedFile::State::Reading) return true;
    return false;
}

// An empty text means ready. Otherwise the first file in list order that is not ready decides:
// with the states Ready, Refused, Reading, the text is the refusal of the second file.
QString FileList::notReady() const {
    if (entries_.empty()) return "Bitte zuerst eine oder mehrere Dateien hinzufügen.";
    for (const auto& e : entries_) {
        if (e->file.state == ListedFile::State::Reading)
            return QString("„%1“ wird noch gelesen.").arg(e->file.shown);
        if (e->file.state == ListedFile::State::Refused)
            return QString(
                       "„%1“ wurde abgelehnt; bitte die Datei entfernen oder in der Vorschau "
                       "die Spalte der Zahlen wählen.")
                .arg(e->file.shown);
    }
    return {};
}

// In list order, as in paths(), so that results can be matched to the files by position.
std::vector<evaluation::EvaluationFile> FileList::evaluationFiles() const {
    std::vector<evaluation::EvaluationFile> out;
    for (const auto& e : entries_)
        out.push_back({e->file.path.toStdString(), e->file.column.toStdString()});
    return out;
}

QStringList FileList::paths() const {
    QStringList out;
    for (const auto& e : entries_) out << e->file.path;
    return out;
}

}  // namespace zandolor::ui
