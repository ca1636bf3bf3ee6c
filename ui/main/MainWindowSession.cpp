// The main window's session: the keeper that records and restores it, and the test seam.
#include <QJsonObject>
#include <QLineEdit>

#include "session/SessionPlay.h"
#include "ui/main/CardLink.h"
#include "ui/main/EvaluationLink.h"
#include "ui/main/FieldDialog.h"
#include "ui/main/HelpLink.h"
#include "ui/main/MainWindow.h"
#include "ui/main/SignalsLink.h"
#include "ui/main/StatisticsLink.h"
#include "ui/main/SystemsLink.h"
#include "ui/main/WidgetDump.h"
#include "ui/session/SessionKeeper.h"

namespace zandolor::ui {

// Runs inside createMenu(), when view_ is built but help_ is still null. The functions handed out
// here capture `this` and read the members when they are called, not now.
void MainWindow::createSession(QMenu* file) {
    SessionHost host;
    host.window = this;
    host.input = [this]() -> PlayerInput& { return input_; };
    host.render = [this] { render(); };
    host.entry = view_.entryField();
    // The keeper is created before the links and the dump, so a record made in between finds them
    // null; hence each check.
    host.recorded = [this] {
        if (dump_ != nullptr) dump_->schedule();
        if (statistics_ != nullptr) statistics_->sessionChanged();
        if (signalsLink_ != nullptr) signalsLink_->sessionChanged();
        if (card_ != nullptr) card_->sessionChanged();
    };
    // Comes before the links, whose functions go through session_ without checking it.
    session_ = new SessionKeeper(std::move(host), file);
    statistics_ = new StatisticsLink(
        file, [this] { return session_->log(); },
        [this]() -> const MainWindowLogic& { return core(); }, this);
    evaluation_ = new EvaluationLink(
        file,
        [this] {
            // Without a log the evaluation gets an empty list of spins, not an error.
            const UndoLog* log = session_->log();
            return log != nullptr ? session::acceptedSpins(log->inEffect())
                                  : std::vector<std::int32_t>{};
        },
        this);
    systems_ = new SystemsLink(file, this);
    signalsLink_ = new SignalsLink(
        file, [this] { return session_->log(); },
        [this]() -> const MainWindowLogic& { return core(); }, this);
    card_ = new CardLink(
        file, [this] { return session_->log(); },
        [this]() -> const MainWindowLogic& { return core(); },
        [this] { return session_->sessionFile(); }, this);
    const QString dumpFile = WidgetDump::requestedFile();
    // Without a requested file dump_ stays null, which render() and the other users of it check.
    if (dumpFile.isEmpty()) return;
    // Asking for the two fields builds both dialogs now instead of at their first opening.
    dump_ = new WidgetDump(this, dumpFile, view_, startingBalanceDialog().field(),
                           fictitiousLossDialog().field(), [this](QJsonObject& o) {
                               o["sessionFile"] = session_->sessionFile();
                               o["bytesOnDisk"] = static_cast<double>(session_->bytesOnDisk());
                               // createMenu() sets help_ only after this method has returned, so a
                               // dump written before that leaves the entry out.
                               if (help_ != nullptr) o["help"] = help_->shownPage();
                           });
}

}  // namespace zandolor::ui
