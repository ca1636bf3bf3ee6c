#pragma once

// The tab "Signale" of the window "Signale": one row per switched-on system with the chips it
// places on the coming spin in words and on a small table layout, and its own balance for the
// session.

#include <QWidget>
#include <vector>

#include "lib/systems/Signals.h"
#include "ui/signals/Alarm.h"
#include "ui/signals/TextLine.h"

class QLabel;
class QVBoxLayout;

namespace zandolor::ui {

class LayoutPicture;

class SignalRows : public QWidget {
  public:
    explicit SignalRows(QWidget* parent = nullptr);

    // Shows the signals; returns the flashes of the rows whose system starts a series.
    std::vector<Alarm::Flash> showSignals(const std::vector<systems::SystemSignal>& rows);

  private:
    struct Row {
        AlarmFrame* frame;
        QLabel* name;
        TextLine* bets;
        TextLine* balance;
        LayoutPicture* picture;
    };
    Row makeRow(std::size_t k);

    QVBoxLayout* layout_;
    QLabel* none_;
    std::vector<Row> rows_;
};

// The words of a signal: what the system places on the coming spin, and its balance.
QString betsText(const systems::SystemSignal& s);
QString balanceText(const systems::SystemSignal& s);

}  // namespace zandolor::ui
