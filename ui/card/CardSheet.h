#pragma once

// The permanence card on the screen: one sheet whose columns are as tall as the room the window
// gives it, as many columns as the coups need, drawn by CardPainter; the window scrolls it and
// shows the table and the day above it.

#include <QWidget>
#include <cstdint>
#include <vector>

#include "ui/card/CardPainter.h"

namespace zandolor::ui {

class CardSheet : public QWidget {
  public:
    explicit CardSheet(QWidget* parent = nullptr);

    // The coups to show and their balances (nullptr: the card without the balance).
    void show(const std::vector<std::int32_t>& spins, const std::vector<std::int32_t>* balances);
    // The page the sheet draws (one page holds every coup).
    const figures::CardPage& page() const { return pages_.front(); }
    // The rows of each column: as many as the sheet's height holds.
    int rows() const { return rows_; }

  protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    void layOut();

    std::vector<std::int32_t> spins_;
    std::vector<std::int32_t> balances_;
    bool withBalances_ = false;
    std::vector<figures::CardPage> pages_;
    int rows_ = 0;
};

}  // namespace zandolor::ui
