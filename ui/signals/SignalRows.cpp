/*
 * Turns the signals of the systems into rows of words with a picture of the chips. showSignals()
 * first brings the number of rows to that of the signals, then rewrites every row in place, so row
 * k always shows signal k and may pass from one system to another. The flashes it returns light
 * the frames of the rows whose system starts a series.
 */
#include "ui/signals/SignalRows.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "lib/systems/BetWords.h"
#include "ui/signals/LayoutPicture.h"

namespace zandolor::ui {

namespace {

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

QLabel* plainLabel(const QString& name, const QString& description) {
    auto* l = new QLabel;
    l->setObjectName(name);
    // Names and rule texts appear as they are written, not read as markup.
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    l->setAccessibleDescription(description);
    return l;
}

}  // namespace

// The order of the tests matters: a system that is ruined or stopped is told as such even if it
// has no bets, and ruined goes before stopped.
QString betsText(const systems::SystemSignal& s) {
    if (s.ruined) return "Das System setzt nicht mehr: sein Saldo deckt die Einsätze nicht.";
    if (s.stopped) return "Das System setzt in dieser Sitzung nicht mehr: sein Stop ist erreicht.";
    if (s.bets.empty()) return "Kein Einsatz auf den nächsten Coup.";
    QStringList lines;
    for (const systems::RuleSignal& b : s.bets)
        lines << (b.startsSeries ? "Neue Serie: " : "") + text(b.text) + ".";
    return lines.join('\n');
}

QString balanceText(const systems::SystemSignal& s) {
    return "Saldo des Systems: " + text(systems::halvesText(s.balanceHalves)) +
           " (in dieser Sitzung " + text(systems::halvesText(s.netHalves, true)) + ")";
}

SignalRows::SignalRows(QWidget* parent) : QWidget(parent), layout_(new QVBoxLayout(this)) {
    none_ = plainLabel("KeinSystem", "Signale");
    none_->setText(
        "Kein System eingeschaltet. Schalten Sie oben ein System ein, dann steht hier vor jedem "
        "Coup, was es setzt.");
    // The hidden or visible none_ keeps index 0 and the stretch stays last, so showSignals()
    // inserts row k at index k + 1, between them.
    layout_->addWidget(none_);
    layout_->addStretch(1);
}

// The layouts make every widget of the row a child of the frame, so deleting the frame frees the
// whole row. Object names count from 1: k = 0 gives "Signal1".
SignalRows::Row SignalRows::makeRow(std::size_t k) {
    const QString n = QString::number(k + 1);
    auto* frame = new AlarmFrame;
    frame->setObjectName("Signal" + n);
    frame->setFrameShape(QFrame::StyledPanel);
    Row r{frame, plainLabel("System" + n, "System"), new TextLine, new TextLine(false),
          new LayoutPicture};
    r.bets->setObjectName("Setzen" + n);
    r.bets->setKeepsHeight(true);
    r.bets->setAccessibleDescription("Einsatz auf den nächsten Coup");
    r.balance->setObjectName("Saldo" + n);
    r.balance->setAccessibleDescription("Saldo des Systems");
    r.name->setWordWrap(false);  // a name of at most 80 characters, never measured again
    QFont bold = r.name->font();
    bold.setBold(true);
    r.name->setFont(bold);
    r.picture->setObjectName("Tableau" + n);
    auto* words = new QVBoxLayout;
    words->addWidget(r.name);
    words->addWidget(r.bets);
    words->addWidget(r.balance);
    words->addStretch(1);
    auto* line = new QHBoxLayout(frame);
    line->addLayout(words, 3);
    line->addWidget(r.picture, 2);
    return r;
}

std::vector<Alarm::Flash> SignalRows::showSignals(const std::vector<systems::SystemSignal>& rows) {
    while (rows_.size() > rows.size()) {
        // The other pointers of the row dangle from here on, so the entry is dropped at once.
        delete rows_.back().frame;
        rows_.pop_back();
    }
    while (rows_.size() < rows.size()) {
        rows_.push_back(makeRow(rows_.size()));
        layout_->insertWidget(static_cast<int>(rows_.size()), rows_.back().frame);
    }
    none_->setVisible(rows.empty());
    std::vector<Alarm::Flash> flashes;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const systems::SystemSignal& s = rows[k];
        Row& r = rows_[k];
        // Compared before the label is overwritten, since the label is the only record of the
        // system shown last.
        if (r.name->text() != text(s.name)) r.bets->forgetHeight();  // another system
        r.name->setText(text(s.name));
        r.frame->setAccessibleName("Signal von " + text(s.name));
        r.bets->setText(betsText(s));
        r.balance->setText(balanceText(s));
        std::vector<LayoutPicture::Placed> chips;
        // A rule has one unit for its whole bet, so each of its chips carries the same number.
        for (const systems::RuleSignal& b : s.bets)
            for (const systems::Chip& c : b.bet.chips) chips.push_back({c, b.bet.unit});
        r.picture->showChips(std::move(chips));
        r.picture->setAccessibleName("Tableau mit den Chips von " + text(s.name));
        // Set before the rows without a new series are skipped, so that the property also returns
        // to false.
        r.frame->setProperty("startsSeries", s.startsSeries);
        if (!s.startsSeries) continue;
        // The alarm keeps its callbacks while it flashes, and a later call may delete this row
        // meanwhile; the QPointer is then null and the callback does nothing.
        QPointer<AlarmFrame> frame = r.frame;
        flashes.emplace_back([frame](bool lit) {
            if (frame) frame->setLit(lit);
        });
    }
    return flashes;
}

}  // namespace zandolor::ui
