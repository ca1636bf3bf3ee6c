// Every text of the main window and of the dialogs fits its control and is not cut by the
// window or a panel; the balance figures show their whole value however long.
#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>

#include "tests/ui/TextFit.h"
#include "tests/ui/UiTest.h"
#include "ui/common/Fonts.h"
#include "ui/common/PlainDialog.h"
#include "ui/common/Widgets.h"
#include "ui/main/MainWindowView.h"

using namespace zandolor;
using namespace zandolor::ui;
using namespace zandolor::ui::test;

namespace {

// Every control with a text below `root`. "Vordergrund" and "Hintergrund" lie below the lower
// edge of the balance panel by design: only their own rectangles count for them.
QStringList cutTexts(const QWidget& root) {
    QStringList cuts;
    for (const QWidget* c : root.findChildren<QWidget*>()) {
        if (!qobject_cast<const QLabel*>(c) && !qobject_cast<const QAbstractButton*>(c) &&
            !qobject_cast<const QLineEdit*>(c))
            continue;
        const bool clippedByDesign = c->objectName() == "Button2" || c->objectName() == "Button3";
        if (const QString cut = cutOf(*c, clippedByDesign); !cut.isEmpty()) cuts << cut;
    }
    return cuts;
}

}  // namespace

class TextFitTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // As the player sees it after widening the window: "OK", "43 Zwillinge setzen" and the side
    // column come into view; the window keeps its height.
    void everyTextOfTheMainWindowFits() {
        const auto w = startedWindow();
        w->resize(800, w->height());
        QVERIFY(w->findChildren<QLabel*>().size() > 100);
        const QStringList cuts = cutTexts(*w);
        QVERIFY2(cuts.isEmpty(), qPrintable(cuts.join('\n')));
    }

    void everyTextOfEachDialogFits() {
        const auto w = startedWindow();
        for (Dialog d :
             {Dialog::StartingBalance, Dialog::Quit, Dialog::About, Dialog::FictitiousLoss}) {
            const QDialog* dlg = w->dialog(d);
            QVERIFY(dlg->findChildren<QAbstractButton*>().size() >= 1);
            const QStringList cuts = cutTexts(*dlg);
            QVERIFY2(cuts.isEmpty(), qPrintable(dlg->objectName() + ": " + cuts.join('\n')));
        }
    }

    void figuresShowTheirWholeValue_data() {
        QTest::addColumn<QString>("figure");
        for (const char* f : {"0", "-123456", "-2147483648", "2147483647", "   -1000000"})
            QTest::newRow(f) << QString(f);
    }
    // A figure wider than its slot grows its label to the left within the panel; a short one
    // is back in the designed slot.
    void figuresShowTheirWholeValue() {
        QFETCH(QString, figure);
        Panel client(nullptr, false);
        client.setFont(windowFont());
        client.resize(clientSizeFor(QSize(216, 653)));
        MainWindowView view(&client);
        const El figures[] = {El::Label30, El::Label32, El::Label39, El::Label36};
        QList<QRect> designed;
        for (El e : figures) designed << view.widget(e)->geometry();
        MainWindowModel model;
        for (El e : figures) model.setText(e, figure.toStdString());
        view.render(model);
        for (std::size_t i = 0; i < std::size(figures); ++i) {
            const auto* label = static_cast<QLabel*>(view.widget(figures[i]));
            QCOMPARE(label->text(), figure);
            QVERIFY2(cutOf(*label).isEmpty(), qPrintable(cutOf(*label)));
            QCOMPARE(label->geometry().right(), designed[int(i)].right());
            QCOMPARE(label->geometry().top(), designed[int(i)].top());
            QVERIFY(label->geometry().left() <= designed[int(i)].left());
        }
        for (El e : figures) model.setText(e, "5");
        view.render(model);
        for (std::size_t i = 0; i < std::size(figures); ++i)
            QCOMPARE(view.widget(figures[i])->geometry(), designed[int(i)]);
    }
};

ZANDOLOR_UI_TEST_MAIN(TextFitTest)
#include "TextFitTest.moc"
