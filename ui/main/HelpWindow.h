#pragma once

// The program's manual, "Zandolor – Hilfe": German HTML pages installed with the program (the
// folder ZANDOLOR_HELP_DIR relative to the program's folder, the same in the build tree), shown
// in a browser window of its own beside the main window. It is a window of the main window
// (transient for it), so that it stays in view while the main window is kept above the others.

#include <QString>
#include <QWidget>

class QPushButton;
class QUrl;
class QTextBrowser;

namespace zandolor::ui {

class HelpWindow : public QWidget {
    Q_OBJECT

  public:
    // `owner`: the main window.
    explicit HelpWindow(QWidget* owner);

    // Shows `page` ("statistik.html", "spiele.html#restanten"), or a German note when the manual
    // is missing.
    void showPage(const QString& page);
    // The page shown, with its anchor (empty before the first page).
    QString page() const { return page_; }
    QTextBrowser* browser() const { return text_; }

    // The folder of the pages: beside the program, or the one handed to useFolder().
    static QString folder();
    // Programs that are not installed beside the pages (the tests) name their folder here.
    static void useFolder(const QString& folder);

  Q_SIGNALS:
    void pageChanged();

  private:
    void sourceChanged(const QUrl& url);

    QTextBrowser* text_;
    QPushButton* back_;
    QPushButton* forward_;
    QString page_;
};

}  // namespace zandolor::ui
