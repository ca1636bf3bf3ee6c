/*
 * Fills the box on whether a number is worth a stake, once in plain words and once in exact
 * figures behind a details part. The constructor creates the labels and sets the two texts that do
 * not depend on the session; showFigures rewrites the others from one SessionFigures, so plain and
 * exact texts describe the same state. The text functions for session figures first check enough
 * and name the needed coups instead of figures when it is false. The helper scrolled is
 * independent of the box and wraps a whole page.
 */
#include "ui/statistics/Favourable.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>
#include <cmath>

#include "lib/analyse/AnalysisText.h"
#include "lib/analyse/PlainWords.h"
#include "ui/common/Details.h"
#include "ui/common/FigureLine.h"
#include "ui/common/QtText.h"
#include "ui/statistics/Texts.h"

namespace zandolor::ui {

namespace {

QString tooFew(std::int64_t needed) {
    return QString("zu wenige Coups (ab %1)").arg(countText(needed));
}

// A share in per cent with `decimals` decimals: "2,801 %".
QString percentText(double share, int decimals) {
    // The share is a fraction of 1, so 0.02801 with three decimals becomes "2,801 %".
    return decimalText(share * 100, decimals) + " %";
}

// A figure over a wide range: three decimals, very small or large ones as "1,2e-5", "3,4e+8".
QString wideText(double v) {
    return qText(analyse::wideNumber(v));
}

}  // namespace

FavourableBox::FavourableBox() : QGroupBox("Ist eine Zahl einen Einsatz wert?") {
    setObjectName("Guenstig");
    verdict_ = figureLine("GuenstigUrteil", "Urteil über günstige Zahlen", true);
    largest_ = figureLine("GuenstigZaehlung", "Größte Zählung");
    cutOffs_ = figureLine("GuenstigSchwellen", "Schwellen für 5 %");
    factor_ = figureLine("BayesFaktor", "Bayes-Faktor");
    auto* prior = figureLine("BayesVorannahme", "Vorannahme der Bayes-Rechnung");
    // The text comes from a default BayesPrior and not from the session, so it is set once here
    // and the label needs no member.
    prior->setText(priorSentence());
    bounds_ = figureLine("BayesObergrenzen", "P(fair) je nach Obergrenze der Vorannahme");
    hottest_ = figureLine("BayesHeisseZahl", "Wahrscheinlichste heiße Zahl");
    kelly_ = figureLine("KellyAnteil", "Kelly-Anteil");
    growth_ = figureLine("KellyWachstum", "Wachstum je Coup");
    auto* fair = figureLine("KellyFairerKessel", "Kelly am fairen Kessel");
    fair->setText(qText(analyse::KellyOnFairWheel));
    plainVerdict_ = figureLine("GuenstigKlar", "Ist eine Zahl einen Einsatz wert?", true);
    plainBayes_ = figureLine("BayesKlar", "Wie sicher der Kessel fair ist");
    plainKelly_ = figureLine("KellyKlar", "Was ein Einsatz bringt");
    auto* figures = new QWidget;
    auto* exact = new QVBoxLayout(figures);
    exact->setContentsMargins(0, 0, 0, 0);
    // This list sets the order on screen, which is not the order of creation: the prior stands
    // below the bounds that vary it, and the note on the fair wheel closes the Kelly lines. A new
    // label must be added here to appear among the details.
    for (QLabel* l :
         {verdict_, largest_, cutOffs_, factor_, bounds_, prior, hottest_, kelly_, growth_, fair})
        exact->addWidget(l);
    auto* column = new QVBoxLayout(this);
    for (QLabel* l : {plainVerdict_, plainBayes_, plainKelly_}) column->addWidget(l);
    column->addWidget(
        new DetailsPart("GuenstigEinzelheiten", figures, "Einzelheiten zur günstigen Zahl"));
    // The stretch takes the spare height, so the labels stay together at the top.
    column->addStretch();
}

// Can be called repeatedly, first with a pending p-value and later with the final one, since each
// call replaces the texts in full. The Kelly texts also take f.bayes, because the check for enough
// coups and the prior are read from there.
void FavourableBox::showFigures(const analyse::SessionFigures& f) {
    plainVerdict_->setText(qText(analyse::favourableWords(f.favourable)));
    plainBayes_->setText(qText(analyse::bayesWords(f.bayes)));
    plainKelly_->setText(qText(analyse::kellyWords(f.bayes, f.kelly)));
    verdict_->setText(favourableVerdictText(f.favourable));
    largest_->setText(largestCountText(f.favourable));
    cutOffs_->setText(cutOffsText(f.favourable, f.tally.spins));
    factor_->setText(bayesFactorText(f.bayes));
    bounds_->setText(priorBoundsText(f.bayes));
    hottest_->setText(likeliestHotText(f.bayes));
    kelly_->setText(kellyText(f.bayes, f.kelly));
    growth_->setText(growthText(f.bayes, f.kelly));
}

QScrollArea* scrolled(QWidget* page, const QString& accessibleName) {
    auto* area = new QScrollArea;
    // The name is derived from the page's, so the page needs its object name before this call;
    // "Guenstig" gives "GuenstigBereich".
    area->setObjectName(page->objectName() + "Bereich");
    area->setAccessibleName(accessibleName);
    area->setFrameShape(QFrame::NoFrame);
    // Without this the page would keep its own size and not follow the width of the area, which
    // its wrapped texts need.
    area->setWidgetResizable(true);
    // The area takes ownership of the page. The area itself has no parent yet, so the caller must
    // put it into a layout or a parent.
    area->setWidget(page);
    return area;
}

QString favourableVerdictText(const analyse::FavourableTest& t) {
    if (!t.enough) return "Günstige Zahl: " + tooFew(t.needed);
    // Only the verdict waits for the simulation. The largest count and the cut-offs do not read
    // monteCarloP and are shown at once.
    if (t.monteCarloP < 0) return "Günstige Zahl: das Urteil wird berechnet …";
    return qText(analyse::favourableVerdict(t));
}

QString largestCountText(const analyse::FavourableTest& t) {
    if (!t.enough) return "Größte Zählung: " + tooFew(t.needed);
    // The bound shown is pBound, which is there without the simulation and is labelled as 36 times
    // the binomial value; it is not the p-value on which the verdict waits.
    return QString("Größte Zählung: die %1, %2-mal (p-Schranke 36 × binomial = %3)")
        .arg(countText(t.number), countText(t.largest), pValueText(t.pBound));
}

// The spins are passed separately because the cut-offs hold only for that number of coups. The
// three cut-offs belong to different tests, so the text names the hypothesis beside each.
QString cutOffsText(const analyse::FavourableTest& t, std::int64_t spins) {
    if (!t.enough) return "Schwellen: " + tooFew(t.needed);
    return QString(
               "Schwellen bei %1 Coups (5 %): der Test der heißesten Zahl (zweiseitig, nach "
               "Holm) schlägt ab %2-mal an; einseitig nach Bonferroni, also vorsichtig "
               "gerechnet: ab %3-mal unfair gegen 37 Zahlen zu 1/37, ab %4-mal günstig gegen 36 "
               "Zahlen zu 1/36")
        .arg(countText(spins), countText(t.hottestCutOff), countText(t.fairnessCutOff),
             countText(t.favourableCutOff));
}

QString bayesFactorText(const analyse::BayesView& b) {
    if (!b.enough) return "Bayes-Faktor: " + tooFew(b.needed);
    // The factor is held as a logarithm and goes to factorText in that form, while the posterior
    // is a plain share that percentText multiplies by 100.
    return QString("Bayes-Faktor heiß : fair = %1; P(fair | Coups) = %2")
        .arg(qText(analyse::factorText(b.logBayesFactor)), percentText(b.posteriorFair, 1));
}

QString priorBoundsText(const analyse::BayesView& b) {
    if (!b.enough) return "P(fair) je nach Obergrenze: " + tooFew(b.needed);
    return "P(fair | Coups) bei der Obergrenze " + qText(analyse::boundsText(b)) + ". " +
           qText(analyse::BoundsNote);
}

QString likeliestHotText(const analyse::BayesView& b) {
    if (!b.enough) return "Wahrscheinlichste heiße Zahl: " + tooFew(b.needed);
    // The likeliest number is itself the index into posteriorHot, so it must be a pocket number
    // from 0 upwards. It is read only after the check above.
    const auto k = static_cast<std::size_t>(b.likeliest);
    return QString("Wahrscheinlichste heiße Zahl: die %1 (P = %2)")
        .arg(countText(b.likeliest), percentText(b.posteriorHot[k], 1));
}

QString priorSentence() {
    return "Vorannahme: a priori " + qText(analyse::priorText(analyse::BayesPrior{}));
}

// Uses k.best only when b has enough coups, as KellyView is not asked itself. The estimate and the
// break-even share both get three decimals so that a narrow lead remains visible, and the cap is
// worded from the prior the session's view carries.
QString kellyText(const analyse::BayesView& b, const analyse::KellyView& k) {
    if (!b.enough) return "Kelly: " + tooFew(b.needed);
    const analyse::KellyStake& s = k.best;
    return QString(
               "Kelly für die wahrscheinlichste günstige Zahl, die %1 (geschätzt %2, lohnend "
               "über %3): %4 der Bankroll, halber Kelly %5; %6")
        .arg(countText(s.number), percentText(s.probability, 3), percentText(analyse::BreakEven, 3),
             percentText(s.fraction, 3), percentText(s.half, 3),
             qText(analyse::kellyCapText(b.prior)));
}

QString growthText(const analyse::BayesView& b, const analyse::KellyView& k) {
    if (!b.enough) return "Wachstum je Coup: " + tooFew(b.needed);
    const analyse::KellyStake& s = k.best;
    // Written as a negation so that NaN is caught along with zero and negative growth. Without
    // growth there is no doubling time, and the rounding below would have no meaningful number to
    // work on.
    if (!(s.growth > 0)) return "Wachstum je Coup: keines, die Zahl ist keinen Einsatz wert.";
    return QString(
               "Erwartetes Wachstum je Coup: %1 (halber Kelly %2); im Mittel des Logarithmus "
               "verdoppelt sich die Bankroll nach etwa %3 Coups, doch dann liegen noch etwa %4 "
               "der Spieler unter ihrem Start")
        .arg(wideText(s.growth), wideText(s.halfGrowth),
             countText(static_cast<std::int64_t>(std::llround(s.spinsToDouble))),
             percentText(s.belowStartAtDouble, 0));
}

}  // namespace zandolor::ui
