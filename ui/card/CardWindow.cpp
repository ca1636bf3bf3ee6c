/*
 * Builds the card's window and keeps it in step with the session. follow(), a typed table name and
 * the balance box all end in showCard(), which refreshes the sheet, the day, the summary and the
 * text for screen readers. content() gathers the current state into one CardContent, from which
 * the screen, the printer and the PDF file are all served. print() and savePdf() ask a dialog
 * first, or the function set in its place, and report failures in an error box.
 */
#include "ui/card/CardWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPrintDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QVBoxLayout>

#include "session/SessionFiles.h"
#include "ui/card/CardSheet.h"
#include "ui/common/ErrorBox.h"
#include "ui/common/Placement.h"
#include "ui/common/Widgets.h"

namespace zandolor::ui {

namespace {

const QSize DefaultSize(1100, 700);
const char* const PlaceKey = "Permanenzkarte";

// Returned by reference, so that setPrintAnswer() and print() work on the same object. It is
// created at the first call, which makes it independent of the order in which static objects are
// set up.
std::function<bool(QPrinter&)>& printAnswer() {
    static std::function<bool(QPrinter&)> answer;
    return answer;
}

std::function<QString()>& pdfChooser() {
    static std::function<QString()> chooser;
    return chooser;
}

QPushButton* button(const char* name, const QString& text) {
    auto* b = new QPushButton(text);
    b->setObjectName(name);
    return b;
}

// What a screen reader reads of the card: the last coups, the newest first.
QString lastCoupsText(const std::vector<std::int32_t>& spins) {
    if (spins.empty()) return "Noch keine Coups";
    QStringList coups;
    // `i` is the coup number, counted from 1, so its spin is at i - 1. Of 40 coups the text names
    // 40 down to 29; the unsigned `i` stops at 1 and never runs below zero.
    for (std::size_t i = spins.size(); i > 0 && coups.size() < 12; --i)
        coups << QString("Coup %1: %2 %3")
                     .arg(i)
                     .arg(spins[i - 1])
                     .arg(sideName(figures::cardSide(spins[i - 1])));
    return "Die letzten Coups, der neueste zuerst: " + coups.join("; ");
}

}  // namespace

void CardWindow::setPrintAnswer(std::function<bool(QPrinter&)> answer) {
    printAnswer() = std::move(answer);
}

void CardWindow::setPdfChooser(std::function<QString()> chooser) {
    pdfChooser() = std::move(chooser);
}

CardWindow::CardWindow() {
    setObjectName("Permanenzkarte");
    setWindowTitle("Permanenzkarte");
    // An open card does not keep the program running once the other windows are closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Must come first: showCard() uses the widgets created here.
    buildLayout();
    placeKept_ = restorePlace(*this, PlaceKey, DefaultSize);
    showCard();
}

void CardWindow::buildLayout() {
    // The stored name goes in through the constructor, before textChanged is connected, so loading
    // it neither writes it back nor calls showCard() too early.
    table_ =
        new QLineEdit(QSettings("zandolor", "zandolor").value("Permanenzkarte/tisch").toString());
    table_->setObjectName("Tisch");
    table_->setAccessibleName("Tisch");
    table_->setMaxLength(FieldMaxLength);
    table_->setPlaceholderText("z. B. Tisch 3");
    auto* tableLabel = new QLabel("&Tisch:");
    tableLabel->setBuddy(table_);
    dayLabel_ = new QLabel;
    dayLabel_->setObjectName("Datum");
    balances_ = new QCheckBox("&Saldo neben jedem Coup");
    balances_->setObjectName("SaldoZeigen");
    QPushButton* print = button("Drucken", "Permanenz &drucken …");
    QPushButton* pdf = button("AlsPdf", "Als &PDF speichern …");
    summary_ = new QLabel;
    summary_->setObjectName("Zusammenfassung");
    summary_->setTextFormat(Qt::PlainText);
    summary_->setWordWrap(true);
    sheet_ = new CardSheet;
    scroll_ = new QScrollArea;
    scroll_->setObjectName("KarteRollen");
    scroll_->setWidget(sheet_);
    // The sheet is stretched to the visible area but not below the minimum size it sets itself.
    // Its height therefore follows the window, while many columns make it wider than the view.
    scroll_->setWidgetResizable(true);

    auto* top = new QHBoxLayout;
    top->addWidget(tableLabel);
    top->addWidget(table_, 1);
    top->addSpacing(12);
    top->addWidget(dayLabel_);
    top->addSpacing(12);
    top->addWidget(balances_);
    top->addStretch();
    top->addWidget(print);
    top->addWidget(pdf);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(summary_);
    layout->addWidget(scroll_, 1);

    // Runs at every keystroke, so the name is stored without waiting for the window to close.
    connect(table_, &QLineEdit::textChanged, this, [this](const QString& text) {
        QSettings("zandolor", "zandolor").setValue("Permanenzkarte/tisch", text);
        showCard();
    });
    // The newest coups stay in view as the card grows.
    QScrollBar* across = scroll_->horizontalScrollBar();
    // Reacts to the range and not to new coups, because the range changes only once the wider
    // sheet has been laid out. Resizing the window can change it too and then also jumps to the
    // right end.
    connect(across, &QScrollBar::rangeChanged, across,
            [across](int, int most) { across->setValue(most); });
    connect(balances_, &QCheckBox::toggled, this, &CardWindow::showCard);
    connect(print, &QPushButton::clicked, this, &CardWindow::print);
    connect(pdf, &QPushButton::clicked, this, &CardWindow::savePdf);
}

void CardWindow::follow(const std::vector<UndoLog::Line>& lines, const MainWindowLogic& play,
                        const QDate& day) {
    // The feed has to take in the lines before showCard(), which reads spins and balances from it
    // through content().
    feed_.follow(lines, play);
    day_ = day;
    showCard();
}

CardContent CardWindow::content() const {
    // The values are matched by position, so they must keep the order of the fields in CardContent
    // and CardHeading.
    return {feed_.spins(), feed_.balances(), balances_->isChecked(), {table_->text(), day_}};
}

void CardWindow::showCard() {
    const CardContent c = content();
    // This show() sets the coups; it hides QWidget::show() and does not affect visibility. The
    // sheet copies both lists, so `c` may end with this method.
    sheet_->show(c.spins, c.withBalances ? &c.balances : nullptr);
    dayLabel_->setText("Datum: " + (day_.isValid()
                                        ? QLocale(QLocale::German).toString(day_, "dd.MM.yyyy")
                                        : QString("—")));
    // back() needs a non-empty list: it is reached only with at least one spin, and relies on the
    // feed giving one balance per spin.
    QString text = c.spins.empty() ? QString("Noch keine Coups in dieser Sitzung.")
                                   : QString(
                                         "%1 Coups, Saldo jetzt %2 Stücke. Rote Zahlen "
                                         "stehen links, schwarze rechts, die Zero "
                                         "eingekreist in der Mitte.")
                                         .arg(c.spins.size())
                                         .arg(c.balances.back());
    summary_->setText(text);
    sheet_->setAccessibleDescription(lastCoupsText(c.spins));
}

void CardWindow::print() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName("Permanenzkarte");
    // Set before the question is asked, so A4 is the starting choice and the dialog can still
    // change it.
    printer.setPageSize(QPageSize(QPageSize::A4));
    bool go = false;
    if (printAnswer()) {
        go = printAnswer()(printer);
    } else {
        QPrintDialog dialog(&printer, this);
        dialog.setObjectName("PermanenzDrucken");
        dialog.setWindowTitle("Permanenz drucken");
        go = dialog.exec() == QDialog::Accepted;
    }
    if (!go) return;
    // The content is read after the dialog has closed, so coups that arrived while it was open are
    // printed as well.
    if (const QString why = paintCard(printer, content()); !why.isEmpty())
        ErrorBox::show(this, "Die Permanenzkarte wurde nicht gedruckt. " + why);
}

void CardWindow::savePdf() {
    // The first pair of brackets fetches the stored function, the second calls it.
    QString file = pdfChooser()
                       ? pdfChooser()()
                       : QFileDialog::getSaveFileName(this, "Permanenzkarte als PDF speichern",
                                                      QDir::home().filePath("permanenzkarte.pdf"),
                                                      "PDF-Dateien (*.pdf);;Alle Dateien (*)");
    if (file.isEmpty()) return;
    // "karte" and "karte." both become "karte.pdf"; a name with another ending, such as
    // "karte.txt", stays as chosen.
    if (QFileInfo(file).suffix().isEmpty()) file += file.endsWith('.') ? "pdf" : ".pdf";
    // Asked only after the ending has been added, so that the name checked is the name written to.
    if (session::inUse(file.toStdString())) {
        ErrorBox::show(this, QString("„%1“ ist die Datei einer laufenden Sitzung; die Karte wird "
                                     "nicht dorthin geschrieben. Bitte eine andere Datei wählen.")
                                 .arg(file));
        return;
    }
    if (const QString why = writeCardPdf(file, content()); !why.isEmpty())
        ErrorBox::show(this, why + " Eine frühere Datei dieses Namens bleibt unverändert.");
}

void CardWindow::placeBeside(QWidget& main) {
    // Hands on what restorePlace() returned when the window was built.
    placeBesideMain(*this, main, placeKept_);
}

void CardWindow::closeEvent(QCloseEvent* e) {
    // The place is stored when the window closes, for restorePlace() to read under the same key in
    // the constructor.
    keepPlace(*this, PlaceKey);
    QWidget::closeEvent(e);
}

}  // namespace zandolor::ui
