/*
 * Edits one betting system in a window: rules on the left, the chips of the rule last touched on
 * the right, table rules below. The widgets hold the working state; gathered() reads them into a
 * System, edited() adds the check and a pass through the file format, and saved_ keeps the last
 * stored result for comparison. Each edit ends in changed(), which refreshes messages, buttons and
 * title. Saving, testing and the question on closing all start from edited(), so they agree on
 * what counts as complete.
 */
#include "ui/systems/EditorWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

#include "lib/systems/RuleSentence.h"
#include "lib/systems/SystemReader.h"
#include "lib/systems/SystemStore.h"
#include "lib/systems/SystemWriter.h"
#include "lib/systems/Targets.h"
#include "ui/common/ErrorBox.h"
#include "ui/common/Placement.h"
#include "ui/common/Widgets.h"
#include "ui/systems/ChipView.h"
#include "ui/systems/NumberField.h"
#include "ui/systems/RuleLine.h"
#include "ui/systems/SystemsWindow.h"
#include "ui/systems/TargetPicker.h"
#include "ui/systems/TestWindow.h"

namespace zandolor::ui {

EditorWindow::EditorWindow(const systems::System& system, std::filesystem::path folder,
                           std::filesystem::path file, QWidget* parent)
    : QWidget(parent, Qt::Window),
      folder_(std::move(folder)),
      file_(std::move(file)),
      name_(new QLineEdit(this)),
      nameWhy_(new QLabel(this)),
      ruleList_(new QVBoxLayout),
      tableMin_(new NumberField("Tischminimum", 1, systems::MaxUnit, false, this)),
      tableMax_(new NumberField("Tischmaximum", 1, systems::MaxUnit, true, this)),
      start_(new NumberField("Anfangssaldo", 1, systems::MaxStart, false, this)),
      stopLoss_(new NumberField("Stop-Loss", 1, systems::MaxStart, true, this)),
      stopWin_(new NumberField("Stop-Win", 1, systems::MaxStart, true, this)),
      sessionSpins_(new NumberField("Coups je Sitzung", 1, systems::MaxSpins, true, this)),
      zero_(new QComboBox(this)),
      credit_(new QCheckBox("Kredit (Einsätze über den Saldo hinaus)", this)),
      chips_(new ChipView(this)),
      problem_(new QLabel(this)),
      save_(new QPushButton("Speichern", this)),
      testButton_(new QPushButton("Testen", this)) {
    setObjectName("SystemEditor");
    resize(1200, 760);
    auto* outer = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    auto* nameLabel = new QLabel("Name des Systems:", this);
    nameLabel->setBuddy(name_);
    name_->setAccessibleName("Name des Systems");
    name_->setMaxLength(FieldMaxLength);
    nameWhy_->setStyleSheet("color: #b00000;");
    nameWhy_->setTextFormat(Qt::PlainText);
    head->addWidget(nameLabel);
    head->addWidget(name_, 1);
    head->addWidget(nameWhy_);
    outer->addLayout(head);

    auto* split = new QSplitter(this);
    auto* left = new QWidget(split);
    auto* leftLayout = new QVBoxLayout(left);
    auto* rulesArea = new QScrollArea(left);
    rulesArea->setWidgetResizable(true);
    auto* rulesBox = new QWidget(rulesArea);
    auto* rulesLayout = new QVBoxLayout(rulesBox);
    // The rules have a layout of their own above the button, so addRule can append to it and the
    // button stays last.
    rulesLayout->addLayout(ruleList_);
    auto* add = new QPushButton("+ Regel", rulesBox);
    add->setAccessibleName("Regel hinzufügen");
    rulesLayout->addWidget(add, 0, Qt::AlignLeft);
    rulesLayout->addStretch();
    rulesArea->setWidget(rulesBox);
    leftLayout->addWidget(rulesArea, 1);
    leftLayout->addWidget(tableRules());
    split->addWidget(left);
    split->addWidget(chips_);
    // Extra width goes to the rules; the chip view keeps its size.
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 0);
    chips_->setMaximumWidth(360);
    split->setSizes({1000, 300});
    outer->addWidget(split, 1);

    problem_->setObjectName("Problem");
    problem_->setTextFormat(Qt::PlainText);
    problem_->setWordWrap(true);
    problem_->setStyleSheet("color: #b00000;");
    outer->addWidget(problem_);
    auto* buttons = new QHBoxLayout;
    auto* close = new QPushButton("Schließen", this);
    buttons->addStretch();
    buttons->addWidget(testButton_);
    buttons->addWidget(save_);
    buttons->addWidget(close);
    outer->addLayout(buttons);

    // addRule is also used while loading and therefore doesn't call changed() itself.
    connect(add, &QPushButton::clicked, this, [this] {
        addRule();
        changed();
    });
    // textEdited fires for typing only, so the setText in load doesn't come through here.
    connect(name_, &QLineEdit::textEdited, this, &EditorWindow::changed);
    for (NumberField* f : {tableMin_, tableMax_, start_, stopLoss_, stopWin_, sessionSpins_})
        connect(f, &NumberField::edited, this, &EditorWindow::changed);
    connect(zero_, &QComboBox::activated, this, &EditorWindow::changed);
    connect(credit_, &QCheckBox::toggled, this, &EditorWindow::changed);
    save_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    testButton_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
    save_->setToolTip("Speichern (Strg+S)");
    testButton_->setToolTip("Testen (Strg+Eingabe)");
    connect(save_, &QPushButton::clicked, this, &EditorWindow::save);
    connect(testButton_, &QPushButton::clicked, this, &EditorWindow::test);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    load(system);
    // Only a system that comes from a file counts as saved. For a new one saved_ stays empty, and
    // unsaved() is true from the start.
    if (!file_.empty()) saved_ = edited();
    changed();
}

// Defined here, where TestWindow is a complete type, as the unique_ptr in test_ needs that to
// delete it.
EditorWindow::~EditorWindow() = default;

QWidget* EditorWindow::tableRules() {
    auto* box = new QGroupBox("Tischregeln", this);
    auto* form = new QFormLayout(box);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    // The entries follow the values of ZeroRule, because load and gathered() cast between the
    // enumerator and the index.
    zero_->addItems({"keine Regel (einfache Chancen verlieren)", "Partage (halber Einsatz zurück)",
                     "Prison (Einsatz ins Gefängnis)"});
    zero_->setAccessibleName("Zero-Regel");
    credit_->setAccessibleName("Kredit");
    auto* limits = new QHBoxLayout;
    limits->addWidget(tableMin_);
    limits->addWidget(new QLabel("bis", box));
    limits->addWidget(tableMax_);
    limits->addWidget(new QLabel("Stücke je Chip", box));
    limits->addStretch();
    form->addRow("Tischminimum/-maximum:", limits);
    form->addRow("Zero:", zero_);
    form->addRow("Anfangssaldo (Stücke):", start_);
    auto* stops = new QHBoxLayout;
    stops->addWidget(stopLoss_);
    stops->addWidget(new QLabel("Stop-Win:", box));
    stops->addWidget(stopWin_);
    stops->addStretch();
    form->addRow("Stop-Loss (Stücke):", stops);
    form->addRow("Coups je Sitzung:", sessionSpins_);
    form->addRow("", credit_);
    return box;
}

// Appends the rules without removing existing ones, so it suits only a window that has none yet.
// tableRules() must have run first, or zero_ would have no entries to select.
void EditorWindow::load(const systems::System& s) {
    name_->setText(QString::fromStdString(s.name));
    for (const systems::Rule& r : s.rules) addRule()->setRule(r);
    tableMin_->setValue(s.tableMin);
    tableMax_->setValue(s.tableMax);
    zero_->setCurrentIndex(static_cast<int>(s.zero));
    start_->setValue(s.start);
    stopLoss_->setValue(s.stopLoss);
    stopWin_->setValue(s.stopWin);
    sessionSpins_->setValue(s.sessionSpins);
    credit_->setChecked(s.credit);
    if (!rules_.empty()) showChips(rules_.front());
}

// The number is taken before the rule is appended, so the first one gets 0 + 1 = 1.
RuleLine* EditorWindow::addRule() {
    auto* r = new RuleLine(static_cast<int>(rules_.size()) + 1, this);
    ruleList_->addWidget(r);
    rules_.push_back(r);
    // An edit in any rule also makes it the one whose chips are shown.
    connect(r, &RuleLine::changed, this, [this, r] {
        showChips(r);
        changed();
    });
    connect(r->removeButton(), &QPushButton::clicked, this, [this, r] { removeRule(r); });
    return r;
}

// The rule leaves rules_ first, so that the renumbering and changed() see only those that remain:
// without the second of three, the third becomes number 2. deleteLater is needed because the click
// comes from the rule's own button.
void EditorWindow::removeRule(RuleLine* r) {
    std::erase(rules_, r);
    r->hide();
    r->deleteLater();
    for (std::size_t i = 0; i < rules_.size(); ++i) rules_[i]->setNumber(static_cast<int>(i) + 1);
    changed();
}

void EditorWindow::showChips(const RuleLine* r) {
    const std::string t = r->target()->target();
    // While the rule has no valid target text, the view gets a default Target and parseTarget
    // isn't called.
    chips_->setTarget(t.empty() ? systems::Target{} : systems::parseTarget(t));
}

// Gives nullopt as soon as one field can't be read. Whether the values fit together is left to
// systemProblem, which edited() and reason() ask.
std::optional<systems::System> EditorWindow::gathered() const {
    systems::System s;
    s.name = name_->text().toStdString();
    for (const RuleLine* line : rules_) {
        const auto r = line->rule();
        if (!r) return std::nullopt;
        s.rules.push_back(*r);
    }
    // Minimum and starting balance are required, so they need a value; the other number fields are
    // optional and only need to be valid.
    const auto min = tableMin_->value(), start = start_->value();
    if (!min || !start || !tableMax_->valid() || !stopLoss_->valid() || !stopWin_->valid() ||
        !sessionSpins_->valid())
        return std::nullopt;
    s.tableMin = *min;
    s.tableMax = tableMax_->value();
    s.zero = static_cast<systems::ZeroRule>(zero_->currentIndex());
    s.start = *start;
    s.stopLoss = stopLoss_->value();
    s.stopWin = stopWin_->value();
    s.sessionSpins = sessionSpins_->value();
    s.credit = credit_->isChecked();
    return s;
}

// Writing and reading back gives the system just as its file would return it. saved_ is made the
// same way, so a difference introduced by the file format alone doesn't look like an edit.
std::optional<systems::System> EditorWindow::edited() const {
    const auto s = gathered();
    if (!s || systems::systemProblem(*s)) return std::nullopt;
    return systems::readSystem(systems::writeSystem(*s));
}

// An empty result means the system can be saved; changed() enables the buttons by it. Unreadable
// fields come first, since systemProblem needs a whole system to judge.
QString EditorWindow::reason() const {
    const auto s = gathered();
    if (!s) return "Noch nicht vollständig: bitte die rot markierten Angaben berichtigen.";
    if (const auto why = systems::systemProblem(*s)) return QString::fromStdString(*why);
    return {};
}

// Compares contents, not edits: a minimum changed from 1 to 2 and back to 1 is no change. With a
// field that can't be read edited() is empty, which differs from a filled saved_ and so counts as
// unsaved.
bool EditorWindow::unsaved() const {
    return !saved_ || edited() != saved_;
}

void EditorWindow::changed() {
    const QString why = reason();
    const QString name = name_->text();
    // A name of 80 characters passes, one of 81 brings the message.
    nameWhy_->setText(name.isEmpty()     ? "Bitte einen Namen eingeben."
                      : name.size() > 80 ? "Der Name hat höchstens 80 Zeichen."
                                         : QString());
    nameWhy_->setVisible(!nameWhy_->text().isEmpty());
    problem_->setText(why);
    // Saving and testing are open only without a problem. A disabled button also ignores its
    // shortcut, so Ctrl+S does nothing then.
    save_->setEnabled(why.isEmpty());
    testButton_->setEnabled(why.isEmpty());
    const QString shown = name.isEmpty() ? "Neues System" : name;
    setWindowTitle("System bearbeiten: " + shown + (unsaved() ? " (nicht gespeichert)" : ""));
}

// Returns true only once the file is stored; closeEvent relies on this to keep the window open
// after a failure.
bool EditorWindow::save() {
    const auto s = edited();
    if (!s) {
        ErrorBox::show(this, "Das System lässt sich so nicht speichern. " + reason());
        return false;
    }
    try {
        // The old path goes in and the path now in use comes back. If the call throws, the
        // assignment doesn't take place, so file_ and saved_ both keep their former values.
        file_ = systems::saveToStore(folder_, *s, file_);
    } catch (const systems::SystemFault& e) {
        ErrorBox::show(this, QString::fromUtf8(e.what()));
        return false;
    }
    saved_ = s;
    // Runs after saved_ is set, or the title would still say "nicht gespeichert".
    changed();
    Q_EMIT saved(QString::fromStdString(file_.string()));
    return true;
}

// Tests what the widgets show now, saved or not.
void EditorWindow::test() {
    const auto s = edited();
    if (!s) return;
    // The window is made and placed on first use only; later tests reuse it wherever the player
    // has moved it.
    if (!test_) {
        test_ = std::make_unique<TestWindow>(this);
        // The cast gives null when the parent is no SystemsWindow; the test window then keeps its
        // default place.
        auto* list = qobject_cast<SystemsWindow*>(parentWidget());
        if (list != nullptr && list->mainWindow() != nullptr)
            placeBesideMain(*test_, *list->mainWindow(), false);
    }
    test_->setWindowTitle("System testen: " + QString::fromStdString(s->name));
    test_->start(*s);
    test_->show();
    test_->raise();
}

void EditorWindow::closeEvent(QCloseEvent* e) {
    if (!unsaved()) {
        QWidget::closeEvent(e);
        return;
    }
    QMessageBox ask(QMessageBox::Question, windowTitle(),
                    "Das System hat Änderungen, die nicht gespeichert sind. Speichern?",
                    QMessageBox::NoButton, this);
    QPushButton* keep = ask.addButton("Speichern", QMessageBox::AcceptRole);
    QPushButton* drop = ask.addButton("Verwerfen", QMessageBox::DestructiveRole);
    QPushButton* stay = ask.addButton("Abbrechen", QMessageBox::RejectRole);
    ask.setObjectName("Aenderungen");
    // The Enter key thus picks the choice that loses nothing.
    ask.setDefaultButton(stay);
    ask.exec();
    // The window closes on "Verwerfen" or after a save that succeeded. A failed save, like
    // "Abbrechen", ends in ignore(), which keeps it open with all entries.
    if (ask.clickedButton() == drop || (ask.clickedButton() == keep && save())) {
        saved_ = edited();  // nothing more to ask about
        QWidget::closeEvent(e);
        return;
    }
    e->ignore();
}

}  // namespace zandolor::ui
