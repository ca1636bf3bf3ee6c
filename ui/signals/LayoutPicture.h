#pragma once

// A small table layout of the single-zero table, with a system's chips drawn where the croupier
// would place them and the pieces per chip written on each: the picture beside a signal.

#include <QPixmap>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "lib/systems/System.h"

class QPainter;

namespace zandolor::ui {

class LayoutPicture : public QWidget {
  public:
    explicit LayoutPicture(QWidget* parent = nullptr);

    struct Placed {
        systems::Chip chip;
        std::int64_t unit = 0;
    };
    void showChips(std::vector<Placed> chips);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    void drawTable(QPainter& p, qreal w, qreal h) const;

    std::vector<Placed> chips_;
    QPixmap background_;
};

}  // namespace zandolor::ui
