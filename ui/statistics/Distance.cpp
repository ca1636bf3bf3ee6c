/*
 * Builds the page on the distances round the wheel and puts its test into words. The constructor
 * makes the labels and the chart once; showFigures only overwrites their contents, so it can run
 * again when the Monte-Carlo p-value arrives. Both text functions depend on nothing but the
 * DistanceTest they are given, and both cover two early states: too few coups, and a p-value still
 * pending, marked by a negative monteCarloP.
 */
#include "ui/statistics/Distance.h"

#include <QLabel>
#include <QVBoxLayout>

#include "lib/analyse/DistanceOutput.h"
#include "ui/common/Details.h"
#include "ui/common/FigureLine.h"
#include "ui/common/QtText.h"
#include "ui/statistics/Charts.h"
#include "ui/statistics/Texts.h"

namespace zandolor::ui {

DistanceBox::DistanceBox() {
    setObjectName("Abstand");
    sentence_ = figureLine("AbstandAussage", "Was die Abstände im Kessel bedeuten", true);
    chart_ = new NumbersChart;
    chart_->setObjectName("Abstandshaeufigkeit");
    chart_->setAccessibleName(
        "Häufigkeit der Abstände im Kessel zum nächsten Ergebnis mit Erwartung und "
        "95-%-Bereich");
    chart_->setTitles("Abstand im Kessel zum nächsten Ergebnis",
                      "Abstand (Fächer im Uhrzeigersinn)");
    figures_ = figureLine("AbstandZahlen", "Abstände: Chi-Quadrat und häufigster Bogen");
    auto* assumption = figureLine("AbstandAnnahme", "Annahme des Tests der Abstände");
    assumption->setText(qText(analyse::DistanceAssumption));
    // The expert labels share one widget so that DetailsPart gets them as a single part; figures_
    // stays reachable through its member for later updates.
    auto* experts = new QWidget;
    auto* inner = new QVBoxLayout(experts);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->addWidget(figures_);
    inner->addWidget(assumption);
    auto* column = new QVBoxLayout(this);
    column->addWidget(sentence_);
    // The stretch of 1 gives the chart the spare height, while the sentence and the details keep a
    // stretch of 0.
    column->addWidget(chart_, 1);
    column->addWidget(new DetailsPart("AbstandEinzelheiten", experts, "Einzelheiten zum Abstand"));
}

void DistanceBox::showFigures(const analyse::SessionFigures& f) {
    sentence_->setText(distanceSentenceText(f.distance));
    chart_->showCounts(f.distance.counts, f.distanceBand);
    figures_->setText(distanceFiguresText(f.distance));
}

// The window writes its figures as the main window does (no separators), so its texts are the
// analysis' words with the window's numbers.
QString distanceSentenceText(const analyse::DistanceTest& d) {
    const QString start = "Der Abstand im Kessel von einem Ergebnis zum nächsten";
    if (!d.enough)
        return start + QString(
                           " sagt erst ab %1 Coups etwas über den Croupier; bis dahin lässt "
                           "sich eine Häufung weder als Zufall noch als Handschrift erkennen.")
                           .arg(countText(d.needed));
    // This must come before the verdict: the negative placeholder would pass the comparison with
    // DistanceAlpha further down and name an arc too early.
    if (d.monteCarloP < 0) return start + ": das Urteil wird berechnet …";
    if (d.combinedP() >= analyse::DistanceAlpha)
        return start +
               " verteilt sich so, wie es ein fairer Kessel erwarten lässt: Keine Handschrift "
               "des Croupiers ist zu erkennen.";
    QString s = start + " ist ungleicher verteilt, als der Zufall es erklärt";
    const analyse::Arc& a = d.hottest;
    // The combined test may have been tipped by chi-square alone. The arc is named only when its
    // own p-value, doubled because two tests were made, is below the level as well: 0.01 counts as
    // 0.02.
    if (d.monteCarloP * 2 < analyse::DistanceAlpha) {
        s += (a.length == 1 ? ": Der " : ": Die ") + qText(analyse::distanceArcName(a));
        s += QString(a.length == 1 ? " kommt %1-mal vor statt %2-mal"
                                   : " kommen %1-mal vor statt %2-mal")
                 .arg(countText(a.count), decimalText(a.expected));
        // Tells whether the arc covers distance 0, counting from its start and wrapping at 37.
        // Start 35 with length 4 gives (37 - 35) % 37 = 2 < 4, as it covers 35, 36, 0 and 1; start
        // 1 gives 36 and fails for shorter arcs.
        if ((analyse::Pockets - a.start) % analyse::Pockets < a.length)
            s += " (Abstand 0 heißt: dieselbe Zahl noch einmal)";
    }
    return s +
           ". Das kann eine Handschrift des Croupiers sein, doppelt erfasste Coups oder ein "
           "seltener Zufall.";
}

QString distanceFiguresText(const analyse::DistanceTest& d) {
    if (!d.enough) return QString("zu wenige Coups (ab %1)").arg(countText(d.needed));
    const analyse::Arc& a = d.hottest;
    const bool pending = d.monteCarloP < 0;
    // One call of arg fills all eight places at once, so inserted text is not searched for place
    // markers again. While the p-value is pending, %7 says so and %8 is empty, because the
    // combined p-value needs it.
    return QString(
               "Chi-Quadrat %1 (36 FG, p = %2); häufigster Bogen: %3, %4-mal statt %5 (z = %6, "
               "p korrigiert für alle Bögen = %7)%8")
        .arg(decimalText(d.chiSquare), pValueText(d.pValue), qText(analyse::distanceArcName(a)),
             countText(a.count), decimalText(a.expected), decimalText(a.z, 2),
             pending ? QString("wird berechnet …") : pValueText(d.monteCarloP),
             pending
                 ? QString()
                 : QString("; beide zusammen (Bonferroni) p = %1").arg(pValueText(d.combinedP())));
}

}  // namespace zandolor::ui
