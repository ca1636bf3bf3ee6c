/*
 * Switches the default locale to German, then installs Qt's German catalogue for the whole
 * application. The application object must exist first, as it owns the translator; a failed load
 * still leaves the locale German.
 */
#include "ui/common/GermanQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace zandolor::ui {

bool useGermanQtTexts() {
    const QLocale german(QLocale::German, QLocale::Germany);
    QLocale::setDefault(german);
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(german, "qtbase", "_",
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

}  // namespace zandolor::ui
