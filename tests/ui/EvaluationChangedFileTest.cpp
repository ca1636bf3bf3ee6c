// The window "Permanenzen auswerten" with a file that changes under it: every figure of a run
// comes from the spins its preview read, or the run is refused with the offer to read the file
// again.
#include <QLabel>
#include <QMessageBox>
#include <random>

#include "tests/ui/EvaluationFixture.h"

namespace zandolor::ui::test {
namespace {

// `count` spins of the wheel, one line of numbers separated by commas.
QByteArray spinsLine(int count, unsigned seed) {
    std::mt19937 rng(seed);
    QByteArray line;
    for (int i = 0; i < count; ++i)
        line += QByteArray::number(rng() % 37) + (i + 1 < count ? "," : "\n");
    return line;
}

void append(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::Append) || f.write(bytes) != bytes.size())
        qFatal("cannot append to %s", qPrintable(path));
}

class EvaluationChangedFileTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<FileChooser> chooser_;

    // The question of a run refused for a changed file, once it is shown.
    static QMessageBox* question(EvaluationWindow& w) {
        QMessageBox* box = nullptr;
        if (!QTest::qWaitFor(
                [&] { return (box = w.findChild<QMessageBox*>("NeuEinlesen")) != nullptr; }, 5'000))
            qWarning("no question to read the file again");
        return box;
    }

  private Q_SLOTS:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        chooser_ = std::make_unique<FileChooser>();
    }
    void cleanup() {
        chooser_.reset();
        dir_.reset();
    }

    // Written to between its preview and the run: refused, read again on the player's word, and
    // then run on what the list shows.
    void aFileChangedSinceItsPreviewIsRefusedAndReadAgainOnRequest() {
        const QString file = write(*dir_, "t1.txt", spinsLine(500, 1));
        auto w = freshWindow();
        setField(*w, "Wiederholungen", "0");
        chooser_->add(*w, {file});
        QCOMPARE(tableCells(*w, "Dateien"), QStringList({"t1.txt", "500", "bereit"}));
        append(file, spinsLine(54, 2));
        QVERIFY(run(*w));
        QVERIFY2(message(*w).contains("„t1.txt“ hat sich seit der Vorschau geändert"),
                 qPrintable(message(*w)));
        QVERIFY(w->findChild<QLabel*>("KeineErgebnisse") != nullptr);
        QVERIFY(!child<QPushButton>(*w, "BerichtSpeichern")->isEnabled());
        QMessageBox* box = question(*w);
        QVERIFY(box != nullptr);
        QCOMPARE(box->text(),
                 QString("„t1.txt“ hat sich seit der Vorschau geändert; neu einlesen?"));
        child<QPushButton>(*box, "NeuEinlesenJa")->click();
        QTRY_VERIFY(!w->files().reading());
        QCOMPARE(tableCells(*w, "Dateien"), QStringList({"t1.txt", "554", "bereit"}));
        QVERIFY(run(*w));
        QVERIFY2(message(*w).startsWith("Ausgewertet: 554 Coups aus 1 Datei"),
                 qPrintable(message(*w)));
    }

    void aFileChangedDuringTheRunIsRefusedAndTheEarlierResultsStay_data() {
        QTest::addColumn<QString>("part");
        QTest::newRow("during the back-test") << "Back-Test";
        QTest::newRow("during the fairness analysis") << "Fairness";
    }

    // Appended to once `part` runs: the parts after would read other spins than the ones before
    // and the list; the run is refused, nothing of it shown, the earlier results kept.
    void aFileChangedDuringTheRunIsRefusedAndTheEarlierResultsStay() {
        QFETCH(QString, part);
        const QString small = write(*dir_, "klein.txt", spinsLine(100, 3));
        const QString file = write(*dir_, "lang.txt", spinsLine(600'000, 4));
        auto w = freshWindow();
        setField(*w, "Wiederholungen", "0");
        chooser_->add(*w, {small});
        QVERIFY(run(*w));
        const QStringList before = tableCells(*w, "BackTestTabelle1");
        w->files().remove(0);
        chooser_->add(*w, {file});
        bool appended = false;
        connect(&w->runner(), &EvaluationRunner::progressed, w.get(), [&](const QString& now) {
            if (now == part && !std::exchange(appended, true)) append(file, spinsLine(1'000, 5));
        });
        QVERIFY(run(*w));
        QVERIFY(appended);
        QVERIFY2(message(*w).contains("„lang.txt“ hat sich seit der Vorschau geändert"),
                 qPrintable(message(*w)));
        QCOMPARE(tableCells(*w, "BackTestTabelle1"), before);
        QVERIFY(question(*w) != nullptr);
        child<QPushButton>(*question(*w), "NeuEinlesenNein")->click();
        QCOMPARE(tableCells(*w, "Dateien"), QStringList({"lang.txt", "600.000", "bereit"}));
    }
};

}  // namespace
}  // namespace zandolor::ui::test

ZANDOLOR_UI_TEST_MAIN(zandolor::ui::test::EvaluationChangedFileTest)
#include "EvaluationChangedFileTest.moc"
