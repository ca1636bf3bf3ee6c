#pragma once

// ui/main/: the main window of the Qt 6 Widgets front end and its dialogs, one file per window
// (the two dialogs with a field are declared in FieldDialog.h). It renders the play core's window
// model and hands the player's input to the core; it holds no play logic. A spin: Enter in Edit1
// (or "OK") becomes PlayerAction::ok(), MainWindow hands it to PlayerInput, the core runs
// MainWindowLogic::spin() and writes the model, and MainWindow draws the whole model again through
// MainWindowView. What the core asks of a window system (dialogs, error boxes, focus, date)
// MainWindow answers as the core's WindowSystem.

#include <QMainWindow>
#include <functional>
#include <memory>

#include "core/PlayerInput.h"
#include "core/WindowSystem.h"
#include "ui/main/MainWindowView.h"

class QAction;
class QMenu;

namespace zandolor::ui {

class FieldDialog;
class Panel;
class StartingBalanceDialog;
class QuitDialog;
class AboutBox;
class FictitiousLossDialog;
class SessionKeeper;
class StatisticsLink;
class EvaluationLink;
class SystemsLink;
class SignalsLink;
class HelpLink;
class CardLink;
class WidgetDump;

// The main window "zando-lor Merlon Version" (TForm1). It owns the play core's front door for
// player input and is the core's window system: every player event is handed to the core as a
// player action or window command, and then the whole model is drawn again.
class MainWindow : public QMainWindow, public WindowSystem {
    Q_OBJECT

  public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    const MainWindowLogic& core() const { return input_.logic(); }
    const MainWindowView& view() const { return view_; }
    QDialog* dialog(Dialog d) const;
    // Whether the window was last asked into the topmost band (true) or out of it.
    bool stayOnTop() const { return stayOnTop_; }
    // The way to the window "Statistik".
    StatisticsLink& statistics() const { return *statistics_; }
    // The way to the window "Permanenzen auswerten".
    EvaluationLink& evaluation() const { return *evaluation_; }
    SystemsLink& systems() const { return *systems_; }
    // The way to the window "Signale".
    SignalsLink& signalsLink() const { return *signalsLink_; }
    // The way to the manual ("Hilfe", F1).
    HelpLink& help() const { return *help_; }
    // The way to the window "Permanenzkarte".
    CardLink& card() const { return *card_; }

    // --- WindowSystem ---------------------------------------------------------------------------
    void showModal(Dialog d) override;
    void closeDialog(Dialog d) override;
    void showError(const std::string& text) override;
    void requestFocus(FocusTarget target) override;
    void setStayOnTop(bool on) override;
    std::string shortDateToday() override;

  protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    // The window's height: the designed one, or taller so that no control is cut at the bottom.
    int windowHeight() const;
    // The outer size before the window manager has framed the window.
    QSize outerSizeEstimate() const;
    void createMenu();
    void createSession(QMenu* file);
    void connectControls();
    void connectFieldDialog(FieldDialog* dialog, Dialog d);
    // The field dialog in `slot`, built and connected on its first use.
    template <class Kind>
    Kind& fieldDialog(Kind*& slot, Dialog d) const;
    // Hands the entry field and the check boxes to the core, runs the command, draws the model.
    void run(const std::function<void()>& command);
    void apply(const PlayerAction& action);
    void runCommand(WindowCommand command);
    void collectInput();
    void render();

    PlayerInput input_;
    Panel* client_;
    MainWindowView view_;
    // The dialogs' windows are built when they first open (the play core holds their fields
    // from the start): the main window comes up sooner.
    StartingBalanceDialog& startingBalanceDialog() const;
    QuitDialog& quitDialog() const;
    AboutBox& aboutBox() const;
    FictitiousLossDialog& fictitiousLossDialog() const;
    mutable StartingBalanceDialog* startingBalanceDialog_ = nullptr;
    mutable QuitDialog* quitDialog_ = nullptr;
    mutable AboutBox* aboutBox_ = nullptr;
    mutable FictitiousLossDialog* fictitiousLossDialog_ = nullptr;
    bool stayOnTop_ = false;
    SessionKeeper* session_ = nullptr;
    StatisticsLink* statistics_ = nullptr;
    EvaluationLink* evaluation_ = nullptr;
    SystemsLink* systems_ = nullptr;
    SignalsLink* signalsLink_ = nullptr;
    HelpLink* help_ = nullptr;
    CardLink* card_ = nullptr;
    WidgetDump* dump_ = nullptr;  // the test seam, when asked for
    bool menuDialog_ = false;     // a menu command is opening its dialog
};

}  // namespace zandolor::ui
