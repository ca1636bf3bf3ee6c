// The smallest Qt Widgets program with a window of the main window's size: the start-up
// measurement (scripts/measure-startup.sh) sets the desktop program's figures beside its own.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("minimal_qt_window");
    window.resize(208, 626);
    window.show();
    return QApplication::exec();
}
