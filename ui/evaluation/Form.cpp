/*
 * Builds the input form of an evaluation and turns its fields into an EvaluationRequest. The
 * constructor makes the widgets with their defaults and then nests them in group boxes; request()
 * later reads those same widgets, which hold the form's only state. Number fields pass through
 * wholeNumber(), which yields a value in range, yields nothing for an empty optional field, or
 * writes a German reason that makes request() return nothing.
 */
#include "ui/evaluation/Form.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>
#include <thread>

#include "lib/analyse/Analysis.h"
#include "lib/engine/MoneyRules.h"
#include "lib/engine/Progression.h"
#include "ui/evaluation/SystemChoice.h"
#include "ui/evaluation/Texts.h"

namespace zandolor::ui {

namespace {

using analyse::MaxReplicates;
using engine::MaxSessionSpins;
using engine::MaxStop;

QCheckBox* tick(const char* name, const QString& text, bool on) {
    auto* box = new QCheckBox(text);
    box->setObjectName(name);
    box->setChecked(on);
    return box;
}

QLineEdit* field(const char* name, const QString& text, const QString& placeholder = {}) {
    auto* edit = new QLineEdit(text);
    edit->setObjectName(name);
    edit->setPlaceholderText(placeholder);
    return edit;
}

// A whole number from `least` to `most` typed into the field `caption`; an empty field gives
// nothing when `optional`.
bool wholeNumber(const QLineEdit* edit, const QString& caption, std::int64_t least,
                 std::int64_t most, std::optional<std::int64_t>& value, QString& error,
                 bool optional = true) {
    const QString text = edit->text().trimmed();
    value.reset();
    // A field of blanks counts as empty after the trim, so an optional one succeeds with `value`
    // unset, which request() reads as "no limit given".
    if (text.isEmpty() && optional) return true;
    bool ok = false;
    const qlonglong v = text.toLongLong(&ok);
    // toLongLong() also takes a sign, so "+5" would parse as 5; the digit check refuses it. An
    // empty mandatory field starts with `digits` false and so ends in the error as well.
    bool digits = !text.isEmpty();
    for (QChar c : text) digits = digits && c.isDigit();
    if (!ok || !digits || v < least || v > most) {
        // One arg() call with all four strings replaces the places in a single pass, so a "%2"
        // typed by the player stays as typed instead of being filled with the caption.
        error = QString("„%1“ ist für „%2“ keine ganze Zahl von %3 bis %4.")
                    .arg(text, caption, groupedCount(least), groupedCount(most));
        return false;
    }
    value = v;
    return true;
}

// A row of the form whose field a screen reader names by its caption.
void addRow(QFormLayout* form, const QString& caption, QWidget* field) {
    // Expects a caption that ends in its colon: "Seed:" is shown in the form and "Seed" is read
    // out. A caption without one would lose its last letter.
    QString name = caption;
    name.chop(1);  // the colon
    field->setAccessibleName(name);
    form->addRow(caption, field);
}

QGroupBox* group(const QString& title, QLayout* layout) {
    auto* box = new QGroupBox(title);
    box->setLayout(layout);
    return box;
}

}  // namespace

// The widgets are made without a parent. Each gets one when its layout is set on a group box or on
// the form itself, so a widget left out of the layouts would never be shown nor deleted with the
// form.
EvaluationForm::EvaluationForm(QWidget* parent) : QWidget(parent) {
    backtest_ = tick("TeilBackTest", "Back-Test der Spiele", true);
    fairness_ = tick("TeilFairness", "Fairness des Kessels", true);
    comparison_ = tick("TeilVergleich", "Vergleich der Spiele und Progressionen", true);
    for (const GameRow& g : GameTable) {
        const QString title =
            QString::fromUtf8(g.title.data(), static_cast<qsizetype>(g.title.size()));
        // The slot is the game's enum value, not its row in GameTable, and request() looks the box
        // up the same way. GameTable must cover every slot, since the layout below adds them all.
        games_[static_cast<std::size_t>(g.game)] =
            tick(("Spiel" + title).toUtf8().constData(), title, true);
    }
    systems_ = new SystemChoice;
    startingBalance_ = field("Anfangssaldo", "1000");
    tableMin_ = field("Tischminimum", "1");
    tableMax_ = field("Tischmaximum", "", "ohne");
    stopLoss_ = field("StopLoss", "", "ohne");
    stopWin_ = field("StopWin", "", "ohne");
    sessionSpins_ = field("CoupsJeSitzung", "1000", "eine Sitzung");  // an evening
    credit_ = tick("Kredit", "unter 0 weiterspielen (Kredit)", false);
    replicates_ = field("Wiederholungen", "10000");
    seed_ = field("Seed", "2026");

    auto* parts = new QVBoxLayout;
    for (QCheckBox* b : {backtest_, fairness_, comparison_}) parts->addWidget(b);
    auto* games = new QVBoxLayout;  // one a line, however many games there are
    for (QCheckBox* g : games_) games->addWidget(g);
    auto* common = new QFormLayout;
    common->addRow("Spiele:", games);
    addRow(common, "Anfangssaldo (Stücke):", startingBalance_);
    parts->addLayout(common);
    auto* money = new QFormLayout;
    addRow(money, "Tischminimum:", tableMin_);
    addRow(money, "Tischmaximum:", tableMax_);
    addRow(money, "Stop-Loss:", stopLoss_);
    addRow(money, "Stop-Win:", stopWin_);
    addRow(money, "Coups je Sitzung:", sessionSpins_);
    // Without a caption the box spans both columns; its own text already names it to a screen
    // reader, so the addRow() helper is not needed.
    money->addRow(credit_);
    tableMin_->setToolTip("Stücke je Zahl, die der Tisch mindestens nimmt");
    tableMax_->setToolTip("Stücke je Zahl, die der Tisch höchstens nimmt");
    stopLoss_->setToolTip("Eine Sitzung endet, sobald ihr Saldo so viele Stücke verloren hat");
    stopWin_->setToolTip("Eine Sitzung endet, sobald ihr Saldo so viele Stücke gewonnen hat");
    sessionSpins_->setToolTip("Die Permanenz wird in Sitzungen von so vielen Coups geteilt");
    auto* lab = new QFormLayout;
    addRow(lab, "Wiederholungen:", replicates_);
    addRow(lab, "Seed:", seed_);
    replicates_->setToolTip("Monte-Carlo-Wiederholungen für die p-Werte der größten Abweichungen");

    // One above the other: the form stays narrow, and the results get the width.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(group("Auswerten", parts));
    layout->addWidget(systems_);
    layout->addWidget(group("Vergleich: Tisch und Sitzungen", money));
    layout->addWidget(group("Fairness: Monte Carlo", lab));
}

bool EvaluationForm::fairnessChosen() const {
    return fairness_->isChecked();
}

void EvaluationForm::readSystems() {
    systems_->reload();
}

std::optional<evaluation::EvaluationRequest> EvaluationForm::request(QString& error) const {
    evaluation::EvaluationRequest r;
    r.backtest = backtest_->isChecked();
    r.fairness = fairness_->isChecked();
    r.comparison = comparison_->isChecked();
    r.games = GameSet();
    for (const GameRow& g : GameTable)
        if (games_[static_cast<std::size_t>(g.game)]->isChecked()) r.games.add(g.game);
    r.systems = systems_->chosen();
    // The balance is handed on as typed; the range checks below concern only the seven whole
    // numbers.
    r.startingBalance = startingBalance_->text().toStdString();
    std::optional<std::int64_t> min, max, loss, win, session, replicates, seed;
    const std::int64_t unit = engine::MaxUnit;
    // The chain stops at the first field that fails, so `error` names that one field, in the order
    // of the form. The fields passed with `false` must be filled: that is why `min`, `replicates`
    // and `seed` can be dereferenced below without a test.
    if (!wholeNumber(tableMin_, "Tischminimum", 1, unit, min, error, false) ||
        !wholeNumber(tableMax_, "Tischmaximum", 1, unit, max, error) ||
        !wholeNumber(stopLoss_, "Stop-Loss", 1, MaxStop, loss, error) ||
        !wholeNumber(stopWin_, "Stop-Win", 1, MaxStop, win, error) ||
        !wholeNumber(sessionSpins_, "Coups je Sitzung", 1, MaxSessionSpins, session, error) ||
        !wholeNumber(replicates_, "Monte-Carlo-Wiederholungen", 0, MaxReplicates, replicates, error,
                     false) ||
        !wholeNumber(seed_, "Seed", 0, INT64_MAX, seed, error, false))
        return std::nullopt;
    r.rules.limits.min = static_cast<std::int32_t>(*min);
    if (max) r.rules.limits.max = static_cast<std::int32_t>(*max);
    r.rules.stops.stopLoss = loss;
    r.rules.stops.stopWin = win;
    // An empty field becomes 0, the value that stands for the placeholder "eine Sitzung"; the
    // player cannot type 0, as the range starts at 1.
    r.rules.sessionSpins = session.value_or(0);
    r.rules.credit = credit_->isChecked();
    r.analysis.replicates = *replicates;
    r.analysis.seed = static_cast<std::uint64_t>(*seed);
    // hardware_concurrency() may return 0 when the number is unknown; the request then asks for
    // one thread.
    r.threads = std::max(1u, std::thread::hardware_concurrency());
    r.analysis.threads = r.threads;
    return r;
}

}  // namespace zandolor::ui
