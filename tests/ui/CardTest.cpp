// The window "Permanenzkarte" through the main window: it follows the spins in effect (undo,
// redo, "Reset", "Sitzung öffnen …"), and its printout and PDF file hold every coup in order,
// page by page.
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "core/Glossary.h"
#include "session/SessionPlay.h"
#include "tests/ui/UiTest.h"
#include "ui/card/CardSheet.h"
#include "ui/card/CardWindow.h"
#include "ui/common/ErrorBox.h"
#include "ui/main/CardLink.h"
#include "ui/session/SessionKeeper.h"

namespace zandolor::ui::test {
namespace {

using Spins = std::vector<std::int32_t>;

// Goes through the menu action, as a player would, so the card's own wiring to the main window is
// tested too. A closed card is opened again the same way.
CardWindow& openCard(MainWindow& w) {
    w.findChild<QAction*>("Permanenzkarte1")->trigger();
    return *qobject_cast<CardWindow*>(w.card().window());
}

// The spins the card on the screen shows, column by column, and their coup numbers in order.
Spins shown(const CardWindow& card) {
    // The numbers must run 1, 2, 3 … without a break from one column into the next. At the first
    // number out of line, say 4 after 2, the result is the single entry -999, which is in no
    // expected list, so the caller's comparison fails.
    Spins spins;
    std::int64_t coup = 0;
    for (const figures::CardColumn& column : card.sheet().page().columns)
        for (const figures::CardCoup& c : column.coups) {
            if (c.coup != ++coup) return {-999};
            spins.push_back(c.spin);
        }
    return spins;
}

// The text of a PDF file in the order it was drawn, or a null string without pdftotext.
QString pdfText(const QString& file) {
    // A default-made QString is null, and the callers test for that with isNull() to skip the
    // check of the text instead of failing.
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) return {};
    QProcess p;
    // "-raw" keeps the text in the order of the page's content, not of its layout, and "-" sends
    // it to standard output, where it is read below.
    p.start("pdftotext", {"-raw", file, "-"});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The coups of the PDF's text, as "coup spin" in the order they stand, and the pages' captions.
struct Printed {
    std::vector<std::pair<int, int>> coups;
    QStringList captions;
};
Printed printed(const QString& text) {
    Printed p;
    // A whole line of two or three numbers: coup, spin and, if printed, the balance. "12 26" gives
    // (12, 26); "4 -4 996" gives (4, -4) and the balance is dropped.
    static const QRegularExpression coupLine("^(\\d+) (-?\\d+)( -?\\d+)?$");
    for (const QString& line : text.split('\n')) {
        // pdftotext parts pages with a form feed, which lands at the head of the next page's first
        // line. Left there, it would hide that line from the caption test and from the anchored
        // pattern.
        const QString l = line.trimmed().remove(QChar('\f'));
        if (l.startsWith("Seite ")) p.captions << l;
        if (const QRegularExpressionMatch m = coupLine.match(l); m.hasMatch())
            p.coups.emplace_back(m.captured(1).toInt(), m.captured(2).toInt());
    }
    return p;
}

// Each test starts its own window inside a fresh data directory. Dialogs that would wait for a
// player are answered through static hooks, set before the click or menu action that needs them.
class CardTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> data_;

    static SessionKeeper& keeper(MainWindow& w) { return *w.findChild<SessionKeeper*>(); }
    static void trigger(MainWindow& w, const char* name) { w.findChild<QAction*>(name)->trigger(); }

  private Q_SLOTS:
    // Runs before every test and must set the paths before the window starts, so that data and
    // settings of one test can't reach the next. Replacing data_ removes the directory of the test
    // before.
    void init() {
        data_ = std::make_unique<QTemporaryDir>();
        qputenv("XDG_DATA_HOME", data_->path().toUtf8());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, data_->path());
        SessionKeeper::setBoxAnswer([](const QString&) { return BoxAnswer::Later; });
        ErrorBox::setObserver([](QMessageBox&) {});
    }
    // The hooks are static and outlive a test. One observer below holds a reference to a local
    // string, so it must be gone before the next test runs.
    void cleanup() {
        SessionKeeper::setFileChooser({});
        CardWindow::setPrintAnswer({});
        CardWindow::setPdfChooser({});
        ErrorBox::setObserver({});
    }

    void theCardFollowsUndoRedoResetAndAnOpenedSession() {
        auto w = startedWindow();
        CardWindow& card = openCard(*w);
        QCOMPARE(shown(card), Spins{});
        for (const char* n : {"32", "15", "0", "19", "99"}) enterResult(*w, n);
        QCOMPARE(shown(card), (Spins{32, 15, 0, 19, 99}));
        // Counted from 0: coups[2] is the 0 and coups[4] is 99, a number the wheel doesn't have
        // but the card still lists.
        QCOMPARE(card.sheet().page().columns.front().coups[2].side, figures::CardSide::Zero);
        QCOMPARE(card.sheet().page().columns.front().coups[4].side, figures::CardSide::Outside);
        // A reset adds no coup: 26 becomes coup 6, straight after 99.
        w->view().button(ResetButton)->click();
        enterResult(*w, "26");
        QCOMPARE(shown(card), (Spins{32, 15, 0, 19, 99, 26}));
        // The copy keeps the state with 26 as the sixth spin. The undo steps and the 7 below lead
        // away from it, so opening it later shows whether the card really follows the file.
        const QString copy = data_->filePath("kopie.session");
        QVERIFY(QFile::copy(keeper(*w).sessionFile(), copy));
        trigger(*w, "Rueckgaengig1");
        QCOMPARE(shown(card), (Spins{32, 15, 0, 19, 99}));
        trigger(*w, "Rueckgaengig1");  // "Reset" taken back: the spins stay
        trigger(*w, "Rueckgaengig1");
        QCOMPARE(shown(card), (Spins{32, 15, 0, 19}));
        // Redoes only the last step undone, so 99 returns while the reset and 26 stay undone.
        trigger(*w, "Wiederholen1");
        QCOMPARE(shown(card), (Spins{32, 15, 0, 19, 99}));
        // A new spin after an undo takes the free sixth place, where 26 stood.
        enterResult(*w, "7");
        QCOMPARE(shown(card), (Spins{32, 15, 0, 19, 99, 7}));
        QCOMPARE(card.content().balances.back(), w->core().state.SaldoNeu);
        SessionKeeper::setFileChooser([copy](bool) { return copy; });
        trigger(*w, "SitzungOeffnen1");
        QCOMPARE(shown(card), (Spins{32, 15, 0, 19, 99, 26}));
        QCOMPARE(shown(card), session::acceptedSpins(keeper(*w).log()->inEffect()));
        card.close();
        enterResult(*w, "3");  // a closed card catches up when it opens again
        QCOMPARE(shown(openCard(*w)), (Spins{32, 15, 0, 19, 99, 26, 3}));
    }

    void thePrintoutHoldsEveryCoupInOrderPageByPage() {
        auto w = startedWindow();
        Spins spins;
        // 7 and 37 share no factor, so each block of 37 spins holds every number once, and i / 37
        // shifts the next block by one: spin 0 is 0, spin 37 is 1. A block printed twice or out of
        // place is noticed.
        for (int i = 0; i < 400; ++i) spins.push_back((i * 7 + i / 37) % 37);
        for (std::int32_t n : spins) enterResult(*w, QString::number(n));
        CardWindow& card = openCard(*w);
        card.findChild<QLineEdit*>("Tisch")->setText("Tisch 3");
        const QString file = data_->filePath("druck.pdf");
        // Stands in for the print dialog: it turns the printer to a PDF file, so the printout can
        // be read back as text, and true lets the printing go on.
        CardWindow::setPrintAnswer([file](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            return true;
        });
        card.findChild<QPushButton*>("Drucken")->click();
        const QString text = pdfText(file);
        if (text.isNull()) QSKIP("pdftotext (poppler-utils) is not installed");
        const Printed p = printed(text);
        QCOMPARE(p.coups.size(), spins.size());
        for (std::size_t i = 0; i < spins.size(); ++i) {
            QCOMPARE(p.coups[i].first, static_cast<int>(i) + 1);
            QCOMPARE(p.coups[i].second, spins[i]);
        }
        // With one page only, the order across a page break would go untested.
        QVERIFY2(p.captions.size() >= 2, qPrintable(p.captions.join(" | ")));
        // The total named in the caption must equal the number of captions found.
        QVERIFY(p.captions.front().startsWith(
            QString("Seite 1 von %1 · Coups 1 bis ").arg(p.captions.size())));
        QVERIFY(p.captions.back().endsWith(" bis 400"));
        QVERIFY(text.contains("Tisch: Tisch 3"));
    }

    void thePdfFileShowsTheBalanceBesideEachCoupWhenAsked() {
        auto w = startedWindow();
        for (const char* n : {"17", "0", "36", "-4"}) enterResult(*w, n);
        CardWindow& card = openCard(*w);
        card.findChild<QCheckBox*>("SaldoZeigen")->setChecked(true);
        // Chosen without an ending; the text is read from "karte.pdf", so the window has to add
        // it.
        const QString file = data_->filePath("karte");
        CardWindow::setPdfChooser([file] { return file; });
        card.findChild<QPushButton*>("AlsPdf")->click();
        const QString text = pdfText(file + ".pdf");
        if (text.isNull()) QSKIP("pdftotext (poppler-utils) is not installed");
        const std::vector<std::int32_t>& balances = card.content().balances;
        QCOMPARE(balances.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            const QString spin = QString::number(card.content().spins[static_cast<std::size_t>(i)]);
            // For the fourth spin this gives "4 -4 " and then its balance.
            const QString line =
                QString("%1 %2 %3").arg(i + 1).arg(spin).arg(balances[static_cast<std::size_t>(i)]);
            QVERIFY2(text.contains(line), qPrintable(line + "\n" + text));
        }
        QVERIFY(text.contains("Seite 1 von 1 · Coups 1 bis 4"));
    }

    void aPdfOverTheRunningSessionFileIsRefusedAndTheFileStays() {
        auto w = startedWindow();
        enterResult(*w, "5");
        CardWindow& card = openCard(*w);
        // The very file the running window keeps its session in. It is read before and after the
        // attempt, and closed in between so that the second read starts at its beginning.
        const QString session = keeper(*w).sessionFile();
        QFile f(session);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray before = f.readAll();
        f.close();
        QString told;
        ErrorBox::setObserver([&told](QMessageBox& box) { told = box.text(); });
        CardWindow::setPdfChooser([session] { return session; });
        card.findChild<QPushButton*>("AlsPdf")->click();
        QVERIFY2(told.contains("laufenden Sitzung"), qPrintable(told));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
    }
};

}  // namespace
}  // namespace zandolor::ui::test

ZANDOLOR_UI_TEST_MAIN(zandolor::ui::test::CardTest)
#include "CardTest.moc"
