#include "ui/statistics/Distance.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "lib/analyse/DistanceOutput.h"
#include "ui/common/FigureLine.h"
#include "ui/common/QtText.h"
#include "ui/statistics/Charts.h"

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
    chart_->setMinimumHeight(220);
    figures_ = figureLine("AbstandZahlen", "Abstände: Chi-Quadrat und häufigster Bogen");
    auto* assumption = figureLine("AbstandAnnahme", "Annahme des Tests der Abstände");
    assumption->setText(qText(analyse::DistanceAssumption));
    auto* experts = new QGroupBox("Für Fachleute");
    experts->setObjectName("AbstandFachleute");
    auto* inner = new QVBoxLayout(experts);
    inner->addWidget(figures_);
    inner->addWidget(assumption);
    auto* column = new QVBoxLayout(this);
    column->addWidget(sentence_);
    column->addWidget(chart_, 1);
    column->addWidget(experts);
}

void DistanceBox::showFigures(const analyse::SessionFigures& f) {
    sentence_->setText(distanceSentenceText(f.distance));
    chart_->showCounts(f.distance.counts, f.distanceBand);
    figures_->setText(distanceFiguresText(f.distance));
}

QString distanceSentenceText(const analyse::DistanceTest& d) {
    if (d.enough && d.monteCarloP < 0)
        return "Der Abstand im Kessel von einem Ergebnis zum nächsten: das Urteil wird "
               "berechnet …";
    return qText(analyse::distanceSentence(d));
}

QString distanceFiguresText(const analyse::DistanceTest& d) {
    return qText(analyse::distanceFigures(d, "wird berechnet …"));
}

}  // namespace zandolor::ui
