// The window "Permanenzen auswerten" as a player reads it: each part says what its figures mean
// in plain words, the statistics folded under "Einzelheiten"; an evening of 1,000 spins per
// session unless the player says otherwise, rows ruined in every session never ranked as if
// best; and the window's layout on small and wide screens.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QToolButton>
#include <random>

#include "tests/ui/EvaluationFixture.h"

namespace zandolor::ui::test {
namespace {

// Terms of the statistician that the plain sentences leave to "Einzelheiten".
const QStringList kStatisticalTerms = {"Holm",
                                       "p ",
                                       "p-",
                                       "z ",
                                       "Chi",
                                       "Bayes",
                                       "FG",
                                       "Konfidenz",
                                       "signifikant",
                                       "Niveau",
                                       "Test",
                                       "e-",
                                       "Standardabweichung",
                                       "Monte"};

QString evening(int spins, unsigned seed) {
    std::mt19937 rng(seed);
    QString text;
    for (int i = 0; i < spins; ++i) text += QString::number(rng() % 37) + "\n";
    return text;
}

// The rectangle of a widget in the coordinates of its window.
QRect inWindow(const QWidget& widget) {
    return QRect(widget.mapTo(widget.window(), QPoint(0, 0)), widget.size());
}

class EvaluationWordsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<FileChooser> chooser_;

  private Q_SLOTS:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        chooser_ = std::make_unique<FileChooser>();
    }
    void cleanup() { chooser_.reset(); }

    void eachPartSpeaksPlainWordsAndFoldsItsStatisticsUnderDetails() {
        auto w = freshWindow();
        chooser_->add(*w, {write(*dir_, "abend.txt", evening(2500, 3).toUtf8())});
        setField(*w, "Wiederholungen", "200");
        QVERIFY(run(*w));
        for (const char* part : {"BackTest", "Fairness", "Vergleich"}) {
            const QString plain = labelText(*w, (QByteArray("Aussage") + part).constData());
            QVERIFY2(plain.contains(QRegularExpression("\\d")), qPrintable(plain));
            for (const QString& term : kStatisticalTerms)
                QVERIFY2(!plain.contains(term), qPrintable(part + (": " + term) + " in " + plain));
            auto* inside = w->findChild<QWidget*>(QByteArray("Einzelheiten") + part + "Inhalt");
            auto* toggle = w->findChild<QToolButton*>(QByteArray("Einzelheiten") + part);
            QVERIFY(inside && toggle);
            QVERIFY(inside->isHidden());
            toggle->click();
            QVERIFY(!inside->isHidden());
            const QString exact = labelText(*w, (QByteArray("Genau") + part).constData());
            QVERIFY2(exact.contains("Holm"), qPrintable(exact));
        }
        // Figures in powers of ten are written as a reader writes them.
        for (const QTableWidget* t : w->findChildren<QTableWidget*>())
            for (int r = 0; r < t->rowCount(); ++r)
                for (int c = 0; c < t->columnCount(); ++c)
                    if (t->item(r, c))
                        QVERIFY2(!t->item(r, c)->text().contains(QRegularExpression("\\de-?\\d")),
                                 qPrintable(t->item(r, c)->text()));
    }

    // 2,500 spins in sessions of 1,000 from 30 pieces: the doubling progressions are ruined in
    // every session; such a row has no rank and comes after every row that is not.
    void anEveningIsTheSessionAndRowsRuinedInEverySessionAreNotRanked() {
        auto w = freshWindow();
        QCOMPARE(child<QLineEdit>(*w, "CoupsJeSitzung")->text(), QString("1000"));
        chooser_->add(*w, {write(*dir_, "abend.txt", evening(2500, 11).toUtf8())});
        child<QCheckBox>(*w, "TeilFairness")->setChecked(false);
        setField(*w, "Anfangssaldo", "30");
        QVERIFY(run(*w));
        const QTableWidget& t = resultTable(*w, "VergleichTabelle1");
        bool ruinedSeen = false;
        int ranked = 0, ruined = 0;
        for (int r = 0; r < t.rowCount(); ++r) {
            const QString label = t.item(r, 0)->text();
            const bool allRuined = t.item(r, 4)->text() == "100,00 %";
            QCOMPARE(label.startsWith(QString::fromUtf8("–")), allRuined);
            QCOMPARE(label.contains("alle Sitzungen ruiniert"), allRuined);
            if (!allRuined) {
                QVERIFY2(!ruinedSeen, qPrintable(label));
                QVERIFY(label.startsWith(QString("%1.").arg(++ranked)));
            }
            ruinedSeen = ruinedSeen || allRuined;
            ruined += allRuined;
        }
        QVERIFY2(ranked > 0 && ruined > 0, qPrintable(QString("%1 / %2").arg(ranked).arg(ruined)));
        QStringList lines;
        for (const QLabel* l :
             w->findChild<QWidget*>("EinzelheitenVergleichInhalt")->findChildren<QLabel*>())
            lines << l->text();
        QVERIFY2(lines.join('\n').contains("3 Sitzungen zu 1.000 Coups (die letzte zu 500)"),
                 qPrintable(lines.join('\n')));
        QVERIFY(
            labelText(*w, "AussageVergleich").contains("in jeder Sitzung das Geld aufgebraucht"));
    }

    // On a screen of 1024 x 768 (and a doubled scale on 2560 x 1600, 1280 x 800 for the window)
    // the window takes a size within the screen, its buttons within it; shrunk to its least
    // size no field overlaps another or is narrower than it needs; on a wide screen the results
    // get most of the width.
    void theWindowFitsSmallScreensAndGivesAWideOneToItsResults() {
        auto w = freshWindow();
        for (const QSize screen : {QSize(1024, 768), QSize(1280, 800)}) {
            const QSize size = screen - QSize(16, 48);
            QVERIFY(w->minimumSizeHint().width() <= size.width());
            QVERIFY(w->minimumSizeHint().height() <= size.height());
            w->resize(size);
            QCoreApplication::processEvents();
            QCOMPARE(w->size(), size);
            for (const char* name : {"Auswerten", "Abbrechen", "BerichtSpeichern"}) {
                const auto* button = child<QPushButton>(*w, name);
                QVERIFY2(w->rect().contains(inWindow(*button)), name);
                QVERIFY(button->isVisibleTo(w.get()));
            }
        }
        w->resize(w->minimumSizeHint());
        QCoreApplication::processEvents();
        const QList<QLineEdit*> fields =
            child<QScrollArea>(*w, "Eingaben")->widget()->findChildren<QLineEdit*>();
        QVERIFY(fields.size() >= 8);
        for (const QLineEdit* a : fields) {
            QVERIFY2(a->width() >= a->minimumSizeHint().width(), qPrintable(a->objectName()));
            for (const QLineEdit* b : fields)
                QVERIFY2(a == b || !inWindow(*a).intersects(inWindow(*b)),
                         qPrintable(a->objectName() + " / " + b->objectName()));
        }
        w->resize(1904, 1000);
        QCoreApplication::processEvents();
        const int results = child<QWidget>(*w, "Ergebnisse")->width();
        QVERIFY2(results > w->width() * 6 / 10, qPrintable(QString::number(results)));
    }
};

}  // namespace
}  // namespace zandolor::ui::test

ZANDOLOR_UI_TEST_MAIN(zandolor::ui::test::EvaluationWordsTest)
#include "EvaluationWordsTest.moc"
