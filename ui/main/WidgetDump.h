#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <functional>

class QLineEdit;

namespace zandolor::ui {

class MainWindowView;

// Test seam: when the environment variable ZANDOLOR_WIDGET_DUMP names a file, the program
// writes what its widgets show into that file as one JSON object, each time the event loop is
// idle after the window was drawn: the texts of the labels, the visible grid cells, the font
// colours of the permanence column, the ticked check boxes, the entry field and the dialogs'
// fields, all read from the widgets. Tests outside the process (on a real X server) read it.
class WidgetDump : public QObject {
    Q_OBJECT

  public:
    // `extra` adds keys of the caller (the session file and how much of it is on the disk).
    WidgetDump(QObject* parent, QString file, const MainWindowView& view, QLineEdit* form2Field,
               QLineEdit* form11Field, std::function<void(QJsonObject&)> extra);

    // The file named by ZANDOLOR_WIDGET_DUMP; empty when it is not set.
    static QString requestedFile();

    // Writes the file once the events waiting now have run.
    void schedule();

  private:
    void write();
    QJsonObject state() const;

    QString file_;
    const MainWindowView& view_;
    QLineEdit* form2Field_;
    QLineEdit* form11Field_;
    std::function<void(QJsonObject&)> extra_;
    bool scheduled_ = false;
    mutable qint64 serial_ = 0;
};

}  // namespace zandolor::ui
