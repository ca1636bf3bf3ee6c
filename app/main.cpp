// Program start: the main window is created first, its dialogs are created hidden with it, then
// the main window is shown and the event loop runs until the main window closes.
#include <QApplication>

#include "ui/MainWindow.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    zandolor::ui::MainWindow window;
    window.show();
    return QApplication::exec();
}
