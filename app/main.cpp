// Program start: the main window is created (its dialogs' windows are built when they first open,
// their state lives in the play core from the start), then it is shown and the event loop runs
// until the main window closes.
#include <QApplication>
#include <iostream>

#include "app/InfoOptions.h"
#include "ui/common/GermanQt.h"
#include "ui/main/MainWindow.h"

int main(int argc, char* argv[]) {
    if (const auto status = zandolor::app::answerInfoOption(argc, argv, std::cout)) return *status;
    QApplication app(argc, argv);
    if (!zandolor::ui::useGermanQtTexts())
        std::cerr << "zandolor: Qt's German translations (qtbase_de.qm) were not found; Qt's "
                     "own dialogs show English texts\n";
    zandolor::ui::MainWindow window;
    window.show();
    return QApplication::exec();
}
