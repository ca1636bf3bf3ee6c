#pragma once

// The window "Permanenzkarte": the session's permanence in effect as a casino's tracking card
// (CardSheet), with the table's name the player types, the day, the balance beside each coup
// when asked, and "Permanenz drucken …" (the desktop's print dialog) and "Als PDF speichern …".
// A window of its own beside the main window; it keeps its place and size between starts.

#include <QPrinter>
#include <functional>

#include "session/SessionSpins.h"
#include "ui/card/CardPrint.h"
#include "ui/modules/CardView.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QScrollArea;

namespace zandolor::ui {

class CardSheet;

class CardWindow : public CardView {
    Q_OBJECT

  public:
    CardWindow();

    void follow(const std::vector<UndoLog::Line>& lines, const MainWindowLogic& play,
                const QDate& day) override;
    void placeBeside(QWidget& main) override;

    const CardSheet& sheet() const { return *sheet_; }
    // What the card shows, as it goes onto paper.
    CardContent content() const;

    // Tests answer the print dialog here: the function gets the printer the dialog would set up
    // and returns whether to print. An empty function: the real dialog.
    static void setPrintAnswer(std::function<bool(QPrinter&)> answer);
    // Tests choose the file of "Als PDF speichern …" here; an empty text cancels.
    static void setPdfChooser(std::function<QString()> chooser);

  public Q_SLOTS:
    void print();
    void savePdf();

  protected:
    void closeEvent(QCloseEvent* e) override;

  private:
    void buildLayout();
    void showCard();

    SessionSpins feed_;
    QDate day_;
    QLineEdit* table_;
    QLabel* dayLabel_;
    QLabel* summary_;
    QCheckBox* balances_;
    QScrollArea* scroll_;
    CardSheet* sheet_;
    bool placeKept_ = false;
};

}  // namespace zandolor::ui
