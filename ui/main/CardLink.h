#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "core/MainWindowLogic.h"
#include "session/UndoLog.h"

class QAction;
class QMenu;

namespace zandolor::ui {

class CardView;

// The main window's way to the window "Permanenzkarte": the entry "Permanenzkarte …" of the
// menu "Datei", and the session's changes handed on to the window while it is open. The window
// is loaded and built when it first opens, and a closed window is brought up to date when it
// opens again.
class CardLink : public QObject {
    Q_OBJECT

  public:
    // `log`: the session's lines (nullptr before the session begins); `play`: the window's play;
    // `file`: the session file (empty while nothing has been written), whose name gives the day.
    CardLink(QMenu* fileMenu, std::function<const UndoLog*()> log,
             std::function<const MainWindowLogic&()> play, std::function<QString()> file,
             QObject* parent);
    ~CardLink() override;

    // A line has been recorded, or the play rebuilt from the session.
    void sessionChanged();
    QAction* action() const { return action_; }
    // The window, or nullptr before it first opened.
    CardView* window() const { return window_.get(); }

  public Q_SLOTS:
    void open();

  private:
    void update();

    std::function<const UndoLog*()> log_;
    std::function<const MainWindowLogic&()> play_;
    std::function<QString()> file_;
    QAction* action_;
    std::unique_ptr<CardView> window_;
};

}  // namespace zandolor::ui
