#pragma once

#include <QByteArray>
#include <QTabWidget>
#include <QWidget>
#include <memory>

#include "lib/evaluation/Evaluation.h"

class QSvgRenderer;

namespace zandolor::ui {

// A chart of the evaluation: the SVG that zandolor-replay writes for it, drawn to fit the
// widget with its proportions kept.
class SvgChart : public QWidget {
  public:
    SvgChart(const char* name, const QString& accessibleName);
    ~SvgChart() override;
    void setSvg(const std::string& svg);
    const QByteArray& svg() const { return svg_; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    QByteArray svg_;
    std::unique_ptr<QSvgRenderer> renderer_;
};

// The results of an evaluation, a tab per part: what the figures mean in a player's words, the
// charts, and under "Einzelheiten" (folded) the statistical sentence and the tables and lines as
// the command line prints them.
class EvaluationResults : public QTabWidget {
    Q_OBJECT

  public:
    explicit EvaluationResults(QWidget* parent = nullptr);

    void show(const evaluation::Evaluation& evaluation);
    void clear();

  private:
    // The plain sentence, the charts, then "Einzelheiten" (folded): the statistical sentence
    // `meaning` and the lines and tables of `text`.
    QWidget* page(const char* name, const std::string& plain, const std::string& meaning,
                  const figures::Printout& text, const std::vector<SvgChart*>& charts);
};

}  // namespace zandolor::ui
