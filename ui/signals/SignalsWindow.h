#pragma once

#include <QFileSystemWatcher>
#include <QString>
#include <QStringList>
#include <vector>

#include "core/MainWindowLogic.h"
#include "lib/systems/Signals.h"
#include "lib/systems/SystemStore.h"
#include "session/SessionSpins.h"
#include "session/UndoLog.h"
#include "ui/modules/SignalsView.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QTabWidget;
class QTimer;

namespace zandolor::ui {

class Alarm;
class GroupsTab;
class SignalRows;

// The window "Signale" beside the main window: the player's systems with a check box each to
// switch them on for the signals (kept in the store's list of the switched-on), what each
// switched-on system places on the coming spin with its own balance, and the tab "Gruppen". It
// follows the session's spins in effect as "Statistik" does, and re-reads the store when its
// folder changes. A system that starts a series flashes its row; the sound is the player's
// choice. It keeps its place and size between starts.
class SignalsWindow : public SignalsView {
    Q_OBJECT

  public:
    SignalsWindow();
    ~SignalsWindow() override;

    void follow(const std::vector<UndoLog::Line>& lines, const MainWindowLogic& play) override;
    void placeBeside(QWidget& main) override;

    const systems::SystemSignals& signalRows() const { return signals_; }
    const GroupsTab& groups() const { return *groups_; }
    const Alarm& alarm() const { return *alarm_; }
    // Reads the store's folder again (the watcher calls it when the folder changes).
    void readStore();

  protected:
    void closeEvent(QCloseEvent* e) override;

  private:
    QWidget* signalsPage();
    void switchedOnChanged(QListWidgetItem* item);
    void watchFolder();
    void present(bool oneMore);

    SessionSpins feed_;
    systems::SystemSignals signals_;
    systems::StoreContents store_;
    QFileSystemWatcher watcher_;
    QTimer* reread_;
    bool placeKept_ = false;
    bool filling_ = false;
    Alarm* alarm_;
    QTabWidget* tabs_;
    QListWidget* list_;
    QLabel* refused_;
    QCheckBox* sound_;
    SignalRows* rows_;
    GroupsTab* groups_;
};

}  // namespace zandolor::ui
