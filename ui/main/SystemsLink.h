#pragma once

#include <QObject>
#include <memory>

class QAction;
class QMenu;

namespace zandolor::ui {

class SystemsView;

// The main window's way to the window "Eigene Systeme": the entry "Eigene Systeme …"
// (Ctrl+Shift+S) of the menu "Datei". The window is loaded and built when it first opens.
class SystemsLink : public QObject {
    Q_OBJECT

  public:
    SystemsLink(QMenu* fileMenu, QObject* parent);
    ~SystemsLink() override;

    QAction* action() const { return action_; }
    // The window, or nullptr before it first opened.
    SystemsView* window() const { return window_.get(); }

  public Q_SLOTS:
    void open();

  private:
    QAction* action_;
    std::unique_ptr<SystemsView> window_;
};

}  // namespace zandolor::ui
