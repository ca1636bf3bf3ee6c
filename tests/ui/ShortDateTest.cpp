// The date line's short date comes from the C library's LC_TIME locale, not from Qt's own
// tables; the C locale gives the ISO form. Locales other than C are compiled with localedef into
// a private folder (LOCPATH), so the test needs no locale installed on the machine.
#include <QProcess>
#include <QTemporaryDir>
#include <clocale>

#include "tests/ui/UiTest.h"
#include "ui/common/ShortDate.h"

using namespace zandolor::ui;

// Checks shortDate() against locales given by name, and shortDateToday() against the one named in
// the environment.
class ShortDateTest : public QObject {
    Q_OBJECT

    QTemporaryDir locales_;
    // Names without the encoding, such as "de_DE", of the locales localedef built without an
    // error. Tests that need another one are skipped, not failed.
    QStringList compiled_;

    // std::tm counts years from 1900 and months from 0: 2026, 12, 15 becomes 126, 11, 15. The
    // weekday and the day of the year stay 0 and are not worked out.
    static std::tm day(int year, int month, int mday) {
        std::tm t{};
        t.tm_year = year - 1900;
        t.tm_mon = month - 1;
        t.tm_mday = mday;
        return t;
    }

  private Q_SLOTS:
    // Runs once, before all tests, as compiling a locale takes time. If localedef is not
    // installed, waitForFinished() gives false and the list stays empty.
    void initTestCase() {
        for (const char* name : {"de_DE", "en_GB"}) {
            QProcess p;
            p.start("localedef",
                    {"-i", name, "-f", "UTF-8", locales_.filePath(QString("%1.UTF-8").arg(name))});
            if (p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit &&
                p.exitCode() == 0)
                compiled_ << name;
        }
        // Set for the whole process before the first test asks for a locale, so the C library
        // finds the compiled ones by name.
        qputenv("LOCPATH", locales_.path().toLocal8Bit());
    }

    void shortDateOfTheLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("expected");
        QTest::newRow("German: four-digit year") << "de_DE.UTF-8"
                                                 << "15.12.2026";
        QTest::newRow("British: the C library's two digits") << "en_GB.UTF-8"
                                                             << "15/12/26";
        QTest::newRow("C: ISO") << "C"
                                << "2026-12-15";
        QTest::newRow("POSIX: ISO") << "POSIX"
                                    << "2026-12-15";
        QTest::newRow("C.UTF-8: ISO") << "C.UTF-8"
                                      << "2026-12-15";
        QTest::newRow("unknown locale: ISO") << "xx_NOWHERE.UTF-8"
                                             << "2026-12-15";
    }
    void shortDateOfTheLocale() {
        QFETCH(QString, locale);
        QFETCH(QString, expected);
        // "de_DE.UTF-8" gives "de_DE", which must have been compiled. "C.UTF-8" gives "C", without
        // an underscore, and is tested on any machine, as is the unknown locale that must fall
        // back to ISO.
        const QString language = locale.section('.', 0, 0);
        if (language.contains('_') && language != "xx_NOWHERE" && !compiled_.contains(language))
            QSKIP("localedef could not compile this locale (package locales missing)");
        QCOMPARE(QString::fromStdString(shortDate(day(2026, 12, 15), qPrintable(locale))),
                 expected);
    }

    void singleDigitDayAndMonthArePadded() {
        QCOMPARE(QString::fromStdString(shortDate(day(2027, 3, 5), "C")), QString("2027-03-05"));
    }

    // The user's locale comes from the environment; the process's own locale stays as it was,
    // so number conversion is not touched.
    void todayFollowsTheEnvironmentAndLeavesTheProcessLocale() {
        if (!compiled_.contains("de_DE")) QSKIP("no de_DE locale");
        // With nullptr setlocale() only asks. The answer is copied into a string, because a later
        // call may overwrite the C library's buffer.
        const std::string before = std::setlocale(LC_ALL, nullptr);
        const std::time_t now = std::time(nullptr);
        std::tm today{};
        localtime_r(&now, &today);
        // LC_ALL comes before LC_TIME and LANG, so whatever the machine sets for those has no
        // influence.
        qputenv("LC_ALL", "de_DE.UTF-8");
        const std::string german = shortDateToday();
        qputenv("LC_ALL", "C");
        const std::string iso = shortDateToday();
        qunsetenv("LC_ALL");
        QCOMPARE(QString::fromStdString(german),
                 QString::asprintf("%02d.%02d.%04d", today.tm_mday, today.tm_mon + 1,
                                   today.tm_year + 1900));
        QCOMPARE(QString::fromStdString(iso),
                 QString::asprintf("%04d-%02d-%02d", today.tm_year + 1900, today.tm_mon + 1,
                                   today.tm_mday));
        // A locale left switched to German would turn the decimal point into a comma in the C
        // library's number conversion.
        QCOMPARE(std::string(std::setlocale(LC_ALL, nullptr)), before);
    }
};

ZANDOLOR_UI_TEST_MAIN(ShortDateTest)
#include "ShortDateTest.moc"
