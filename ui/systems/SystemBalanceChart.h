#pragma once

// The balance of a system's back-test as a line over the spins, drawn with QPainter: the start
// as a dashed line, the lowest and the final balance named.

#include <QWidget>
#include <cstdint>
#include <vector>

namespace zandolor::ui {

class SystemBalanceChart : public QWidget {
  public:
    explicit SystemBalanceChart(QWidget* parent = nullptr);
    void setBalance(std::vector<double> balance, std::int64_t step, double start);
    QSize sizeHint() const override { return {600, 220}; }
    QSize minimumSizeHint() const override { return {200, 120}; }

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    std::vector<double> balance_;
    std::int64_t step_ = 1;
    double start_ = 0;
};

}  // namespace zandolor::ui
