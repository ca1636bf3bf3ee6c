#pragma once

#include <QElapsedTimer>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "ui/modules/EvaluationView.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QSplitter;

namespace zandolor::ui {

class FileList;
class EvaluationForm;
class EvaluationPreview;
class EvaluationResults;
class EvaluationRunner;
struct ReportCover;

// The window "Permanenzen auswerten": recorded permanence files (each one table) added and
// previewed, the parts chosen (the back-test of the games, the fairness of the wheel, the
// comparison of games and progressions) and run off the event loop with a progress bar and
// "Abbrechen"; the results as zandolor-replay prints them, with their charts and a sentence each,
// and "Bericht speichern …" as PDF or HTML. A window of its own beside the main window; it keeps
// its place and size between starts.
class EvaluationWindow : public EvaluationView {
    Q_OBJECT

  public:
    EvaluationWindow();
    ~EvaluationWindow() override;

    void setSessionSpins(std::function<std::vector<std::int32_t>()> spins) override;
    void placeBeside(QWidget& main) override;

    FileList& files() const { return *files_; }
    EvaluationRunner& runner() const { return *runner_; }

    // Tests choose the files of "Dateien hinzufügen …" and of "Bericht speichern …" (`save`)
    // here instead of the file dialog; an empty list cancels.
    static void setFileChooser(std::function<QStringList(bool save)> chooser);

  public Q_SLOTS:
    void addFiles();
    void evaluateSession();
    void startEvaluation();
    void cancelEvaluation();
    void saveReport();

  protected:
    void closeEvent(QCloseEvent* e) override;
    // The player's systems are read again: they may have been edited meanwhile.
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    // Files dropped on the window are added like those of "Dateien hinzufügen …".
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

  private:
    void buildLayout();
    void connectParts();
    void setRunning(bool running);
    void tell(const QString& text, bool fault = false);
    void finished();
    void filesChanged();
    void offerToReread(const QString& path);
    QString madeFile(const std::vector<std::int32_t>& spins, QString& error);

    FileList* files_;
    EvaluationPreview* preview_;
    EvaluationForm* form_;
    EvaluationResults* results_;
    EvaluationRunner* runner_;
    QPushButton* evaluate_;
    QPushButton* cancel_;
    QPushButton* save_;
    QProgressBar* progress_;
    QLabel* message_;
    QSplitter* split_;
    bool splitMoved_ = false;  // by the player: the divider stays where it was put
    std::function<std::vector<std::int32_t>()> sessionSpins_;
    QTemporaryDir made_;        // the session's permanence written for the evaluation
    bool runWhenRead_ = false;  // "Diese Sitzung auswerten": runs once the file is read
    bool placeKept_ = false;    // from an earlier start
    QElapsedTimer clock_;
    QStringList runFiles_, shownFiles_;                // of the run, of the results shown
    std::unique_ptr<ReportCover> cover_, shownCover_;  // of the run, of the results shown
};

}  // namespace zandolor::ui
