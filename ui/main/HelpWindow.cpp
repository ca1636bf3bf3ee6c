/*
 * Shows one manual page at a time in a text browser under a row of three buttons. A page asked for
 * by name goes through showPage(), which looks for its file in folder(), while links and the back
 * and forward buttons change the browser's source directly. Once the source changes,
 * sourceChanged() sets page_ and the title and emits pageChanged(); for a missing file showPage()
 * does these steps itself. The folder is read anew at each showPage(), so useFolder() affects only
 * the pages asked for after it.
 */
#include "ui/main/HelpWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace zandolor::ui {

namespace {

const QString Title = QStringLiteral("Zandolor – Hilfe");
const QString FirstPage = QStringLiteral("index.html");

// Built at the first call, so it does not depend on the order in which static objects are set up.
// Empty means that no folder was chosen.
QString& chosenFolder() {
    static QString folder;
    return folder;
}

QPushButton* button(const char* name, const QString& text, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

}  // namespace

// A window of the dialog kind is one the window system keeps above its owner (X11:
// WM_TRANSIENT_FOR); this one is not modal and has the buttons of an ordinary window.
HelpWindow::HelpWindow(QWidget* owner)
    : QWidget(owner, Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      text_(new QTextBrowser(this)) {
    setObjectName("Hilfe");
    setWindowTitle(Title);
    // An open help window does not keep the program running once its last other window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    text_->setObjectName("Handbuch");
    text_->setAccessibleName("Handbuch");
    text_->setOpenLinks(true);
    text_->setOpenExternalLinks(false);
    auto* home = button("Inhalt", "Inhalt", this);
    back_ = button("Zurueck", "Zurück", this);
    forward_ = button("Vor", "Vor", this);
    // The history is empty at the start, and the browser signals only later changes, which then
    // switch these buttons.
    back_->setEnabled(false);
    forward_->setEnabled(false);
    connect(home, &QPushButton::clicked, this, [this] { showPage(FirstPage); });
    connect(back_, &QPushButton::clicked, text_, &QTextBrowser::backward);
    connect(forward_, &QPushButton::clicked, text_, &QTextBrowser::forward);
    connect(text_, &QTextBrowser::backwardAvailable, back_, &QWidget::setEnabled);
    connect(text_, &QTextBrowser::forwardAvailable, forward_, &QWidget::setEnabled);
    connect(text_, &QTextBrowser::sourceChanged, this, &HelpWindow::sourceChanged);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {home, back_, forward_}) buttons->addWidget(b);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(text_);
    resize(720, 780);
}

QString HelpWindow::folder() {
    if (!chosenFolder().isEmpty()) return chosenFolder();
    // cleanPath() resolves the steps of a relative define: "/opt/a/bin" with "/../help" becomes
    // "/opt/a/help".
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/" ZANDOLOR_HELP_DIR));
}

void HelpWindow::useFolder(const QString& folder) {
    chosenFolder() = folder;
}

void HelpWindow::showPage(const QString& page) {
    // "spiele.html#restanten" is split here into the file name "spiele.html" and, further down,
    // the fragment "restanten"; the file check must not see the anchor.
    const QString name = page.section('#', 0, 0);
    const QString file = QDir(folder()).filePath(name);
    if (!QFileInfo(file).isFile()) {
        text_->clearHistory();
        // The path is escaped because a folder name may hold "&" or "<", which the browser would
        // read as markup.
        text_->setHtml(QString("<h1>Das Handbuch fehlt</h1><p>Die Datei „%1“ fehlt; das Programm "
                               "ist nicht vollständig installiert.</p>")
                           .arg(QDir::toNativeSeparators(file).toHtmlEscaped()));
        setWindowTitle(Title);
        // Keeps the name asked for, although only the note is shown.
        page_ = page;
        Q_EMIT pageChanged();
        return;
    }
    QUrl url = QUrl::fromLocalFile(file);
    if (page.contains('#')) url.setFragment(page.section('#', 1));
    // The browser already stands at this URL, so nothing is loaded; without an anchor the reader's
    // scroll position stays.
    if (text_->source() == url) {
        sourceChanged(url);  // the same page again: shown from its anchor
        if (url.hasFragment()) text_->scrollToAnchor(url.fragment());
        return;
    }
    text_->setSource(url);
}

// (QTextBrowser::source() gives the new page only once this signal has been handled.)
void HelpWindow::sourceChanged(const QUrl& url) {
    // Only the file name and the anchor are kept, in the form showPage() takes, so page() never
    // holds the folder.
    page_ = QFileInfo(url.toLocalFile()).fileName();
    if (url.hasFragment()) page_ += '#' + url.fragment();
    const QString title = text_->documentTitle();
    setWindowTitle(title.isEmpty() ? Title : Title + ": " + title);
    Q_EMIT pageChanged();
}

}  // namespace zandolor::ui
