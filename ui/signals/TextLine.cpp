/*
 * Draws a text itself, so that a new text of the same height needs a repaint but no new layout.
 * setText() compares heightForWidth() before and after the change; both calls go through
 * measure(), which remembers the current text's height for up to four widths. A second store holds
 * the tallest height per width and outlives a change of text.
 */
#include "ui/signals/TextLine.h"

#include <QPainter>

namespace zandolor::ui {

namespace {

constexpr int Flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

}  // namespace

TextLine::TextLine(bool wrap) : wrap_(wrap) {
    QSizePolicy p(QSizePolicy::Preferred, wrap ? QSizePolicy::Preferred : QSizePolicy::Fixed);
    p.setHeightForWidth(wrap);
    setSizePolicy(p);
}

void TextLine::setText(const QString& t) {
    if (t == text_) return;
    if (!wrap_) {
        text_ = t;
        setAccessibleName(t);
        update();
        return;
    }
    if (!isVisible()) {  // measured when it is shown
        text_ = t;
        measured_ = {};
        setAccessibleName(t);
        updateGeometry();
        return;
    }
    // The old height has to be taken before text_ changes and the measured heights are emptied.
    // With keep_ set, a shorter text still yields the old height, so nothing is laid out again.
    const int before = heightForWidth(width());
    text_ = t;
    measured_ = {};
    setAccessibleName(t);
    if (heightForWidth(width()) != before) updateGeometry();
    update();
}

QSize TextLine::sizeHint() const {
    if (!wrap_) return minimumSizeHint();
    const QSize one = fontMetrics().size(0, text_);
    return {qMin(one.width(), 600), heightForWidth(qMin(one.width(), 600))};
}

QSize TextLine::minimumSizeHint() const {
    return {fontMetrics().averageCharWidth() * 20, fontMetrics().height()};
}

int TextLine::measure(int w) const {
    if (!wrap_ || text_.isEmpty()) return fontMetrics().height();
    for (const Measured& m : measured_)
        if (m.width == w) return m.height;
    // The slots are filled in turn, so a fifth width overwrites the oldest.
    Measured& m = measured_[next_];
    next_ = (next_ + 1) % measured_.size();
    m = {w, fontMetrics().boundingRect(QRect(0, 0, qMax(w, 1), 100000), Flags, text_).height()};
    return m.height;
}

int TextLine::heightForWidth(int w) const {
    const int h = measure(w);
    if (!keep_) return h;
    for (Measured& t : tallest_)
        if (t.width == w) return t.height = qMax(t.height, h);
    tallest_[nextTallest_] = {w, h};
    nextTallest_ = (nextTallest_ + 1) % tallest_.size();
    return h;
}

void TextLine::forgetHeight() {
    // measured_ can stay, since its heights belong to the current text.
    tallest_ = {};
    updateGeometry();
}

void TextLine::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawText(rect(), wrap_ ? Flags : Qt::AlignLeft | Qt::AlignVCenter, text_);
}

}  // namespace zandolor::ui
