/*
 * Builds the main window's controls once, at fixed places, and from then on copies the core's
 * model onto them. The build methods enter each control through add() in widgets_ under its
 * element, where the typed lookups, fitCaptions() and render() find it. While building they also
 * fill autoSize_ and figureSlot_, which tell render() how a label is to be sized. Captions come
 * from the model, so fitCaptions() needs a render() before it.
 */
#include "ui/main/MainWindowView.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

#include "core/Glossary.h"
#include "core/Numbers.h"
#include "ui/common/CheckBox.h"
#include "ui/common/FigureLabel.h"
#include "ui/common/Fonts.h"
#include "ui/common/Widgets.h"

namespace zandolor::ui {

namespace {

QString qText(std::string_view s) {
    // The length is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

QColor fontColour(FontColour c) {
    if (c.isDefault) return Qt::black;  // the design colour of every text of the window
    return QColor(c.r, c.g, c.b);
}

void setTextColour(QWidget& w, const QColor& colour) {
    // Setting a palette sends a change event and repaints, so a label that already has the colour
    // is left alone.
    if (w.palette().color(QPalette::WindowText) == colour) return;
    QPalette p = w.palette();
    p.setColor(QPalette::WindowText, colour);
    w.setPalette(p);
}

}  // namespace

MainWindowView::MainWindowView(QWidget* client) {
    buildTop(client);
    buildColumn(client);
    buildGrid(client);
    buildBalance(client);
    buildBeyondWidth(client);
}

// Like the two lookups below, gives nullptr when the element has no control or one of another
// kind, so callers must name an element of the fitting kind.
QPushButton* MainWindowView::button(El e) const {
    return qobject_cast<QPushButton*>(widget(e));
}

QCheckBox* MainWindowView::checkBox(El e) const {
    return qobject_cast<QCheckBox*>(widget(e));
}

Panel* MainWindowView::panel(El e) const {
    return dynamic_cast<Panel*>(widget(e));
}

// The geometry counts from the parent's corner, not the window's. Adding an element twice would
// leave only the later control reachable through widgets_.
void MainWindowView::add(El e, QWidget* w, QRect geometry) {
    w->setObjectName(qText(std::string(MainWindowModel::nameOf(e))));
    w->setGeometry(geometry);
    widgets_[static_cast<std::size_t>(e)] = w;
}

QLabel* MainWindowView::addLabel(El e, QWidget* parent, QRect geometry, Qt::Alignment align) {
    auto* l = new Label(parent);
    l->setAlignment(align);
    add(e, l, geometry);
    return l;
}

QLabel* MainWindowView::addAutoSizeLabel(El e, QWidget* parent, QPoint position) {
    // The width of 1 is a placeholder: renderLabel() sizes the label at its first text, and the
    // top left corner stays at `position`.
    QLabel* l = addLabel(e, parent, QRect(position, QSize(1, 13)), Qt::AlignLeft | Qt::AlignTop);
    autoSize_[static_cast<std::size_t>(e)] = true;
    return l;
}

void MainWindowView::buildTop(QWidget* client) {
    addLabel(El::Label1, client, QRect(16, 12, 47, 13), Qt::AlignLeft | Qt::AlignTop)
        ->setFont(boldWindowFont());
    entryField_ = new QLineEdit(client);
    entryField_->setMaxLength(FieldMaxLength);
    add(EntryField, entryField_, QRect(67, 8, 33, 21));
    add(ResetButton, new QPushButton(client), QRect(112, 6, 81, 25));
    add(DistinctRunBox, new CheckBox(client), QRect(16, 40, 145, 17));
    add(SleepersBox, new CheckBox(client), QRect(16, 64, 113, 17));
    add(FavouritesBox, new CheckBox(client), QRect(16, 88, 97, 17));
    add(WaitForFictitiousLossBox, new CheckBox(client), QRect(16, 112, 169, 17));
    addAutoSizeLabel(DateLine, client, QPoint(80, 576));
}

void MainWindowView::buildColumn(QWidget* client) {
    auto* panel = new Panel(client, true);
    add(ColumnPanel, panel, QRect(16, 136, 49, 209));
    for (int k = 1; k <= 12; ++k) {
        // Slots are 16 pixels apart: k = 1 lies at y = 8 and k = 12 at y = 184, ending at 197
        // within the panel's 209.
        addLabel(columnSlot(k), panel, QRect(8, 8 + 16 * (k - 1), 33, 13), Qt::AlignHCenter)
            ->setFont(boldWindowFont());
    }
}

void MainWindowView::buildGrid(QWidget* client) {
    auto* panel = new Panel(client, true);
    add(GridPanel, panel, QRect(88, 136, 105, 345));
    for (int n = 0; n < NumberCount; ++n) {
        // Zero has a wide cell of its own, since the formula would put it at x = 8 - 32 = -24. The
        // others run three to a row: n = 17 gives column 16 % 3 = 1 and row 16 / 3 = 5, so x = 40
        // and y = 152.
        const QRect cell = n == 0 ? QRect(32, 8, 41, 17)
                                  : QRect(8 + 32 * ((n - 1) % 3), 32 + 24 * ((n - 1) / 3), 25, 17);
        addLabel(cellElement(n), panel, cell, Qt::AlignCenter)->setFont(gridFont());
    }
    const auto strip = [&](El e, QRect geometry, Qt::Alignment align) {
        QLabel* l = addLabel(e, panel, geometry, align | Qt::AlignVCenter);
        l->setFont(counterFont());
        // A label leaves its background unpainted by default, so the black needs this switch.
        // setTextColour() later changes only the text colour in a copy of the palette, which keeps
        // the black.
        l->setAutoFillBackground(true);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, Qt::black);
        l->setPalette(p);
    };
    // The strip fills the panel's foot: 48 + 57 = 105 across and 315 + 30 = 345 down, the panel's
    // own size.
    strip(SpinCounterCaption, QRect(0, 315, 49, 30), Qt::AlignRight);
    strip(SpinCounter, QRect(48, 315, 57, 30), Qt::AlignHCenter);
}

void MainWindowView::buildBalance(QWidget* client) {
    auto* panel = new Panel(client, true);  // keeps its clicks: a click there does nothing
    add(El::Panel3, panel, QRect(16, 488, 177, 81));
    struct Row {
        El caption, value, unit;
        int y, valueX, valueWidth, unitX;
    };
    // The values are aligned right and share one right edge: 75 + 46 and 88 + 33 both give 121.
    static constexpr Row rows[] = {
        {El::Label28, StartingBalanceShown, El::Label29, 8, 75, 46, 128},
        {El::Label16, StakeShown, El::Label33, 24, 75, 46, 127},
        {El::Label24, WinShown, El::Label38, 40, 75, 46, 127},
        {El::Label34, BalanceShown, El::Label35, 56, 88, 33, 127},
    };
    for (const Row& r : rows) {
        addAutoSizeLabel(r.caption, panel, QPoint(8, r.y));
        const QRect slot(r.valueX, r.y, r.valueWidth, 13);
        addLabel(r.value, panel, slot, Qt::AlignRight | Qt::AlignTop);
        // The designed place is kept because fitFigure() is given it at every render. Elements
        // without an entry hold an invalid rectangle, by which render() skips them.
        figureSlot_[static_cast<std::size_t>(r.value)] = slot;
        addAutoSizeLabel(r.unit, panel, QPoint(r.unitX, r.y));
    }
    // Below the panel's lower edge: clipped away, yet part of the keyboard focus order.
    add(StayOnTopButton, new QPushButton(panel), QRect(8, 104, 75, 25));
    add(NormalBandButton, new QPushButton(panel), QRect(88, 104, 75, 25));
}

// These controls lie to the right of the window's designed width of 216, yet they work: Enter
// reaches OkButton through click(). As direct children of `client` they also count in MainWindow's
// search for the lowest control, so moving one down can make the window taller.
void MainWindowView::buildBeyondWidth(QWidget* client) {
    add(OkButton, new QPushButton(client), QRect(384, 8, 49, 17));
    add(TwinsButton, new QPushButton(client), QRect(592, 360, 75, 25));
    for (int n = 0; n < NumberCount; ++n)
        addAutoSizeLabel(restantenLabel(n), client, {680, 24 + 16 * n});
}

void MainWindowView::fitCaptions() {
    for (QWidget* w : widgets_) {
        auto* b = qobject_cast<QAbstractButton*>(w);
        // Also passes over elements without a control, as the cast of a null pointer gives null.
        if (!b) continue;
        QStyleOptionButton o;
        o.initFrom(b);
        o.text = b->text();
        const bool box = qobject_cast<QCheckBox*>(b) != nullptr;
        const QRect room = b->style()->subElementRect(
            box ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &o, b);
        // Measures the room the style leaves for the caption, beside the tick box or inside the
        // button's frame, and holds two pixels of it back.
        b->setFont(captionFont(b->text(), room.width() - 2));
    }
}

void MainWindowView::render(const MainWindowModel& model) {
    for (int i = 0; i < ElementCount; ++i) {
        const El e = static_cast<El>(i);
        QWidget* w = widget(e);
        if (!w) continue;
        const QString text = qText(model.text(e));
        if (auto* label = qobject_cast<QLabel*>(w)) {
            renderLabel(*label, text, model.colour(e), autoSize_[static_cast<std::size_t>(i)]);
            // Comes after renderLabel(), so that the figure is fitted with its new text.
            if (const QRect slot = figureSlot_[static_cast<std::size_t>(i)]; slot.isValid())
                fitFigure(*label, slot);
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            // setText() moves the cursor to the end and drops the selection, so an equal text is
            // not set again. It does not emit textEdited, so the core does not take it for typing.
            if (edit->text() != text) edit->setText(text);
        } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
            if (box->text() != text) box->setText(text);
            // Emits no clicked signal, the one MainWindow listens to, so drawing a tick is not
            // taken for the player's.
            box->setChecked(model.ticked(e));
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            if (b->text() != text) b->setText(text);
        }
        const bool visible = model.visible(e);
        // Asks isHidden() and not isVisible(), which is false for every control until the window
        // itself is shown, and the first render() comes before that.
        if (w->isHidden() == visible) w->setVisible(visible);
    }
}

void MainWindowView::renderLabel(QLabel& label, const QString& text, FontColour colour,
                                 bool autoSize) {
    if (label.text() != text) {
        label.setText(text);
        // The size follows the text, so it is taken anew only when the text has changed.
        if (autoSize) label.adjustSize();
    }
    setTextColour(label, fontColour(colour));
}

}  // namespace zandolor::ui
