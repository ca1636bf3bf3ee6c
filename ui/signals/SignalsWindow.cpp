/*
 * Runs the window that follows the player's systems: it reads them from their folder, lets the
 * player tick those to follow and shows their signals beside the groups. Everything ends in
 * present(). readStore() calls it at the start, after a change in the folder and after a tick,
 * without an alarm; follow() calls it with the session's lines and allows the alarm when exactly
 * one coup was added. signals_ keeps the followed systems and feed_ the numbers played, so a
 * reread needs no new lines from the game.
 */
#include "ui/signals/SignalsWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "lib/systems/SystemReader.h"
#include "ui/common/ErrorBox.h"
#include "ui/common/Placement.h"
#include "ui/signals/Alarm.h"
#include "ui/signals/GroupsTab.h"
#include "ui/signals/SignalRows.h"

namespace zandolor::ui {

namespace {

const QSize DefaultSize(900, 760);
constexpr int RereadMs = 150;  // an editor's save is several changes of the folder

QString fileName(const std::filesystem::path& p) {
    return QString::fromStdString(p.filename().string());
}

}  // namespace

// The order counts: signalsPage() asks alarm_ for its sound setting, and readStore() at the end
// fills the list, the rows and the groups, so all of them must exist by then.
SignalsWindow::SignalsWindow() : reread_(new QTimer(this)), alarm_(new Alarm(this)) {
    setObjectName("Signale");
    setWindowTitle("Signale");
    // Without this an open signals window would keep the program running after the main window is
    // closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    reread_->setSingleShot(true);
    reread_->setInterval(RereadMs);
    connect(reread_, &QTimer::timeout, this, &SignalsWindow::readStore);
    // Every change starts the timer anew, so a burst of changes leads to a single read, 150 ms
    // after the last one.
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, reread_, qOverload<>(&QTimer::start));
    connect(&watcher_, &QFileSystemWatcher::fileChanged, reread_, qOverload<>(&QTimer::start));
    tabs_ = new QTabWidget;
    tabs_->setObjectName("SignaleTabs");
    tabs_->setAccessibleName("Signale und Gruppen");
    tabs_->addTab(signalsPage(), "Signale");
    groups_ = new GroupsTab;
    tabs_->addTab(groups_, "Gruppen");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    placeKept_ = restorePlace(*this, "Signale", DefaultSize);
    readStore();
}

SignalsWindow::~SignalsWindow() = default;

QWidget* SignalsWindow::signalsPage() {
    auto* page = new QWidget;
    auto* intro = new QLabel(
        "Was Ihre eingeschalteten Systeme auf den nächsten Coup setzen, nach den Coups dieser "
        "Sitzung. Die Signale ändern nichts am Hauptfenster und an seinen Zahlen.");
    intro->setObjectName("SignaleErklaerung");
    intro->setTextFormat(Qt::PlainText);
    intro->setWordWrap(true);
    list_ = new QListWidget;
    list_->setObjectName("Systeme");
    list_->setAccessibleName("Eigene Systeme, angehakt: für die Signale eingeschaltet");
    list_->setMaximumHeight(110);
    connect(list_, &QListWidget::itemChanged, this, &SignalsWindow::switchedOnChanged);
    refused_ = new QLabel;
    refused_->setObjectName("NichtLesbar");
    refused_->setTextFormat(Qt::PlainText);
    refused_->setWordWrap(true);
    sound_ = new QCheckBox("Ton bei Alarm");
    sound_->setObjectName("Ton");
    // Set before the signal is connected, so showing the stored choice does not save it again.
    sound_->setChecked(alarm_->soundOn());
    connect(sound_, &QCheckBox::toggled, alarm_, &Alarm::setSoundOn);
    rows_ = new SignalRows;
    auto* scroll = new QScrollArea;
    scroll->setObjectName("SignaleListe");
    scroll->setAccessibleName("Signale der eingeschalteten Systeme");
    scroll->setWidgetResizable(true);
    scroll->setWidget(rows_);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(intro);
    layout->addWidget(list_);
    layout->addWidget(refused_);
    layout->addWidget(sound_);
    layout->addWidget(scroll, 1);
    return page;
}

void SignalsWindow::readStore() {
    const std::filesystem::path folder = systems::storeFolder();
    store_ = folder.empty() ? systems::StoreContents{} : systems::readStore(folder);
    const std::vector<std::string> on =
        folder.empty() ? std::vector<std::string>{} : systems::switchedOn(folder);
    // Filling the list emits itemChanged; without this flag switchedOnChanged() would save a
    // half-filled selection and start another read from within this one.
    filling_ = true;
    list_->clear();
    for (const systems::StoredSystem& s : store_.systems) {
        auto* item = new QListWidgetItem(QString::fromStdString(s.system.name), list_);
        // The file name identifies the system when the ticks are saved; the name shown need not be
        // unique.
        item->setData(Qt::UserRole, fileName(s.file));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        const bool checked = std::ranges::find(on, s.file.filename().string()) != on.end();
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
    filling_ = false;
    QStringList refused;
    for (const std::string& r : store_.refused) refused << QString::fromStdString(r);
    refused_->setText(refused.isEmpty() ? QString() : "Nicht lesbar: " + refused.join("; "));
    refused_->setVisible(!refused.isEmpty());
    std::vector<systems::StoredSystem> followed;
    // The outer loop gives the followed systems the order of the saved selection, not that of the
    // list. A selected file that is gone or was refused matches nothing and is left out.
    for (const std::string& name : on)
        for (const systems::StoredSystem& s : store_.systems)
            if (s.file.filename().string() == name) followed.push_back(s);
    signals_.setSystems(std::move(followed));
    watchFolder();
    // No coup was played, so a system that starts a series right when it is switched on does not
    // ring.
    present(false);
}

// Runs after each read, as files come and go, and QFileSystemWatcher stops watching a file that is
// removed or replaced, as many editors do when saving.
void SignalsWindow::watchFolder() {
    // removePaths() warns when given an empty list, hence the tests.
    if (!watcher_.directories().isEmpty()) watcher_.removePaths(watcher_.directories());
    if (!watcher_.files().isEmpty()) watcher_.removePaths(watcher_.files());
    const std::filesystem::path folder = systems::storeFolder();
    if (folder.empty()) return;
    // Before the first system is saved the folder does not exist: the nearest folder above it
    // that does tells when it comes.
    std::filesystem::path watched = folder;
    // With the error code a path that cannot be examined counts as no directory instead of
    // throwing. If only /a exists of /a/b/c, the loop climbs to /a; it ends at the root at the
    // latest, which has no relative part.
    std::error_code ec;
    while (!std::filesystem::is_directory(watched, ec) && watched.has_relative_path())
        watched = watched.parent_path();
    watcher_.addPath(QString::fromStdString(watched.string()));
    // Watching the folder tells of files added or removed; a file rewritten in place is noticed
    // only by watching the file itself.
    for (const systems::StoredSystem& s : store_.systems)
        watcher_.addPath(QString::fromStdString(s.file.string()));
}

void SignalsWindow::switchedOnChanged(QListWidgetItem*) {
    if (filling_) return;
    std::vector<std::string> on;
    // The whole selection is collected anew from the ticks, so it does not matter which item
    // changed.
    for (int i = 0; i < list_->count(); ++i)
        if (list_->item(i)->checkState() == Qt::Checked)
            on.push_back(list_->item(i)->data(Qt::UserRole).toString().toStdString());
    try {
        systems::setSwitchedOn(systems::storeFolder(), on);
    } catch (const systems::SystemFault& e) {
        ErrorBox::show(this, "Die Auswahl der Systeme lässt sich nicht speichern. " +
                                 QString::fromStdString(e.what()));
    }
    // Reads back even after a failed save, so the ticks show what is really stored.
    readStore();
}

void SignalsWindow::follow(const std::vector<UndoLog::Line>& lines, const MainWindowLogic& play) {
    feed_.follow(lines, play);
    // Compared before signals_ takes in the numbers: after 12 coups a list of 13 is one more,
    // while an undo to 11 or a session of 40 opened at once is not.
    const bool oneMore = feed_.numbers().size() == signals_.spins() + 1;
    signals_.follow(feed_.numbers());
    present(oneMore);
}

// Shows the signals and the groups after the spins followed; after one spin more, the systems
// that start a series and the groups that reach their threshold ring the alarm.
void SignalsWindow::present(bool oneMore) {
    std::vector<Alarm::Flash> flashes = rows_->showSignals(signals_.rows());
    // Called even when no alarm is due, because it also brings the group table and its marks up to
    // date.
    std::vector<Alarm::Flash> groups = groups_->follow(feed_.numbers());
    if (!oneMore) return;
    // Both lists go into one ring(): a second call would end the flashing of the first and beep
    // again. If both are empty, ring() does nothing.
    flashes.insert(flashes.end(), groups.begin(), groups.end());
    alarm_->ring(std::move(flashes));
}

void SignalsWindow::placeBeside(QWidget& main) {
    placeBesideMain(*this, main, placeKept_);
}

void SignalsWindow::closeEvent(QCloseEvent* e) {
    // The place is saved while the window is still shown.
    keepPlace(*this, "Signale");
    QWidget::closeEvent(e);
}

}  // namespace zandolor::ui
