/*
 * Paints a bar running through the deviation colours, with three words below it. The size hint
 * measures the same words() that paintEvent() draws, and the colours come from deviationColour(),
 * which the wheel ring uses for its pockets too, so the key matches them.
 */
#include "ui/statistics/ColourScale.h"

#include <QLinearGradient>
#include <QPainter>
#include <QStringList>

#include "ui/common/ChartColours.h"

namespace zandolor::ui {

namespace {
constexpr int BarHeight = 12;
constexpr int Gap = 3;
}  // namespace

ColourScale::ColourScale(QWidget* parent) : QWidget(parent) {
    setObjectName("Farbskala");
    setAccessibleName("Farbskala des Kessels");
    setAccessibleDescription(
        "blau: seltener als erwartet, weiß: wie erwartet, orange: öfter als erwartet");
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QStringList ColourScale::words() {
    return {"seltener", "wie erwartet", "öfter"};
}

QSize ColourScale::minimumSizeHint() const {
    const QFontMetrics m = fontMetrics();
    int width = 0;
    for (const QString& w : words()) width += m.horizontalAdvance(w) + 2 * m.averageCharWidth();
    return {width, BarHeight + Gap + m.height()};
}

QSize ColourScale::sizeHint() const {
    return minimumSizeHint();
}

void ColourScale::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // One pixel narrower than the widget, because the outline of drawRect() reaches one pixel past
    // the rectangle's right edge.
    const QRect bar(0, 0, width() - 1, BarHeight);
    QLinearGradient gradient(bar.topLeft(), bar.topRight());
    // Seven stops, a third of FullDeviation apart: k = 0 gives -FullDeviation, k = 3 gives 0 in
    // the middle and k = 6 gives +FullDeviation.
    for (int k = 0; k <= 6; ++k)
        gradient.setColorAt(k / 6.0, deviationColour(-FullDeviation + k * FullDeviation / 3));
    painter.fillRect(bar, gradient);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawRect(bar);
    const QRect text(0, BarHeight + Gap, width(), fontMetrics().height());
    const QStringList w = words();
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, w[0]);
    painter.drawText(text, Qt::AlignHCenter | Qt::AlignVCenter, w[1]);
    painter.drawText(text, Qt::AlignRight | Qt::AlignVCenter, w[2]);
}

}  // namespace zandolor::ui
