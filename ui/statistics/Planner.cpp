/*
 * Reads the three fields, has the plan computed on a pool thread and shows it as a sentence and a
 * table. compute() numbers each request and either starts it or keeps it in pending_ while another
 * runs; finished() then starts the waiting one, drops an outdated result or shows the plan. At
 * most one request waits, and a newer one replaces it. The counters, pending_ and the widgets are
 * touched only on the form's own thread, so they need no lock; the worker gets copies.
 */
#include "ui/statistics/Planner.h"

#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <cmath>

#include "lib/analyse/Wheel.h"
#include "ui/common/QtText.h"
#include "ui/statistics/Texts.h"

namespace zandolor::ui {

namespace {

// A number with a decimal comma or point, or a fraction "a/b"; "%" at the end takes it in per
// cent, and so does `percent` for a figure of 1 or more ("5" is 5 %, "0,05" a share of 0.05).
// Nothing when it is none of these.
std::optional<double> share(QString text, bool percent) {
    // Inner spaces go too, so "1 / 33" and "5 %" are read like "1/33" and "5%".
    text = text.simplified().remove(' ');
    const bool sign = text.endsWith('%');
    if (sign) text.chop(1);
    text.replace(',', '.');
    auto number = [](const QString& s) -> std::optional<double> {
        bool ok = false;
        const double v = s.toDouble(&ok);
        if (!ok || !std::isfinite(v) || s.contains('e', Qt::CaseInsensitive)) return std::nullopt;
        return v;
    };
    std::optional<double> v;
    if (const qsizetype slash = text.indexOf('/'); slash >= 0) {
        const auto a = number(text.left(slash)), b = number(text.mid(slash + 1));
        // A zero or negative divisor leaves v empty, so there is no division by zero. The split is
        // at the first slash: "1/2/3" leaves "2/3" as the divisor, which is no number, and so
        // gives nothing.
        if (a && b && *b > 0) v = *a / *b;
    } else {
        v = number(text);
    }
    // Divides once at most, even if both conditions hold. With percent set, "5" and "5 %" both
    // give 0.05, but "0,5" stays 0.5, that is 50 %, while "0,5 %" gives 0.005.
    if (v && (sign || (percent && *v >= 1))) *v /= 100;
    return v;
}

// At most `decimals` decimals, no trailing zeros: "5", "2,5", "33".
QString shortText(double v, int decimals) {
    QString s = decimalText(v, decimals);
    // Without a comma the zeros belong to the number itself: "80" must not become "8". With one,
    // "5,00" shrinks to "5," and then to "5".
    if (!s.contains(',')) return s;
    while (s.endsWith('0')) s.chop(1);
    if (s.endsWith(',')) s.chop(1);
    return s;
}

QString spinsText(std::int64_t n) {
    // A negative number of coups stands for "none found" and is shown as a dash.
    return n < 0 ? QString("–") : countText(n);
}

QTableWidgetItem* cell(const QString& text, bool figure) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment((figure ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    return item;
}

}  // namespace

// Looks for the row with the key "named" and ignores the other tests. The result is empty if the
// plan has no such row, which leaves the label blank.
QString planSentence(const analyse::Plan& p) {
    const QString number = QString("Eine vorher genannte Zahl, die einmal in %1 Coups kommt,")
                               .arg(shortText(1 / p.probability, 2));
    for (const analyse::PlanRow& r : p.rows) {
        if (r.key != "named") continue;
        // A negative exactFrom means that no number of coups up to MaxPlannedSpins was found from
        // which the power holds throughout.
        if (r.exactFrom < 0)
            return number + QString(" lässt sich in %1 Coups nicht sicher erkennen.")
                                .arg(countText(analyse::MaxPlannedSpins));
        return number + QString(
                            " ist nach %1 Coups mit %2 % Sicherheit erkannt; ein fairer Kessel "
                            "fällt dabei höchstens in %3 % der Fälle fälschlich auf.")
                            .arg(countText(r.exactFrom), shortText(p.power * 100, 2),
                                 shortText(p.alpha * 100, 2));
    }
    return {};
}

PlanRequest readPlanRequest(const QString& probability, const QString& alpha,
                            const QString& power) {
    PlanRequest r;
    // Here a bare figure is not read as per cent: "3,03" stays 3.03 and is refused by the range
    // check below, while "3,03 %" gives 0.0303. Alpha and the power are read the other way.
    const auto p = share(probability, false);
    const auto a = share(alpha, true);
    const auto b = share(power, true);
    // The first fault found is the only one named. Each branch tests for a missing value before
    // reading it, and the ranges are written as negations so that anything not clearly inside is
    // refused.
    if (probability.trimmed().isEmpty())
        r.error = "Bitte die Wahrscheinlichkeit der Zahl eingeben, z. B. 1/33 oder 0,0303.";
    else if (!p)
        r.error = QString(
                      "„%1“ ist keine Wahrscheinlichkeit: bitte als Bruch (1/33) oder mit "
                      "Dezimalkomma (0,0303) eingeben.")
                      .arg(probability.trimmed());
    else if (!(*p > 1.0 / analyse::Pockets && *p < 1))
        r.error = QString(
                      "Die Wahrscheinlichkeit muss über 1/37 (0,0270) und unter 1 liegen; „%1“ "
                      "ist %2.")
                      .arg(probability.trimmed(), decimalText(*p, 4));
    else if (!a || !(*a > 0 && *a < 0.5))
        r.error = "α muss über 0 % und unter 50 % liegen, z. B. 5 %.";
    else if (!b || !(*b > 0.5 && *b < 1))
        r.error = "Die Trennschärfe muss über 50 % und unter 100 % liegen, z. B. 80 %.";
    // With an error set, the three figures keep their defaults and not the user's input, so
    // callers must look at error first. Past this line all three values exist.
    if (!r.error.isEmpty()) return r;
    r.probability = *p;
    r.alpha = *a;
    r.power = *b;
    return r;
}

analyse::Plan plannedByAnalysis(const PlanRequest& r) {
    return analyse::plan(r.probability, r.alpha, r.power);
}

PlannerForm::PlannerForm(Planning planning)
    : QGroupBox("Wie viele Coups braucht der Nachweis einer Zahl?"),
      planning_(std::move(planning)) {
    setObjectName("Planer");
    probability_ = field("PlanerWahrscheinlichkeit", "1/33", "Wahrscheinlichkeit der Zahl");
    probability_->setPlaceholderText("z. B. 1/33 oder 0,0303");
    alpha_ = field("PlanerAlpha", "5 %", "Fehlalarm α");
    power_ = field("PlanerTrennschaerfe", "80 %", "Trennschärfe");
    auto* button = new QPushButton("Berechnen");
    button->setObjectName("PlanerBerechnen");
    button->setAccessibleName("Coups berechnen");
    connect(button, &QPushButton::clicked, this, &PlannerForm::compute);
    message_ = new QLabel;
    message_->setObjectName("PlanerMeldung");
    message_->setTextFormat(Qt::PlainText);  // may quote what the player typed
    message_->setWordWrap(true);
    message_->setAccessibleDescription("Meldung zur Eingabe");
    shownFor_ = new QLabel;
    shownFor_->setObjectName("PlanerFuer");
    shownFor_->setTextFormat(Qt::PlainText);
    shownFor_->setWordWrap(true);
    result_ = new QTableWidget(0, 4);
    result_->setObjectName("PlanerErgebnis");
    result_->setAccessibleName("Nötige Coups je Test");
    result_->setHorizontalHeaderLabels(
        {"Test", "Normalnäherung", "exakt: erstmals", "exakt: stets ab"});
    result_->verticalHeader()->setVisible(false);
    result_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    result_->setSelectionMode(QAbstractItemView::NoSelection);
    result_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    result_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    auto* note = new QLabel(
        QString("Beim Chi-Quadrat-Test steht unter Normalnäherung die nichtzentrale "
                "Chi-Quadrat-Verteilung. „–“: der Test erkennt eine solche Zahl nicht (der Test "
                "auf günstige Zahlen nur über 1/36) oder braucht mehr als %1 Coups.")
            .arg(countText(analyse::MaxPlannedSpins)));
    note->setObjectName("PlanerHinweis");
    note->setWordWrap(true);
    auto* twoFigures = new QLabel(QString::fromUtf8(analyse::WhyTwoExactFigures));
    twoFigures->setTextFormat(Qt::PlainText);
    twoFigures->setObjectName("PlanerSaegezahn");
    twoFigures->setWordWrap(true);

    plain_ = new QLabel;
    plain_->setObjectName("PlanerKlar");
    plain_->setTextFormat(Qt::PlainText);
    plain_->setWordWrap(true);
    QFont bold = plain_->font();
    bold.setBold(true);
    plain_->setFont(bold);

    // In a player's words; the statisticians' names of the two figures in brackets.
    auto* form = new QFormLayout;
    form->addRow("Wahrscheinlichkeit der Zahl:", probability_);
    form->addRow("Fehlalarme am fairen Kessel höchstens (α):", alpha_);
    form->addRow("Eine solche Zahl erkennen mit (Trennschärfe):", power_);
    form->addRow(button, message_);
    auto* column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addWidget(plain_);
    column->addWidget(shownFor_);
    column->addWidget(result_, 1);
    column->addWidget(twoFigures);
    column->addWidget(note);
    // One thread is enough, as start() is called only when nothing is running. The pool's
    // destructor waits for its work, so destroying the form during a computation blocks until that
    // plan is done.
    pool_.setMaxThreadCount(1);
    // Connected before the first compute(), so that the end of the first plan cannot be missed.
    connect(&watcher_, &QFutureWatcherBase::finished, this, &PlannerForm::finished);
    // Must stay last: it reads the fields, writes to message_ and relies on the connection above.
    compute();  // the figures of the fields' defaults
}

// The field has no parent until the form layout takes it. Enter in any of the fields does the same
// as the button.
QLineEdit* PlannerForm::field(const char* name, const QString& text, const QString& accessible) {
    auto* f = new QLineEdit(text);
    f->setObjectName(name);
    f->setAccessibleName(accessible);
    connect(f, &QLineEdit::returnPressed, this, &PlannerForm::compute);
    return f;
}

bool PlannerForm::compute() {
    // Counted before the input is checked, so bad input gets a number too. That is how finished()
    // notices that a running plan is out of date.
    ++requests_;
    const PlanRequest r = readPlanRequest(probability_->text(), alpha_->text(), power_->text());
    if (!r.error.isEmpty()) {
        // Also drops a good request that was waiting, or its plan would later replace the message
        // about the newer bad input.
        pending_.reset();
        message_->setText(r.error);
        return false;
    }
    message_->setText("Wird berechnet …");
    if (inFlight_)
        pending_ = r;
    else
        start(r);
    // True means the input was accepted; the plan may still be waiting behind the one in flight.
    return true;
}

void PlannerForm::start(const PlanRequest& r) {
    inFlight_ = true;
    // The latest number is right for a waiting request as well: each newer good request replaces
    // it and bad input clears it, so a request still waiting is always the latest one.
    running_ = requests_;
    // The function and the request are captured by value, so the worker reads no member while the
    // form goes on changing them.
    watcher_.setFuture(QtConcurrent::run(&pool_, [planning = planning_, r] {
        // An exception leaving the worker would be stored in the future and thrown again by
        // result() in finished(). It becomes a plan with a refusal instead, which takes the normal
        // path to the message.
        try {
            return planning(r);
        } catch (const std::exception& e) {
            qWarning("Planer: %s", e.what());
            analyse::Plan failed;
            failed.refusal =
                "Für diese Werte lässt sich keine Zahl an Coups berechnen; bitte "
                "andere wählen.";
            return failed;
        }
    }));
}

void PlannerForm::finished() {
    inFlight_ = false;
    // The plan just finished is superseded, so it is neither shown nor announced with computed();
    // the signal follows when the waiting one is done.
    if (pending_) {
        const PlanRequest next = *pending_;
        pending_.reset();
        start(next);
        return;
    }
    // Example: request 1 runs, then bad input counts as request 2 and leaves nothing waiting. Now
    // 1 differs from 2, so the result is dropped and the error message stays.
    if (running_ != requests_) return;  // bad input came after it and stays named
    const analyse::Plan p = watcher_.result();
    // An empty refusal clears "Wird berechnet …". A refusal that is not empty is shown, and the
    // table keeps the last good plan.
    message_->setText(qText(p.refusal));
    if (p.refusal.empty()) showPlan(p);
    Q_EMIT computed();
}

void PlannerForm::showPlan(const analyse::Plan& p) {
    // The heading takes its values from the plan and not from the fields, which may have been
    // edited since the request was made.
    shownFor_->setText(QString("Coups für eine Zahl mit Wahrscheinlichkeit %1 (1/%2), Fehlalarm "
                               "α %3 %, Trennschärfe %4 %:")
                           .arg(decimalText(p.probability, 6), shortText(1 / p.probability, 2),
                                shortText(p.alpha * 100, 2), shortText(p.power * 100, 2)));
    plain_->setText(planSentence(p));
    // Rows beyond the new count are removed here; in the rest, setItem deletes the old cell and
    // takes ownership of the new one.
    result_->setRowCount(static_cast<int>(p.rows.size()));
    for (int row = 0; row < result_->rowCount(); ++row) {
        const analyse::PlanRow& r = p.rows[static_cast<std::size_t>(row)];
        result_->setItem(row, 0, cell(qText(r.label), false));
        result_->setItem(row, 1, cell(spinsText(r.normal), true));
        result_->setItem(row, 2, cell(spinsText(r.exactFirst), true));
        result_->setItem(row, 3, cell(spinsText(r.exactFrom), true));
    }
}

}  // namespace zandolor::ui
