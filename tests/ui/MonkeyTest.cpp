// A monkey at the main window: tens of thousands of random key presses, typed texts, clicks,
// check-box toggles, window widths and menu commands, with every dialog, error box and menu that
// opens answered at random. After every action the play is consistent and the widgets show the
// model; at the end the window still answers a normal spin.
//
// The seed is printed at the start; ZANDOLOR_MONKEY_SEED=<seed> repeats a run, and
// ZANDOLOR_MONKEY_ACTIONS=<n> changes its length.
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QKeySequence>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <cstdint>
#include <deque>
#include <random>

#include "core/Int32.h"
#include "core/Numbers.h"
#include "tests/ui/UiTest.h"
#include "ui/main/StatisticsLink.h"
#include "ui/statistics/StatisticsWindow.h"

#ifndef ZANDOLOR_MONKEY_ACTIONS
#define ZANDOLOR_MONKEY_ACTIONS 30000
#endif

using namespace zandolor;
using namespace zandolor::ui;
using namespace zandolor::ui::test;

namespace {

using Random = std::mt19937_64;

int uniform(Random& rng, int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(rng);
}

bool chance(Random& rng, int percent) {
    return uniform(rng, 0, 99) < percent;
}

template <class T>
const T& pick(Random& rng, const QList<T>& items) {
    return items[uniform(rng, 0, static_cast<int>(items.size()) - 1)];
}

QPoint somewhereIn(Random& rng, const QWidget& widget) {
    return {uniform(rng, 0, std::max(0, widget.width() - 1)),
            uniform(rng, 0, std::max(0, widget.height() - 1))};
}

// --- Input --------------------------------------------------------------------------------------

Qt::Key keyOf(char32_t c) {
    if (c == U' ') return Qt::Key_Space;
    if (c >= U'0' && c <= U'9') return static_cast<Qt::Key>(Qt::Key_0 + (c - U'0'));
    if (c >= U'a' && c <= U'z') return static_cast<Qt::Key>(Qt::Key_A + (c - U'a'));
    if (c >= U'A' && c <= U'Z') return static_cast<Qt::Key>(Qt::Key_A + (c - U'A'));
    return Qt::Key_unknown;
}

// Types the text key by key, one key per character (outside ASCII too, as an input method
// delivers it); a long text is pasted.
void typeText(QWidget* widget, const QString& text) {
    if (text.size() > 200) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
        return;
    }
    for (char32_t c : text.toUcs4()) {
        const QString one = QString::fromUcs4(&c, 1);
        QTest::sendKeyEvent(QTest::Click, widget, keyOf(c), one, Qt::NoModifier);
    }
}

QString longText(Random& rng) {
    static const QList<QString> alphabets{"0123456789", "0123456789 ", "abcxyzÄÖÜß<>/&", " ",
                                          "1-+$x"};
    const QString& alphabet = pick(rng, alphabets);
    QString text;
    const int length = uniform(rng, 1000, 3000);
    text.reserve(length);
    for (int i = 0; i < length; ++i) text += alphabet[uniform(rng, 0, int(alphabet.size()) - 1)];
    return text;
}

// A text a player might type, or mistype: numbers, blanks, signs, hex forms, letters, markup,
// characters beyond ASCII, now and then thousands of characters.
QString randomText(Random& rng) {
    static const QList<QString> pieces{
        "0",          "7",         "17",         "36",         "37",          "99",
        "-1",         "+5",        " 12",        "  3",        "-0",          "$24",
        "0x1F",       "x10",       "X7",         "0X0",        "$",           "0x",
        "0XFFFFFFFF", "$80000000", "2147483647", "2147483648", "-2147483648", "-2147483649",
        "00",         "05",        "1 2",        "12a",        "abc",         "Zahl",
        "<b>x</b>",   "<i>kursiv", "&amp;",      "%s",         "%n",          "'",
        "\"",         "\\",        "ä",          "ß",          "€",           "日本",
        "😀",          "\u202e12",  " ",          "+",          "-",           "--",
        "1e3",        "١٢",        "\u00a05"};
    if (chance(rng, 1)) return longText(rng);
    QString text;
    for (int n = uniform(rng, 1, 3); n > 0; --n) text += pick(rng, pieces);
    return text;
}

QString spinText(Random& rng) {
    return QString::number(uniform(rng, 0, 36));
}

QWidget* focusIn(QWidget& window) {
    QWidget* f = QApplication::focusWidget();
    if (f && f->window() == &window) return f;
    return window.focusWidget() ? window.focusWidget() : &window;
}

// --- Answering --------------------------------------------------------------------------------

// Answers whatever menu or modal window is open, at random, over and over until none is: the
// player never leaves a dialog for the monkey's next action. The answer runs as a posted call,
// so that an answer that opens a window of its own (an error box over a dialog) leaves the timer
// free to answer that one as well.
class Answerer {
  public:
    Answerer(MainWindow& w, Random& rng) : w_(w), rng_(rng) {
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        timer_.start();
    }

    // Error boxes shown over the main window, that is, by "OK" for an entry that is no number.
    int pipelineErrorBoxes = 0;
    // Set when a window opened that the program does not have.
    QString failure;
    // How often each kind of window was answered.
    QMap<QString, int> answers;

  private:
    void tick() {
        if (pending_) return;
        if (!QApplication::activePopupWidget() && !QApplication::activeModalWidget()) return;
        pending_ = true;
        QTimer::singleShot(0, [this] {
            pending_ = false;
            answer();
        });
    }

    void answer() {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            ++answers["menu " + menu->objectName()];
            answerMenu(*menu);
            return;
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        // The player acts once the window is active and has set its focus. Without a window
        // manager a dialog shown again is not always activated: do what the manager would.
        if (!modal->isActiveWindow()) {
            if (waited_++ % 20 == 0) modal->activateWindow();
            return;
        }
        waited_ = 0;
        const QString name = modal->objectName();
        ++answers[name];
        if (name == "ErrorBox")
            answerErrorBox(static_cast<QMessageBox&>(*modal));
        else if (name == "TForm2" || name == "TForm11")
            answerFieldDialog(*modal);
        else if (name == "TForm4")
            answerQuitDialog(*modal);
        else if (name == "TForm10")
            answerAboutBox(*modal);
        else if (auto* files = qobject_cast<QFileDialog*>(modal))
            files->reject();  // "Permanenz exportieren …": cancelled
        else if (name == "SitzungOeffnen")
            static_cast<QDialog&>(*modal).reject();  // the list of "Sitzung öffnen …": cancelled
        else
            unexpected(*modal);
    }

    void answerMenu(QMenu& menu) {
        const int choice = uniform(rng_, 0, 9);
        if (choice < 3) {
            QTest::keyClick(&menu, Qt::Key_Escape);
        } else if (choice < 9) {
            QAction* a = pick(rng_, menu.actions());
            QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(a).center());
        } else {
            QTest::mouseClick(&menu, Qt::LeftButton, {}, QPoint(-20, -20));  // beside the menu
        }
    }

    void answerErrorBox(QMessageBox& box) {
        if (counted_ != &box && box.parentWidget() == &w_) ++pipelineErrorBoxes;
        counted_ = &box;
        switch (uniform(rng_, 0, 3)) {
            case 0:
                box.button(QMessageBox::Ok)->click();
                break;
            case 1:
                QTest::keyClick(focusIn(box), Qt::Key_Escape);
                break;
            case 2:
                QTest::keyClick(focusIn(box), Qt::Key_Return);
                break;
            default:
                box.close();  // the close box
        }
    }

    // "Anfangssaldo" and "Fiktiver Verlust": OK with a random text or the text as it stands,
    // the close box, or keys that do nothing there.
    void answerFieldDialog(QWidget& dlg) {
        auto* field = dlg.findChild<QLineEdit*>("Edit1");
        auto* ok = dlg.findChild<QPushButton*>("Button1");
        const int choice = uniform(rng_, 0, 9);
        if (choice < 5) {
            if (choice < 4) {
                field->setFocus();
                if (chance(rng_, 80)) field->selectAll();
                typeText(field, chance(rng_, 50) ? QString::number(uniform(rng_, -2000, 2000))
                                                 : randomText(rng_));
            }
            pressOk(*ok);
        } else if (choice < 7) {
            dlg.close();
        } else if (choice == 7) {
            QTest::keyClick(focusIn(dlg), Qt::Key_Escape);
        } else if (choice == 8) {
            QTest::keyClick(field, Qt::Key_Return);
        } else {
            typeText(field, randomText(rng_));
        }
    }

    void pressOk(QPushButton& ok) {
        switch (uniform(rng_, 0, 2)) {
            case 0:
                ok.click();
                break;
            case 1:
                QTest::mouseClick(&ok, Qt::LeftButton);
                break;
            default:
                ok.setFocus();
                QTest::keyClick(&ok, chance(rng_, 50) ? Qt::Key_Return : Qt::Key_Space);
        }
    }

    // Only "Weiterspielen" or the close box: "Beenden" (also by Enter or the space bar on its
    // focused button) would end the program.
    void answerQuitDialog(QWidget& dlg) {
        auto* resume = dlg.findChild<QPushButton*>("Button2");
        switch (uniform(rng_, 0, 2)) {
            case 0:
                resume->click();
                break;
            case 1:
                QTest::mouseClick(resume, Qt::LeftButton);
                break;
            default:
                dlg.close();
        }
    }

    void answerAboutBox(QWidget& dlg) {
        auto* close = dlg.findChild<QPushButton*>("Button1");
        switch (uniform(rng_, 0, 3)) {
            case 0:
                close->click();
                break;
            case 1:
                QTest::keyClick(focusIn(dlg), Qt::Key_Return);
                break;
            case 2:
                QTest::keyClick(focusIn(dlg), Qt::Key_Escape);
                break;
            default:
                dlg.close();
        }
    }

    void unexpected(QWidget& modal) {
        failure = QString("unexpected modal window '%1' (%2)")
                      .arg(modal.objectName(), modal.metaObject()->className());
        modal.close();
    }

    MainWindow& w_;
    Random& rng_;
    QTimer timer_;
    bool pending_ = false;
    int waited_ = 0;
    QPointer<QMessageBox> counted_;
};

// --- Acting -----------------------------------------------------------------------------------

// One random action of a player at the main window, described for the log.
class Monkey {
  public:
    Monkey(MainWindow& w, Random& rng) : w_(w), rng_(rng) {}

    QString act() {
        // The window "Statistik" (from the menu "Datei") follows a few actions, then is closed.
        if (StatisticsWindow* s = statisticsWindow(w_);
            s != nullptr && s->isVisible() && uniform(rng_, 0, 9) == 0) {
            s->close();
            return "closed Statistik";
        }
        const int choice = uniform(rng_, 0, 99);
        if (choice < 25) return pressKey();
        if (choice < 40) return enterSpin();
        if (choice < 55) return typeIntoEntry();
        if (choice < 58) return typeIntoFocus();
        if (choice < 71) return clickSomewhere();
        if (choice < 79) return clickNamed();
        if (choice < 86) return toggleCheckBox();
        if (choice < 93) return menuCommand();
        if (choice < 96) return clickMenuBar();
        if (choice < 98) return twins();
        return resizeWindow();
    }

  private:
    QLineEdit* entryField() const { return child<QLineEdit>(w_, "Edit1"); }

    QString pressKey() {
        static const QList<Qt::Key> keys{
            Qt::Key_0,   Qt::Key_1,      Qt::Key_2,      Qt::Key_3,
            Qt::Key_4,   Qt::Key_5,      Qt::Key_6,      Qt::Key_7,
            Qt::Key_8,   Qt::Key_9,      Qt::Key_Return, Qt::Key_Enter,
            Qt::Key_Tab, Qt::Key_Escape, Qt::Key_Space,  Qt::Key_Backspace};
        const Qt::Key key = pick(rng_, keys);
        QWidget* target = focusIn(w_);
        const QString what =
            QString("key %1 on %2").arg(QKeySequence(key).toString(), target->objectName());
        if (key >= Qt::Key_0 && key <= Qt::Key_9) {
            typeText(target, QString(QChar('0' + (key - Qt::Key_0))));
        } else {
            QTest::keyClick(target, key,
                            key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        }
        return what;
    }

    QString enterSpin() {
        const QString text = spinText(rng_);
        const Qt::Key key = chance(rng_, 50) ? Qt::Key_Return : Qt::Key_Enter;
        enterResult(w_, text, key);
        return QString("spin '%1'").arg(text);
    }

    QString typeIntoEntry() {
        QLineEdit* edit = entryField();
        if (chance(rng_, 50))
            QTest::mouseClick(edit, Qt::LeftButton, {}, somewhereIn(rng_, *edit));
        else
            edit->setFocus();
        if (chance(rng_, 60)) edit->selectAll();
        const QString text = randomText(rng_);
        typeText(edit, text);
        QString what = QString("typed '%1' into Edit1").arg(text.left(40));
        if (chance(rng_, 60)) {
            const bool keypad = chance(rng_, 50);
            QTest::keyClick(edit, keypad ? Qt::Key_Enter : Qt::Key_Return,
                            keypad ? Qt::KeypadModifier : Qt::NoModifier);
            what += ", Enter";
        }
        return what;
    }

    QString typeIntoFocus() {
        QWidget* target = focusIn(w_);
        const QString text = randomText(rng_);
        typeText(target, text);
        return QString("typed '%1' into %2").arg(text.left(40), target->objectName());
    }

    // A click where a player's mouse lands: on the control at that place of the window, or on
    // the bare background or a panel.
    QString clickSomewhere() {
        QWidget* client = w_.centralWidget();
        const QPoint at = somewhereIn(rng_, *client);
        QWidget* target = client->childAt(at);
        if (!target) target = client;
        const QPoint local = target->mapFrom(client, at);
        QTest::mouseClick(target, Qt::LeftButton, {}, local);
        return QString("click at (%1, %2) on %3").arg(at.x()).arg(at.y()).arg(target->objectName());
    }

    QString clickNamed() {
        static const QList<QString> names{
            "Edit1",     "Button1",   "Button2",   "Button3",   "Button4", "Button43",
            "CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "Panel1",  "Panel3",
            "Panel4",    "Label2",    "Label30",   "Label98",   "Label99", "TForm1Client"};
        const QString name =
            chance(rng_, 30) ? QString("Label%1").arg(uniform(rng_, 40, 76)) : pick(rng_, names);
        QWidget* target = child(w_, qPrintable(name));
        if (!target || target->isHidden()) return "no click on hidden " + name;
        QTest::mouseClick(target, Qt::LeftButton, {}, somewhereIn(rng_, *target));
        return "click on " + name;
    }

    QString toggleCheckBox() {
        static const QList<QString> names{"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4"};
        const QString name = pick(rng_, names);
        auto* box = child<QCheckBox>(w_, qPrintable(name));
        if (chance(rng_, 50)) {
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        } else {
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Space);
        }
        return "toggle " + name;
    }

    QString menuCommand() {
        static const QList<QString> names{"Anfangssaldoeingeben1", "N2Sp1", "Beenden1", "Info1",
                                          "Info2"};
        const QString name = pick(rng_, names);
        w_.findChild<QAction*>(name)->trigger();
        return "menu " + name;
    }

    QString clickMenuBar() {
        QMenuBar* bar = w_.menuBar();
        QAction* a = pick(rng_, bar->actions());
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(a).center());
        return "menu bar " + a->objectName();
    }

    QString twins() {
        auto* button = child<QPushButton>(w_, "Button43");
        if (chance(rng_, 50)) {
            button->click();
        } else {
            button->setFocus();
            QTest::keyClick(button, chance(rng_, 50) ? Qt::Key_Return : Qt::Key_Space);
        }
        return "43 Zwillinge setzen";
    }

    QString resizeWindow() {
        const int width = uniform(rng_, 200, 800);
        w_.resize(width, w_.height());
        return QString("window width %1").arg(width);
    }

    MainWindow& w_;
    Random& rng_;
};

// --- Checking ---------------------------------------------------------------------------------

bool labelShows(const MainWindow& w, const char* name, std::int32_t figure) {
    return labelText(w, name) == QString::number(figure);
}

// What holds after every action: the stake is the number of bets in the bet list, and the bet
// list holds only table numbers, each at its own entry.
void verifyBets(const MainWindow& w) {
    const PlayState& st = w.core().state;
    int bets = 0;
    for (int n = 0; n < NumberCount; ++n) {
        const std::int32_t b = st.Satzliste[static_cast<std::size_t>(n)];
        QVERIFY2(b == n || b == KeineZahl, qPrintable(QString("Satzliste[%1] = %2").arg(n).arg(b)));
        bets += b != KeineZahl ? 1 : 0;
    }
    QCOMPARE(st.EinsatzCoup, bets);
}

// The grid shows exactly the model's visible cells, and every label shown on it is the cell of
// the table number it shows.
void verifyGrid(const MainWindow& w) {
    for (int n = 0; n < NumberCount; ++n)
        QVERIFY2(w.view().widget(cellElement(n))->isHidden() != w.core().cellVisible(n),
                 qPrintable(QString("cell %1").arg(n)));
    const QWidget* panel4 = child(w, "Panel4");
    for (const QLabel* l : panel4->findChildren<QLabel*>()) {
        if (l->isHidden() || l->objectName() == "Label98" || l->objectName() == "Label99") continue;
        const int n = numberWithText(l->text().toStdString());
        QVERIFY2(n >= 0, qPrintable(l->objectName() + " shows " + l->text()));
        QCOMPARE(l->objectName(), QString("Label%1").arg(40 + n));
    }
}

// What holds right after an "OK" that ran to its end.
void verifyAfterCompleteOk(const MainWindow& w) {
    const PlayState& st = w.core().state;
    QCOMPARE(st.SaldoNeu, wrapSub(st.Anfangssaldo, st.Gesamteinsatz));
    QVERIFY(st.Gewinn == 0 || st.Gewinn == 36);
    QVERIFY2(labelShows(w, "Label32", st.EinsatzCoup), qPrintable(labelText(w, "Label32")));
    QVERIFY2(labelShows(w, "Label36", st.SaldoNeu), qPrintable(labelText(w, "Label36")));
    QVERIFY2(labelShows(w, "Label39", st.Gewinn), qPrintable(labelText(w, "Label39")));
    QVERIFY2(labelShows(w, "Label99", st.CoupZaehler), qPrintable(labelText(w, "Label99")));
    QCOMPARE(child<QLineEdit>(w, "Edit1")->text(), QString());
    const bool gateClosed = st.SaldoNeu > st.FiktivEndsaldo;
    for (int n = 0; n < NumberCount; ++n) {
        const bool bet = st.Satzliste[static_cast<std::size_t>(n)] == n;
        QVERIFY2(w.core().cellVisible(n) == (bet && !gateClosed),
                 qPrintable(QString("cell %1").arg(n)));
    }
}

// No window but the main window is open (and the windows "Statistik", "Permanenzen
// auswerten", "Eigene Systeme", "Signale", "Permanenzkarte" and "Hilfe", which the player may
// leave open beside it).
void verifyNothingElseOpen(const MainWindow& w) {
    QVERIFY(w.isVisible());
    for (const QWidget* top : QApplication::topLevelWidgets())
        QVERIFY2(top == &w || top->objectName() == "Statistik" ||
                     top->objectName() == "PermanenzenAuswerten" ||
                     top->objectName() == "EigeneSysteme" || top->objectName() == "Signale" ||
                     top->objectName() == "Permanenzkarte" || top->objectName() == "Hilfe" ||
                     !top->isVisible(),
                 qPrintable(top->objectName() + " left open"));
}

std::uint64_t seedFromEnvironment() {
    bool ok = false;
    const qulonglong seed = qEnvironmentVariable("ZANDOLOR_MONKEY_SEED").toULongLong(&ok);
    return ok ? seed : std::random_device{}() * 0x100000000ull + std::random_device{}();
}

int actionsFromEnvironment() {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("ZANDOLOR_MONKEY_ACTIONS", &ok);
    return ok && n >= 0 ? n : ZANDOLOR_MONKEY_ACTIONS;
}

// The monkey presses keys and clicks directly on widgets that may ignore them, and the
// offscreen platform cannot raise or grab: the warnings about that say nothing here.
QtMessageHandler previousHandler = nullptr;
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && (message.contains("not accepted by receiving widget") ||
                                 message.startsWith("This plugin does not support")))
        return;
    if (previousHandler) previousHandler(type, context, message);
}

}  // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindow> w;
    std::deque<QString> recent;

    void remember(int i, const QString& what) {
        recent.push_back(QString("#%1 %2").arg(i).arg(what));
        if (recent.size() > 25) recent.pop_front();
    }

    // Lets every window the action opened be answered, then brings the main window back to the
    // front, as the window manager does when a dialog closes.
    bool settle() {
        QElapsedTimer clock;
        clock.start();
        while (QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
            if (clock.elapsed() > 20000) return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        if (!w->isActiveWindow()) {
            w->activateWindow();
            return QTest::qWaitForWindowActive(w.get(), 5000);
        }
        return true;
    }

    bool verifyAfterAction(bool completeOk) {
        verifyNothingElseOpen(*w);
        if (!QTest::currentTestFailed()) verifyBets(*w);
        if (!QTest::currentTestFailed()) verifyGrid(*w);
        if (!QTest::currentTestFailed() && completeOk) verifyAfterCompleteOk(*w);
        if (!QTest::currentTestFailed()) verifyShowsModel(*w);
        return !QTest::currentTestFailed();
    }

    void reportRecent(std::uint64_t seed) {
        qWarning("monkey: seed %llu; the last actions:", static_cast<unsigned long long>(seed));
        for (const QString& line : recent) qWarning("  %s", qPrintable(line));
    }

  private Q_SLOTS:
    void initTestCase() { previousHandler = qInstallMessageHandler(quietHandler); }
    void cleanupTestCase() { qInstallMessageHandler(previousHandler); }

    void randomActionsKeepThePlayConsistent() {
        const std::uint64_t seed = seedFromEnvironment();
        const int actions = actionsFromEnvironment();
        qInfo("monkey: seed %llu, %d actions (ZANDOLOR_MONKEY_SEED=%llu repeats this run)",
              static_cast<unsigned long long>(seed), actions,
              static_cast<unsigned long long>(seed));
        Random rng(seed);
        w = startedWindow();
        Answerer answerer(*w, rng);
        Monkey monkey(*w, rng);
        int spins = 0;
        for (int i = 0; i < actions; ++i) {
            const std::int32_t counter = w->core().state.CoupZaehler;
            answerer.pipelineErrorBoxes = 0;
            remember(i, monkey.act());
            const bool settled = settle();
            if (!settled || !answerer.failure.isEmpty()) reportRecent(seed);
            QVERIFY2(settled, "a window stayed open or the main window did not come back");
            QVERIFY2(answerer.failure.isEmpty(), qPrintable(answerer.failure));
            const bool completeOk = w->core().state.CoupZaehler == wrapAdd(counter, 1) &&
                                    answerer.pipelineErrorBoxes == 0;
            spins += completeOk ? 1 : 0;
            if (!verifyAfterAction(completeOk)) {
                reportRecent(seed);
                return;
            }
        }
        qInfo("monkey: %d complete spins, balance %d", spins, w->core().state.SaldoNeu);
        for (auto it = answerer.answers.cbegin(); it != answerer.answers.cend(); ++it)
            qInfo("monkey: %s answered %d times", qPrintable(it.key()), it.value());
        QVERIFY(w->core().started());

        // The window still answers a normal spin.
        const std::int32_t counter = w->core().state.CoupZaehler;
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        enterResult(*w, "17");
        QVERIFY(settle());
        QCOMPARE(w->core().state.CoupZaehler, wrapAdd(counter, 1));
        QCOMPARE(labelText(*w, "Label99"), QString::number(wrapAdd(counter, 1)));
        QCOMPARE(labelText(*w, "Label2"), QString("17"));
        QCOMPARE(child<QLineEdit>(*w, "Edit1")->text(), QString());
        QVERIFY(verifyAfterAction(true));
    }
};

ZANDOLOR_UI_TEST_MAIN(MonkeyTest)
#include "MonkeyTest.moc"
