#include "ui/StatisticsLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QtGlobal>

namespace zandolor::ui {

namespace {

StatisticsViewMaker linkedMaker = nullptr;

// The maker of the module, resolved once; the module stays loaded for the program's lifetime,
// since the windows it made run its code until they are deleted.
StatisticsViewMaker moduleMaker(QString& error) {
    static StatisticsViewMaker maker = nullptr;
    if (maker != nullptr) return maker;
    const QString file = statisticsModuleFile();
    if (!QFileInfo(file).isFile()) {
        error = QString("Die Datei „%1“ fehlt; das Programm ist nicht vollständig installiert.")
                    .arg(QDir::toNativeSeparators(file));
        return nullptr;
    }
    auto* library = new QLibrary(file);  // never unloaded, see above
    maker = reinterpret_cast<StatisticsViewMaker>(library->resolve(ZANDOLOR_STATISTICS_ENTRY));
    if (maker == nullptr) {
        // The loader's own reason is English: for the developer's terminal, not for the player.
        qWarning("%s", qUtf8Printable(library->errorString()));
        delete library;
        error = QString(
                    "Die Datei „%1“ lässt sich nicht laden; sie ist beschädigt oder gehört "
                    "zu einer anderen Version des Programms.")
                    .arg(QDir::toNativeSeparators(file));
    }
    return maker;
}

}  // namespace

QString statisticsModuleFile() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/" ZANDOLOR_MODULE_DIR "/zandolor-statistics.so"));
}

std::unique_ptr<StatisticsView> newStatisticsView(QString& error) {
    StatisticsViewMaker maker = linkedMaker != nullptr ? linkedMaker : moduleMaker(error);
    if (maker == nullptr) return nullptr;
    std::unique_ptr<StatisticsView> view(maker());
    if (!view) error = "Das Fenster ließ sich nicht aufbauen.";
    return view;
}

void useStatisticsViewMaker(StatisticsViewMaker maker) {
    linkedMaker = maker;
}

}  // namespace zandolor::ui
