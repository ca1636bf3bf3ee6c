/*
 * Lets the player pick a kind of target from a drop-down and fill in up to two numbers, and turns
 * both into one target text. Each selectable item carries its index into systems::targetKinds();
 * kindChosen() uses it to set up the number fields, and check() then leaves either a text in
 * target_ or an explanation in reason_. A choice or edit by the user runs this path and then emits
 * changed(). setTarget() takes the opposite way, from a text to the kind and its numbers.
 */
#include "ui/systems/TargetPicker.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStandardItemModel>

#include "lib/systems/Targets.h"
#include "ui/systems/NumberField.h"

namespace zandolor::ui {

namespace {

constexpr int KindRole = Qt::UserRole + 1;

// A heading is an ordinary item made neither selectable nor enabled. Its -1 matches no index of a
// kind, so the findData() in setTarget() cannot land on it.
void addHeading(QComboBox& box, const QString& group) {
    box.addItem("— " + group + " —");
    auto* model = qobject_cast<QStandardItemModel*>(box.model());
    QStandardItem* item = model->item(box.count() - 1);
    item->setFlags(item->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
    item->setData(-1, KindRole);
}

}  // namespace

TargetPicker::TargetPicker(const QString& name, bool fixedOnly, QWidget* parent)
    : QWidget(parent), fixedOnly_(fixedOnly), kinds_(new QComboBox(this)), why_(new QLabel(this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    kinds_->setAccessibleName(name);
    kinds_->setToolTip(name);
    std::string_view group;
    const auto all = systems::targetKinds();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (fixedOnly && !all[i].fixed) continue;
        if (all[i].group != group) {
            group = all[i].group;
            addHeading(*kinds_, QString::fromUtf8(group.data(), static_cast<int>(group.size())));
        }
        kinds_->addItem(
            QString::fromUtf8(all[i].label.data(), static_cast<int>(all[i].label.size())));
        // The index counts through the full list even when fixedOnly skips kinds, so kind() can
        // use it on targetKinds() unchanged.
        kinds_->setItemData(kinds_->count() - 1, static_cast<int>(i), KindRole);
    }
    row->addWidget(kinds_);
    for (std::size_t f = 0; f < 2; ++f) {
        fieldNames_[f] = new QLabel(this);
        // 0 to 36 is just a start; kindChosen() gives a used field the range of its kind.
        fields_[f] = new NumberField(name, 0, 36, false, this);
        row->addWidget(fieldNames_[f]);
        row->addWidget(fields_[f]);
        connect(fields_[f], &NumberField::edited, this, [this] {
            check();
            Q_EMIT changed();
        });
    }
    why_->setTextFormat(Qt::PlainText);
    why_->setStyleSheet("color: #b00000;");
    row->addWidget(why_);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    connect(kinds_, &QComboBox::activated, this, [this] {
        kindChosen();
        Q_EMIT changed();
    });
    // Item 0 is the heading of the first group, so 1 is the first real kind. QComboBox::activated
    // comes from the user's choice and not from setCurrentIndex(), hence the direct call of
    // kindChosen().
    kinds_->setCurrentIndex(1);
    kindChosen();
}

std::size_t TargetPicker::kind() const {
    return static_cast<std::size_t>(kinds_->currentData(KindRole).toInt());
}

void TargetPicker::kindChosen() {
    const systems::TargetKindChoice& k = systems::targetKinds()[kind()];
    const QString kindName = kinds_->accessibleName();
    for (std::size_t f = 0; f < 2; ++f) {
        const systems::TargetField& field = k.fields[f];
        const bool used = field.name != nullptr;
        fieldNames_[f]->setVisible(used);
        fields_[f]->setVisible(used);
        if (!used) continue;
        const QString fieldName = QString::fromUtf8(field.name);
        fieldNames_[f]->setText(fieldName);
        fields_[f]->setNameAndRange(kindName + ", " + fieldName, field.low, field.high);
        fields_[f]->setValue(field.initial);
    }
    check();
}

// An unknown text, or a kind missing from this drop-down, returns false and leaves the picker as
// it was. The last comparison can also fail, when the fields lead to another spelling; by then the
// picker has already changed.
bool TargetPicker::setTarget(const std::string& text) {
    const auto choice = systems::choiceOf(text);
    if (!choice || (fixedOnly_ && !systems::targetKinds()[choice->kind].fixed)) return false;
    const int index = kinds_->findData(static_cast<int>(choice->kind), KindRole);
    if (index < 0) return false;
    kinds_->setCurrentIndex(index);
    kindChosen();
    // isVisibleTo() tells whether a field is used by the kind even while the window is not on
    // screen yet; isVisible() would be false then.
    for (std::size_t f = 0; f < 2; ++f)
        if (fields_[f]->isVisibleTo(this)) fields_[f]->setValue(choice->figures[f]);
    check();
    return target_ == text;
}

std::string TargetPicker::target() const {
    return target_;
}

void TargetPicker::check() {
    systems::TargetChoice c{kind(), {}};
    reason_.clear();
    for (std::size_t f = 0; f < 2; ++f) {
        if (!fields_[f]->isVisibleTo(this)) continue;
        const auto v = fields_[f]->value();
        // With both fields unreadable the reason of the second one stays. The 0 put in for a
        // missing number is not turned into a text while a reason is set.
        if (!v) reason_ = fields_[f]->reason();
        c.figures[f] = static_cast<std::int32_t>(v.value_or(0));
    }
    target_.clear();
    QString notOnTable;
    if (reason_.isEmpty()) {
        try {
            target_ = systems::parseTarget(systems::targetText(c)).text;
        } catch (const systems::TargetFault& e) {
            notOnTable = QString::fromUtf8(e.what());
            reason_ = notOnTable;
        }
    }
    // The label shows just the fault of the target as a whole; the reason of a single field goes
    // to reason() and the accessible description.
    why_->setText(notOnTable);
    why_->setVisible(!notOnTable.isEmpty());
    kinds_->setAccessibleDescription(reason_);
}

}  // namespace zandolor::ui
