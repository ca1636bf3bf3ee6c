#include "ui/main/WidgetDump.h"

#include <QApplication>
#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QSaveFile>
#include <QTimer>

#include "core/Game.h"
#include "core/Numbers.h"
#include "ui/main/MainWindowView.h"

namespace zandolor::ui {

namespace {

QString nameOf(El e) {
    const std::string_view n = MainWindowModel::nameOf(e);
    return QString::fromLatin1(n.data(), static_cast<qsizetype>(n.size()));
}

}  // namespace

WidgetDump::WidgetDump(QObject* parent, QString file, const MainWindowView& view,
                       QLineEdit* form2Field, QLineEdit* form11Field,
                       std::function<void(QJsonObject&)> extra)
    : QObject(parent),
      file_(std::move(file)),
      view_(view),
      form2Field_(form2Field),
      form11Field_(form11Field),
      extra_(std::move(extra)) {}

QString WidgetDump::requestedFile() {
    return qEnvironmentVariable("ZANDOLOR_WIDGET_DUMP");
}

void WidgetDump::schedule() {
    if (scheduled_) return;
    scheduled_ = true;
    QTimer::singleShot(0, this, &WidgetDump::write);
}

void WidgetDump::write() {
    scheduled_ = false;
    QSaveFile out(file_);
    if (!out.open(QIODevice::WriteOnly)) return;
    out.write(QJsonDocument(state()).toJson(QJsonDocument::Compact));
    out.commit();
}

QJsonObject WidgetDump::state() const {
    QJsonObject labels;
    QJsonObject colours;
    QJsonArray cells;
    QJsonObject ticked;
    for (int i = 0; i < ElementCount; ++i) {
        const El e = static_cast<El>(i);
        auto* label = qobject_cast<QLabel*>(view_.widget(e));
        if (label != nullptr) labels[nameOf(e)] = label->text();
    }
    for (int k = 1; k <= 12; ++k) {
        const QWidget* slot = view_.widget(columnSlot(k));
        colours[nameOf(columnSlot(k))] = slot->palette().color(QPalette::WindowText).name();
    }
    for (int n = 0; n < NumberCount; ++n)
        if (!view_.widget(cellElement(n))->isHidden()) cells.append(n);
    for (int n = 1; n <= CheckBoxCount; ++n)
        ticked[nameOf(checkBox(n))] = view_.checkBox(checkBox(n))->isChecked();
    QJsonObject o{{"serial", static_cast<double>(++serial_)},
                  {"labels", labels},
                  {"colors", colours},
                  {"Satzanzeige", cells},
                  {"checked", ticked},
                  {"Edit1", view_.entryField()->text()},
                  {"TForm2.Edit1", form2Field_->text()},
                  {"TForm11.Edit1", form11Field_->text()}};
    const QWidget* modal = QApplication::activeModalWidget();
    o["modal"] = modal != nullptr ? modal->objectName() : QString();
    if (extra_) extra_(o);
    return o;
}

}  // namespace zandolor::ui
