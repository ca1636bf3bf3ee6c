/*
 * Shows how long each betting group has been absent and marks the groups at or past the threshold
 * of their kind. follow() passes the session's numbers to absences_, compares every current
 * absence with its threshold, brings past_ up to date and refills the table. A changed threshold
 * does the same for one kind, but yields no flashes. The table's rows, past_, absences_.rows() and
 * bettingGroups() are read with one common index, so their order has to agree.
 */
#include "ui/signals/GroupsTab.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QSettings>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zandolor::ui {

namespace {

using systems::GroupKind;

// Thresholds at which an absence that long comes at a given moment about once in a hundred
// coups or rarer on a fair wheel.
constexpr std::array<int, systems::GroupKindCount> DefaultThresholds = {10, 15, 6, 60, 30, 20, 150};

// The constructor loops from CurrentCol to ChanceCol to measure the widths, so these three stay
// next to each other; ColumnCount stays last, as it is the number of columns.
enum Column { GroupCol, KindCol, CurrentCol, LongestCol, ChanceCol, AlarmCol, ColumnCount };

// Used for reading in thresholdBox() and for writing in thresholdChanged(); with another key the
// values already stored would no longer be found.
QString settingsKey(GroupKind kind) {
    return "Signale/Schwelle/" + QString::fromStdString(systems::groupKindKey(kind));
}

// The label has no parent yet; the layout it is added to gives it one, and with it an owner.
QLabel* sentence(const char* name, const QString& text) {
    auto* l = new QLabel(text);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

// Thousands are grouped the German way: 1 gives "1 Coup", 1500 gives "1.500 Coups".
QString coupsText(std::int64_t n) {
    return QLocale(QLocale::German).toString(static_cast<qlonglong>(n)) +
           (n == 1 ? " Coup" : " Coups");
}

}  // namespace

// Takes a fraction, not a percentage: 0.123 gives "12,3 %" and 0.0045 gives "0,45 %". The first
// test keeps a tiny chance from being rounded to "0,00 %".
QString chanceText(double p) {
    if (p < 0.0001) return "unter 0,01 %";
    const int decimals = p < 0.01 ? 2 : 1;
    return QLocale(QLocale::German).toString(100.0 * p, 'f', decimals) + " %";
}

GroupsTab::GroupsTab(QWidget* parent) : QWidget(parent) {
    auto* fair = sentence(
        "FairerKessel",
        "Eine Abwesenheit ändert am fairen Kessel nichts am nächsten Coup: Die Chance einer "
        "Gruppe bleibt ihr Anteil an den 37 Zahlen (Rot 18 von 37, ein Dutzend 12 von 37, eine "
        "Zahl 1 von 37), wie lange sie auch ausblieb. Wer auf eine lange abwesende Gruppe setzt, "
        "setzt zu denselben Chancen wie auf jede andere.");
    QFont bold = fair->font();
    bold.setBold(true);
    fair->setFont(bold);
    fair->setAccessibleName(fair->text());
    chanceMeaning_ = sentence(
        "ChanceBedeutet",
        "„Chance am fairen Kessel“: wie wahrscheinlich ein fairer Kessel irgendwo in einer "
        "Sitzung von so vielen Coups, wie diese bisher hat, eine Abwesenheit der Gruppe bringt, "
        "die mindestens so lang ist wie ihre längste in dieser Sitzung. Ein kleiner Wert ist "
        "selten, sagt aber nichts über den nächsten Coup.");
    coups_ = new TextLine(false);
    coups_->setObjectName("SitzungCoups");
    table_ = new QTableWidget(0, ColumnCount);
    table_->setObjectName("Gruppen");
    table_->setAccessibleName("Abwesenheit jeder Gruppe des Tableaus");
    table_->setHorizontalHeaderLabels({"Gruppe", "Art", "Abwesend seit", "Längste Abwesenheit",
                                       "Chance am fairen Kessel", "Alarm"});
    table_->verticalHeader()->setVisible(false);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->horizontalHeader()->setStretchLastSection(true);
    const auto& groups = systems::bettingGroups();
    table_->setRowCount(static_cast<int>(groups.size()));
    for (int r = 0; r < table_->rowCount(); ++r) {
        const auto& g = groups[static_cast<std::size_t>(r)];
        // Each cell gets its item here, because showRows() and paintRow() use table_->item()
        // without a test and it is null for a cell never set.
        for (int c = 0; c < ColumnCount; ++c) table_->setItem(r, c, new QTableWidgetItem);
        table_->item(r, GroupCol)->setText(QString::fromStdString(g.name));
        table_->item(r, KindCol)->setText(QString::fromStdString(systems::groupKindName(g.kind)));
    }
    // The columns as wide as their headings and the widest figures, measured once: measuring
    // them at every coup would cost more than all the rest of the window.
    for (int c = CurrentCol; c <= ChanceCol; ++c)
        table_->item(0, c)->setText(c == ChanceCol ? "unter 0,01 %" : "100.000 Coups");
    // The sample figures in row 0 serve this measurement only; showRows() overwrites them at the
    // end of the constructor.
    table_->resizeColumnsToContents();
    // Sized before showRows(), which reads one entry per row.
    past_.assign(groups.size(), false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fair);
    layout->addWidget(thresholdBox());
    layout->addWidget(chanceMeaning_);
    layout->addWidget(coups_);
    layout->addWidget(table_, 1);
    showRows();
}

QWidget* GroupsTab::thresholdBox() {
    auto* box = new QGroupBox("Alarm, wenn eine Gruppe so viele Coups ausblieb");
    box->setObjectName("Schwellen");
    auto* grid = new QGridLayout(box);
    QSettings settings("zandolor", "zandolor");
    for (std::size_t k = 0; k < systems::GroupKindCount; ++k) {
        const auto kind = static_cast<GroupKind>(k);
        auto* spin = new QSpinBox;
        const QString name = QString::fromStdString(systems::groupKindName(kind));
        spin->setObjectName("Schwelle" + QString::number(k + 1));
        spin->setAccessibleName("Alarm ab so vielen Coups Abwesenheit: " + name);
        // With a threshold of 0 every group would count as past it, since an absence of 0 already
        // reaches it.
        spin->setRange(1, 100000);
        spin->setSuffix(" Coups");
        // setValue() clamps to the range, so a stored text that is no number, read as 0, becomes
        // 1. The signal is connected only afterwards, so loading a value does not write it back.
        spin->setValue(settings.value(settingsKey(kind), DefaultThresholds[k]).toInt());
        connect(spin, &QSpinBox::valueChanged, this,
                [this, kind](int v) { thresholdChanged(kind, v); });
        thresholds_[k] = spin;
        auto* label = new QLabel(name + ":");
        label->setBuddy(spin);
        // Two pairs of label and box per grid row: k = 3 goes to row 1, with the label in column 2
        // and the box in column 3.
        const int row = static_cast<int>(k / 2);
        const int col = static_cast<int>(k % 2) * 2;
        grid->addWidget(label, row, col);
        grid->addWidget(spin, row, col + 1, Qt::AlignLeft);
    }
    return box;
}

// The spin box itself holds the threshold, so thresholdBox() must have run before this is called.
std::int64_t GroupsTab::threshold(GroupKind kind) const {
    return thresholds_[static_cast<std::size_t>(kind)]->value();
}

bool GroupsTab::past(std::size_t group) const {
    return past_[group];
}

// Marks are recomputed for this kind only and without an alarm. A group that a lowered threshold
// puts past it is already marked at the next follow(), so it does not flash then either.
void GroupsTab::thresholdChanged(GroupKind kind, int value) {
    QSettings("zandolor", "zandolor").setValue(settingsKey(kind), value);
    const auto& groups = systems::bettingGroups();
    for (std::size_t i = 0; i < groups.size(); ++i)
        if (groups[i].kind == kind) past_[i] = absences_.rows()[i].current >= value;
    showRows();
}

std::vector<Alarm::Flash> GroupsTab::follow(std::span<const std::int32_t> numbers) {
    // Compared before absences_ takes in the new list. Only a list longer by exactly one may
    // alarm: going from 0 to 200 coups at once, or undoing one, changes the marks silently.
    const bool oneMore = numbers.size() == absences_.spins() + 1;
    absences_.follow(numbers);
    const auto& groups = systems::bettingGroups();
    std::vector<Alarm::Flash> flashes;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const bool now = absences_.rows()[i].current >= threshold(groups[i].kind);
        // Only the step across the threshold flashes: at a threshold of 10 the absence of 10 does,
        // that of 11 finds past_ already set. Once the group falls below it, past_ is cleared and
        // the group can flash again.
        if (now && !past_[i] && oneMore) {
            const int row = static_cast<int>(i);
            // The callback holds a plain this, so the tab has to outlive the flashing.
            flashes.emplace_back([this, row](bool lit) { paintRow(row, lit); });
        }
        past_[i] = now;
    }
    showRows();
    return flashes;
}

// Lit means the opposite of how the row stands: a marked row stands in the alarm colour and turns
// plain, an unmarked one takes the colour. This way a row that has just been marked still visibly
// flashes. The empty brush gives the table's own background back.
void GroupsTab::paintRow(int row, bool lit) {
    const bool marked = past_[static_cast<std::size_t>(row)];
    const QBrush b = lit != marked ? QBrush(alarmColour()) : QBrush();
    for (int c = 0; c < ColumnCount; ++c) table_->item(row, c)->setBackground(b);
}

// Reads past_ for the marks, so callers update it first. Each row is repainted as it stands, which
// also undoes a lit phase until the alarm's next change.
void GroupsTab::showRows() {
    const auto spins = static_cast<qlonglong>(absences_.spins());
    coups_->setText("Coups dieser Sitzung: " + QLocale(QLocale::German).toString(spins));
    const auto& rows = absences_.rows();
    for (int r = 0; r < table_->rowCount(); ++r) {
        const auto& a = rows[static_cast<std::size_t>(r)];
        table_->item(r, CurrentCol)->setText(coupsText(a.current));
        table_->item(r, LongestCol)->setText(coupsText(a.longest));
        table_->item(r, ChanceCol)->setText(chanceText(a.chance));
        const bool on = past_[static_cast<std::size_t>(r)];
        table_->item(r, AlarmCol)->setText(on ? "Schwelle erreicht" : "");
        paintRow(r, false);
    }
}

}  // namespace zandolor::ui
