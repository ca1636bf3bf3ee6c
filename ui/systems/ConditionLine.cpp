/*
 * Edits a rule's whole condition in one of two states. Either nested_ is empty and the clause
 * lines, joined by the drop-down, make up the condition, or nested_ holds a condition the lines
 * can't show and is handed back unchanged. setCondition picks the state, and condition() reads
 * from whichever is in force. After each change of nested_ or clauses_, update() must run, as it
 * decides which widgets are visible.
 */
#include "ui/systems/ConditionLine.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "lib/systems/Targets.h"
#include "ui/systems/ClauseLine.h"

namespace zandolor::ui {

using Join = systems::ConditionForm::Join;

ConditionLine::ConditionLine(QWidget* parent)
    : QWidget(parent),
      join_(new QComboBox(this)),
      always_(new QLabel("bei jedem Coup", this)),
      kept_(new QLabel(this)),
      replace_(new QPushButton("Ersetzen", this)),
      add_(new QPushButton("+ Bedingung", this)),
      lines_(new QVBoxLayout) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(2);
    auto* head = new QHBoxLayout;
    // The order counts: setCondition and condition() take index 1 for Any and index 0 for All.
    join_->addItems({"wenn alle gelten (und)", "wenn eine gilt (oder)"});
    join_->setAccessibleName("Verknüpfung der Bedingungen");
    add_->setAccessibleName("Bedingung hinzufügen");
    replace_->setAccessibleName("Verschachtelte Bedingung ersetzen");
    kept_->setTextFormat(Qt::PlainText);
    kept_->setWordWrap(true);
    always_->setTextFormat(Qt::PlainText);
    head->addWidget(always_);
    head->addWidget(join_);
    head->addWidget(kept_, 1);
    head->addWidget(replace_);
    head->addWidget(add_);
    head->addStretch();
    outer->addLayout(head);
    outer->addLayout(lines_);
    connect(add_, &QPushButton::clicked, this, [this] {
        addClause();
        Q_EMIT changed();
    });
    connect(replace_, &QPushButton::clicked, this, [this] {
        // No clause lines exist while nested_ is set, so dropping it leaves the empty condition,
        // "bei jedem Coup", to build on.
        nested_.reset();
        update();
        Q_EMIT changed();
    });
    connect(join_, &QComboBox::activated, this, &ConditionLine::changed);
    update();
}

// Doesn't emit changed: the button's handler does so itself, and setCondition uses the method
// while loading.
ClauseLine* ConditionLine::addClause() {
    auto* c = new ClauseLine(this);
    // A new clause starts as a whole one: red absent for at least 10 spins.
    systems::ConditionForm::Clause absent;
    absent.simple.kind = systems::Condition::Kind::Absent;
    absent.simple.group = "red";
    absent.simple.groupMask = systems::redMask();
    absent.simple.atLeast = 10;
    c->setClause(absent);
    lines_->addWidget(c);
    clauses_.push_back(c);
    // Connected only after the preset is filled in, so that setting it up isn't reported as an
    // edit.
    connect(c, &ClauseLine::changed, this, &ConditionLine::changed);
    connect(c->removeButton(), &QPushButton::clicked, this, [this, c] {
        removeClause(c);
        Q_EMIT changed();
    });
    update();
    return c;
}

// The click comes from a button inside c, so c may not be deleted on the spot; it is hidden at
// once and deleted when control is back in the event loop.
void ConditionLine::removeClause(ClauseLine* c) {
    std::erase(clauses_, c);
    c->hide();
    c->deleteLater();
    update();
}

// Leaves the visibility as it is; the caller must run update() afterwards.
void ConditionLine::clear() {
    for (ClauseLine* c : clauses_) {
        c->hide();
        c->deleteLater();
    }
    clauses_.clear();
}

void ConditionLine::setCondition(const systems::Condition& c) {
    clear();
    nested_.reset();
    const std::optional<systems::ConditionForm> form = systems::formOf(c);
    bool shown = form.has_value();
    if (form) {
        loadedJoin_ = form->join;
        join_->setCurrentIndex(form->join == Join::Any ? 1 : 0);
        // setClause is called before shown is tested, so each clause gets its line even after a
        // refusal.
        for (const auto& clause : form->clauses) shown = addClause()->setClause(clause) && shown;
    }
    // One clause that can't be shown is enough to keep the whole condition as it came. A pattern
    // of 9 groups, for instance, exceeds the 8 of ClauseLine, so all lines go again.
    if (!shown) {
        clear();
        nested_ = c;
        kept_->setText("wenn " + QString::fromStdString(systems::conditionWords(c)) +
                       " (so belassen, wie es in der Datei steht)");
    }
    update();
}

std::optional<systems::Condition> ConditionLine::condition() const {
    if (nested_) return nested_;
    systems::ConditionForm f;
    // With fewer than two lines the drop-down is hidden and its index says nothing, so the join
    // from loading is given back, or One if none was loaded.
    f.join =
        clauses_.size() >= 2 ? (join_->currentIndex() == 1 ? Join::Any : Join::All) : loadedJoin_;
    for (const ClauseLine* line : clauses_) {
        const auto clause = line->clause();
        if (!clause) return std::nullopt;
        f.clauses.push_back(*clause);
    }
    return systems::conditionOf(f);
}

// Hides QWidget::update within this class: a plain update() here sets visibility and requests no
// repaint itself.
void ConditionLine::update() {
    const bool nested = nested_.has_value();
    kept_->setVisible(nested);
    replace_->setVisible(nested);
    add_->setVisible(!nested);
    always_->setVisible(!nested && clauses_.empty());
    join_->setVisible(!nested && clauses_.size() >= 2);
}

}  // namespace zandolor::ui
