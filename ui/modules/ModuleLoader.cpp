#include "ui/modules/ModuleLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>
#include <QtGlobal>

#include "ui/modules/ModuleFileCheck.h"

namespace zandolor::ui {

QString moduleFile(const QString& fileName) {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/" ZANDOLOR_MODULE_DIR "/") + fileName);
}

void* moduleEntry(const QString& fileName, const char* entry, QString& error) {
    static QHash<QString, void*> resolved;
    if (void* known = resolved.value(fileName); known != nullptr) return known;
    const QString file = moduleFile(fileName);
    if (!QFileInfo(file).isFile()) {
        error = QString("Die Datei „%1“ fehlt; das Programm ist nicht vollständig installiert.")
                    .arg(QDir::toNativeSeparators(file));
        return nullptr;
    }
    // A file cut short is refused before it is mapped: the loader would die of it (SIGBUS).
    const std::string fault = moduleFileFault(file.toStdString());
    auto* library = fault.empty() ? new QLibrary(file) : nullptr;  // never unloaded, see above
    void* function = library ? reinterpret_cast<void*>(library->resolve(entry)) : nullptr;
    if (function == nullptr) {
        // The loader's own reason is English: for the developer's terminal, not for the player.
        qWarning("%s", library ? qUtf8Printable(library->errorString())
                               : qUtf8Printable(file + ": " + QString::fromStdString(fault)));
        delete library;
        error = QString(
                    "Die Datei „%1“ lässt sich nicht laden; sie ist beschädigt oder gehört "
                    "zu einer anderen Version des Programms.")
                    .arg(QDir::toNativeSeparators(file));
        return nullptr;
    }
    resolved.insert(fileName, function);
    return function;
}

}  // namespace zandolor::ui
