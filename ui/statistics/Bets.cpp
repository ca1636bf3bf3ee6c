/*
 * Turns the state of play into German sentences and table rows about the coming spin's bets. Both
 * widgets are built once and then brought up to date by follow(), which reads everything anew from
 * the MainWindowLogic it is given. The free functions make the wording, and the hidden-bets line
 * and the summary rest on the same test, fictitiousLossHidesBets(), so they agree on whether the
 * grid is covered.
 */
#include "ui/statistics/Bets.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/BetSources.h"
#include "ui/common/FigureLine.h"
#include "ui/statistics/Texts.h"

namespace zandolor::ui {

namespace {

// "Zandolor", "Zandolor und Favoriten", "Restanten, Zandolor und Favoriten".
QString gamesText(GameSet games) {
    QStringList titles;
    for (Game g : games.games()) {
        const std::string_view title = gameTitle(g);
        titles << QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size()));
    }
    if (titles.isEmpty()) return "–";
    // The last title is taken off first, so that commas join the rest: three titles A, B, C give
    // "A, B und C", while a single title leaves the list empty and stands alone.
    const QString last = titles.takeLast();
    return titles.isEmpty() ? last : titles.join(", ") + " und " + last;
}

QString whereText(const ProposedNumber& p, bool counted) {
    // Not being counted outweighs p.shown: such a number reads as shown but not staked, whatever
    // the flag says.
    if (!counted) return "gezeigt, nicht im Einsatz (43 Zwillinge setzen)";
    return p.shown ? "gezeigt" : "verdeckt (Fiktiver Verlust)";
}

void setCell(QTableWidget& t, int row, int column, const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment((column == 0 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    // The table owns the item and deletes the one it replaces, so a cell can be filled again at
    // every spin.
    t.setItem(row, column, item);
}

}  // namespace

QString hiddenBetsText(const PlayState& state) {
    if (!fictitiousLossHidesBets(state)) return {};
    return QString("Die Sätze sind verdeckt, bis Saldo Neu höchstens %1 ist (Fiktiver Verlust)")
        .arg(countText(state.FiktivEndsaldo));
}

QString betsSummaryText(const MainWindowLogic& play) {
    const std::int32_t stake = play.state.EinsatzCoup;
    // Both must hold: proposals with a stake of 0 go on to the plural sentence below.
    if (stake == 0 && proposedNumbers(play).empty())
        return "Für den nächsten Coup ist keine Zahl gesetzt.";
    // One piece lies on each number, so the stake serves as the count of numbers too: 5 gives 5
    // Zahlen and 5 Stücke.
    const QString pieces = stake == 1 ? "1 Stück" : countText(stake) + " Stücke";
    QString s = stake == 1
                    ? "Für den nächsten Coup ist 1 Zahl gesetzt"
                    : QString("Für den nächsten Coup sind %1 Zahlen gesetzt").arg(countText(stake));
    s += QString(", je ein Stück plein: Einsatz %1.").arg(pieces);
    if (fictitiousLossHidesBets(play.state))
        s += " Das Satzfeld zeigt sie nicht, solange der fiktive Verlust sie verdeckt; "
             "gezählt werden sie doch.";
    return s;
}

HiddenBetsLine::HiddenBetsLine() {
    setObjectName("SaetzeVerdeckt");
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAccessibleDescription("Warum das Satzfeld leer ist");
    QFont f = font();
    f.setBold(true);
    setFont(f);
    setVisible(false);
}

void HiddenBetsLine::follow(const MainWindowLogic& play) {
    const QString text = hiddenBetsText(play.state);
    setText(text);
    setAccessibleName(text);
    setVisible(!text.isEmpty());
}

BetsBox::BetsBox()
    : summary_(figureLine("SaetzeZusammen", "Die Sätze des nächsten Coups")),
      table_(new QTableWidget(0, 3)) {
    setObjectName("Saetze");
    table_->setObjectName("SaetzeTabelle");
    table_->setAccessibleName("Jede gesetzte Zahl mit dem Spiel, das sie vorschlug");
    table_->setHorizontalHeaderLabels({"Zahl", "Vorgeschlagen von", "Auf dem Satzfeld"});
    table_->verticalHeader()->setVisible(false);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->horizontalHeader()->setStretchLastSection(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(table_, 1);
}

void BetsBox::follow(const MainWindowLogic& play) {
    summary_->setText(betsSummaryText(play));
    const std::vector<ProposedNumber> numbers = proposedNumbers(play);
    // Bit n stands for number n: for number 5 the mask is shifted right by 5 and its lowest bit
    // tested.
    const std::uint64_t counted = play.state.Satzliste.numbersBet();
    table_->setRowCount(static_cast<int>(numbers.size()));
    for (int row = 0; row < table_->rowCount(); ++row) {
        const ProposedNumber& p = numbers[static_cast<std::size_t>(row)];
        setCell(*table_, row, 0, countText(p.number));
        setCell(*table_, row, 1, gamesText(p.games));
        setCell(*table_, row, 2, whereText(p, ((counted >> p.number) & 1u) != 0));
    }
    table_->resizeColumnsToContents();
}

}  // namespace zandolor::ui
