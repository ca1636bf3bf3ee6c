#pragma once

// The program's one error box (ErrorBox) and the program's title that its message boxes show
// (applicationTitle).

#include <QString>
#include <functional>

class QMessageBox;
class QWidget;

namespace zandolor::ui {

// The program's title: the program file's name without its extension, its first character as
// it is and the rest in lower case ("/opt/ZANDOLOR.bin" gives "Zandolor").
QString applicationTitle(const QString& programPath);
// The title of the running program, from QCoreApplication::applicationFilePath().
QString applicationTitle();

// The one error box of the program: critical icon, one OK button, the application's title, the
// text shown as plain text. Returns when the box has been closed.
class ErrorBox {
  public:
    static void show(QWidget* parent, const QString& text);

    // Tests answer the box here: the observer gets the finished box instead of the player, and
    // the box is closed when it returns. An empty function restores the real box.
    static void setObserver(std::function<void(QMessageBox&)> observer);
};

}  // namespace zandolor::ui
