#pragma once

// What every link of the main window to a window beside it does the same way: it makes the
// window from its module when the player first opens it (or tells him in German why it cannot be
// opened), places it beside the main window, and brings it to the front.

#include <QObject>
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

#include "session/UndoLog.h"
#include "ui/common/ErrorBox.h"
#include "ui/modules/Modules.h"

namespace zandolor::ui {

// The window of `module`, made and placed beside the main window (the parent of `link`); nullptr
// when the module cannot make it, the player told why in the error box over the main window.
template <class View>
std::unique_ptr<View> makeBesideMain(const ModuleWindow<View>& module, const QObject& link,
                                     const QString& title) {
    auto* main = qobject_cast<QWidget*>(link.parent());
    QString why;
    std::unique_ptr<View> window = module.make(why);
    if (!window) {
        ErrorBox::show(main, "Das Fenster „" + title + "“ lässt sich nicht öffnen. " + why);
        return nullptr;
    }
    if (main != nullptr) window->placeBeside(*main);
    return window;
}

// Shows the window in front of the others, with the keys.
inline void bringToFront(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

// The lines of the session in effect; none before the session begins.
inline const std::vector<UndoLog::Line>& linesInEffect(const UndoLog* log) {
    static const std::vector<UndoLog::Line> none;
    return log != nullptr ? log->inEffect() : none;
}

}  // namespace zandolor::ui
