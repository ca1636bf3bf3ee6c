/*
 * Shows tests that may be read after every coup, one plain line and one exact line for each
 * question. The constructor builds the lines, saves the untouched tests as the first checkpoint
 * and calls follow() with no numbers. Later calls of follow() take the whole list of the session;
 * seen_ holds what tests_ has already counted, so only the difference is worked through. Corrected
 * or removed numbers are handled by going back to a saved state, since tests_ is only ever added
 * to.
 */
#include "ui/statistics/Sequential.h"

#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "lib/analyse/SequentialText.h"
#include "ui/common/Details.h"
#include "ui/common/FigureLine.h"
#include "ui/common/QtText.h"

namespace zandolor::ui {

namespace {

// The position in this list and the next must match AllQuestions and the verdicts, because one
// index k runs through all four.
constexpr std::array<const char*, analyse::Questions> LineNames = {
    "JederzeitZahl", "JederzeitZahlen", "JederzeitSektor", "JederzeitAbstand"};
constexpr std::array<const char*, analyse::Questions> PlainNames = {
    "JederzeitZahlKlar", "JederzeitZahlenKlar", "JederzeitSektorKlar", "JederzeitAbstandKlar"};

// What each question asks, in a player's words.
QString questionMeaning(analyse::Question q) {
    switch (q) {
        case analyse::Question::Number:
            return "kommt eine Zahl zu oft?";
        case analyse::Question::Counts:
            return "weichen die 37 Zahlen zusammen ab?";
        case analyse::Question::Sector:
            return "kommt ein Bogen des Kessels zu oft?";
        case analyse::Question::Distance:
            return "landet die Kugel in einem bevorzugten Abstand vom letzten Fach?";
    }
    return {};
}

}  // namespace

SequentialBox::SequentialBox() : QGroupBox("Wie oft Sie auch hinsehen") {
    setObjectName("Jederzeit");
    auto* guarantee = figureLine("JederzeitZusage", "Zusage der jederzeit gültigen Anzeige", true);
    guarantee->setText(qText(analyse::SequentialGuarantee));
    auto* sharing = figureLine("JederzeitTeilung", "Wie sich die vier Fragen die 5 % teilen");
    sharing->setText(qText(analyse::SequentialSharing));
    auto* single = figureLine("JederzeitEinmalig", "Die p-Werte des Fensters");
    single->setText(
        "Die übrigen p-Werte dieses Fensters gelten nur bei einmaligem Hinsehen: Wer sie nach "
        "jedem Coup liest, "
        "sieht an einem fairen Kessel viel öfter als in 5 % der Fälle einmal einen kleinen "
        "p-Wert. Der e-Wert hier darf nach jedem Coup gelesen werden.");
    auto* figures = new QWidget;
    auto* exact = new QVBoxLayout(figures);
    exact->setContentsMargins(0, 0, 0, 0);
    auto* column = new QVBoxLayout(this);
    column->addWidget(guarantee);
    for (std::size_t k = 0; k < lines_.size(); ++k) {
        const QString title = qText(analyse::questionTitle(analyse::AllQuestions[k]));
        plain_[k] = figureLine(PlainNames[k], title);
        column->addWidget(plain_[k]);
        lines_[k] = figureLine(LineNames[k], title + ": e-Wert");
        exact->addWidget(lines_[k]);
    }
    exact->addWidget(sharing);
    exact->addWidget(single);
    column->addWidget(new DetailsPart("JederzeitEinzelheiten", figures,
                                      "Einzelheiten zur jederzeit gültigen Anzeige"));
    column->addStretch();
    // The first checkpoint is the state before any coup. It guarantees that follow() finds a state
    // to return to even when the very first number has changed.
    checkpoints_.push_back(tests_);
    follow({});
}

void SequentialBox::follow(std::span<const std::int32_t> numbers) {
    // Length of the common start of the old and the new list. If it equals seen_.size(), numbers
    // were at most appended and nothing needs to be undone.
    const std::size_t common = static_cast<std::size_t>(
        std::mismatch(seen_.begin(), seen_.end(), numbers.begin(), numbers.end()).first -
        seen_.begin());
    if (common < seen_.size()) {
        // Checkpoint i holds the state after i * CheckpointSpins coups. With a spacing of 100,
        // say, and 250 numbers in common, back is 2: the state after 200 coups returns, seen_ is
        // cut to 200, and the loop below adds the rest again.
        const std::size_t back = std::min(common / CheckpointSpins, checkpoints_.size() - 1);
        tests_ = checkpoints_[back];
        // The checkpoint just restored is kept; later ones contain numbers that no longer hold.
        checkpoints_.resize(back + 1);
        seen_.resize(back * CheckpointSpins);
    }
    for (std::size_t i = seen_.size(); i < numbers.size(); ++i) {
        tests_.add(numbers[i]);
        seen_.push_back(numbers[i]);
        // Checked after the number is in both tests_ and seen_, so the saved state covers exactly
        // that many coups. Moving it up would break the link between index and length.
        if (seen_.size() % CheckpointSpins == 0) checkpoints_.push_back(tests_);
    }
    view_ = tests_.view();
    for (std::size_t k = 0; k < lines_.size(); ++k) {
        lines_[k]->setText(sequentialLineText(analyse::AllQuestions[k], view_.verdicts[k]));
        plain_[k]->setText(sequentialPlainText(analyse::AllQuestions[k], view_.verdicts[k]));
    }
}

QString sequentialPlainText(analyse::Question q, const analyse::SequentialVerdict& v) {
    QString question = questionMeaning(q);
    // The first letter is changed in place, so questionMeaning must return a text that is not
    // empty for every question passed here.
    question[0] = question[0].toUpper();
    // A firstAlarm above 0 is the coup of the first alarm, and 0 means there was none. The text
    // speaks of "since" that coup and does not look at the current e-value.
    if (v.firstAlarm > 0)
        return question + QString(
                              " Ja: auffällig seit Coup %1, auch wenn Sie nach jedem Coup "
                              "hinsehen.")
                              .arg(v.firstAlarm);
    return question + " Bisher nicht auffällig.";
}

QString sequentialLineText(analyse::Question q, const analyse::SequentialVerdict& v) {
    const QString alarm = v.firstAlarm > 0
                              ? QString(
                                    "Alarm seit Coup %1 – auffällig, auch wenn Sie nach jedem Coup "
                                    "hinsehen")
                                    .arg(v.firstAlarm)
                              : QString("kein Alarm");
    // The e-value is held as a logarithm and turned into text by eValueText. It stands beside the
    // alarm level, so an alarm raised earlier can appear with a present value below that level.
    return QString("%1 (%2): e-Wert %3, Alarm ab %4; %5")
        .arg(qText(analyse::questionTitle(q)), questionMeaning(q),
             qText(analyse::eValueText(v.logE)), QString::number(analyse::AlarmLevel), alarm);
}

}  // namespace zandolor::ui
