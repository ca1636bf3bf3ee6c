// The manual: F1 in every window of the program opens the help window on that window's page, the
// entry "Hilfe" follows the designed entries of the menu bar, every page loads with its pictures
// and links, and a missing manual is told in German.
#include <QAction>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "tests/ui/UiTest.h"
#include "ui/main/CardLink.h"
#include "ui/main/EvaluationLink.h"
#include "ui/main/HelpLink.h"
#include "ui/main/HelpWindow.h"
#include "ui/main/SignalsLink.h"
#include "ui/main/SystemsLink.h"
#include "ui/modules/CardView.h"
#include "ui/modules/EvaluationView.h"
#include "ui/modules/SignalsView.h"
#include "ui/statistics/StatisticsWindow.h"
#include "ui/systems/EditorWindow.h"
#include "ui/systems/SystemsWindow.h"

namespace zandolor::ui::test {
namespace {

QString shownPage(const MainWindow& w) {
    return w.help().shownPage();
}

// Presses F1 in `target` (a control or a window) and checks the page that the help shows.
void pressF1(QWidget* target, const MainWindow& w, const QString& page) {
    QTest::keyClick(target, Qt::Key_F1);
    QTRY_COMPARE(shownPage(w), page);
    QTextBrowser* text = w.help().window()->browser();
    QVERIFY2(!text->documentTitle().isEmpty(), qPrintable(page));
    QCOMPARE(w.help().window()->windowTitle(), "Zandolor – Hilfe: " + text->documentTitle());
}

class HelpTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init() { useBuiltHelp(); }

    void theEntryFollowsTheDesignedOnesOfTheMenuBar() {
        auto w = startedWindow();
        QStringList names;
        for (QAction* a : w->menuBar()->actions()) names << a->objectName();
        QCOMPARE(names, (QStringList{"Datei1", "Info1", "Info2", "Hilfe1"}));
        QCOMPARE(w->menuBar()->actions().last()->text(), QString("Hilfe"));
        w->findChild<QAction*>("Hilfe1")->trigger();
        QCOMPARE(shownPage(*w), QString("index.html"));
        // A window of the main window: kept above it with it, and not in the taskbar alone.
        QWidget* help = w->help().window();
        QVERIFY(help->isWindow());
        QCOMPARE(help->parentWidget(), w.get());
    }

    void f1InTheMainWindowAndEveryWindowBesideOpensTheirPages() {
        auto w = startedWindow();
        pressF1(w->view().entryField(), *w, "hauptfenster.html");
        StatisticsWindow& s = openStatistics(*w);
        pressF1(&s, *w, "statistik.html");
        w->findChild<QAction*>("PermanenzenAuswerten1")->trigger();
        QWidget& evaluation = *w->evaluation().window();
        pressF1(evaluation.findChild<QLineEdit*>(), *w, "auswertung.html");
        // F1 in the help itself keeps its page.
        pressF1(w->help().window()->browser(), *w, "auswertung.html");
        w->findChild<QAction*>("EigeneSysteme1")->trigger();
        auto& systems = *qobject_cast<SystemsWindow*>(w->systems().window());
        pressF1(&systems, *w, "eigene-systeme.html#liste");
        EditorWindow& editor = *systems.newSystem();
        pressF1(editor.findChild<QLineEdit*>(), *w, "eigene-systeme.html#editor");
        w->findChild<QAction*>("Signale1")->trigger();
        pressF1(w->signalsLink().window(), *w, "eigene-systeme.html#signale");
        w->findChild<QAction*>("Permanenzkarte1")->trigger();
        pressF1(w->card().window(), *w, "permanenzkarte.html");
    }

    void f1InEachDialogOpensItsPageAsAWindowOfTheDialog() {
        struct Case {
            const char* action;
            const char* dialog;
            const char* page;
        };
        const Case cases[] = {{"Anfangssaldoeingeben1", "TForm2", "hauptfenster.html#anfangssaldo"},
                              {"N2Sp1", "TForm11", "fiktiver-verlust.html"},
                              {"Beenden1", "TForm4", "hauptfenster.html#beenden"},
                              {"Info2", "TForm10", "hauptfenster.html#menue"}};
        auto w = startedWindow();
        for (const Case& c : cases) {
            bool done = false;
            QString shown;
            const QWidget* owner = nullptr;
            onModal(
                c.dialog,
                [&](QWidget& modal) {
                    QTest::keyClick(modal.focusWidget() ? modal.focusWidget() : &modal, Qt::Key_F1);
                    shown = w->help().shownPage();
                    // A modal dialog blocks every other window but its own.
                    owner = w->help().window()->parentWidget();
                    QCOMPARE(owner, &modal);
                },
                &done);
            w->findChild<QAction*>(c.action)->trigger();
            QTRY_VERIFY(done);
            QCOMPARE(shown, QString(c.page));
            QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
            // The dialog closed: the help stays open, a window of the main window again, and the
            // main window has the keys again.
            QCOMPARE(w->help().window()->parentWidget(), w.get());
            QVERIFY(w->help().window()->isVisible());
            QTRY_VERIFY(w->isActiveWindow());
        }
    }

    void everyPageLoadsWithItsPicturesAndLinks() {
        const QDir folder(HelpWindow::folder());
        const QStringList pages = folder.entryList({"*.html"});
        QVERIFY(pages.contains("index.html"));
        const QRegularExpression reference(R"re((src|href)="([^"#:]+)(#[^"]*)?")re");
        for (const QString& page : pages) {
            QFile f(folder.filePath(page));
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QString html = QString::fromUtf8(f.readAll());
            QVERIFY2(html.contains("<html lang=\"de\">"), qPrintable(page));
            for (const QRegularExpressionMatch& m : reference.globalMatch(html))
                QVERIFY2(folder.exists(m.captured(2)),
                         qPrintable(page + ": " + m.captured(2) + " is missing"));
        }
        // Every window's page is one of them.
        for (const char* name : {"TForm1", "TForm2", "TForm4", "TForm10", "TForm11", "Statistik",
                                 "PermanenzenAuswerten", "Unbekannt"}) {
            QWidget window;
            window.setObjectName(name);
            const QString page = HelpLink::pageFor(&window).section('#', 0, 0);
            QVERIFY2(pages.contains(page), name);
        }
    }

    void aMissingManualIsToldInGerman() {
        QTemporaryDir empty;
        HelpWindow::useFolder(empty.path());
        auto w = startedWindow();
        QTest::keyClick(w->view().entryField(), Qt::Key_F1);
        QTRY_VERIFY(w->help().window() != nullptr && w->help().window()->isVisible());
        const QString text = w->help().window()->browser()->toPlainText();
        QVERIFY2(text.contains("Das Handbuch fehlt") && text.contains("hauptfenster.html") &&
                     text.contains("nicht vollständig installiert"),
                 qPrintable(text));
    }
};

}  // namespace
}  // namespace zandolor::ui::test

ZANDOLOR_UI_TEST_MAIN(zandolor::ui::test::HelpTest)
#include "HelpTest.moc"
