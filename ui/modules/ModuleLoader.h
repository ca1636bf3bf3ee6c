#pragma once

#include <QString>
#include <memory>

namespace zandolor::ui {

// The file of a module of the program, installed beside it: `fileName` in the folder
// ZANDOLOR_MODULE_DIR relative to the program's folder (the same in the build tree).
QString moduleFile(const QString& fileName);

// The function that the module `fileName` exports as `entry`, the module loaded on the first
// call and kept loaded for the program's lifetime (the windows it made run its code until they
// are deleted). nullptr when it cannot be had, and `error` says in German why.
void* moduleEntry(const QString& fileName, const char* entry, QString& error);

// A new window of a module: made by `linked` when a program links the window itself (the tests),
// else by the maker the module `fileName` exports as `entry`. nullptr when it cannot be had, and
// `error` says in German why.
template <class View>
std::unique_ptr<View> newModuleView(View* (*linked)(), const QString& fileName, const char* entry,
                                    QString& error) {
    View* (*maker)() = linked;
    if (maker == nullptr)
        maker = reinterpret_cast<View* (*)()>(moduleEntry(fileName, entry, error));
    if (maker == nullptr) return nullptr;
    std::unique_ptr<View> view(maker());
    if (!view) error = "Das Fenster ließ sich nicht aufbauen.";
    return view;
}

}  // namespace zandolor::ui
