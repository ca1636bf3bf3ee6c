/*
 * Lets the player edit one simple condition: a "nicht" box, a drop-down for the kind and one page
 * of fields per kind, of which only the chosen one is visible. The constructor builds all pages at
 * once, so their fields exist from then on and keep their contents while hidden. setClause spreads
 * a clause over the widgets, and clause() reads back only the page of the current kind. Edits by
 * the player reach the owner through the changed signal, after the visible page has been brought
 * up to date.
 */
#include "ui/systems/ClauseLine.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "lib/systems/Targets.h"
#include "ui/systems/NumberField.h"
#include "ui/systems/TargetPicker.h"

namespace zandolor::ui {

namespace {

using K = systems::Condition::Kind;

// One index serves three lists: this array, the entries of the drop-down and pages_. A new kind
// needs its place in all three, in the same order, and pages_ needs the room.
constexpr std::array<K, 6> Kinds = {K::Always, K::Absent, K::Run, K::Count, K::Pattern, K::After};

// A kind that is not listed yields 0, the index of Always.
std::size_t indexOf(K k) {
    for (std::size_t i = 0; i < Kinds.size(); ++i)
        if (Kinds[i] == k) return i;
    return 0;
}

QLabel* words(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    return l;
}

// Gives w a horizontal layout without margins, so a page nested in the line adds no space of its
// own.
QHBoxLayout* row(QWidget* w) {
    auto* r = new QHBoxLayout(w);
    r->setContentsMargins(0, 0, 0, 0);
    r->setSpacing(4);
    return r;
}

}  // namespace

ClauseLine::ClauseLine(QWidget* parent)
    : QWidget(parent),
      negated_(new QCheckBox("nicht", this)),
      kind_(new QComboBox(this)),
      remove_(new QPushButton("Entfernen", this)) {
    QHBoxLayout* r = row(this);
    negated_->setAccessibleName("Bedingung verneinen (nicht)");
    kind_->setAccessibleName("Art der Bedingung");
    kind_->addItems({"immer", "fehlt seit", "kam in Folge", "kam in den letzten Coups",
                     "Muster der letzten Zahlen", "nach einigen Coups"});
    remove_->setAccessibleName("Bedingung entfernen");
    r->addWidget(negated_);
    r->addWidget(kind_);
    // Every page is made before showPage runs, because showPage reads patternLength_ and the
    // pattern pickers, which makePage creates.
    for (std::size_t i = 0; i < Kinds.size(); ++i) {
        pages_[i] = makePage(Kinds[i]);
        r->addWidget(pages_[i]);
    }
    r->addWidget(remove_);
    r->addStretch();
    // toggled also fires when setChecked alters the box, so setClause can emit changed here.
    connect(negated_, &QCheckBox::toggled, this, &ClauseLine::changed);
    // activated comes only from a choice by the player, not from setCurrentIndex; code that sets
    // the index must call showPage itself.
    connect(kind_, &QComboBox::activated, this, [this] {
        showPage();
        Q_EMIT changed();
    });
    showPage();
}

void ClauseLine::watch(NumberField* f) {
    connect(f, &NumberField::edited, this, &ClauseLine::changed);
}

void ClauseLine::watch(TargetPicker* p) {
    connect(p, &TargetPicker::changed, this, &ClauseLine::changed);
}

// Builds the page of one kind and, on the way, stores its fields in the members that setClause and
// clause() use. Widgets are added in the order of the German sentence they form, so the calls
// can't be reordered freely.
QWidget* ClauseLine::makePage(K kind) {
    auto* w = new QWidget(this);
    w->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    QHBoxLayout* r = row(w);
    const auto number = [&](const QString& name, std::int64_t low, bool optional) {
        auto* f = new NumberField(name, low, systems::MaxSpins, optional, w);
        watch(f);
        r->addWidget(f);
        return f;
    };
    const auto group = [&](const QString& name) {
        auto* p = new TargetPicker(name, true, w);
        watch(p);
        r->addWidget(p);
        return p;
    };
    switch (kind) {
        case K::Absent:
            absentGroup_ = group("Gruppe, die ausbleibt");
            r->addWidget(words("fehlt seit mindestens", w));
            absentN_ = number("Coups, die die Gruppe ausbleibt", 1, false);
            r->addWidget(words("Coups", w));
            break;
        case K::Run:
            runGroup_ = group("Gruppe, die in Folge kommt");
            r->addWidget(words("kam mindestens", w));
            runN_ = number("Mal in Folge", 1, false);
            r->addWidget(words("-mal in Folge", w));
            break;
        case K::Count:
            countGroup_ = group("Gezählte Gruppe");
            r->addWidget(words("kam in den letzten", w));
            countLast_ = number("Gezählte Coups", 1, false);
            r->addWidget(words("Coups mindestens", w));
            countAtLeast_ = number("Mindestens so oft", 0, true);
            r->addWidget(words("-mal, höchstens", w));
            countAtMost_ = number("Höchstens so oft", 0, true);
            r->addWidget(words("-mal", w));
            break;
        case K::Pattern:
            r->addWidget(words("die letzten", w));
            patternLength_ = new NumberField("Länge des Musters", 1, MaxPattern, false, w);
            r->addWidget(patternLength_);
            // Not passed to watch, since showPage must run first: whoever hears changed then finds
            // as many pickers visible as the pattern is long.
            connect(patternLength_, &NumberField::edited, this, [this] {
                showPage();
                Q_EMIT changed();
            });
            r->addWidget(words("Zahlen (älteste zuerst):", w));
            // All MaxPattern pickers exist from the start and showPage hides the surplus, so a
            // length changed from 3 to 2 and back finds the third group as it was.
            for (int i = 0; i < MaxPattern; ++i)
                pattern_[static_cast<std::size_t>(i)] =
                    group(QString("Muster, %1. Gruppe").arg(i + 1));
            break;
        case K::After:
            r->addWidget(words("mindestens", w));
            afterN_ = number("Gespielte Coups", 1, false);
            r->addWidget(words("Coups gespielt", w));
            break;
        // Always has no fields, yet still gets an empty page so that the indices of pages_ match
        // those of Kinds.
        default:
            break;
    }
    return w;
}

QWidget* ClauseLine::page(K kind) const {
    return pages_[indexOf(kind)];
}

void ClauseLine::showPage() {
    for (std::size_t i = 0; i < Kinds.size(); ++i)
        pages_[i]->setVisible(static_cast<int>(i) == kind_->currentIndex());
    // While the length field holds no value, a single picker stays visible. With 3 it is the
    // pickers 0, 1 and 2.
    const int length = static_cast<int>(patternLength_->value().value_or(1));
    for (int i = 0; i < MaxPattern; ++i)
        pattern_[static_cast<std::size_t>(i)]->setVisible(i < length);
}

bool ClauseLine::setClause(const systems::ConditionForm::Clause& c) {
    const systems::Condition& s = c.simple;
    // Tested before any widget is touched, so a refused pattern leaves the line as it was;
    // pattern_ has no room for further groups.
    if (s.kind == K::Pattern && s.pattern.size() > static_cast<std::size_t>(MaxPattern))
        return false;
    negated_->setChecked(c.negated);
    kind_->setCurrentIndex(static_cast<int>(indexOf(s.kind)));
    // Becomes false when a picker refuses its group; the number fields don't affect it.
    bool shown = true;
    switch (s.kind) {
        case K::Absent:
            shown = absentGroup_->setTarget(s.group);
            absentN_->setValue(s.atLeast);
            break;
        case K::Run:
            shown = runGroup_->setTarget(s.group);
            runN_->setValue(s.atLeast);
            break;
        case K::Count:
            shown = countGroup_->setTarget(s.group);
            countLast_->setValue(s.last);
            countAtLeast_->setValue(s.countAtLeast);
            countAtMost_->setValue(s.countAtMost);
            break;
        case K::Pattern:
            patternLength_->setValue(static_cast<std::int64_t>(s.pattern.size()));
            for (std::size_t i = 0; i < s.pattern.size(); ++i)
                shown = pattern_[i]->setTarget(s.pattern[i]) && shown;
            break;
        case K::After:
            afterN_->setValue(s.atLeast);
            break;
        default:
            break;
    }
    // Needed because neither the index nor the length set above can be relied on to switch the
    // visible widgets.
    showPage();
    return shown;
}

std::optional<systems::ConditionForm::Clause> ClauseLine::clause() const {
    systems::ConditionForm::Clause c;
    c.negated = negated_->isChecked();
    systems::Condition& s = c.simple;
    s.kind = Kinds.at(static_cast<std::size_t>(kind_->currentIndex()));
    // Fills in the group and its mask together, so that the two agree. An empty text means the
    // picker has no usable group, and the clause is then given up.
    const auto grouped = [&s](const TargetPicker* p) {
        s.group = p->target();
        if (s.group.empty()) return false;
        s.groupMask = systems::groupMask(s.group);
        return true;
    };
    bool ok = true;
    switch (s.kind) {
        case K::Absent:
            // The value_or(0) that follows never gets out as a real 0: without a value ok is false
            // and the result is nullopt.
            ok = grouped(absentGroup_) && absentN_->value();
            s.atLeast = absentN_->value().value_or(0);
            break;
        case K::Run:
            ok = grouped(runGroup_) && runN_->value();
            s.atLeast = runN_->value().value_or(0);
            break;
        case K::Count:
            // The two bounds are optional fields, so they are asked whether they are valid, not
            // whether they hold a value; a missing bound goes into the clause as nullopt.
            ok = grouped(countGroup_) && countLast_->value() && countAtLeast_->valid() &&
                 countAtMost_->valid();
            s.last = countLast_->value().value_or(0);
            s.countAtLeast = countAtLeast_->value();
            s.countAtMost = countAtMost_->value();
            break;
        case K::Pattern: {
            const auto length = patternLength_->value();
            ok = length.has_value();
            // Reads only the first length pickers and ignores what hidden ones hold. Names and
            // masks are pushed in pairs, so entry i of patternMasks belongs to entry i of pattern.
            for (std::int64_t i = 0; ok && i < *length; ++i) {
                const std::string g = pattern_[static_cast<std::size_t>(i)]->target();
                ok = !g.empty();
                if (!ok) break;
                s.pattern.push_back(g);
                s.patternMasks.push_back(systems::groupMask(g));
            }
            break;
        }
        case K::After:
            ok = afterN_->value().has_value();
            s.atLeast = afterN_->value().value_or(0);
            break;
        default:
            break;
    }
    if (!ok) return std::nullopt;
    return c;
}

}  // namespace zandolor::ui
