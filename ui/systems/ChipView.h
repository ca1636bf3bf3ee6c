#pragma once

// The chips of a rule's target drawn as the croupier places them: on a small table layout (the
// zero, the 36 numbers, the dozens, columns and even chances) and on the wheel ring, where a
// sector bet shows as the pockets it covers. A target decided before each spin places no chip
// beforehand: the view says so.

#include <QWidget>
#include <vector>

#include "lib/systems/System.h"

namespace zandolor::ui {

class ChipView : public QWidget {
  public:
    explicit ChipView(QWidget* parent = nullptr);

    void setTarget(const systems::Target& t);
    QSize sizeHint() const override { return {380, 520}; }
    QSize minimumSizeHint() const override { return {260, 360}; }

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    void drawTable(QPainter& p, QRectF area) const;
    void drawWheel(QPainter& p, QRectF area) const;

    systems::Target target_;
};

}  // namespace zandolor::ui
