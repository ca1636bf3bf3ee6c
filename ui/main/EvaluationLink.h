#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMenu;

namespace zandolor::ui {

class EvaluationView;

// The main window's way to the window "Permanenzen auswerten": the entry "Permanenzen auswerten
// …" (Ctrl+P) of the menu "Datei". The window is loaded and built when it first opens and is
// kept, with its files and results, when the player closes it.
class EvaluationLink : public QObject {
    Q_OBJECT

  public:
    // `sessionSpins`: every entry the session's play accepted, in order.
    EvaluationLink(QMenu* fileMenu, std::function<std::vector<std::int32_t>()> sessionSpins,
                   QObject* parent);
    ~EvaluationLink() override;

    QAction* action() const { return action_; }
    // The window, or nullptr before it first opened.
    EvaluationView* window() const { return window_.get(); }

  public Q_SLOTS:
    void open();

  private:
    std::function<std::vector<std::int32_t>()> sessionSpins_;
    QAction* action_;
    std::unique_ptr<EvaluationView> window_;
};

}  // namespace zandolor::ui
