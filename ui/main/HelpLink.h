#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

#include "ui/main/HelpWindow.h"

class QAction;
class QMenuBar;
class QWidget;

namespace zandolor::ui {

// The way to the manual: the entry "Hilfe" of the main window's menu bar, after its designed
// entries, which opens the contents, and F1 in every window of the program (the main window, its
// dialogs, "Statistik", "Permanenzen auswerten" and the boxes they open), which opens the page of
// that window. F1 counts where no control of the window takes the key: it is caught when the key
// press, which no control accepted, reaches the window itself. The help window is a window of the
// main window (or of the modal dialog open when it opens) and joins the main window's band, so that
// it stays in view beside a main window kept above the others.
class HelpLink : public QObject {
    Q_OBJECT

  public:
    // `mainWindow`: the window whose menu bar is `bar`; it owns the link and the help window.
    // `mainOnTop`: whether it is kept in the topmost band, which the help window then joins.
    HelpLink(QMenuBar* bar, QWidget* mainWindow, std::function<bool()> mainOnTop);
    ~HelpLink() override;

    QAction* action() const { return action_; }
    // The help window, or nullptr before it first opened.
    HelpWindow* window() const { return window_.data(); }
    // The page shown, or empty while the help window is closed.
    QString shownPage() const;

    // The page of the manual that tells of `window` (by its object name and its owners'),
    // the contents for a window it does not know.
    static QString pageFor(const QWidget* window);

  public Q_SLOTS:
    void open(const QString& page);

  Q_SIGNALS:
    void pageShown();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Makes `owner` the window the help belongs to, keeping its place and whether it is shown.
    void moveTo(QWidget* owner);
    void showInView();

    QWidget* main_;
    std::function<bool()> mainOnTop_;
    QAction* action_;
    QPointer<HelpWindow> window_;
};

}  // namespace zandolor::ui
