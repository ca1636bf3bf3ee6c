/*
 * Shows a modal error message under a title derived from the program file's name. A function
 * stored in observer() takes the finished box in place of the modal loop, so show() then returns
 * without waiting for a click.
 */
#include "ui/common/ErrorBox.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace zandolor::ui {

namespace {

std::function<void(QMessageBox&)>& observer() {
    static std::function<void(QMessageBox&)> o;
    return o;
}

}  // namespace

QString applicationTitle(const QString& programPath) {
    // Only the last extension goes: "My.Tool.bin" gives "My.Tool", which becomes "My.tool" below.
    QString name = QFileInfo(programPath).completeBaseName();
    if (name.isEmpty()) return name;
    return name.left(1) + name.mid(1).toLower();
}

QString applicationTitle() {
    return applicationTitle(QCoreApplication::applicationFilePath());
}

void ErrorBox::show(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Critical, applicationTitle(), text, QMessageBox::Ok, parent);
    box.setObjectName("ErrorBox");
    box.setTextFormat(Qt::PlainText);
    if (observer()) {
        observer()(box);
        return;
    }
    box.exec();
}

void ErrorBox::setObserver(std::function<void(QMessageBox&)> o) {
    observer() = std::move(o);
}

}  // namespace zandolor::ui
