#pragma once

#include <QString>

namespace zandolor::ui {

// The file of a module of the program, installed beside it: `fileName` in the folder
// ZANDOLOR_MODULE_DIR relative to the program's folder (the same in the build tree).
QString moduleFile(const QString& fileName);

// The function that the module `fileName` exports as `entry`, the module loaded on the first
// call and kept loaded for the program's lifetime (the windows it made run its code until they
// are deleted). nullptr when it cannot be had, and `error` says in German why.
void* moduleEntry(const QString& fileName, const char* entry, QString& error);

}  // namespace zandolor::ui
