/*
 * Turns the session's figures and balances into the German texts of the statistics window. The
 * functions keep no state between calls: they take the figures and return a string, and where a
 * test has too few spins its text says so instead of giving a result. The arc's p-value comes as
 * an argument of its own, because it is computed later than the other figures, and is negative
 * until then. meaningText() draws the single tests together through findings().
 */
#include "ui/statistics/Texts.h"

#include <QLocale>
#include <QStringList>
#include <algorithm>

#include "lib/analyse/AnalysisText.h"
#include "lib/analyse/PlainWords.h"
#include "lib/analyse/Wheel.h"
#include "ui/common/QtText.h"

namespace zandolor::ui {

namespace {

QString tooFew(std::int64_t needed) {
    return QString("zu wenige Coups (ab %1)").arg(countText(needed));
}

// Zero and positive values get a plus sign, negative ones bring their own minus: 2.347 becomes
// "+2,35" and -1.5 becomes "-1,50".
QString zText(double z) {
    return (z >= 0 ? "+" : "") + decimalText(z, 2);
}

// a.start is a position on the wheel, not a number, and the arc may run past the end of
// WheelOrder: with 37 pockets, start 35 and length 4 it takes the positions 35, 36, 0 and 1.
QString arcPockets(const analyse::Arc& a) {
    QStringList pockets;
    for (int k = 0; k < a.length; ++k)
        pockets << countText(
            analyse::WheelOrder[static_cast<std::size_t>((a.start + k) % analyse::Pockets)]);
    return pockets.join("–");
}

// The findings whose corrected p-value lies below the level.
QStringList findings(const analyse::SessionFigures& f, double arcP) {
    // The p-values compared here are corrected for the number of comparisons. For the divisions
    // that happens in the loop below, by multiplying with their number: with five divisions a p of
    // 0.02 becomes 0.10 and is left out, while 0.008 becomes 0.04 and is reported.
    QStringList found;
    if (f.numbers.enough && f.numbers.hottestHolm < Significance)
        found << QString("die Zahl %1 kommt zu oft").arg(f.numbers.hottest);
    if (f.numbers.enough && f.numbers.coldestHolm < Significance)
        found << QString("die Zahl %1 kommt zu selten").arg(f.numbers.coldest);
    const double divisions = static_cast<double>(f.categories.size());
    for (const analyse::CategoryTest& c : f.categories)
        if (c.enough && std::min(1.0, c.pValue * divisions) < Significance)
            found << QString("%1 weicht ab").arg(divisionTitle(c.key));
    // The test for a negative arcP is needed: the -1 of a value still being computed would
    // otherwise pass as below the level.
    if (f.sectors.enough && arcP >= 0 && arcP < Significance)
        found << QString("der Bogen %1 des Kessels kommt zu oft").arg(arcPockets(f.sectors.best));
    if (f.distance.enough && f.distance.monteCarloP >= 0 && f.distance.combinedP() < Significance)
        found << "der Abstand im Kessel von einem Ergebnis zum nächsten ist ungleich verteilt";
    if (f.longest.pValue < Significance)
        found << QString("die Zahl %1 fehlt ungewöhnlich lange").arg(f.longest.number);
    return found;
}

}  // namespace

QString countText(std::int64_t n) {
    return QString::number(n);
}

QString decimalText(double x, int decimals) {
    QLocale german(QLocale::German, QLocale::Germany);
    german.setNumberOptions(QLocale::OmitGroupSeparator);
    return german.toString(x, 'f', decimals);
}

QString pValueText(double p) {
    return qText(analyse::pText(p));
}

QString hottestText(const analyse::SessionFigures& f) {
    if (!f.numbers.enough) return "Heißeste Zahl: " + tooFew(f.numbers.needed);
    // The number itself is the index into counts and z, which are ordered by number and not by
    // place on the wheel.
    const auto h = static_cast<std::size_t>(f.numbers.hottest);
    return QString(
               "Heißeste Zahl: %1, %2-mal (z = %3, p korrigiert für 37 Zahlen, bei einmaligem "
               "Hinsehen = %4)")
        .arg(countText(f.numbers.hottest), countText(f.tally.counts[h]), zText(f.numbers.z[h]),
             pValueText(f.numbers.hottestHolm));
}

QString coldestText(const analyse::SessionFigures& f) {
    if (!f.numbers.enough) return "Kälteste Zahl: " + tooFew(f.numbers.needed);
    const auto c = static_cast<std::size_t>(f.numbers.coldest);
    return QString(
               "Kälteste Zahl: %1, %2-mal (z = %3, p korrigiert für 37 Zahlen, bei einmaligem "
               "Hinsehen = %4)")
        .arg(countText(f.numbers.coldest), countText(f.tally.counts[c]), zText(f.numbers.z[c]),
             pValueText(f.numbers.coldestHolm));
}

QString arcText(const analyse::SessionFigures& f, double arcP) {
    if (!f.sectors.enough) return "Heißester Bogen: " + tooFew(f.sectors.needed);
    const analyse::Arc& a = f.sectors.best;
    return QString(
               "Heißester Bogen: %1 (%2), %3-mal statt %4 (z = %5, p korrigiert für alle "
               "Bögen, bei einmaligem Hinsehen = %6)")
        .arg(arcPockets(a), a.length == 1 ? QString("1 Fach") : countText(a.length) + " Fächer",
             countText(a.count), decimalText(a.expected), zText(a.z),
             arcP < 0 ? QString("wird berechnet …")
                      : qText(analyse::monteCarloText(arcP, ArcReplicates)));
}

// One spin is enough here, unlike the tests with a needed count of their own. The "%" after 95 is
// no place marker for arg(), as no digit follows it.
QString longestText(const analyse::SessionFigures& f) {
    if (f.tally.spins == 0) return "Längste Abwesenheit: zu wenige Coups";
    const analyse::LongestAbsence& l = f.longest;
    return QString(
               "Längste Abwesenheit jetzt: die %1, seit %2 Coups (am fairen Kessel: Median "
               "%3 Coups, in 95 % der Fälle höchstens %4; p = %5)")
        .arg(countText(l.number), countText(l.spins), countText(l.fairMedian), countText(l.fair95),
             pValueText(l.pValue));
}

QString historyText(const analyse::SessionFigures& f) {
    const analyse::AbsenceTest& a = f.history;
    if (!a.enough) return "Längste Abwesenheit der Sitzung: " + tooFew(a.needed);
    return QString(
               "Längste Abwesenheit der Sitzung: %1 Coups ohne die %2 (fair typisch %3; "
               "p = %4)")
        .arg(countText(a.longest), countText(a.number), countText(a.typical), pValueText(a.pValue));
}

// While arcP is negative the arc can't be among the findings, so the sentence may change from
// "nothing" to a finding once the replicates are done, without a new spin.
QString meaningText(const analyse::SessionFigures& f, double arcP) {
    if (!f.numbers.enough) return qText(analyse::tooFewWords(f.numbers.needed));
    const QStringList found = findings(f, arcP);
    if (found.isEmpty())
        return "Nichts hier weicht mehr ab, als es auch ein fairer Kessel oft tut: So streuen die "
               "Zahlen auch dort, wenn man berücksichtigt, wie viele Zahlen und Bögen man "
               "ansieht. Dass der Kessel fair ist, zeigt das nicht; es spricht nur nichts "
               "dagegen.";
    // "1 von 20" is Significance, 0.05, in words; a change of the level has to change this text
    // too.
    return "Auch nach der Korrektur für die Zahl der Vergleiche auffällig: " + found.join("; ") +
           ". Das kann Zufall sein (1 von 20 Mal), ist aber seltener als üblich.";
}

QStringList plainTexts(const analyse::SessionFigures& f, double arcP) {
    return {qText(analyse::hottestWords(f)), qText(analyse::coldestWords(f)),
            qText(analyse::arcWords(f, arcP)), qText(analyse::longestWords(f)),
            qText(analyse::historyWords(f))};
}

// The p-values here are those of the single tests, without the factor that findings() applies, so
// a division can show p = 0.02 here and still be missing from meaningText().
QString divisionFiguresText(const analyse::SessionFigures& f) {
    QStringList parts;
    for (const analyse::CategoryTest& c : f.categories)
        parts << divisionTitle(c.key) + ": " +
                     (c.enough ? QString("Chi-Quadrat %1 (%2 FG), p = %3")
                                     .arg(decimalText(c.chiSquare, 2), countText(c.degrees),
                                          pValueText(c.pValue))
                               : tooFew(c.needed));
    return "Einfache Chancen, Dutzende, Kolonnen: " + parts.join("; ");
}

QString balanceText(const std::vector<std::int32_t>& balances, std::int32_t start) {
    if (balances.empty())
        return QString("Noch kein Coup: Saldo Neu steht beim Anfangssaldo von %1 Stücken.")
            .arg(countText(start));
    // Taken in 64 bits: from 2000000000 down to -2000000000 the change is -4000000000, which 32
    // bits can't hold.
    const std::int64_t now = balances.back();
    const std::int64_t change = now - std::int64_t{start};
    // On ties minmax_element gives the first lowest and the last highest. Balances of 100, 90,
    // 120, 90, 120 name coup 2 as the lowest and coup 5 as the highest, counted from 1. The
    // starting balance is not among them.
    const auto [low, high] = std::minmax_element(balances.begin(), balances.end());
    const QString against = change == 0
                                ? QString("genau der Anfangssaldo")
                                : QString("%1 Stücke %2 als der Anfangssaldo von %3")
                                      .arg(countText(change < 0 ? -change : change),
                                           change < 0 ? "weniger" : "mehr", countText(start));
    return QString(
               "Saldo Neu nach %1 Coups: %2 Stücke, %3. Am tiefsten %4 Stücke (Coup %5), am "
               "höchsten %6 Stücke (Coup %7).")
        .arg(countText(static_cast<std::int64_t>(balances.size())), countText(now), against,
             countText(*low), countText(low - balances.begin() + 1), countText(*high),
             countText(high - balances.begin() + 1));
}

QString outsideText(std::int64_t outside) {
    if (outside == 0) return {};
    return QString("%1 %2 außerhalb von 0 bis 36 wurden gezählt, aber nicht ausgewertet.")
        .arg(countText(outside), outside == 1 ? "Eingabe" : "Eingaben");
}

// A key without a title here is shown as it is, so a new division still gets a name in the table
// and the texts.
QString divisionTitle(const std::string& key) {
    if (key == "rotSchwarz") return "Rot/Schwarz";
    if (key == "geradeUngerade") return "Gerade/Ungerade";
    if (key == "manquePasse") return "Niedrig/Hoch";
    if (key == "dutzende") return "Dutzende";
    if (key == "kolonnen") return "Kolonnen";
    return qText(key);
}

}  // namespace zandolor::ui
