#pragma once

#include <QObject>
#include <functional>
#include <memory>

#include "core/MainWindowLogic.h"
#include "session/UndoLog.h"

class QAction;
class QMenu;

namespace zandolor::ui {

class SignalsView;

// The main window's way to the window "Signale": the entry "Signale …" (Ctrl+G) of the menu
// "Datei", and the session's changes handed on to the window while it is open, as
// StatisticsLink does for "Statistik". The window is loaded and built when it first opens.
class SignalsLink : public QObject {
    Q_OBJECT

  public:
    // `log`: the session's lines (nullptr before the session begins); `play`: the window's play.
    SignalsLink(QMenu* fileMenu, std::function<const UndoLog*()> log,
                std::function<const MainWindowLogic&()> play, QObject* parent);
    ~SignalsLink() override;

    // A line has been recorded, or the play rebuilt from the session.
    void sessionChanged();
    QAction* action() const { return action_; }
    // The window, or nullptr before it first opened.
    SignalsView* window() const { return window_.get(); }

  public Q_SLOTS:
    void open();

  private:
    void update();

    std::function<const UndoLog*()> log_;
    std::function<const MainWindowLogic&()> play_;
    QAction* action_;
    std::unique_ptr<SignalsView> window_;
};

}  // namespace zandolor::ui
