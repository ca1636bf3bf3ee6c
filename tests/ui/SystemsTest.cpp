// The window "Eigene Systeme" and its editor: a system built with keys and clicks only reads as
// its sentence and is saved as its file; every example of docs/systems/ opens and is saved byte
// for byte; a field that is not valid is told in German beside it and keeps "Speichern" off;
// closing with unsaved changes asks; the list is sorted for a German reader, names the files
// the store refused, copies, deletes after the question, imports and exports.
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>

#include "lib/systems/SystemReader.h"
#include "lib/systems/SystemStore.h"
#include "lib/systems/SystemWriter.h"
#include "tests/ui/SystemsFixture.h"
#include "ui/common/ErrorBox.h"
#include "ui/systems/ConditionLine.h"
#include "ui/systems/NumberField.h"
#include "ui/systems/RuleLine.h"
#include "ui/systems/TargetPicker.h"

namespace zandolor::ui::test {
namespace {

namespace fs = std::filesystem;

// Qt Test calls init() before each test function and each data row, so tests do not see one
// another's files. Windows and editors are built on store(); files placed directly in dir_, such
// as an export, stay outside the list. The chooser and the delete answer are static in
// SystemsWindow and outlive a window, which is why init() clears them as well.
class SystemsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    fs::path store() const { return fs::path(dir_->path().toStdString()) / "systems"; }

    void keep(const std::string& name, const std::string& text) {
        fs::create_directories(store());
        // The temporary stream is destroyed at the end of the statement, so the file is flushed
        // and closed before a window reads it.
        std::ofstream(store() / name, std::ios::binary) << text;
    }

  private Q_SLOTS:
    void init() {
        // The new folder is made first; then the assignment destroys the old QTemporaryDir, which
        // removes the previous test's files.
        dir_ = std::make_unique<QTemporaryDir>();
        SystemsWindow::setFileChooser({});
        SystemsWindow::setDeleteAnswer({});
    }

    void aSystemBuiltWithKeysAndClicksReadsAsItsSentenceAndIsSavedAsItsFile() {
        SystemsWindow list(store());
        list.show();
        QTest::mouseClick(button(list, "Neu"), Qt::LeftButton);
        EditorWindow& e = *list.editors().back();
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        typeInto(named<QLineEdit>(e, "Name des Systems"), "Dutzend nach Pause");
        RuleLine& rule = *e.rules().front();
        QVERIFY(chooseByKeys(named<QComboBox>(rule, "Ziel"), "Dutzend"));
        typeInto(named<QLineEdit>(rule, "Ziel, Nummer"), "2");
        QTest::mouseClick(named<QPushButton>(rule, "Bedingung hinzufügen"), Qt::LeftButton);
        QVERIFY2(button(e, "Speichern")->isEnabled(), qPrintable(e.reason()));  // a whole clause
        QVERIFY(chooseByKeys(named<QComboBox>(rule, "Gruppe, die ausbleibt"), "Dutzend"));
        typeInto(named<QLineEdit>(rule, "Gruppe, die ausbleibt, Nummer"), "2");
        typeInto(named<QLineEdit>(rule, "Coups, die die Gruppe ausbleibt"), "12");
        QVERIFY(chooseByKeys(named<QComboBox>(rule, "Progression"), "Martingale"));
        typeInto(named<QLineEdit>(rule, "Von vorn nach Verlusten in Folge"), "6");
        // The sentence is built from the fields: 12 gives "seit mindestens 12 Coups", 6 gives
        // "nach 6 Verlusten in Folge". The stake was never typed, so "1 Stück" is what a new rule
        // starts with.
        QCOMPARE(rule.findChild<QLabel*>("Satz")->text(),
                 QString("Setze 1 Stück auf das 2. Dutzend, wenn das 2. Dutzend seit mindestens "
                         "12 Coups nicht kam; Martingale, nach 6 Verlusten in Folge von vorn."));
        QVERIFY(button(e, "Speichern")->isEnabled());
        QTest::mouseClick(button(e, "Speichern"), Qt::LeftButton);
        // Read and written again before the comparison, so the spacing of this literal does not
        // matter, only the bytes the writer makes of the same system.
        const systems::System expected = systems::readSystem(
            "{\"format\": 1, \"name\": \"Dutzend nach Pause\", \"rules\": [{\"bet\": \"dozen 2\", "
            "\"when\": {\"absent\": \"dozen 2\", \"atLeast\": 12}, \"progression\": "
            "\"martingale\", \"resetAfterLosses\": 6}]}");
        QCOMPARE(fileText(e.file()), systems::writeSystem(expected));
        QCOMPARE(systems::readSystem(fileText(e.file())), e.edited().value());
        QCOMPARE(list.findChild<QListWidget*>("SystemListe")->item(0)->text(),
                 QString("Dutzend nach Pause (1 Regel)"));
        QVERIFY(!e.unsaved());
    }

    // The editor gets the system and the path of its copy in the store, so save() is aimed at the
    // copy while `text` still holds the example's bytes. The first example that fails ends the
    // loop.
    void everyExampleOpensInTheEditorAndIsSavedByteForByte() {
        for (const fs::path& example : exampleSystems()) {
            const std::string text = fileText(example);
            fs::create_directories(store());
            fs::copy_file(example, store() / example.filename());
            EditorWindow e(systems::readSystem(text), store(), store() / example.filename());
            QVERIFY2(!e.unsaved(), qPrintable(QString::fromStdString(example.filename().string()) +
                                              ": " + e.reason()));
            QVERIFY(e.save());
            QCOMPARE(fileText(store() / example.filename()), text);
        }
    }

    // `reason` is a fragment looked up with contains(), so the upper limits of the ranges need not
    // be repeated here. The typed 99999999 comes back grouped as 99.999.999.
    void aFieldThatIsNotValidIsToldInGermanAndKeepsSavingOff_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no number") << "Stücke je Chip"
                                   << "zwei"
                                   << "„zwei“ ist keine ganze Zahl";
        QTest::newRow("zero units") << "Stücke je Chip"
                                    << "0"
                                    << "0 liegt nicht im Bereich von 1";
        QTest::newRow("a unit too large") << "Stücke je Chip"
                                          << "99999999"
                                          << "99.999.999 liegt nicht im Bereich";
        QTest::newRow("no start") << "Anfangssaldo"
                                  << ""
                                  << "Bitte eine ganze Zahl von 1";
        QTest::newRow("maximum below minimum") << "Tischmaximum"
                                               << "0"
                                               << "liegt nicht im Bereich";
    }
    void aFieldThatIsNotValidIsToldInGermanAndKeepsSavingOff() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, reason);
        systems::System s = systems::readSystem(fileText(exampleSystems().front()));
        EditorWindow e(s, store(), {});
        e.show();
        QLineEdit* line = named<QLineEdit>(e, field);
        QVERIFY(line != nullptr);
        typeInto(line, typed);
        QVERIFY2(line->accessibleDescription().contains(reason),
                 qPrintable(line->accessibleDescription()));
        // Relies on the line edit being a direct child of its NumberField; with a layer between
        // them the cast gives nullptr.
        auto* beside = qobject_cast<NumberField*>(line->parentWidget());
        QVERIFY(beside != nullptr && !beside->valid());
        QVERIFY(!button(e, "Speichern")->isEnabled());
        QVERIFY(!button(e, "Testen")->isEnabled());
    }

    void aTargetOrARuleTheTableDoesNotHoldIsRefusedInGerman() {
        systems::System s = systems::readSystem(fileText(exampleSystems().front()));
        EditorWindow e(s, store(), {});
        e.show();
        RuleLine& rule = *e.rules().front();
        QVERIFY(chooseByKeys(named<QComboBox>(rule, "Ziel"), "Cheval (zwei Nachbarzahlen)"));
        // On the table 17 touches 14, 16, 18 and 20. So 17 and 22 are refused, while 17 and 20,
        // one row apart in the same column, pass.
        typeInto(named<QLineEdit>(rule, "Ziel, von"), "17");
        typeInto(named<QLineEdit>(rule, "Ziel, und"), "22");
        QVERIFY(rule.target()->reason().contains("nicht nebeneinander"));
        QVERIFY(!button(e, "Speichern")->isEnabled());
        typeInto(named<QLineEdit>(rule, "Ziel, und"), "20");
        QVERIFY(button(e, "Speichern")->isEnabled());
        // The conflict lies in the pair, a minimum of 5 above a maximum of 3, so the reason is
        // asked of the editor and not of one field.
        typeInto(named<QLineEdit>(e, "Tischminimum"), "5");
        typeInto(named<QLineEdit>(e, "Tischmaximum"), "3");
        QVERIFY(e.reason().contains("tableMax"));
        QVERIFY(!button(e, "Speichern")->isEnabled());
    }

    void closingWithUnsavedChangesAsks() {
        keep("a.json", fileText(exampleSystems().front()));
        SystemsWindow list(store());
        // The test selects nothing itself, so the window has to start with its one entry selected.
        EditorWindow& e = *list.editSelected();
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        QVERIFY(e.close());  // nothing changed: no question
        // The closed editor is shown again through the same reference, so closing must not delete
        // it.
        e.show();
        typeInto(named<QLineEdit>(e, "Name des Systems"), "Anders");
        QVERIFY(e.unsaved());
        bool asked = false;
        // Armed before close(), which does not return until the question is answered. `asked`
        // tells a close refused after the question from one refused without it.
        onModal(
            "Aenderungen", [](QWidget& box) { button(box, "Abbrechen")->click(); }, &asked);
        QVERIFY(!e.close());
        QVERIFY(asked && e.isVisible());
        onModal("Aenderungen", [](QWidget& box) { button(box, "Verwerfen")->click(); });
        QVERIFY(e.close());
        QCOMPARE(fileText(store() / "a.json"), fileText(exampleSystems().front()));
    }

    void theListIsSortedForAGermanReaderAndNamesTheRefusedFiles() {
        // Hides the fixture's function template of the same name inside this test.
        const auto named = [](const char* n) {
            return std::string("{\"format\": 1, \"name\": \"") + n +
                   "\", \"rules\": [{\"bet\": \"red\"}]}";
        };
        // Plain byte order would give Zebra, apfel, Ärger (Z is 0x5A, a is 0x61, Ä starts with
        // 0xC3 in UTF-8) and file order Zebra, Ärger, apfel; neither passes.
        keep("1.json", named("Zebra"));
        keep("2.json", named("Ärger"));
        keep("3.json", named("apfel"));
        // There are only three dozens, so the reader refuses this file: it must be missing from
        // the list and appear in the label with the cause.
        keep("kaputt.json",
             "{\"format\": 1, \"name\": \"x\", \"rules\": [{\"bet\": \"dozen 4\"}]}");
        SystemsWindow list(store());
        auto* items = list.findChild<QListWidget*>("SystemListe");
        QStringList shown;
        for (int i = 0; i < items->count(); ++i) shown << items->item(i)->text();
        QCOMPARE(shown, (QStringList{"apfel (1 Regel)", "Ärger (1 Regel)", "Zebra (1 Regel)"}));
        const QString refused = list.findChild<QLabel*>("Abgelehnt")->text();
        QVERIFY2(refused.contains("„kaputt.json“") && refused.contains("Dutzend"),
                 qPrintable(refused));
    }

    void aSystemIsCopiedDeletedAfterTheQuestionImportedAndExported() {
        keep("rot.json", fileText(exampleSystems().back()));
        SystemsWindow list(store());
        auto* items = list.findChild<QListWidget*>("SystemListe");
        list.copySelected();
        QCOMPARE(items->count(), 2);
        QCOMPARE(items->item(0)->text().left(10), QString("Kopie von "));
        items->setCurrentRow(0);  // the copy
        SystemsWindow::setDeleteAnswer([] { return false; });
        list.deleteSelected();
        QCOMPARE(items->count(), 2);
        SystemsWindow::setDeleteAnswer([] { return true; });
        list.deleteSelected();
        QCOMPARE(items->count(), 1);
        const QString out = dir_->filePath("ausgabe.json");
        // `out` is captured by value because the chooser is kept beyond this statement. The test
        // sets no row after the deletion, so the export relies on the remaining entry being
        // selected.
        SystemsWindow::setFileChooser([out](bool) { return QStringList{out}; });
        list.exportSelected();
        QCOMPARE(fileText(out.toStdString()), fileText(exampleSystems().back()));
        const QString bad = dir_->filePath("falsch.json");
        std::ofstream(bad.toStdString()) << "{\"format\": 2}";
        QString told;
        // Holds a reference to the local `told`, so it has to be taken out again before the test
        // returns.
        ErrorBox::setObserver([&told](QMessageBox& b) { told = b.text(); });
        SystemsWindow::setFileChooser([out, bad](bool) { return QStringList{out, bad}; });
        list.importFiles();
        ErrorBox::setObserver({});
        // One entry was left and one of the two files is good: 1 + 1 = 2. The bad file must not
        // stop the import, and content equal to a stored system still gets an entry of its own.
        QCOMPARE(items->count(), 2);
        QVERIFY2(told.contains("„falsch.json“") && told.contains("Format 1"), qPrintable(told));
    }
};

}  // namespace
}  // namespace zandolor::ui::test

ZANDOLOR_UI_TEST_MAIN(zandolor::ui::test::SystemsTest)
#include "SystemsTest.moc"
