// The windows against hostile input: "Entfernen" on any file of the list, a named pipe or a
// device added to the list, and texts from outside (file names, a file's lines, what the player
// types) that look like HTML. The same through the real program on an X server:
// x11_evaluation_fault_test.py.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QLineEdit>
#include <QTextDocument>

#include "tests/ui/EvaluationFixture.h"
#include "ui/statistics/StatisticsWindow.h"

namespace zandolor::ui::test {
namespace {

// What a player sees of a text that Qt shows in `format`: HTML is shown as what it renders.
QString seen(const QString& text, Qt::TextFormat format) {
    const bool html =
        format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text));
    if (!html) return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

// Every text of the window's labels and tooltips (of widgets and of table cells) that holds
// `raw`, and whether the player sees it as written.
struct Shown {
    int found = 0;
    QStringList altered;
};

Shown shownTexts(const QWidget& window, const QString& raw) {
    Shown out;
    const auto check = [&](const QString& text, Qt::TextFormat format, const QString& where) {
        if (!text.contains(raw) && !text.contains(raw.toHtmlEscaped())) return;
        ++out.found;
        if (!seen(text, format).contains(raw)) out.altered << where + ": " + text;
    };
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (const auto* label = qobject_cast<const QLabel*>(w))
            check(label->text(), label->textFormat(), label->objectName());
        check(w->toolTip(), Qt::AutoText, w->objectName() + " (tooltip)");
        if (const auto* table = qobject_cast<const QTableWidget*>(w))
            for (int r = 0; r < table->rowCount(); ++r)
                for (int c = 0; c < table->columnCount(); ++c)
                    if (const QTableWidgetItem* item = table->item(r, c))
                        check(item->toolTip(), Qt::AutoText,
                              QString("%1 %2/%3 (tooltip)").arg(table->objectName()).arg(r).arg(c));
    }
    return out;
}

class WindowFaultTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<FileChooser> chooser_;

    QStringList names(const EvaluationWindow& w) {
        QStringList out;
        for (int row = 0; row < w.files().count(); ++row) out << w.files().file(row).shown;
        return out;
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

    void entfernenRemovesTheChosenFileAndThePreviewFollowsTheSelection() {
        struct Case {
            int files, removed;
        };
        for (const Case c : {Case{2, 0}, Case{2, 1}, Case{3, 1}, Case{1, 0}}) {
            auto w = freshWindow();
            QStringList paths, left;
            for (int i = 0; i < c.files; ++i) {
                const QString name = QString("%1.txt").arg(QChar('a' + i));
                paths << write(*dir_, name, QByteArray::number(i + 1) + "\n");
                if (i != c.removed) left << name;
            }
            chooser_->add(*w, paths);
            auto* list = child<QTableWidget>(*w, "Dateien");
            list->selectRow(c.removed);
            child<QPushButton>(*w, "DateiEntfernen")->click();
            QCOMPARE(names(*w), left);
            const int current = w->files().current();
            QCOMPARE(current >= 0, !left.isEmpty());
            const QString summary = labelText(*w, "VorschauZusammenfassung");
            QVERIFY2(current < 0 ? summary == "Keine Datei gewählt."
                                 : summary.contains("„" + left.at(current) + "“"),
                     qPrintable(summary));
            QCOMPARE(child<QPushButton>(*w, "DateiEntfernen")->isEnabled(), current >= 0);
        }
    }

    void aPipeOrADeviceIsRefusedInGermanAndRemovedWithoutWaiting() {
        const QString pipe = dir_->filePath("f.txt");
        QCOMPARE(::mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
        auto w = freshWindow();
        // A reader that still waits for a writer at the end is let go (before the window goes),
        // so that the test ends.
        struct Release {
            QByteArray path;
            ~Release() {
                const int writer = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
                if (writer >= 0) ::close(writer);
            }
        } release{pipe.toLocal8Bit()};
        const QString good = write(*dir_, "gut.txt", "1,2,3\n");
        chooser_->chosen = {pipe, "/dev/null", good};
        child<QPushButton>(*w, "DateienHinzufuegen")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!w->files().reading(), 10'000);
        QCOMPARE(tableCells(*w, "Dateien"), QStringList({"f.txt", "", "abgelehnt", "null", "",
                                                         "abgelehnt", "gut.txt", "3", "bereit"}));
        QCOMPARE(w->files().file(0).message,
                 pipe +
                     ": Die Datei kann nicht gelesen werden: Sie ist keine gewöhnliche Datei, "
                     "sondern eine benannte Pipe.");
        QVERIFY2(w->files().file(1).message.endsWith("sondern ein Gerät."),
                 qPrintable(w->files().file(1).message));
        QElapsedTimer clock;
        clock.start();
        w->files().remove(0);
        w->files().remove(0);
        QVERIFY2(clock.elapsed() < 5'000, "removing the refused files waited");
        QCOMPARE(names(*w), QStringList({"gut.txt"}));
    }

    void textsFromOutsideThatLookLikeHtmlAreShownAsWritten() {
        // A file named as HTML, with HTML as a heading, refused or read and evaluated.
        const QString tag = "<b>fett";
        const QString read =
            write(*dir_, tag + ".txt", ("Tisch " + tag + "\n1,2,3,4,5,6,7,8\n").toUtf8());
        const QString refused = write(*dir_, tag + "-2.txt", "1,2,<b>fett\n");
        auto w = freshWindow();
        chooser_->add(*w, {refused, read});
        setField(*w, "Wiederholungen", "0");
        for (int row : {0, 1}) {
            child<QTableWidget>(*w, "Dateien")->selectRow(row);
            const Shown shown = shownTexts(*w, tag);
            QVERIFY2(shown.found >= 3, qPrintable(QString::number(shown.found)));
            QVERIFY2(shown.altered.isEmpty(), qPrintable(shown.altered.join("\n")));
        }
        w->files().remove(0);
        QVERIFY2(run(*w), qPrintable(message(*w)));
        const Shown shown = shownTexts(*w, tag);
        QVERIFY2(shown.altered.isEmpty(), qPrintable(shown.altered.join("\n")));

        // What the player types into the planner of the window "Statistik", quoted in its message.
        StatisticsWindow statistics;
        statistics.findChild<QLineEdit*>("PlanerWahrscheinlichkeit")->setText(tag);
        statistics.findChild<QPushButton*>("PlanerBerechnen")->click();
        const Shown planned = shownTexts(statistics, tag);
        QCOMPARE(planned.found, 1);
        QVERIFY2(planned.altered.isEmpty(), qPrintable(planned.altered.join("\n")));
    }
};

}  // namespace
}  // namespace zandolor::ui::test

ZANDOLOR_UI_TEST_MAIN(zandolor::ui::test::WindowFaultTest)
#include "WindowFaultTest.moc"
