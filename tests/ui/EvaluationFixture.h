#pragma once
// What the tests of the window "Permanenzen auswerten" share: files written for it, the window
// driven as the player drives it, and its figures read against zandolor-replay's JSON.
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/ui/UiTest.h"
#include "tools/replay/Replay.h"
#include "ui/evaluation/EvaluationWindow.h"
#include "ui/evaluation/FileList.h"
#include "ui/evaluation/Runner.h"

namespace zandolor::ui::test {

using Json = nlohmann::ordered_json;

inline constexpr int RunTimeoutMs = 240'000;

inline QString write(const QTemporaryDir& dir, const QString& name, const QByteArray& content) {
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// A German figure of a table as a number: "-1.234,5", "2,703 %", "3,1 · 10⁻⁷".
inline double figure(QString text) {
    text.remove('.').remove(" %").replace(',', '.').replace(QChar(0x2212), '-');
    text.replace(QString::fromUtf8(" · 10"), "e").replace(QChar(0x207B), '-');
    const QString superscripts = QString::fromUtf8("⁰¹²³⁴⁵⁶⁷⁸⁹");
    for (int d = 0; d < 10; ++d) text.replace(superscripts[d], QChar('0' + d));
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok) qWarning("not a figure: %s", qPrintable(text));
    return v;
}

// The JSON that zandolor-replay prints for `args`, and the files it writes.
inline Json replayJson(const std::vector<std::string>& args) {
    std::istringstream in;
    std::ostringstream out, err;
    const int status = replay::runReplay(args, in, out, err);
    if (status != 0) qWarning("zandolor-replay: %s", err.str().c_str());
    return Json::parse(out.str());
}

inline QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The cell of the row whose first cell is `label` (the `n`th of that label) and of the column
// headed `column`.
inline QString cell(const QTableWidget& t, const QString& label, const QString& column, int n = 1) {
    int col = -1;
    for (int c = 0; c < t.columnCount(); ++c)
        if (t.horizontalHeaderItem(c)->text() == column) col = c;
    for (int r = 0; r < t.rowCount(); ++r)
        if (t.item(r, 0) && t.item(r, 0)->text().trimmed() == label && --n == 0 && col >= 0)
            return t.item(r, col)->text();
    return QString("<no cell %1 / %2>").arg(label, column);
}

// The figure equals the JSON value to the decimals the table shows.
inline void sameFigure(const QString& shown, double json, const QString& what) {
    const auto dot = shown.indexOf(',');
    const int decimals = dot < 0 ? 0 : static_cast<int>(shown.size() - dot - 1);
    const double tolerance = shown.contains(QChar(0x00B7))
                                 ? std::abs(json) * 0.06
                                 : 0.5 * std::pow(10.0, -decimals) + 1e-12;
    if (std::abs(figure(shown) - json) > tolerance)
        QFAIL(qPrintable(QString("%1: the window shows %2, zandolor-replay %3")
                             .arg(what, shown)
                             .arg(json, 0, 'g', 12)));
}

// zandolor-replay's JSON for `args`, its chart written to `chart` (for --analyse a prefix).
inline Json replayJsonWithChart(std::vector<std::string> args, const QString& chart) {
    args.insert(args.end(), {"--chart", chart.toStdString()});
    return replayJson(args);
}

// A fresh window, as the module makes it.
inline std::unique_ptr<EvaluationWindow> freshWindow() {
    auto w = std::make_unique<EvaluationWindow>();
    w->show();
    return w;
}

inline QString message(const EvaluationWindow& w) {
    return labelText(w, "Meldung");
}

// Presses "Auswerten" and waits for the run to end; false when it did not start.
inline bool run(EvaluationWindow& w) {
    QSignalSpy finished(&w.runner(), &EvaluationRunner::finished);
    QSignalSpy failed(&w.runner(), &EvaluationRunner::failed);
    child<QPushButton>(w, "Auswerten")->click();
    if (!w.runner().running()) return false;
    const bool ended = QTest::qWaitFor(
        [&] { return !w.runner().running() && finished.count() + failed.count() == 1; },
        RunTimeoutMs);
    if (!ended) qWarning("the evaluation did not end in time");
    return ended;
}

inline void setField(EvaluationWindow& w, const char* name, const QString& text) {
    child<QLineEdit>(w, name)->setText(text);
}

inline const QTableWidget& resultTable(const EvaluationWindow& w, const char* name) {
    return *w.findChild<QTableWidget*>(name);
}

// "Dateien hinzufügen …" takes the files of `chosen` while the chooser lives.
class FileChooser {
  public:
    FileChooser() {
        EvaluationWindow::setFileChooser([this](bool) { return chosen; });
    }
    ~FileChooser() { EvaluationWindow::setFileChooser({}); }
    FileChooser(const FileChooser&) = delete;
    FileChooser& operator=(const FileChooser&) = delete;

    // Adds the files through "Dateien hinzufügen …" and waits until they are read.
    void add(EvaluationWindow& w, const QStringList& paths) {
        chosen = paths;
        child<QPushButton>(w, "DateienHinzufuegen")->click();
        if (!QTest::qWaitFor([&] { return !w.files().reading(); }, 60'000))
            qWarning("the files were not read in time");
    }

    QStringList chosen;
};

}  // namespace zandolor::ui::test
