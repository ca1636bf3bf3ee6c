#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>

#include "MainWindow.h"
#include "MainWindowView.h"
#include "WindowSystem.h"

class QAction;

namespace zandolor::gui {

class FieldDialog;
class Panel;
class Form2Dialog;
class Form4Dialog;
class Form10Dialog;
class Form11Dialog;

// The main window "zando-lor Merlon Version" (TForm1). It owns the play core's TForm1 and is
// its window system: every player event first hands the player's input to the core's window
// model, runs the core's command and then draws the whole model again.
class MainWindow : public QMainWindow, public WindowSystem {
    Q_OBJECT

  public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    const TForm1& core() const { return form_; }
    const MainWindowView& view() const { return view_; }
    QDialog* dialog(Dialog d) const;
    // Whether the window was last asked into the topmost band (true) or out of it.
    bool stayOnTop() const { return stayOnTop_; }

    // --- WindowSystem ---------------------------------------------------------------------------
    void showModal(Dialog d) override;
    void closeDialog(Dialog d) override;
    void showError(const std::string& text) override;
    void requestFocus(FocusTarget target) override;
    void setStayOnTop(bool on) override;
    std::string shortDateToday() override;

  protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    // The window's height: the designed one, or taller so that no control is cut at the bottom.
    int windowHeight() const;
    // The outer size before the window manager has framed the window.
    QSize outerSizeEstimate() const;
    void createMenu();
    void connectControls();
    // Hands the entry field and the check boxes to the model, runs the command, draws the model.
    void run(const std::function<void()>& command);
    void collectInput();
    void render();

    TForm1 form_;
    Panel* client_;
    MainWindowView view_;
    // The dialogs' windows are built when they first open (the play core holds their fields
    // from the start): the main window comes up sooner.
    Form2Dialog& form2() const;
    Form4Dialog& form4() const;
    Form10Dialog& form10() const;
    Form11Dialog& form11() const;
    mutable Form2Dialog* form2_ = nullptr;
    mutable Form4Dialog* form4_ = nullptr;
    mutable Form10Dialog* form10_ = nullptr;
    mutable Form11Dialog* form11_ = nullptr;
    bool stayOnTop_ = false;
};

}  // namespace zandolor::gui
