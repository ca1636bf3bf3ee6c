#pragma once

// The dialog of "Sitzung öffnen …": the sessions of the sessions folder, the latest played
// first, each with the time it began, its coups and its balance, when it was last played and
// whether it ended, read off the event loop; "Öffnen" takes the chosen one, "Andere Datei …"
// any file through the file dialog.

#include <QDialog>
#include <QFutureWatcher>
#include <filesystem>
#include <functional>

#include "session/SessionSummary.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace zandolor::ui {

class SessionList : public QDialog {
    Q_OBJECT

  public:
    // `running`: the file of the session being played (may be empty); `otherFile` asks for any
    // file and returns it (empty: cancelled).
    SessionList(const std::filesystem::path& folder, const QString& running,
                std::function<QString()> otherFile, QWidget* parent);
    ~SessionList() override;

    // The file the player chose; empty when cancelled.
    QString chosen() const { return chosen_; }

  private:
    void summaryReady(int index);
    void choose();
    void chooseOther();

    QString running_;
    std::function<QString()> otherFile_;
    QTreeWidget* list_;
    QLabel* note_;
    QPushButton* open_;
    QFutureWatcher<session::SessionSummary> watcher_;
    QString chosen_;
};

}  // namespace zandolor::ui
