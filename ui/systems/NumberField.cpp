/*
 * Holds the typed text in a line edit and its verdict in reason_: check() parses the text,
 * compares it with the range and writes the message, and valid() and value() rely on that result.
 * So whatever changes the text or the range must run check() before anything is read. Only typing
 * emits edited().
 */
#include "ui/systems/NumberField.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

#include "base/Progress.h"
#include "ui/common/Widgets.h"

namespace zandolor::ui {

QString groupedText(std::int64_t v) {
    return QString::fromStdString(base::groupedNumber(v));
}

NumberField::NumberField(const QString& name, std::int64_t low, std::int64_t high, bool optional,
                         QWidget* parent)
    : QWidget(parent),
      low_(low),
      high_(high),
      optional_(optional),
      line_(new QLineEdit(this)),
      why_(new QLabel(this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    line_->setMaxLength(FieldMaxLength);
    line_->setAccessibleName(name);
    line_->setToolTip(name);
    // Room for the digits of the highest value plus two, but for no more than ten zeros: a high of
    // 100 gives five zeros and 12 pixels.
    const int digits = static_cast<int>(QString::number(high).size());
    line_->setMaximumWidth(
        line_->fontMetrics().horizontalAdvance(QString(std::min(digits, 8) + 2, '0')) + 12);
    if (optional) line_->setPlaceholderText("ohne");
    why_->setTextFormat(Qt::PlainText);
    why_->setStyleSheet("color: #b00000;");
    why_->setVisible(false);
    row->addWidget(line_);
    row->addWidget(why_);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    connect(line_, &QLineEdit::textEdited, this, [this] {
        check();
        Q_EMIT edited();
    });
    setValue(optional ? std::nullopt : std::optional<std::int64_t>(low));
}

// QLineEdit::setText() does not emit textEdited, so check() is called here and edited() stays
// silent. A value outside the range is shown with its reason, not clamped.
void NumberField::setValue(std::optional<std::int64_t> v) {
    line_->setText(v ? QString::number(*v) : QString());
    check();
}

void NumberField::setNameAndRange(const QString& name, std::int64_t low, std::int64_t high) {
    line_->setAccessibleName(name);
    line_->setToolTip(name);
    low_ = low;
    high_ = high;
    check();
}

std::optional<std::int64_t> NumberField::value() const {
    bool ok = false;
    const qlonglong v = line_->text().trimmed().toLongLong(&ok);
    // nullopt stands both for an empty optional field and for a wrong entry; a caller that must
    // tell them apart asks valid() too.
    if (!ok || !valid()) return std::nullopt;
    return static_cast<std::int64_t>(v);
}

void NumberField::check() {
    const QString t = line_->text().trimmed();
    bool ok = false;
    const qlonglong v = t.toLongLong(&ok);
    const QString range = QString("von %1 bis %2").arg(groupedText(low_), groupedText(high_));
    if (t.isEmpty())
        reason_ = optional_ ? QString() : "Bitte eine ganze Zahl " + range + " eingeben.";
    else if (!ok)
        reason_ = "„" + t.left(20) + "“ ist keine ganze Zahl; erlaubt sind Zahlen " + range + ".";
    else if (v < low_ || v > high_)
        reason_ = QString("%1 liegt nicht im Bereich %2.").arg(groupedText(v), range);
    else
        reason_.clear();
    why_->setText(reason_);
    why_->setVisible(!reason_.isEmpty());
    line_->setAccessibleDescription(reason_);
}

}  // namespace zandolor::ui
