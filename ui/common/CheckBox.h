#pragma once

#include <QCheckBox>

namespace zandolor::ui {

// A check box that toggles on a click anywhere in its rectangle, not only on its mark and
// caption: the player clicks where the box is drawn.
class CheckBox : public QCheckBox {
  public:
    using QCheckBox::QCheckBox;

  protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

}  // namespace zandolor::ui
