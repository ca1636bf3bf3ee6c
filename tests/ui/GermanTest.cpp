// Every window the program can open speaks German: each dialog, file dialog and message box is
// opened as the player opens it and searched for English captions and buttons, the manual's
// pages too; and a screen reader gets German names and descriptions of both windows.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAction>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>

#include "core/Glossary.h"
#include "lib/systems/SystemReader.h"
#include "lib/systems/SystemStore.h"
#include "tests/ui/UiTest.h"
#include "ui/common/ErrorBox.h"
#include "ui/main/CardLink.h"
#include "ui/main/EvaluationLink.h"
#include "ui/main/HelpLink.h"
#include "ui/main/SignalsLink.h"
#include "ui/main/StatisticsLink.h"
#include "ui/main/SystemsLink.h"
#include "ui/modules/CardView.h"
#include "ui/modules/EvaluationView.h"
#include "ui/modules/Modules.h"
#include "ui/session/SessionKeeper.h"
#include "ui/signals/SignalsWindow.h"
#include "ui/signals/TextLine.h"
#include "ui/statistics/ColourScale.h"
#include "ui/statistics/StatisticsWindow.h"
#include "ui/systems/ConditionLine.h"
#include "ui/systems/EditorWindow.h"
#include "ui/systems/RuleLine.h"
#include "ui/systems/SystemsWindow.h"
#include "ui/systems/TestWindow.h"

namespace zandolor::ui::test {
namespace {

// Words of Qt's own English texts; none of them is German.
const QStringList EnglishWords = {"Open",
                                  "Cancel",
                                  "Save",
                                  "Look in",
                                  "File name",
                                  "Files of type",
                                  "Yes",
                                  "No",
                                  "Close",
                                  "Size",
                                  "Type",
                                  "Date Modified",
                                  "Back",
                                  "Forward",
                                  "Parent Directory",
                                  "Create New Folder",
                                  "List View",
                                  "Detail View",
                                  "Apply",
                                  "Discard",
                                  "Help",
                                  "Abort",
                                  "Retry",
                                  "Ignore",
                                  "Delete",
                                  "Rename",
                                  "Show hidden files",
                                  "New Folder",
                                  "Directory",
                                  "Recent Places",
                                  "Choose",
                                  "All Files",
                                  "Undo",
                                  "Redo",
                                  "Cut",
                                  "Copy",
                                  "Paste",
                                  "Select All",
                                  "Save All",
                                  "Yes to All",
                                  "No to All",
                                  "Restore Defaults",
                                  "Date",
                                  "Folder",
                                  "Drive",
                                  "Print",
                                  "Printer",
                                  "Properties",
                                  "Options",
                                  "Copies",
                                  "Orientation",
                                  "Portrait",
                                  "Landscape"};

// The visible texts of a window and of everything in it.
QStringList textsOf(QWidget& window) {
    // findChildren() returns descendants at any depth but not the window itself, so the window's
    // own title and name are put in first. It doesn't ask whether a widget is visible, so folded
    // or hidden parts are read as well.
    QStringList texts{window.windowTitle(), window.accessibleName()};
    // The casts below are separate ifs, not a chain, because a widget can match more than one of
    // them. Empty or repeated texts do no harm: an empty one matches no word, and a repeated one
    // at most reports the same word twice.
    for (QWidget* w : window.findChildren<QWidget*>()) {
        texts << w->toolTip() << w->accessibleName() << w->accessibleDescription()
              << w->windowTitle();
        // The title and the legend of a chart are graphics items, not widgets, so findChildren()
        // doesn't reach them and they are fetched through the chart.
        if (auto* c = qobject_cast<QChartView*>(w)) {
            texts << c->chart()->title();
            for (QLegendMarker* m : c->chart()->legend()->markers()) texts << m->label();
        }
        // The words come from the class, not from the widget found; the widget only shows that a
        // scale is in this window.
        if (qobject_cast<ColourScale*>(w) != nullptr) texts << ColourScale::words();
        if (auto* l = qobject_cast<QLabel*>(w)) texts << l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(w)) texts << b->text();
        if (auto* g = qobject_cast<QGroupBox*>(w)) texts << g->title();
        // Only the placeholder is read, not the content of the field, which belongs to the player.
        if (auto* e = qobject_cast<QLineEdit*>(w)) texts << e->placeholderText();
        // Goes through the whole list of entries, since an English entry could be one that isn't
        // the current choice.
        if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i) texts << c->itemText(i);
        if (auto* t = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < t->count(); ++i) texts << t->tabText(i);
        // Views can be without a model, hence the null test. Only the horizontal headers are read,
        // not the cells.
        if (auto* v = qobject_cast<QAbstractItemView*>(w); v != nullptr && v->model() != nullptr)
            for (int c = 0; c < v->model()->columnCount(); ++c)
                texts << v->model()->headerData(c, Qt::Horizontal).toString();
    }
    return texts;
}

// The English words among the texts, each with the text it stands in.
QStringList englishIn(const QStringList& texts) {
    // The comparison is case-sensitive and takes whole words. One text can give several entries:
    // "Save All" is reported for "Save" and again for "Save All".
    QStringList found;
    for (QString text : texts) {
        // The mark of a keyboard shortcut can stand inside a word and would split it:
        // "Datei&name:" becomes "Dateiname:" before the search. This changes the text, which is
        // why the loop takes a copy.
        text.remove('&');
        for (const QString& word : EnglishWords)
            // A word of a hyphenated compound ("Back-Test") is part of a German word.
            if (text.contains(QRegularExpression("(?<![\\w-])" + QRegularExpression::escape(word) +
                                                 "(?![\\w-])")))
                found << QString("„%1“ in „%2“").arg(word, text);
    }
    return found;
}

// The state of a test: a data folder of its own and two lists that the helpers fill while windows
// open and close. The helpers are armed before the call that opens a modal window, because a
// dialog run with exec() doesn't return to the test until it is closed.
class GermanTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> data_;
    // Holds only the modal windows, as "object name: title"; windows that stay open beside the
    // main window add to found_ alone. The tests compare its size with the number of dialogs
    // opened so far, so a dialog that never appeared is noticed instead of passing as German.
    QStringList seen_;   // the windows inspected, by title
    // Collected and judged at the end of the long test, so that one run reports the words of many
    // windows instead of stopping at the first.
    QStringList found_;  // English words found

    // Inspects the next modal window that opens and closes it.
    void inspectNextModal() {
        // Created on the heap without a parent because it must outlive this method, which returns
        // before the window opens. It then ticks in the event loop of the modal window.
        auto* timer = new QTimer;
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, [this, timer] {
            QWidget* modal = QApplication::activeModalWidget();
            // Nothing to inspect yet: the timer keeps running and looks again 5 ms later.
            if (modal == nullptr || !modal->isVisible()) return;
            // Stopped before the wait below, which processes events and would otherwise let the
            // timer start a second inspection of the same window. It is still emitting its signal
            // here, hence deleteLater() and not delete.
            timer->stop();
            timer->deleteLater();
            QTest::qWait(20);  // a file dialog fills its views
            seen_ << modal->objectName() + ": " + modal->windowTitle();
            found_ << englishIn(textsOf(*modal));
            // Ends the event loop of a dialog run with exec(), so that the call which opened it
            // returns to the test.
            modal->close();
        });
        timer->start();
    }
    // `action` is the object name of an action below the main window. The wait at the end keeps a
    // closing dialog from being taken for the next one, as inspectNextModal() accepts whichever
    // modal window is active.
    void openModal(MainWindow& w, const char* action) {
        inspectNextModal();
        w.findChild<QAction*>(action)->trigger();
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    }

    // "Sitzung öffnen …": the list of the sessions, and the file dialog of its "Andere Datei …".
    void openSessionList(MainWindow& w) {
        // The inspection of the file dialog is armed inside the handler, once the list is open.
        // Armed earlier, it would find the list itself as the next modal window and close it. One
        // call adds two entries to seen_.
        onModal("SitzungOeffnen", [this](QWidget& list) {
            seen_ << list.objectName() + ": " + list.windowTitle();
            found_ << englishIn(textsOf(list));
            inspectNextModal();
            list.findChild<QPushButton*>("AndereDatei")->click();
        });
        w.findChild<QAction*>("SitzungOeffnen1")->trigger();
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    }

  private Q_SLOTS:
    void initTestCase() {
        // A native dialog of the platform has no Qt widgets that textsOf() could read; Qt's own
        // dialogs have them.
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        // The return type is written out because the lambda would otherwise return a SignalsWindow
        // pointer, not one to the SignalsView it is made for.
        signalsModule().useMaker([]() -> SignalsView* { return new SignalsWindow; });
    }
    void init() {
        // A new folder before each test, so that no session or system saved by one test shows up
        // in the next. Replacing the pointer deletes the previous folder. The variable is set
        // before the tests build their windows.
        data_ = std::make_unique<QTemporaryDir>();
        qputenv("XDG_DATA_HOME", data_->path().toUtf8());
        // Empty functions take out the prepared answers, so that the real boxes and file dialogs
        // open and can be inspected.
        SessionKeeper::setBoxAnswer({});
        SessionKeeper::setFileChooser({});
        ErrorBox::setObserver({});
        seen_.clear();
        found_.clear();
    }
    void cleanup() {
        // From here on a question is answered with "later" and doesn't wait for a player.
        SessionKeeper::setBoxAnswer([](const QString&) { return BoxAnswer::Later; });
    }

    // One main window goes through the whole walk, and the order matters: seen_ grows from step to
    // step, and later steps use what earlier ones left, such as the saved system and the open
    // evaluation.
    void everyWindowTheProgramOpensIsGerman() {
        {
            auto crashed = startedWindow();
            enterResult(*crashed, "5");
        }  // gone without its quit paths: the next window offers to continue
        // Armed before the window is built, since the question can come up while it starts.
        inspectNextModal();
        auto w = startedWindow();
        QTRY_VERIFY(seen_.size() == 1);  // "Die letzte Sitzung wurde nicht beendet …"
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        for (const char* action :
             {"Anfangssaldoeingeben1", "N2Sp1", "Beenden1", "Info2", "PermanenzExportieren1"})
            openModal(*w, action);
        openSessionList(*w);
        inspectNextModal();  // the error box of a text that is no number
        enterResult(*w, "x");
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        // Lies in the test's own folder and goes with it.
        const QString notASession = data_->filePath("keine.session");
        QFile f(notASession);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("kein Inhalt\n");
        f.close();
        // The path is captured by value because the keeper holds on to the function after this
        // test's variables are gone.
        SessionKeeper::setFileChooser([notASession](bool) { return notASession; });
        openModal(*w, "SitzungOeffnen1");  // "… ist keine Sitzung …"
        // One question at the start, five actions, the session list with its file dialog, the
        // error box of "x" and the box about the file: 1 + 5 + 2 + 1 + 1 = 10.
        QCOMPARE(seen_.size(), 10);
        w->findChild<QAction*>("Statistik1")->trigger();
        found_ << englishIn(textsOf(*statisticsWindow(*w)));
        w->findChild<QAction*>("PermanenzenAuswerten1")->trigger();
        QWidget& evaluation = *w->evaluation().window();
        found_ << englishIn(textsOf(evaluation));
        inspectNextModal();  // the file dialog of "Dateien hinzufügen …"
        evaluation.findChild<QPushButton*>("DateienHinzufuegen")->click();
        // Checked without waiting: click() returns only after the dialog has run and been closed.
        QCOMPARE(seen_.size(), 11);
        // Its results too: the plain sentences, the charts' names, the folded details.
        for (const char* spin : {"17", "5", "32"}) enterResult(*w, spin);
        evaluation.findChild<QPushButton*>("SitzungAuswerten")->click();
        // The label appears with the results, so its existence tells that the evaluation is
        // finished; the window is then read a second time for the widgets that came with them.
        QTRY_VERIFY_WITH_TIMEOUT(evaluation.findChild<QLabel*>("GenauVergleich") != nullptr, 60000);
        found_ << englishIn(textsOf(evaluation));
        w->findChild<QAction*>("Permanenzkarte1")->trigger();
        QWidget& card = *w->card().window();
        found_ << englishIn(textsOf(card));
        inspectNextModal();  // the print dialog of "Permanenz drucken …"
        card.findChild<QPushButton*>("Drucken")->click();
        inspectNextModal();  // the file dialog of "Als PDF speichern …"
        card.findChild<QPushButton*>("AlsPdf")->click();
        QCOMPARE(seen_.size(), 13);
        w->findChild<QAction*>("Hilfe1")->trigger();  // the manual, every page of it
        HelpWindow& help = *w->help().window();
        found_ << englishIn(textsOf(help));
        const QStringList pages = QDir(HelpWindow::folder()).entryList({"*.html"});
        // With an empty folder the loop below would check nothing and pass.
        QVERIFY(pages.size() >= 7);
        for (const QString& page : pages) {
            help.showPage(page);
            // The rendered text is searched, not the HTML source, so that markup and file names in
            // links don't count as words.
            found_ << englishIn({help.windowTitle(), help.browser()->toPlainText()});
        }
        w->findChild<QAction*>("EigeneSysteme1")->trigger();
        auto& systems = *qobject_cast<SystemsWindow*>(w->systems().window());
        EditorWindow& editor = *systems.newSystem();
        // A clause brings its own controls into the editor, whose texts are then read too.
        editor.rules().front()->condition()->addClause();
        editor.test();
        // Without a test window the editor's reason is printed, which tells why the system
        // couldn't be tested.
        QVERIFY2(editor.testWindow() != nullptr, qPrintable(editor.reason()));
        // Waits for the end of the test run, so that the texts of the result are in the window
        // when it is read.
        QTRY_VERIFY_WITH_TIMEOUT(!editor.testWindow()->running(), 60000);
        for (QWidget* x : {static_cast<QWidget*>(&systems), static_cast<QWidget*>(&editor),
                           static_cast<QWidget*>(editor.testWindow())})
            found_ << englishIn(textsOf(*x));
        inspectNextModal();  // the file dialog of "Importieren …"
        systems.importFiles();
        // Saved before the deletion is asked for, so that there is a system in the store to ask
        // about.
        QVERIFY(editor.save());
        inspectNextModal();  // the question of "Löschen"
        systems.deleteSelected();
        QCOMPARE(seen_.size(), 15);
        // Writes a small system straight into the store and switches it on by the file name that
        // saving returns. This comes before the signals window is opened, which then has lines to
        // show.
        systems::setSwitchedOn(
            systems::storeFolder(),
            {systems::saveToStore(systems::storeFolder(),
                                  systems::readSystem(R"({"format": 1, "name": "N", "rules":
                [{"bet": "neighbours 0 2", "progression": "labouchere"}]})"))
                 .filename()
                 .string()});
        w->findChild<QAction*>("Signale1")->trigger();
        // An empty window would hold no English words either, so the lines are counted before the
        // texts are searched.
        QCOMPARE(w->signalsLink().window()->findChildren<TextLine*>().size(), 3);
        found_ << englishIn(textsOf(*w->signalsLink().window()));
        evaluation.hide();  // shown again, it lists the system saved meanwhile
        evaluation.show();
        evaluation.findChild<QCheckBox*>("EigenesSystem1")->setChecked(true);
        evaluation.findChild<QPushButton*>("SitzungAuswerten")->click();
        // Waits for a different label than the first evaluation did, because "GenauVergleich" may
        // still be there from that run and would end the wait too early.
        QTRY_VERIFY_WITH_TIMEOUT(
            evaluation.findChild<QLabel*>("GenauEigeneSystemeErgebnis") != nullptr, 60000);
        found_ << englishIn(textsOf(evaluation));
        // Qt builds this menu on request and hands it to the caller, who must delete it. Its
        // entries are actions, not widgets, so they are searched one by one.
        std::unique_ptr<QMenu> menu(w->view().entryField()->createStandardContextMenu());
        for (QAction* a : menu->actions()) found_ << englishIn({a->text()});
        found_ << englishIn(textsOf(*w));
        // The only verdict on the words. The message names the modal windows seen and then each
        // word with its text.
        QVERIFY2(found_.isEmpty(), qPrintable(seen_.join(" | ") + "\n" + found_.join("\n")));
    }

    // Checks the search itself, since one that found nothing would let the long test pass. "&Open"
    // matches once the mark is removed and "Look in:" matches in spite of its colon; the three
    // German texts give nothing, which makes 2.
    void theEnglishWordsAreFoundWhereTheyStand() {
        QCOMPARE(englishIn({"&Open", "Look in:", "Öffnen", "Abbrechen", "Datei&name:"}).size(), 2);
    }

    // Names and descriptions are asked through Qt's accessibility interface, the way a screen
    // reader gets them. A label that shows a figure has the figure as its name, so its caption has
    // to come as the description.
    void aScreenReaderGetsGermanNamesAndCaptionsOfTheFigures() {
        auto w = startedWindow();
        enterResult(*w, "17");
        auto name = [](QWidget* x) {
            return QAccessible::queryAccessibleInterface(x)->text(QAccessible::Name);
        };
        auto description = [](QWidget* x) {
            return QAccessible::queryAccessibleInterface(x)->text(QAccessible::Description);
        };
        QCOMPARE(name(w->view().entryField()), QString("Eingabe der gefallenen Zahl"));
        auto* balance = qobject_cast<QLabel*>(w->view().widget(BalanceShown));
        // Compared with the label's own text, so the test doesn't depend on the amount.
        QCOMPARE(name(balance), balance->text());
        QCOMPARE(description(balance), QString("Saldo Neu"));
        auto* coup = qobject_cast<QLabel*>(w->view().widget(SpinCounter));
        // One result was entered above, so the counter stands at 1.
        QCOMPARE(name(coup), QString("1"));
        QCOMPARE(description(coup), QString("Coup"));
        QCOMPARE(description(w->view().widget(cellElement(17))), QString("Satzfeld der Zahl 17"));

        w->findChild<QAction*>("Statistik1")->trigger();
        StatisticsWindow& s = *statisticsWindow(*w);
        auto* spins = s.findChild<QLabel*>("Coups");
        QCOMPARE(name(spins), spins->text());
        QCOMPARE(description(spins), QString("Coups"));
        for (QWidget* x : s.findChildren<QWidget*>()) {
            // Visible widgets that can take the focus need a name. Buttons and labels are left out
            // here because they bring a text of their own.
            const bool control = x->focusPolicy() != Qt::NoFocus && x->isVisible() &&
                                 qobject_cast<QAbstractButton*>(x) == nullptr &&
                                 qobject_cast<QLabel*>(x) == nullptr;
            // The viewport is the inner surface of a scroll area; the area itself is the control
            // that must be named.
            auto* area = qobject_cast<QAbstractScrollArea*>(x->parentWidget());
            if (control && (area == nullptr || area->viewport() != x))
                QVERIFY2(!name(x).isEmpty(), x->metaObject()->className());
        }
        w->findChild<QAction*>("Signale1")->trigger();
        for (QWidget* x : w->signalsLink().window()->findChildren<QWidget*>()) {
            // Chosen by class and not by focus here, and with buttons included: a button without
            // text or name fails.
            const bool field = qobject_cast<QAbstractSpinBox*>(x) != nullptr ||
                               qobject_cast<QAbstractButton*>(x) != nullptr ||
                               qobject_cast<QTableWidget*>(x) != nullptr ||
                               qobject_cast<QListWidget*>(x) != nullptr;
            if (field && x->isVisible()) QVERIFY2(!name(x).isEmpty(), qPrintable(x->objectName()));
        }
        w->findChild<QAction*>("PermanenzenAuswerten1")->trigger();
        w->findChild<QAction*>("EigeneSysteme1")->trigger();
        auto& systems = *qobject_cast<SystemsWindow*>(w->systems().window());
        EditorWindow& editor = *systems.newSystem();
        editor.rules().front()->condition()->addClause();
        std::vector<QWidget*> windows{w->evaluation().window(), &systems, &editor};
        // Lets pending events run first, so that the windows just opened are settled before
        // isVisible() decides what is checked.
        QCoreApplication::processEvents();
        for (QWidget* window : windows)
            for (QWidget* x : window->findChildren<QWidget*>()) {
                // A table's header is read by its sections' texts.
                const bool field = qobject_cast<QLineEdit*>(x) != nullptr ||
                                   (qobject_cast<QAbstractItemView*>(x) != nullptr &&
                                    qobject_cast<QHeaderView*>(x) == nullptr) ||
                                   qobject_cast<QComboBox*>(x) != nullptr;
                // Hidden fields are passed over, as a screen reader doesn't meet them. The message
                // gives class and parent too, because a field without a name may lack an object
                // name as well.
                if (field && x->isVisible())
                    QVERIFY2(!name(x).isEmpty(),
                             qPrintable(x->objectName() + " " + x->metaObject()->className() +
                                        " in " + x->parentWidget()->objectName()));
            }
    }
};

}  // namespace
}  // namespace zandolor::ui::test

// The class is in an unnamed namespace but can be named through the enclosing one within this
// file. The moc file is included below because a class with Q_OBJECT is defined here and not in a
// header.
ZANDOLOR_UI_TEST_MAIN(zandolor::ui::test::GermanTest)
#include "GermanTest.moc"
