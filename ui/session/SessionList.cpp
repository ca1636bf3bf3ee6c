/*
 * Lists the session files of a folder and keeps the path the player picks. The constructor makes a
 * row per file at once from its name and modification time, while the contents are summarised on
 * the background pool; summaryReady() completes a row when its result arrives. Rows and results
 * are matched by position alone, so the rows must keep the order of the files and must not be
 * sorted or removed. Both ways of choosing set chosen_ before they accept the dialog; cancelling
 * sets nothing.
 */
#include "ui/session/SessionList.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentMap>

#include "session/UnfinishedSessions.h"
#include "ui/common/BackgroundPool.h"
#include "ui/common/QtText.h"

namespace zandolor::ui {

namespace {

// The order is that of the header labels set in the constructor; Columns comes last and so is the
// number of columns, 6.
enum Column { Started, Coups, Balance, LastPlayed, State, FileName, Columns };

// "15.12.2026 19:52" of the header's "2026-12-15 19:52:03 +0100".
QString startedText(const std::string& started) {
    // The first 19 characters are the date and time. The zone after them is cut off, so the time
    // appears as the header gives it, without conversion to the local zone; a text that does not
    // parse shows a dash.
    const QDateTime t = QDateTime::fromString(qText(started).left(19), "yyyy-MM-dd HH:mm:ss");
    return t.isValid() ? t.toString("dd.MM.yyyy HH:mm") : QString("—");
}

// The order of the tests decides: a fault outweighs everything else, and the running session comes
// before inUse, which would otherwise describe it as running in another window.
QString stateText(const session::SessionSummary& s, bool running) {
    if (!s.fault.empty()) return "nicht zu öffnen: " + qText(s.fault);
    if (running) return "die laufende Sitzung";
    if (s.inUse) return "läuft in einem anderen Fenster";
    return s.ended ? QString("beendet") : QString("nicht beendet");
}

}  // namespace

SessionList::SessionList(const std::filesystem::path& folder, const QString& running,
                         std::function<QString()> otherFile, QWidget* parent)
    : QDialog(parent), running_(running), otherFile_(std::move(otherFile)) {
    setObjectName("SitzungOeffnen");
    setWindowTitle("Sitzung öffnen");
    list_ = new QTreeWidget;
    list_->setObjectName("Sitzungen");
    list_->setAccessibleName("Sitzungen im Ordner der Sitzungen");
    list_->setColumnCount(Columns);
    list_->setHeaderLabels({"Begonnen", "Coups", "Saldo", "Zuletzt gespielt", "Stand", "Datei"});
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    note_ = new QLabel;
    note_->setObjectName("SitzungenHinweis");
    note_->setTextFormat(Qt::PlainText);
    note_->setWordWrap(true);
    auto* buttons = new QDialogButtonBox;
    open_ = buttons->addButton("Öffnen", QDialogButtonBox::AcceptRole);
    open_->setObjectName("Oeffnen");
    QPushButton* other = buttons->addButton("Andere Datei …", QDialogButtonBox::ActionRole);
    other->setObjectName("AndereDatei");
    QPushButton* cancel = buttons->addButton("Abbrechen", QDialogButtonBox::RejectRole);
    cancel->setObjectName("Abbrechen");
    open_->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addWidget(note_);
    layout->addWidget(buttons);
    resize(760, 420);

    const std::vector<std::filesystem::path> files = session::sessionFilesNewestFirst(folder);
    for (const std::filesystem::path& f : files) {
        auto* item = new QTreeWidgetItem(list_);
        item->setText(FileName, qPath(f.filename()));
        // The column shows the bare name; the full path travels with the row for choose().
        item->setData(FileName, Qt::UserRole, qPath(f));
        item->setText(State, "wird gelesen …");
        item->setText(LastPlayed, QFileInfo(qPath(f)).lastModified().toString("dd.MM.yyyy HH:mm"));
        for (int c : {Coups, Balance}) item->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        // The session being played gets no flags, so it is greyed out and cannot be selected. The
        // first row that is not it becomes the current one: if the running session is on top, that
        // is the second row.
        if (!running_.isEmpty() && qPath(f) == running_)
            item->setFlags(Qt::NoItemFlags);
        else if (list_->currentItem() == nullptr)
            list_->setCurrentItem(item);
    }
    note_->setText(files.empty()
                       ? QString("Im Ordner der Sitzungen liegt noch keine Sitzung. Mit „Andere "
                                 "Datei …“ lässt sich eine Sitzung von anderswo öffnen.")
                       : QString("Die zuletzt gespielte Sitzung steht oben. Coups und Saldo "
                                 "sind der Stand am Ende der Sitzung."));
    // There is no current row when the folder is empty or holds only the running session; another
    // file can still be chosen.
    open_->setEnabled(list_->currentItem() != nullptr);

    // Connected before setFuture(), so that no result that is ready early is missed.
    connect(&watcher_, &QFutureWatcherBase::resultReadyAt, this, &SessionList::summaryReady);
    watcher_.setFuture(QtConcurrent::mapped(&backgroundPool(), files, session::summariseSession));
    connect(open_, &QPushButton::clicked, this, &SessionList::choose);
    connect(list_, &QTreeWidget::itemActivated, this, &SessionList::choose);
    connect(other, &QPushButton::clicked, this, &SessionList::chooseOther);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The summaries still being read are left to the pool; nothing waits for them.
SessionList::~SessionList() {
    // The signals are cut first, so no late result reaches a dialog being destroyed. cancel() then
    // drops the files not yet begun; a summary already under way runs to its end on the pool.
    watcher_.disconnect(this);
    watcher_.future().cancel();
}

void SessionList::summaryReady(int index) {
    // The index of the result is the position of its file in the vector, and so of its row.
    // Results may arrive in any order.
    QTreeWidgetItem* item = list_->topLevelItem(index);
    if (item == nullptr) return;
    const session::SessionSummary s = watcher_.resultAt(index);
    const bool running = !running_.isEmpty() && qPath(s.file) == running_;
    item->setText(State, stateText(s, running));
    // A file that cannot be summarised keeps its name, its modification time and the reason; the
    // other columns stay empty.
    if (!s.fault.empty()) return;
    item->setText(Started, startedText(s.started));
    item->setText(Coups, QString::number(s.coups));
    item->setText(Balance, QString::number(s.balance));
}

void SessionList::choose() {
    QTreeWidgetItem* item = list_->currentItem();
    // The button and the activation of a row both lead here, and both use the current row. Without
    // one, or on the disabled row of the running session, the dialog stays open.
    if (item != nullptr && (item->flags() & Qt::ItemIsEnabled)) {
        chosen_ = item->data(FileName, Qt::UserRole).toString();
        accept();
    }
}

void SessionList::chooseOther() {
    const QString file = otherFile_();
    // Cancelling the file dialog leads back to the list, which is still open.
    if (file.isEmpty()) return;
    chosen_ = file;
    accept();
}

}  // namespace zandolor::ui
