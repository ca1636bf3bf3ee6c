#pragma once

// The key to the wheel ring's colours: the deviation scale from blue (seldomer than a fair
// wheel leads one to expect) through white (as expected) to orange (more often).

#include <QWidget>

namespace zandolor::ui {

class ColourScale : public QWidget {
    Q_OBJECT

  public:
    explicit ColourScale(QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The words under the scale, left to right.
    static QStringList words();

  protected:
    void paintEvent(QPaintEvent* e) override;
};

}  // namespace zandolor::ui
