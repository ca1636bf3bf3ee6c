// The window "Statistik" on the bets of the coming spin: the line that says why the main
// window's grid is empty comes and goes with the fictitious-loss gate, and the tab "Sätze" names
// the game that proposed each number the grid shows.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>

#include "core/Glossary.h"
#include "tests/ui/UiTest.h"
#include "ui/common/ErrorBox.h"
#include "ui/session/SessionKeeper.h"
#include "ui/statistics/StatisticsWindow.h"

namespace zandolor::ui::test {
namespace {

// The numbers whose cells the main window shows.
QList<int> gridShows(const MainWindow& w) {
    QList<int> shown;
    for (int n = 0; n < 37; ++n)
        if (!w.view().widget(cellElement(n))->isHidden()) shown << n;
    return shown;
}

class StatisticsBetsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> data_;

    static void enterAll(MainWindow& w, const QList<int>& numbers) {
        for (int n : numbers) enterResult(w, QString::number(n));
    }
    // Sets the fictitious-loss threshold through "2. Fiktiven Verlust festlegen".
    static void setThreshold(MainWindow& w, const QString& text) {
        bool done = false;
        onModal(
            "TForm11",
            [&](QWidget& dlg) {
                auto* field = dlg.findChild<QLineEdit*>("Edit1");
                field->selectAll();
                QTest::keyClicks(field, text);
                dlg.findChild<QPushButton*>("Button1")->click();
            },
            &done);
        w.findChild<QAction*>("N2Sp1")->trigger();
        QVERIFY(done);
    }

  private Q_SLOTS:
    void init() {
        data_ = std::make_unique<QTemporaryDir>();
        qputenv("XDG_DATA_HOME", data_->path().toUtf8());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, data_->path());
        SessionKeeper::setBoxAnswer([](const QString&) { return BoxAnswer::Later; });
        ErrorBox::setObserver([](QMessageBox&) {});
    }
    void cleanup() { ErrorBox::setObserver({}); }

    void theLineSaysWhyTheGridIsEmptyWhileTheGateHidesTheBets() {
        auto w = startedWindow();
        StatisticsWindow& s = openStatistics(*w);
        auto* line = s.findChild<QLabel*>("SaetzeVerdeckt");
        QVERIFY(line != nullptr);
        QVERIFY(line->isHidden());
        setThreshold(*w, "990");
        enterAll(*w, {1, 2, 3, 4, 5});  // Zandolor bets five; the balance 1000 is above 990
        QVERIFY(gridShows(*w).isEmpty());
        QCOMPARE(labelText(*w, "Label32"), QString("5"));
        QVERIFY(!line->isHidden());
        QCOMPARE(line->text(),
                 QString("Die Sätze sind verdeckt, bis Saldo Neu höchstens 990 ist (Fiktiver "
                         "Verlust)"));
        QCOMPARE(line->accessibleName(), line->text());
        enterAll(*w, {6});  // 995: still above
        QVERIFY(gridShows(*w).isEmpty());
        QVERIFY(!line->isHidden());
        auto* table = s.findChild<QTableWidget*>("SaetzeTabelle");
        QCOMPARE(table->rowCount(), 6);
        QCOMPARE(table->item(0, 2)->text(), QString("verdeckt (Fiktiver Verlust)"));
        enterAll(*w, {7});  // 989: the gate opens, the grid shows the seven numbers
        QCOMPARE(gridShows(*w), (QList<int>{1, 2, 3, 4, 5, 6, 7}));
        QVERIFY(line->isHidden());
        QCOMPARE(table->item(0, 2)->text(), QString("gezeigt"));
        // Undone, the gate closes again and the line is back.
        w->findChild<QAction*>("Rueckgaengig1")->trigger();
        QVERIFY(gridShows(*w).isEmpty());
        QVERIFY(!line->isHidden());
    }

    void theTabNamesTheGameOfEachNumberTheGridShows() {
        auto w = startedWindow();
        w->view().checkBox(SleepersBox)->click();
        w->view().checkBox(FavouritesBox)->click();
        StatisticsWindow& s = openStatistics(*w);
        // Worked by hand (core/BetSources): no spin hits; the twins 1 to 5, Zandolor's five
        // after its cut and the second 5.
        enterAll(*w, {1, 1, 2, 2, 3, 3, 4, 4, 5, 20, 21, 22, 23, 24, 25, 26, 5});
        auto* table = s.findChild<QTableWidget*>("SaetzeTabelle");
        QMap<int, QString> games;
        for (int row = 0; row < table->rowCount(); ++row) {
            QCOMPARE(table->item(row, 2)->text(), QString("gezeigt"));
            games[table->item(row, 0)->text().toInt()] = table->item(row, 1)->text();
        }
        const QMap<int, QString> expected = {{1, "Favoriten"},
                                             {2, "Favoriten"},
                                             {3, "Favoriten"},
                                             {4, "Favoriten"},
                                             {5, "Zandolor und Favoriten"},
                                             {22, "Zandolor"},
                                             {23, "Zandolor"},
                                             {24, "Zandolor"},
                                             {25, "Zandolor"},
                                             {26, "Zandolor"}};
        QCOMPARE(games, expected);
        QCOMPARE(QList<int>(games.keys()), gridShows(*w));
        QCOMPARE(labelText(s, "SaetzeZusammen"),
                 QString("Für den nächsten Coup sind 10 Zahlen gesetzt, je ein Stück plein: "
                         "Einsatz 10 Stücke."));
        w->view().button(ResetButton)->click();
        QCOMPARE(table->rowCount(), 0);
        QCOMPARE(labelText(s, "SaetzeZusammen"),
                 QString("Für den nächsten Coup ist keine Zahl gesetzt."));
    }
};

}  // namespace
}  // namespace zandolor::ui::test

ZANDOLOR_UI_TEST_MAIN(zandolor::ui::test::StatisticsBetsTest)
#include "StatisticsBetsTest.moc"
