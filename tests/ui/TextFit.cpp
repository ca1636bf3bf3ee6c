/*
 * Measures whether the text of a control fits the room it has. The text is drawn into an
 * off-screen image to find its inked pixels, the style is asked for the area meant for it, and the
 * ancestors' rectangles give the part that can be seen. cutOf() puts these together and words the
 * result. All rectangles are in the control's own coordinates, which is what makes them
 * comparable.
 */
#include "tests/ui/TextFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>

namespace zandolor::ui::test {

namespace {

// The style reads these flags when it lays out a push button: a default button may have less room
// for its text than a plain one.
QStyleOptionButton buttonOption(const QAbstractButton& b) {
    QStyleOptionButton o;
    o.initFrom(&b);
    o.text = b.text();
    o.iconSize = b.iconSize();
    if (auto* pb = qobject_cast<const QPushButton*>(&b)) {
        if (pb->autoDefault()) o.features |= QStyleOptionButton::AutoDefaultButton;
        if (pb->isDefault()) o.features |= QStyleOptionButton::DefaultButton;
    }
    return o;
}

// Other kinds of control give an empty string, which inkRect() and cutOf() treat as nothing to
// check.
QString text(const QWidget& w) {
    if (auto* l = qobject_cast<const QLabel*>(&w)) return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(&w)) return b->text();
    if (auto* e = qobject_cast<const QLineEdit*>(&w)) return e->text();
    return {};
}

// Has to match how the control itself places its text, or the ink is measured in the wrong spot.
// Check boxes are tested before the centred fallback that serves push buttons.
Qt::Alignment alignment(const QWidget& w) {
    if (auto* l = qobject_cast<const QLabel*>(&w)) return l->alignment();
    if (qobject_cast<const QCheckBox*>(&w)) return Qt::AlignLeft | Qt::AlignVCenter;
    if (auto* e = qobject_cast<const QLineEdit*>(&w)) return e->alignment() | Qt::AlignVCenter;
    return Qt::AlignCenter;
}

QString describe(const QRect& r) {
    return QString("(%1, %2) %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

QRect textArea(const QWidget& w) {
    if (auto* l = qobject_cast<const QLabel*>(&w)) return l->contentsRect();
    if (auto* c = qobject_cast<const QCheckBox*>(&w)) {
        const QStyleOptionButton o = buttonOption(*c);
        return c->style()->subElementRect(QStyle::SE_CheckBoxContents, &o, c);
    }
    if (auto* b = qobject_cast<const QPushButton*>(&w)) {
        const QStyleOptionButton o = buttonOption(*b);
        return b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b);
    }
    if (auto* e = qobject_cast<const QLineEdit*>(&w)) {
        QStyleOptionFrame o;
        o.initFrom(e);
        o.lineWidth = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e);
        const QRect r = e->style()->subElementRect(QStyle::SE_LineEditContents, &o, e);
        const QMargins m = e->textMargins();
        // Besides its text margins, a line edit keeps 2 pixels free at the sides and 1 above and
        // below. With margins of 0, contents 100 wide leave 96.
        return r.adjusted(m.left() + 2, m.top() + 1, -m.right() - 2, -m.bottom() - 1);
    }
    return w.rect();
}

QRect inkRect(const QWidget& w) {
    const QString t = text(w);
    if (t.isEmpty()) return {};
    // The text is drawn unclipped as the control draws it, with room all round; every pixel
    // covered to a quarter or more is ink.
    const QRect area = textArea(w);
    constexpr int margin = 40;
    QImage image(area.size() + QSize(2 * margin, 2 * margin), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter p(&image);
        p.setFont(w.font());
        p.setPen(Qt::black);
        p.drawText(QRect(QPoint(margin, margin), area.size()),
                   int(alignment(w)) | Qt::TextSingleLine | Qt::TextDontClip, t);
    }
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) >= 64) ink |= QRect(x, y, 1, 1);
    }
    if (ink.isEmpty()) return {};
    // Blanks have no ink; the text area still has to hold them.
    const QFontMetrics fm = w.fontMetrics();
    const QRect layout =
        fm.boundingRect(QRect(QPoint(margin, margin), area.size()), int(alignment(w)), t);
    ink.setLeft(std::min(ink.left(), layout.left()));
    // The right edge of a QRect is inclusive, hence the -1: a left edge of 40 and an advance of 30
    // give 69.
    ink.setRight(std::max(ink.right(), layout.left() + fm.horizontalAdvance(t) - 1));
    // Pixel (40, 40) of the image is the area's top left corner. With the area at x = 3, ink at 45
    // lies at 8 in the control.
    return ink.translated(area.topLeft() - QPoint(margin, margin));
}

QRect visibleRect(const QWidget& w) {
    QRect r = w.rect();
    QPoint offset(0, 0);  // of the current ancestor in w's coordinates
    // Each step up moves the origin by the child's position. For a control at x = 10 in a panel 50
    // wide, the panel spans -10 to 39, so anything right of 39 is hidden. A window has no ancestor
    // to clip it and keeps its whole rectangle.
    for (const QWidget* a = &w; !a->isWindow(); a = a->parentWidget()) {
        offset -= a->pos();
        r &= a->parentWidget()->rect().translated(offset);
    }
    return r;
}

QString cutOf(const QWidget& w, bool clippedByDesign) {
    const QRect ink = inkRect(w);
    if (ink.isEmpty()) return {};
    const QRect area = textArea(w);
    if (!area.contains(ink))
        return QString("%1 \"%2\": text %3 wider or taller than its area %4")
            .arg(w.objectName(), text(w), describe(ink), describe(area));
    if (!clippedByDesign && !visibleRect(w).contains(ink))
        return QString("%1 \"%2\": text %3 cut by the window or panel, visible %4")
            .arg(w.objectName(), text(w), describe(ink), describe(visibleRect(w)));
    return {};
}

}  // namespace zandolor::ui::test
