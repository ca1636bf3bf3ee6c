#include "ui/main/ScreenReader.h"

#include <QLabel>
#include <QLineEdit>

#include "core/Glossary.h"
#include "ui/main/MainWindowView.h"

namespace zandolor::ui {

namespace {

void describe(const MainWindowView& view, El e, const QString& caption) {
    if (auto* label = qobject_cast<QLabel*>(view.widget(e)))
        label->setAccessibleDescription(caption);
}

}  // namespace

void describeForScreenReaders(const MainWindowView& view) {
    view.entryField()->setAccessibleName("Eingabe der gefallenen Zahl");
    describe(view, StakeShown, "Einsatz Coup");
    describe(view, WinShown, "Gewinn");
    describe(view, StartingBalanceShown, "Anfangssaldo");
    describe(view, BalanceShown, "Saldo Neu");
    describe(view, SpinCounter, "Coup");
    describe(view, DateLine, "Datum");
    for (int n = 0; n <= 36; ++n) {
        describe(view, cellElement(n), QString("Satzfeld der Zahl %1").arg(n));
        describe(view, restantenLabel(n), QString("Restanten, Zahl %1").arg(n));
    }
    for (int k = 1; k <= 12; ++k)
        describe(view, columnSlot(k), QString("Permanenz, Platz %1").arg(k));
    for (int k = 1; k <= 7; ++k)
        describe(view, siebenerSlot(k), QString("Siebenerliste, Platz %1").arg(k));
}

}  // namespace zandolor::ui
