/*
 * Turns a systems::Rule into form fields and back. setRule() fills the fields, and rule() gathers
 * them again, or gives nullopt while one of them cannot be used. Every edit by the player ends in
 * update(), which shows or hides the Labouchère field, rebuilds the sentence from rule() and emits
 * changed(), so that the owner can read the rule anew.
 */
#include "ui/systems/RuleLine.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "lib/systems/RuleSentence.h"
#include "lib/systems/Targets.h"
#include "ui/common/Widgets.h"
#include "ui/systems/ConditionLine.h"
#include "ui/systems/FlowLayout.h"
#include "ui/systems/NumberField.h"
#include "ui/systems/TargetPicker.h"

namespace zandolor::ui {

namespace {

QLabel* words(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    return l;
}

// The progressions in the order of engine::ProgressionKind, in German.
const QStringList ProgressionNames = {"flach (gleicher Einsatz)",
                                      "Martingale",
                                      "d’Alembert",
                                      "Fibonacci",
                                      "Labouchère",
                                      "Paroli",
                                      "Oscar’s Grind"};

}  // namespace

// units_ must have a value, while chase_ and reset_ are optional and may stay empty. The two
// FlowLayouts get no parent of their own; outer adopts them in addLayout(). The edit signals are
// connected before the first rule is set, and setRule() at the end runs update() once itself,
// which gives the Labouchère field its first visibility and the sentence its first text.
RuleLine::RuleLine(int number, QWidget* parent)
    : QFrame(parent),
      title_(new QLabel(this)),
      units_(new NumberField("Stücke je Chip", 1, systems::MaxUnit, false, this)),
      target_(new TargetPicker("Ziel", false, this)),
      condition_(new ConditionLine(this)),
      progression_(new QComboBox(this)),
      lineWords_(words("auf der Linie", this)),
      line_(new QLineEdit(this)),
      lineWhy_(new QLabel(this)),
      chase_(new NumberField("Serie höchstens Coups", 1, systems::MaxSpins, true, this)),
      reset_(new NumberField("Von vorn nach Verlusten in Folge", 1, systems::MaxSpins, true, this)),
      sentence_(new QLabel(this)),
      remove_(new QPushButton("Regel entfernen", this)) {
    setFrameShape(QFrame::StyledPanel);
    auto* outer = new QVBoxLayout(this);
    auto* bet = new FlowLayout;
    bet->addWidget(title_);
    bet->addWidget(words("Setze", this));
    bet->addWidget(units_);
    bet->addWidget(words("Stück je Chip auf", this));
    bet->addWidget(target_);
    auto* money = new FlowLayout;
    // The index in this list is cast to systems::ProgressionKind and back, so the names must stay
    // in the order of that enum; a name moved or inserted alone would give the player another
    // progression than the one chosen.
    progression_->addItems(ProgressionNames);
    progression_->setAccessibleName("Progression");
    line_->setAccessibleName("Linie der Labouchère in Stücken");
    line_->setPlaceholderText("1 2 3 4 (mal Stückzahl)");
    line_->setMaxLength(FieldMaxLength);
    lineWhy_->setStyleSheet("color: #b00000;");
    lineWhy_->setTextFormat(Qt::PlainText);
    money->addWidget(words("Progression", this));
    money->addWidget(progression_);
    money->addWidget(lineWords_);
    money->addWidget(line_);
    money->addWidget(lineWhy_);
    money->addWidget(words("Serie nach Beginn höchstens", this));
    money->addWidget(chase_);
    money->addWidget(words("Coups; von vorn nach", this));
    money->addWidget(reset_);
    money->addWidget(words("Verlusten in Folge", this));
    money->addWidget(remove_);
    sentence_->setTextFormat(Qt::PlainText);
    sentence_->setWordWrap(true);
    sentence_->setObjectName("Satz");
    QFont f = sentence_->font();
    f.setBold(true);
    sentence_->setFont(f);
    outer->addLayout(bet);
    outer->addWidget(condition_);
    outer->addLayout(money);
    outer->addWidget(sentence_);
    remove_->setAccessibleName("Regel entfernen");
    for (NumberField* n : {units_, chase_, reset_})
        connect(n, &NumberField::edited, this, &RuleLine::update);
    connect(target_, &TargetPicker::changed, this, &RuleLine::update);
    connect(condition_, &ConditionLine::changed, this, &RuleLine::update);
    // activated comes only from a choice by the player, not from setCurrentIndex(), so filling the
    // form in setRule() does not run update() through this box.
    connect(progression_, &QComboBox::activated, this, &RuleLine::update);
    connect(line_, &QLineEdit::textEdited, this, &RuleLine::update);
    setNumber(number);
    systems::Rule red;
    red.bet = systems::parseTarget("red");
    setRule(red);
}

void RuleLine::setNumber(int number) {
    title_->setText(QString("Regel %1:").arg(number));
}

// Sets every field first and calls update() last, because the setters of the number fields, the
// box and the line edit do not signal a change made by code. The line is written with single
// blanks, the form line() reads back: {1, 2, 3} becomes "1 2 3".
void RuleLine::setRule(const systems::Rule& r) {
    units_->setValue(r.units);
    target_->setTarget(r.bet.text);
    condition_->setCondition(r.when);
    progression_->setCurrentIndex(static_cast<int>(r.progression));
    QStringList pieces;
    for (const std::int64_t v : r.line) pieces << QString::number(v);
    line_->setText(pieces.join(' '));
    chase_->setValue(r.chase);
    reset_->setValue(r.resetAfterLosses);
    update();
}

// Splits at blanks and skips repeated ones, so "1  2 3" gives {1, 2, 3}, while "1,2" is one word
// that is no number and gives nullopt. An empty text is valid and gives an empty list. Numbers
// below 1 or above MaxUnit, and more than MaxLine of them, give nullopt.
std::optional<std::vector<std::int64_t>> RuleLine::line() const {
    std::vector<std::int64_t> out;
    for (const QString& word : line_->text().split(' ', Qt::SkipEmptyParts)) {
        bool ok = false;
        const qlonglong v = word.toLongLong(&ok);
        if (!ok || v < 1 || v > systems::MaxUnit) return std::nullopt;
        out.push_back(v);
    }
    if (out.size() > systems::MaxLine) return std::nullopt;
    return out;
}

std::optional<systems::Rule> RuleLine::rule() const {
    systems::Rule r;
    const std::optional<systems::Condition> when = condition_->condition();
    const auto units = units_->value();
    const std::optional<std::vector<std::int64_t>> pieces = line();
    // units_ needs a value, so its nullopt is enough to refuse the rule. For chase_ and reset_
    // nullopt can also mean "left empty", which is allowed, so these two are asked for valid()
    // instead.
    if (target_->target().empty() || !when || !units || !pieces || !chase_->valid() ||
        !reset_->valid())
        return std::nullopt;
    r.bet = systems::parseTarget(target_->target());
    r.units = *units;
    r.when = *when;
    r.progression = static_cast<systems::ProgressionKind>(progression_->currentIndex());
    // The line goes into the rule only for the Labouchère; for the other progressions r.line stays
    // as a new Rule has it, even if numbers are still in the hidden field.
    if (r.progression == systems::ProgressionKind::Labouchere) r.line = *pieces;
    r.chase = chase_->value();
    r.resetAfterLosses = reset_->value();
    return r;
}

// Hides QWidget::update(): inside this class a plain update() refreshes the form and emits
// changed(), it does not merely ask for a repaint.
void RuleLine::update() {
    const bool labouchere =
        progression_->currentIndex() == static_cast<int>(systems::ProgressionKind::Labouchere);
    // FlowLayout skips hidden widgets, so without the Labouchère the words after these two move up
    // and leave no gap.
    lineWords_->setVisible(labouchere);
    line_->setVisible(labouchere);
    const bool lineOk = line().has_value();
    lineWhy_->setText(lineOk ? QString()
                             : "Die Linie sind ganze Zahlen von 1 bis " +
                                   groupedText(systems::MaxUnit) + ", durch Leerzeichen getrennt.");
    lineWhy_->setVisible(labouchere && !lineOk);
    line_->setAccessibleDescription(lineWhy_->text());
    const std::optional<systems::Rule> r = rule();
    sentence_->setText(r ? QString::fromStdString(systems::ruleSentence(*r))
                         : "Die Regel ist noch nicht vollständig: bitte die rot markierten "
                           "Angaben berichtigen.");
    Q_EMIT changed();
}

}  // namespace zandolor::ui
