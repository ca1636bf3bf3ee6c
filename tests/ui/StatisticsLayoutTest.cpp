// The window "Statistik" as a player meets it: at the sizes it gets beside the main window on
// 1024x768, on 1920x1080 and on 2560x1600 at a doubled scale, everything lies in sight without
// scrolling and every tab's title is shown whole; the exact figures wait in a collapsed part
// "Einzelheiten" under sentences in a player's words; the pictures have their keys.
#include <QAbstractButton>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPieSeries>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <random>

#include "lib/analyse/Wheel.h"
#include "tests/ui/UiTest.h"
#include "ui/common/ChartColours.h"
#include "ui/common/Details.h"
#include "ui/statistics/Charts.h"
#include "ui/statistics/ColourScale.h"
#include "ui/statistics/StatisticsWindow.h"
#include "ui/statistics/Texts.h"

namespace zandolor::ui::test {
namespace {

// The contrast ratio of two colours (1 to 21), by their relative luminance.
double contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto linear = [](double v) {
            v /= 255;
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class StatisticsLayoutTest : public QObject {
    Q_OBJECT

    QTemporaryDir data_;

  private Q_SLOTS:
    // The window's client size beside the main window: 1024x768 (the main window's frame of 216
    // pixels beside it, a title bar above), 1920x1080, and 2560x1600 at scale 2 (1280x800).
    void everythingIsInSightAtTheSizesBesideTheMainWindow_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1024x768") << QSize(806, 740);
        QTest::newRow("1920x1080") << QSize(928, 1050);
        QTest::newRow("2560x1600 at scale 2") << QSize(928, 772);
    }
    void everythingIsInSightAtTheSizesBesideTheMainWindow() {
        QFETCH(QSize, size);
        StatisticsWindow s;
        QVERIFY(s.minimumSizeHint().width() <= size.width());
        s.resize(size);
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        QCOMPARE(s.size(), size);
        auto* area = s.findChild<QScrollArea*>("StatistikBereich");
        QVERIFY(area != nullptr);
        QVERIFY2(
            !area->horizontalScrollBar()->isVisible() && !area->verticalScrollBar()->isVisible(),
            qPrintable(QString("content %1x%2, bars %3 %4, widget %5x%6, hfw %7")
                           .arg(area->widget()->minimumSizeHint().width())
                           .arg(area->widget()->minimumSizeHint().height())
                           .arg(area->horizontalScrollBar()->isVisible())
                           .arg(area->verticalScrollBar()->isVisible())
                           .arg(area->widget()->width())
                           .arg(area->widget()->height())
                           .arg(area->widget()->heightForWidth(size.width()))));
        auto* tabs = s.findChild<QTabWidget*>("Tabellen");
        const QTabBar* bar = tabs->tabBar();
        const QRect inWindow(bar->mapTo(&s, QPoint(0, 0)), bar->size());
        QVERIFY(s.rect().contains(inWindow));
        for (int i = 0; i < tabs->count(); ++i) {
            QVERIFY2(bar->rect().contains(bar->tabRect(i)), qPrintable(tabs->tabText(i)));
            QVERIFY2(
                bar->tabRect(i).width() >= bar->fontMetrics().horizontalAdvance(tabs->tabText(i)),
                qPrintable(tabs->tabText(i)));
        }
        for (auto* b : bar->findChildren<QAbstractButton*>()) QVERIFY(!b->isVisible());  // arrows
        // The charts are large enough to read.
        for (const char* name : {"Zahlenhaeufigkeit", "Kessel"}) {
            const QWidget* chart = s.findChild<QWidget*>(name);
            QVERIFY2(chart->width() >= 300 && chart->height() >= 190, name);
        }
    }

    // After an evening of 400 coups at 1024x768 the tables' columns are all in sight and the
    // absences, grown to two and three digits, stay on one line.
    void theTablesColumnsStayInSightAfterAnEvening() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, data_.path());
        qputenv("XDG_DATA_HOME", data_.path().toUtf8());
        auto w = startedWindow();
        StatisticsWindow& s = openStatistics(*w);
        s.resize(806, 740);
        std::mt19937 rng(22);
        for (int k = 0; k < 400; ++k) enterResult(*w, QString::number(rng() % 37));
        auto* tabs = s.findChild<QTabWidget*>("Tabellen");
        for (const char* name : {"Chancen", "Abwesenheiten"}) {
            auto* table = s.findChild<QTableWidget*>(name);
            tabs->setCurrentWidget(table);
            QCoreApplication::processEvents();
            QVERIFY2(!table->horizontalScrollBar()->isVisible(), name);
            for (int c = 0; c < table->columnCount(); ++c)
                for (int r = 0; r < table->rowCount(); ++r)
                    if (const QTableWidgetItem* item = table->item(r, c); item != nullptr)
                        QVERIFY2(table->fontMetrics().horizontalAdvance(item->text()) <
                                     table->columnWidth(c),
                                 qPrintable(QString("%1: %2").arg(name, item->text())));
        }
    }

    // Each finding reads first as a sentence; the figures with the statisticians' terms wait in
    // "Einzelheiten", collapsed until the player opens it.
    void theExactFiguresWaitInACollapsedPart() {
        StatisticsWindow s;
        s.resize(928, 1000);
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        const auto* overview = s.findChild<QWidget*>("Ueberblick");
        QVERIFY(overview->isVisible());
        for (const char* name : {"Einzelheiten", "GuenstigEinzelheiten", "AbstandEinzelheiten",
                                 "JederzeitEinzelheiten"}) {
            auto* part = s.findChild<DetailsPart*>(name);
            QVERIFY2(part != nullptr && !part->isOpen(), name);
        }
        auto* exact = s.findChild<QLabel*>("HeissesteZahl");
        auto* plain = s.findChild<QLabel*>("HeissesteZahlKlar");
        QVERIFY(plain->isVisible());
        QVERIFY(!exact->isVisible());
        s.findChild<QToolButton*>("EinzelheitenSchalter")->click();
        QVERIFY(exact->isVisible());
        QVERIFY(s.findChild<DetailsPart*>("Einzelheiten")->isOpen());
        // The sentences in sight speak no statistics.
        QTRY_VERIFY(!s.findChild<QLabel*>("PlanerKlar")->text().isEmpty());
        for (const char* name :
             {"Aussage", "HeissesteZahlKlar", "KaeltesteZahlKlar", "HeissesterBogenKlar",
              "LaengsteAbwesenheitKlar", "AbwesenheitSitzungKlar", "GuenstigKlar", "BayesKlar",
              "KellyKlar", "JederzeitZahlKlar", "JederzeitZahlenKlar", "JederzeitSektorKlar",
              "JederzeitAbstandKlar", "PlanerKlar", "SaldoAussage"}) {
            const QString text = s.findChild<QLabel*>(name)->text();
            QVERIFY2(!text.isEmpty(), name);
            for (const char* term :
                 {"p =", "p-", "z =", "Bayes", "Median", "Chi-Quadrat", "Kelly", "Holm", "FG",
                  "e-Wert", "α", "Trennschärfe", "ist jede Abweichung Zufall"})
                QVERIFY2(!text.contains(term), qPrintable(QString(name) + ": " + text));
        }
    }

    // The balance in words, also across the whole 32-bit range of the play's figures.
    void theBalanceIsSaidInWords_data() {
        QTest::addColumn<std::vector<std::int32_t>>("balances");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("words");
        QTest::newRow("no coup") << std::vector<std::int32_t>{} << 1000
                                 << "Noch kein Coup: Saldo Neu steht beim Anfangssaldo von 1000 "
                                    "Stücken.";
        QTest::newRow("below the start")
            << std::vector<std::int32_t>{990, 1010, 667} << 1000
            << "Saldo Neu nach 3 Coups: 667 Stücke, 333 Stücke weniger als der Anfangssaldo von "
               "1000. Am tiefsten 667 Stücke (Coup 3), am höchsten 1010 Stücke (Coup 2).";
        QTest::newRow("the whole range")
            << std::vector<std::int32_t>{-2147483647 - 1, 2147483647} << -2147483647 - 1
            << "Saldo Neu nach 2 Coups: 2147483647 Stücke, 4294967295 Stücke mehr als der "
               "Anfangssaldo von -2147483648. Am tiefsten -2147483648 Stücke (Coup 1), am "
               "höchsten 2147483647 Stücke (Coup 2).";
    }
    void theBalanceIsSaidInWords() {
        QFETCH(std::vector<std::int32_t>, balances);
        QFETCH(int, start);
        QFETCH(QString, words);
        QCOMPARE(balanceText(balances, start), words);
    }

    // The frequency chart keys its bars and its solid and dashed lines; the wheel ring has a
    // colour scale of blue and orange (neither the table's red nor black) and each pocket's
    // number reads on its colour.
    void everyPictureHasItsKey() {
        StatisticsWindow s;
        s.show();
        QVERIFY(QTest::qWaitForWindowExposed(&s));
        const QChart* chart = s.findChild<NumbersChart*>("Zahlenhaeufigkeit")->chart();
        QVERIFY(chart->legend()->isVisible());
        QStringList shown;
        for (QLegendMarker* m : chart->legend()->markers())
            if (m->isVisible()) shown << m->label();
        QCOMPARE(shown, (QStringList{"Anzahl", "erwartet", "fairer Bereich (95 %)"}));
        QCOMPARE(chart->legend()->markerShape(), QLegend::MarkerShapeFromSeries);
        QList<Qt::PenStyle> styles;
        for (QAbstractSeries* series : chart->series())
            if (auto* line = qobject_cast<QLineSeries*>(series)) styles << line->pen().style();
        QCOMPARE(styles, (QList<Qt::PenStyle>{Qt::SolidLine, Qt::DashLine, Qt::DashLine}));

        auto* scale = s.findChild<ColourScale*>("Farbskala");
        QVERIFY(scale != nullptr && scale->isVisible());
        for (double z : {-3.0, 3.0}) {
            const QColor c = deviationColour(z);
            QVERIFY2(c.hslHue() >= 20 && c.hslHue() <= 240, qPrintable(c.name()));  // no red
            QVERIFY(c.lightness() > 40);                                            // no black
        }
        QVERIFY(std::abs(deviationColour(3).hslHue() - deviationColour(-3).hslHue()) > 150);

        // A session with one number far above the rest: its pocket is full orange.
        std::array<std::int64_t, analyse::Pockets> counts{};
        counts.fill(10);
        counts[17] = 60;
        auto* ring = s.findChild<WheelRing*>("Kessel");
        ring->showDeviations(counts, 420, nullptr);
        QCOMPARE(ring->pocketColour(17), deviationColour(100));
        for (int n = 0; n < analyse::Pockets; ++n)
            QVERIFY2(contrast(ring->pocketColour(n), ring->numberColour(n)) >= 4.5,
                     qPrintable(QString::number(n)));
    }
};

}  // namespace
}  // namespace zandolor::ui::test

ZANDOLOR_UI_TEST_MAIN(zandolor::ui::test::StatisticsLayoutTest)
#include "StatisticsLayoutTest.moc"
